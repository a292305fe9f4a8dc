/*
 * Translates between JSON source text and binary library files, guided by the registered type
 * metadata. Compiling fills records in memory, then resolves the references between them, then
 * builds the map trees, and gives the result to the library writer. Dumping marks the records that
 * live inside others, writes the records as JSON, and then replaces provisional reference marks by
 * paths. Both directions name a record by its path from the root, such as "parts[2].mesh", so the
 * two must build paths alike. Faults are thrown as SourceFault and become the error text of the
 * public methods.
 */
#include "hostLibrarySource.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibBaseElement.h"
#include "Common/CommonCore/zdLibHashMap.h"
#include "hostLibraryWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <sstream>

using CommonCore::zdLibAttributeMetadata;
using CommonCore::zdLibEAttributeKind;
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibTarget;
using OrderedJson = nlohmann::ordered_json;

namespace ZendelHost
{
namespace
{
// Both keys are reserved in the JSON form: the first picks the type of a record in a virtual slot,
// and the second makes an object stand for a pointer to a record defined elsewhere.
constexpr const char* kTypeKey = "$type";
constexpr const char* kRefKey = "$ref";
// Passed as the key offset of a record that is not a map entry. It equals no real field offset, so
// no key field is treated as given by a map.
constexpr uint32_t kNoKey = 0xFFFFFFFFu;

// A fault of a source: where, and what.
struct SourceFault
{
    // Path from the root record; empty for the root itself or the source as a whole, in which case
    // the message shows no path.
    std::string path;
    std::string message;
};

// Being noreturn lets a function such as recordType end in a fault without returning a value.
[[noreturn]] void fault(const std::string& path, const std::string& message) { throw SourceFault{path, message}; }

// The root's path is empty, so its fields carry no leading dot: child("", "mesh") is "mesh" and
// child("mesh", "file") is "mesh.file". The results serve as lookup keys for references as well as
// in messages.
std::string child(const std::string& path, const std::string& name) { return path.empty() ? name : path + "." + name; }
std::string element(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

void storeWord(uintptr_t address, uint32_t word) { std::memcpy(reinterpret_cast<void*>(address), &word, 4); }

// A float as the shortest decimal that reads back as the same float.
OrderedJson floatValue(float f)
{
    // Widening the float 0.1 straight to double would print as 0.10000000149011612. Writing it as
    // "0.1" first and reading that text as a double makes the JSON show 0.1. The shortest form is
    // far below 64 characters, which leaves room for the terminator.
    char text[64];
    auto result = std::to_chars(text, text + sizeof(text), f);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

float floatAt(uintptr_t field)
{
    float f;
    std::memcpy(&f, reinterpret_cast<const void*>(field), 4);
    return f;
}

// Pointers inside records are 32-bit words, not native addresses. These two functions convert
// between a word and an address, and each pointer field that is read or written here passes
// through them.
uintptr_t addressOf(uint32_t word) { return reinterpret_cast<uintptr_t>(CommonCore::offsetToPointer(word)); }
uint32_t wordOf(uintptr_t address) { return CommonCore::pointerToOffset(reinterpret_cast<const void*>(address)); }

const char* kindName(zdLibEAttributeKind kind)
{
    switch (kind)
    {
    case zdLibEAttributeKind::String:
        return "text";
    case zdLibEAttributeKind::FileName:
        return "file name";
    case zdLibEAttributeKind::Float:
        return "float";
    case zdLibEAttributeKind::Int:
        return "int";
    case zdLibEAttributeKind::UnsignedInt:
        return "unsigned int";
    case zdLibEAttributeKind::Bool:
        return "bool";
    case zdLibEAttributeKind::Vector3:
        return "vector";
    case zdLibEAttributeKind::Enum:
        return "enumeration";
    case zdLibEAttributeKind::Array:
        return "array of";
    case zdLibEAttributeKind::PtrArray:
        return "pointer array of";
    case zdLibEAttributeKind::SubElement:
        return "embedded";
    case zdLibEAttributeKind::SubElementPtr:
        return "pointer to";
    case zdLibEAttributeKind::SubElementDerived:
        return "pointer to (derived)";
    case zdLibEAttributeKind::HashEntry:
        return "key";
    case zdLibEAttributeKind::HashMap:
        return "map of";
    }
    return "?";
}

// The attributes of a type, the root type's first, each level in offset order.
std::vector<const zdLibAttributeMetadata*> attributesOf(const zdLibElementMetadata* type)
{
    // Collected from the type up to its root and then walked backwards, so for C derived from B
    // derived from A the order is A, B, C. The limit on the number of levels ends the walk even if
    // the parent chain loops.
    std::vector<const zdLibElementMetadata*> levels;
    for (const zdLibElementMetadata* level = type; level && levels.size() < zdLibElementMetadata::kMaxTypes;
         level = level->getParent())
        levels.push_back(level);
    std::vector<const zdLibAttributeMetadata*> out;
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        for (const zdLibAttributeMetadata* a = (*it)->getAttributes(); a; a = a->getNext())
            out.push_back(a);
    return out;
}

// The installed type of a virtual record, or null.
const zdLibElementMetadata* installedType(uintptr_t record)
{
    // Reads the address as a virtual element, so callers come here for virtual types alone; the
    // type of a plain record is taken from the slot that declares it.
    return reinterpret_cast<const CommonCore::zdLibBaseElement*>(record)->getMetadata();
}

// A dictionary name that reads back as exactly `value` (names that are
// patterns are not used).
const char* enumName(const CommonCore::zdEnumDictionaryEntry* dictionary, int32_t value)
{
    const char* name = CommonCore::findEnumNameByValue(dictionary, value);
    // A name holding pattern characters could match something else when read back, so the caller
    // writes the number instead.
    if (!name || std::strpbrk(name, "*?[]"))
        return nullptr;
    bool found = false;
    // The name is looked up again as the compiler would do it. If the lookup yields another
    // number, null is returned, because a dumped name must compile to the same value.
    int32_t back = *CommonCore::findEnumValueByName(dictionary, name, &found);
    return found && back == value ? name : nullptr;
}

std::string enumNames(const CommonCore::zdEnumDictionaryEntry* dictionary)
{
    std::string out;
    // The dictionary ends at an entry without a name; a null dictionary gives an empty text. Two
    // entries come out as "Red=0 Blue=1".
    for (const CommonCore::zdEnumDictionaryEntry* e = dictionary; e && e->name; ++e)
    {
        if (!out.empty())
            out += ' ';
        out.append(e->name).append("=").append(std::to_string(e->value));
    }
    return out;
}

// --- compiling ---------------------------------------------------------------------
class Compiler
{
public:
    // One instance serves one source: the record table, the queued references and the queued maps
    // grow during run and are not reset.
    explicit Compiler(LibraryBuilder& builder) : m_builder(builder) {}

    void* run(const OrderedJson& source, zdLibElementMetadata* rootType)
    {
        zdLibTarget slot;
        slot.metadata = rootType;
        slot.isVirtual = rootType->isVirtual();
        // The root is treated like a slot of the declared type, so a virtual root may use "$type"
        // to choose a derived type.
        const zdLibElementMetadata* type = recordType(source, slot, "");
        void* root = m_builder.create(const_cast<zdLibElementMetadata*>(type));
        if (!root)
            fault("", "the host refused memory");
        // The order of the three passes matters. Filling registers each record under its path, so
        // a reference may name a record that comes later in the source. Maps come last because
        // their trees are sorted in by key, and the address of a referenced entry is known only
        // after the references are resolved.
        fillRecord(reinterpret_cast<uintptr_t>(root), type, source, "", kNoKey, nullptr);
        resolveReferences();
        buildMaps();
        return root;
    }

private:
    // The type kept here is the record's actual one, possibly derived from what its slot declares;
    // references are checked against it.
    struct Known
    {
        uintptr_t address;
        const zdLibElementMetadata* type;
    };
    // A pointer still to be filled in: the address of its word, the path it names, what the slot
    // accepts, and its own path for messages.
    struct Reference
    {
        uintptr_t slot;
        std::string target;
        zdLibTarget declared;
        std::string path;
    };
    struct MapEntry
    {
        std::string key;
        uintptr_t slot;   // where the record's address is (pointer maps), or 0
        uintptr_t record; // the record (array maps and records defined in the map)
    };
    struct Map
    {
        // Address of the map field inside its record: the count is at +0, the word of the entry
        // block at +4 and the tree at +8, within 32 bytes.
        uintptr_t field;
        uint32_t keyOffset;
        std::vector<MapEntry> entries;
        std::string path;
    };

    // Chooses the concrete type of a record. A plain slot has just its declared type and refuses
    // "$type". A virtual slot takes "$type" as a full type name if that type fits, or else as the
    // tag of a derived type; without "$type" the declared type is used, and a slot that declares
    // none cannot do without it.
    const zdLibElementMetadata* recordType(const OrderedJson& value, const zdLibTarget& slot, const std::string& path)
    {
        if (!value.is_object())
            fault(path, "wrong kind: a record (object) is expected");
        auto it = value.find(kTypeKey);
        if (!slot.isVirtual)
        {
            if (it != value.end())
                fault(path, std::string("a record of the plain type ") + slot.metadata->getTypeName() + " takes no " +
                                kTypeKey);
            return slot.metadata;
        }
        if (it == value.end())
        {
            if (!slot.metadata)
                fault(path, std::string("the record needs its ") + kTypeKey + " (the slot takes any record)");
            return slot.metadata;
        }
        if (!it->is_string())
            fault(child(path, kTypeKey), "wrong kind: a type name is expected");
        const std::string name = it->get<std::string>();
        zdLibElementMetadata* byName = zdLibElementMetadata::findByName(name.c_str());
        if (byName && byName->isVirtual() && (!slot.metadata || byName->isKindOf(slot.metadata)))
            return byName;
        if (slot.metadata)
        {
            // Tags are tried even when the text is also the name of a type that does not fit, so
            // the misfit is reported only after both readings fail.
            if (zdLibElementMetadata* byTag = slot.metadata->findDerivedByTag(name.c_str()))
                return byTag;
        }
        if (byName)
            fault(child(path, kTypeKey), "type " + name + " does not fit the slot (" +
                                             (slot.metadata ? slot.metadata->getTypeName() : "a virtual record") +
                                             " or a type derived from it)");
        fault(child(path, kTypeKey), "unknown type '" + name + "'");
    }

    void remember(const std::string& path, uintptr_t address, const zdLibElementMetadata* type)
    {
        // Keys may contain dots, so two records can end up with one path: in a map "items", the
        // key "a.b" and the field "b" of the entry "a" both give "items.a.b". A reference to that
        // path would be ambiguous, hence the fault.
        if (!m_records.emplace(path, Known{address, type}).second)
            fault(path, "two records have this path");
    }

    // `mapKey` (with the key entry at `keyOffset`) for a record defined in a map.
    void fillRecord(uintptr_t address, const zdLibElementMetadata* type, const OrderedJson& value,
                    const std::string& path, uint32_t keyOffset, const std::string* mapKey)
    {
        remember(path, address, type);
        std::map<std::string, const zdLibAttributeMetadata*> byName;
        std::vector<const zdLibAttributeMetadata*> attributes = attributesOf(type);
        for (const zdLibAttributeMetadata* a : attributes)
        {
            // Attributes come root type first, so if a derived type repeats an inherited name, the
            // derived one's attribute is the one that is set. Attributes without a name cannot be
            // reached from a source.
            if (a->getName())
                byName[a->getName()] = a;
        }
        for (auto it = value.begin(); it != value.end(); ++it)
        {
            const std::string& key = it.key();
            if (key == kTypeKey)
                continue;
            auto found = byName.find(key);
            if (found == byName.end())
                fault(child(path, key), std::string("unknown field of ") + type->getTypeName());
            const zdLibAttributeMetadata& a = *found->second;
            // Allowing the field as well would give the record two keys that could disagree. A key
            // field at another offset, or one in a record outside a map, is set like any other
            // field.
            if (mapKey && a.getKind() == zdLibEAttributeKind::HashEntry && a.getOffset() == keyOffset)
                fault(child(path, key), "the key is given by the map");
            setField(address + a.getOffset(), a, it.value(), child(path, key));
        }
        for (const zdLibAttributeMetadata* a : attributes)
        {
            // Tests that the field is present, not what it holds; whether null is acceptable was
            // already decided by setField.
            if (a->getMarker() == CommonCore::zdLibRequired && a->getName() && !value.contains(a->getName()))
                fault(child(path, a->getName()), "missing required field");
        }
        if (mapKey)
        {
            // The entry gets a text made by the builder rather than the characters of mapKey,
            // which belong to a string that is gone once setField returns, long before the file is
            // written.
            auto* entry = reinterpret_cast<CommonCore::zdLibHashEntry*>(address + keyOffset);
            const char* text = m_builder.text(*mapKey);
            if (!text)
                fault(path, "the host refused memory");
            entry->setName(text);
        }
    }

    // Compiles a record into a block of its own, for slots that hold a pointer, and returns its
    // address; the caller stores the word. The nested fields come back here through fillRecord and
    // setField, so nesting in the source becomes recursion.
    uintptr_t standalone(const OrderedJson& value, const zdLibTarget& slot, const std::string& path, uint32_t keyOffset,
                         const std::string* mapKey)
    {
        const zdLibElementMetadata* type = recordType(value, slot, path);
        void* record = m_builder.create(const_cast<zdLibElementMetadata*>(type));
        if (!record)
            fault(path, "the host refused memory");
        fillRecord(reinterpret_cast<uintptr_t>(record), type, value, path, keyOffset, mapKey);
        return reinterpret_cast<uintptr_t>(record);
    }

    // An object counts as a reference as soon as it has "$ref", whatever else it holds. reference
    // then refuses the extra keys, so such an object is not taken for a record with an unknown
    // field.
    static bool isReference(const OrderedJson& value) { return value.is_object() && value.contains(kRefKey); }

    void reference(uintptr_t slot, const OrderedJson& value, const zdLibTarget& declared, const std::string& path)
    {
        if (value.size() != 1 || !value[kRefKey].is_string())
            fault(path, std::string("a reference is {\"") + kRefKey + "\": \"PATH\" } and nothing else");
        // Only queued here, since the target may not have been read yet; resolveReferences writes
        // the word.
        m_references.push_back({slot, value[kRefKey].get<std::string>(), declared, path});
    }

    // Records one after another in a new block; `keys` for a map.
    uintptr_t recordArray(const std::vector<const OrderedJson*>& values, const zdLibTarget& slot,
                          const std::vector<std::string>& paths, uint32_t keyOffset,
                          const std::vector<std::string>* keys)
    {
        // The records lie one behind another at the declared type's size, so a slot without a
        // declared type gives no distance between them. The callers return early for empty lists,
        // so there is a first path to report.
        if (!slot.metadata)
            fault(paths.front(), "an array of any record cannot be written");
        auto* block = static_cast<char*>(m_builder.createArray(slot.metadata, uint32_t(values.size())));
        if (!block)
            fault(paths.front(), "the host refused memory");
        const uint32_t stride = slot.metadata->getSize();
        for (size_t i = 0; i < values.size(); ++i)
        {
            uintptr_t at = reinterpret_cast<uintptr_t>(block) + i * stride;
            const zdLibElementMetadata* type = recordType(*values[i], slot, paths[i]);
            if (type != slot.metadata)
            {
                // A derived type is accepted in place as long as it does not reach into the next
                // record: with a distance of 48 bytes, a type of 48 fits and one of 64 is refused.
                if (type->getSize() > stride)
                    fault(paths[i], std::string("type ") + type->getTypeName() + " does not fit the slot (" +
                                        slot.metadata->getTypeName() + " records)");
                // The place already holds a record of the declared type from createArray. It has
                // to be released before the other type is initialised over it.
                slot.metadata->releaseInstance(reinterpret_cast<void*>(at));
                if (!const_cast<zdLibElementMetadata*>(type)->initInstance(reinterpret_cast<void*>(at)))
                    fault(paths[i], "the host refused memory");
            }
            fillRecord(at, type, *values[i], paths[i], keyOffset, keys ? &(*keys)[i] : nullptr);
        }
        return reinterpret_cast<uintptr_t>(block);
    }

    void setText(uintptr_t field, const OrderedJson& value, const std::string& path)
    {
        auto* text = reinterpret_cast<CommonCore::zdLibString*>(field);
        // null removes the text, including one set as a default, and is distinct from an empty
        // string, which is assigned as a text of no characters.
        if (value.is_null())
        {
            text->release();
            return;
        }
        if (!value.is_string())
            fault(path, "wrong kind: a text (string or null) is expected");
        const std::string content = value.get<std::string>();
        // The text is passed on as a zero-terminated string, so whatever follows an inner zero
        // would be lost without notice.
        if (content.find('\0') != std::string::npos)
            fault(path, "a text cannot hold a zero character");
        if (!text->assign(content.c_str()))
            fault(path, "the host refused memory");
    }

    int64_t integer(const OrderedJson& value, int64_t low, int64_t high, const std::string& path, const char* what)
    {
        // The JSON parser keeps 3 and 3.0 apart: the second is a floating-point number and is
        // refused here.
        if (!value.is_number_integer())
            fault(path, std::string("wrong kind: ") + what + " is expected");
        // Large unsigned values must be caught before the signed read. 18446744073709551615 would
        // turn into -1 there and pass as a valid signed integer.
        if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(high))
            fault(path, std::string("out of range for ") + what);
        int64_t number = value.get<int64_t>();
        if (number < low || number > high)
            fault(path, std::string("out of range for ") + what);
        return number;
    }

    // Writes one JSON value into the field at this address, according to the attribute's kind.
    // Simple kinds are stored in place; lists, pointers and maps create further blocks and store
    // their words, and nested records go back through fillRecord. A null is accepted for texts,
    // single pointers and keys, and refused for the other kinds.
    void setField(uintptr_t field, const zdLibAttributeMetadata& a, const OrderedJson& value, const std::string& path)
    {
        switch (a.getKind())
        {
        case zdLibEAttributeKind::String:
        case zdLibEAttributeKind::FileName:
            setText(field, value, path);
            return;
        case zdLibEAttributeKind::Float:
        {
            if (!value.is_number())
                fault(path, "wrong kind: a number is expected");
            double number = value.get<double>();
            // Converting a double beyond the range of float is undefined, so a value such as 1e39
            // is refused before the cast.
            if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
                fault(path, "out of range for a float");
            float f = static_cast<float>(number);
            std::memcpy(reinterpret_cast<void*>(field), &f, 4);
            return;
        }
        case zdLibEAttributeKind::Int:
            // The word holds the two's complement pattern, so -1 is stored as 0xFFFFFFFF; the
            // dumper casts it back to a signed number.
            storeWord(field, uint32_t(int32_t(integer(value, INT32_MIN, INT32_MAX, path, "a signed 32-bit integer"))));
            return;
        case zdLibEAttributeKind::UnsignedInt:
            storeWord(field, uint32_t(integer(value, 0, UINT32_MAX, path, "an unsigned 32-bit integer")));
            return;
        case zdLibEAttributeKind::Bool:
            if (!value.is_boolean())
                fault(path, "wrong kind: true or false is expected");
            storeWord(field, value.get<bool>() ? 1u : 0u);
            return;
        case zdLibEAttributeKind::Enum:
        {
            if (value.is_string())
            {
                const std::string name = value.get<std::string>();
                if (!a.getDictionary())
                    fault(path, "this enumeration has no names: give a number");
                bool found = false;
                // The flag decides whether the name was known; the returned pointer is read in
                // either case, so its value alone says nothing.
                int32_t number = *CommonCore::findEnumValueByName(a.getDictionary(), name.c_str(), &found);
                if (!found)
                    fault(path,
                          "unknown enumeration name '" + name + "' (names: " + enumNames(a.getDictionary()) + ")");
                storeWord(field, uint32_t(number));
                return;
            }
            // A number is accepted for any enumeration, with or without a dictionary, and is not
            // compared with the known values. The dumper depends on this for values it has no
            // usable name for.
            storeWord(field,
                      uint32_t(int32_t(integer(value, INT32_MIN, INT32_MAX, path, "an enumeration name or number"))));
            return;
        }
        case zdLibEAttributeKind::Vector3:
        {
            if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
                !value[2].is_number())
                fault(path, "wrong kind: a vector [x, y, z] is expected");
            reinterpret_cast<CommonCore::zdLibVector3*>(field)->set(value[0].get<float>(), value[1].get<float>(),
                                                                    value[2].get<float>());
            return;
        }
        case zdLibEAttributeKind::Array:
        {
            if (!value.is_array())
                fault(path, "wrong kind: a list is expected");
            // A list is a count at +0 and the word of its block at +4. Both are zeroed first, so
            // an empty list has no block and replaces whatever the new record held.
            storeWord(field, 0);
            storeWord(field + 4, 0);
            if (value.empty())
                return;
            std::vector<const OrderedJson*> values;
            std::vector<std::string> paths;
            for (size_t i = 0; i < value.size(); ++i)
            {
                values.push_back(&value[i]);
                paths.push_back(element(path, i));
            }
            uintptr_t block = recordArray(values, a.getTarget(), paths, kNoKey, nullptr);
            storeWord(field, uint32_t(value.size()));
            storeWord(field + 4, wordOf(block));
            return;
        }
        case zdLibEAttributeKind::PtrArray:
        {
            if (!value.is_array())
                fault(path, "wrong kind: a list is expected");
            storeWord(field, 0);
            storeWord(field + 4, 0);
            if (value.empty())
                return;
            // The block holds one 32-bit word for each element, hence the steps of 4 bytes; the
            // records themselves lie elsewhere.
            auto slots = reinterpret_cast<uintptr_t>(m_builder.createSlots(uint32_t(value.size())));
            if (!slots)
                fault(path, "the host refused memory");
            for (size_t i = 0; i < value.size(); ++i)
            {
                uintptr_t slot = slots + 4 * i;
                // Code that walks such an array, like the dumper, follows each word without
                // testing it for zero.
                if (value[i].is_null())
                    fault(element(path, i), "a pointer array holds no null");
                if (isReference(value[i]))
                    reference(slot, value[i], a.getTarget(), element(path, i));
                else
                    storeWord(slot, wordOf(standalone(value[i], a.getTarget(), element(path, i), kNoKey, nullptr)));
            }
            storeWord(field, uint32_t(value.size()));
            storeWord(field + 4, wordOf(slots));
            return;
        }
        case zdLibEAttributeKind::SubElement:
        {
            zdLibTarget slot = a.getTarget();
            const zdLibElementMetadata* type = recordType(value, slot, path);
            // An embedded record lies inside its parent, so a derived type can be chosen only if
            // it fits in the width reserved for the field. A larger one would overwrite the fields
            // behind it.
            if (type->getSize() > a.getWidth())
                fault(path, std::string("type ") + type->getTypeName() + " does not fit the slot");
            // The parent was created with a record already in this field. It is released before
            // the chosen type is initialised in the same place, and the source's values are filled
            // in afterwards.
            a.release(reinterpret_cast<void*>(field));
            if (!const_cast<zdLibElementMetadata*>(type)->initInstance(reinterpret_cast<void*>(field)))
                fault(path, "the host refused memory");
            fillRecord(field, type, value, path, kNoKey, nullptr);
            return;
        }
        case zdLibEAttributeKind::SubElementPtr:
        case zdLibEAttributeKind::SubElementDerived:
            // Zero is the null pointer. It is what remains for a null value, and it stands in a
            // reference's slot until the references are resolved.
            storeWord(field, 0);
            if (value.is_null())
                return;
            if (isReference(value))
                reference(field, value, a.getTarget(), path);
            else
                storeWord(field, wordOf(standalone(value, a.getTarget(), path, kNoKey, nullptr)));
            return;
        case zdLibEAttributeKind::HashEntry:
        {
            auto* entry = reinterpret_cast<CommonCore::zdLibHashEntry*>(field);
            // Leaves the key as it was created; the dumper writes null for a key without a text,
            // so such a dump can be compiled again.
            if (value.is_null())
                return;
            if (!value.is_string())
                fault(path, "wrong kind: a key (string) is expected");
            const char* text = m_builder.text(value.get<std::string>());
            if (!text)
                fault(path, "the host refused memory");
            entry->setName(text);
            return;
        }
        case zdLibEAttributeKind::HashMap:
        {
            if (!value.is_object())
                fault(path, "wrong kind: a map (object keyed by entry name) is expected");
            // Clears the count, the block word and the tree together. An empty map stays like
            // this: it is not queued, so buildMaps does not touch its tree.
            std::memset(reinterpret_cast<void*>(field), 0, 32);
            if (value.empty())
                return;
            const zdLibTarget slot = a.getTarget();
            Map map{field, a.getKeyOffset(), {}, path};
            // Here the entries are the records themselves, laid out in source order, each taking
            // its key from its member name in the JSON object.
            if (a.getMapArrayKind() == zdLibEAttributeKind::Array)
            {
                std::vector<const OrderedJson*> values;
                std::vector<std::string> paths, keys;
                for (auto it = value.begin(); it != value.end(); ++it)
                {
                    values.push_back(&it.value());
                    paths.push_back(child(path, it.key()));
                    keys.push_back(it.key());
                }
                uintptr_t block = recordArray(values, slot, paths, a.getKeyOffset(), &keys);
                // The addresses are known at once, so no slot is kept. With records of 40 bytes,
                // the third one is at block + 80.
                for (size_t i = 0; i < keys.size(); ++i)
                    map.entries.push_back({keys[i], 0, block + i * slot.metadata->getSize()});
                storeWord(field + 4, wordOf(block));
            }
            else
            {
                auto slots = reinterpret_cast<uintptr_t>(m_builder.createSlots(uint32_t(value.size())));
                if (!slots)
                    fault(path, "the host refused memory");
                size_t i = 0;
                for (auto it = value.begin(); it != value.end(); ++it, ++i)
                {
                    const std::string key = it.key();
                    uintptr_t at = slots + 4 * i;
                    if (isReference(it.value()))
                    {
                        // The record's address is not known yet, so the entry keeps the address of
                        // the slot instead; buildMaps reads the record's word from there once it
                        // has been resolved.
                        reference(at, it.value(), slot, child(path, key));
                        map.entries.push_back({key, at, 0});
                    }
                    else
                    {
                        uintptr_t record = standalone(it.value(), slot, child(path, key), a.getKeyOffset(), &key);
                        storeWord(at, wordOf(record));
                        map.entries.push_back({key, 0, record});
                    }
                }
                storeWord(field + 4, wordOf(slots));
            }
            storeWord(field, uint32_t(value.size()));
            // The tree is left for buildMaps, because some entries may still be unresolved
            // references.
            m_maps.push_back(std::move(map));
            return;
        }
        }
    }

    void resolveReferences()
    {
        for (const Reference& r : m_references)
        {
            // The root is registered under the empty path, so a reference with an empty text
            // points to the root record.
            auto found = m_records.find(r.target);
            if (found == m_records.end())
                fault(r.path, "bad reference: no record has the path '" + r.target + "'");
            const Known& known = found->second;
            // A virtual slot takes its declared type or one derived from it, or any virtual record
            // when it declares none. A plain slot needs exactly its own type, because a plain
            // record carries nothing that would tell a reader otherwise.
            bool fits = r.declared.isVirtual ? known.type->isVirtual() &&
                                                   (!r.declared.metadata || known.type->isKindOf(r.declared.metadata))
                                             : known.type == r.declared.metadata;
            if (!fits)
                fault(r.path, "bad reference: '" + r.target + "' is a record of " + known.type->getTypeName() +
                                  ", which does not fit the slot (" +
                                  (r.declared.metadata ? r.declared.metadata->getTypeName() : "a virtual record") +
                                  ")");
            storeWord(r.slot, wordOf(known.address));
        }
    }

    void buildMaps()
    {
        for (const Map& map : m_maps)
        {
            auto* tree = reinterpret_cast<CommonCore::zdLibHashTree*>(map.field + 8);
            tree->init();
            for (const MapEntry& e : map.entries)
            {
                // A nonzero slot marks an entry given by reference, whose address is read from the
                // slot that resolveReferences has filled; the other entries already know their
                // record.
                uintptr_t record = e.slot ? addressOf(loadWindowWord(e.slot)) : e.record;
                auto* entry = reinterpret_cast<CommonCore::zdLibHashEntry*>(record + map.keyOffset);
                const char* name = entry->getName();
                // Records defined inside the map got this key in fillRecord. A referenced record
                // brings its own key, and if that differed from the member name, the tree would
                // hold the record under a key the source does not show.
                if (!name || e.key != name)
                    fault(child(map.path, e.key),
                          std::string("the referenced record's key is '") + (name ? name : "") + "', not the map key");
                CommonCore::zdLibTree::resetNode(&entry->m_node);
                if (!tree->insert(entry))
                    fault(child(map.path, e.key), "duplicate map key");
            }
        }
    }

    LibraryBuilder& m_builder;
    // Each record filled so far, under its path. It answers references and reveals two records
    // with the same path.
    std::map<std::string, Known> m_records;
    std::vector<Reference> m_references;
    std::vector<Map> m_maps;
};

// Parses with the duplicate keys of any object found (the parser would keep
// only the last one).
OrderedJson parseSource(const std::string& text)
{
    // One object or array that is still open. An object uses the keys seen so far and the member
    // being read; an array uses the index of the element being read. Together the frames spell the
    // current path.
    struct Frame
    {
        bool isObject;
        std::set<std::string> keys;
        std::string key;
        size_t index = 0;
    };
    std::vector<Frame> frames;
    std::string duplicate;
    // Called when a value has ended, to move the enclosing array on to its next element; inside an
    // object there is nothing to count.
    auto completed = [&frames]()
    {
        if (!frames.empty() && !frames.back().isObject)
            ++frames.back().index;
    };
    OrderedJson::parser_callback_t callback = [&](int, OrderedJson::parse_event_t event, OrderedJson& parsed)
    {
        switch (event)
        {
        case OrderedJson::parse_event_t::object_start:
        case OrderedJson::parse_event_t::array_start:
            frames.push_back({event == OrderedJson::parse_event_t::object_start, {}, {}, 0});
            break;
        case OrderedJson::parse_event_t::key:
        {
            std::string key = parsed.get<std::string>();
            // Just the first duplicate is kept, and it is reported after the parse. A text that is
            // also malformed further on is therefore reported as invalid JSON.
            if (!frames.back().keys.insert(key).second && duplicate.empty())
            {
                // From the root record: the file's own object is left out.
                std::string where;
                // For {"Prop": {"parts": [{"id": 1, "id": 2}]}} the open frames are the file, the
                // Prop record, the list and its element. Skipping the first and the last gives
                // "parts" and then "parts[0]", so the duplicate is reported as "parts[0].id".
                for (size_t i = 1; i + 1 < frames.size(); ++i)
                    where = frames[i].isObject ? child(where, frames[i].key) : element(where, frames[i].index);
                duplicate = child(where, key);
            }
            frames.back().key = key;
            break;
        }
        case OrderedJson::parse_event_t::object_end:
        case OrderedJson::parse_event_t::array_end:
            // The closed container leaves the stack before the count, so that it counts as an
            // element of its parent and not of itself.
            frames.pop_back();
            completed();
            break;
        case OrderedJson::parse_event_t::value:
            completed();
            break;
        }
        // Returning true keeps the value; the callback observes the parse and drops nothing.
        return true;
    };
    OrderedJson source = OrderedJson::parse(text, callback, true, true); // comments allowed
    if (!duplicate.empty())
        fault(duplicate, "duplicate key");
    return source;
}

// --- dumping -----------------------------------------------------------------------
class Dumper
{
public:
    OrderedJson run(uintptr_t root, zdLibElementMetadata* rootType)
    {
        // A virtual root may be of a type derived from the declared one, so its type is read from
        // the record itself.
        const zdLibElementMetadata* type = rootType->isVirtual() ? installedType(root) : rootType;
        if (!type)
            fault("", "the root record has no type");
        // Has to run before the first record is written: a pointer to an embedded record may be
        // met before the place where that record is shown, and must become a reference even then.
        markEmbedded(root, type);
        OrderedJson out = record(root, type, rootType, "", kNoKey);
        // Comes last because a reference can be written before its target has a path; by now the
        // paths are collected.
        patch(out);
        return out;
    }

private:
    using Key = std::pair<uintptr_t, const zdLibElementMetadata*>;

    const zdLibElementMetadata* typeAt(uintptr_t address, const zdLibTarget& slot, const std::string& path) const
    {
        if (!slot.isVirtual)
            return slot.metadata;
        const zdLibElementMetadata* type = installedType(address);
        if (!type)
            fault(path, "a virtual record without type");
        return type;
    }

    // Every record that lives inside another block (the root, embedded
    // records, elements of record arrays): a pointer to one is a reference.
    void markEmbedded(uintptr_t root, const zdLibElementMetadata* rootType)
    {
        std::vector<Key> work{{root, rootType}};
        // The address alone does not identify a record: one embedded at offset 0 has the same
        // address as its parent. The pair with the type keeps the two apart.
        std::set<Key> seen;
        // The root counts as embedded, so a pointer back to it becomes a reference and is not
        // written out again.
        m_embedded.insert({root, rootType});
        while (!work.empty())
        {
            Key k = work.back();
            work.pop_back();
            // Records shared by several pointers, or pointing at each other in a circle, are
            // walked once; this is what ends the loop.
            if (!seen.insert(k).second)
                continue;
            for (const zdLibAttributeMetadata* a : attributesOf(k.second))
            {
                uintptr_t field = k.first + a->getOffset();
                zdLibTarget slot = a->getTarget();
                auto visit = [&](uintptr_t address, bool embedded)
                {
                    // The walk keeps no paths, so a fault about a missing type raised from here
                    // names no place.
                    const zdLibElementMetadata* type = typeAt(address, slot, "");
                    if (embedded)
                        m_embedded.insert({address, type});
                    work.push_back({address, type});
                };
                switch (a->getKind())
                {
                case zdLibEAttributeKind::SubElement:
                    visit(field, true);
                    break;
                case zdLibEAttributeKind::SubElementPtr:
                case zdLibEAttributeKind::SubElementDerived:
                    if (uint32_t word = loadWindowWord(field))
                        visit(addressOf(word), false);
                    break;
                case zdLibEAttributeKind::Array:
                case zdLibEAttributeKind::PtrArray:
                case zdLibEAttributeKind::HashMap:
                {
                    bool pointers = a->getKind() == zdLibEAttributeKind::PtrArray ||
                                    (a->getKind() == zdLibEAttributeKind::HashMap &&
                                     a->getMapArrayKind() == zdLibEAttributeKind::PtrArray);
                    uint32_t count = loadWindowWord(field);
                    // The block word is read only when there are elements; for an empty list the
                    // address stays 0 and the loop does not run.
                    uintptr_t items = count ? addressOf(loadWindowWord(field + 4)) : 0;
                    for (uint32_t i = 0; i < count; ++i)
                    {
                        if (pointers)
                            visit(addressOf(loadWindowWord(items + 4 * i)), false);
                        else
                            visit(items + uint64_t(i) * slot.size, true);
                    }
                    break;
                }
                default:
                    break;
                }
            }
        }
    }

    static std::string placeholder(const Key& k)
    {
        // Joins the record's address and the address of its type into a mark that is unique during
        // one dump. patch builds the same text again to find the path, so both must use this
        // function.
        std::ostringstream out;
        out << "@" << k.first << "@" << reinterpret_cast<uintptr_t>(k.second);
        return out.str();
    }

    OrderedJson pointed(uintptr_t address, const zdLibTarget& slot, const std::string& path, uint32_t keyOffset)
    {
        Key k{address, typeAt(address, slot, path)};
        // The first pointer to a record with a block of its own shows it in place; later pointers
        // to it become references. Records inside other blocks become references from the first
        // pointer on, because their contents appear where they are embedded.
        if (m_embedded.count(k) || m_paths.count(k))
            return OrderedJson{{kRefKey, placeholder(k)}};
        return record(address, k.second, slot.metadata, path, keyOffset);
    }

    OrderedJson record(uintptr_t address, const zdLibElementMetadata* type, const zdLibElementMetadata* declared,
                       const std::string& path, uint32_t keyOffset)
    {
        // Entered before the fields are written, so a pointer that leads back to this record from
        // inside it finds the path and becomes a reference instead of recursing without end.
        m_paths[{address, type}] = path;
        OrderedJson out = OrderedJson::object();
        // The type is written when it cannot be told from the slot: for a derived type, or where
        // the slot declares none. The compiler falls back to the declared type in the remaining
        // cases.
        if (type->isVirtual() && type != declared)
            out[kTypeKey] = type->getTypeName();
        for (const zdLibAttributeMetadata* a : attributesOf(type))
        {
            // The map's member name already shows this key, and the compiler refuses a record that
            // repeats it.
            if (a->getKind() == zdLibEAttributeKind::HashEntry && a->getOffset() == keyOffset)
                continue; // the map key
            if (!a->getName())
                fault(path, std::string("a field of ") + type->getTypeName() + " has no name");
            out[a->getName()] = field(address + a->getOffset(), *a, child(path, a->getName()));
        }
        return out;
    }

    static OrderedJson text(uintptr_t field)
    {
        uint32_t word = loadWindowWord(field);
        // A zero word means no text and becomes null; an empty text has an address and becomes "".
        if (!word)
            return nullptr;
        return std::string(static_cast<const char*>(CommonCore::offsetToPointer(word)));
    }

    // The counterpart of Compiler::setField: each kind is read from the same layout and given in a
    // form that setField accepts. Pointers go through pointed, which decides between a record and
    // a reference, while inline records go straight to record.
    OrderedJson field(uintptr_t field, const zdLibAttributeMetadata& a, const std::string& path)
    {
        const zdLibTarget slot = a.getTarget();
        switch (a.getKind())
        {
        case zdLibEAttributeKind::String:
        case zdLibEAttributeKind::FileName:
            return text(field);
        case zdLibEAttributeKind::Float:
            return floatValue(floatAt(field));
        case zdLibEAttributeKind::Int:
            return int32_t(loadWindowWord(field));
        case zdLibEAttributeKind::UnsignedInt:
            return loadWindowWord(field);
        case zdLibEAttributeKind::Bool:
            return loadWindowWord(field) != 0;
        case zdLibEAttributeKind::Enum:
        {
            int32_t value = int32_t(loadWindowWord(field));
            // Without a name that reads back to this value the number is written, which the
            // compiler accepts as well.
            if (const char* name = enumName(a.getDictionary(), value))
                return name;
            return value;
        }
        case zdLibEAttributeKind::Vector3:
        {
            const auto* v = reinterpret_cast<const CommonCore::zdLibVector3*>(field);
            return OrderedJson::array({floatValue(v->x), floatValue(v->y), floatValue(v->z)});
        }
        case zdLibEAttributeKind::Array:
        case zdLibEAttributeKind::PtrArray:
        {
            OrderedJson out = OrderedJson::array();
            uint32_t count = loadWindowWord(field);
            uintptr_t items = count ? addressOf(loadWindowWord(field + 4)) : 0;
            for (uint32_t i = 0; i < count; ++i)
            {
                if (a.getKind() == zdLibEAttributeKind::PtrArray)
                    out.push_back(pointed(addressOf(loadWindowWord(items + 4 * i)), slot, element(path, i), kNoKey));
                else
                {
                    uintptr_t at = items + uint64_t(i) * slot.size;
                    out.push_back(
                        record(at, typeAt(at, slot, element(path, i)), slot.metadata, element(path, i), kNoKey));
                }
            }
            return out;
        }
        case zdLibEAttributeKind::SubElement:
            return record(field, typeAt(field, slot, path), slot.metadata, path, kNoKey);
        case zdLibEAttributeKind::SubElementPtr:
        case zdLibEAttributeKind::SubElementDerived:
        {
            uint32_t word = loadWindowWord(field);
            if (!word)
                return nullptr;
            return pointed(addressOf(word), slot, path, kNoKey);
        }
        case zdLibEAttributeKind::HashEntry:
            // The word of the key's text lies 16 bytes into the entry.
            return text(field + 16);
        case zdLibEAttributeKind::HashMap:
        {
            OrderedJson out = OrderedJson::object();
            uint32_t count = loadWindowWord(field);
            uintptr_t items = count ? addressOf(loadWindowWord(field + 4)) : 0;
            const bool pointers = a.getMapArrayKind() == zdLibEAttributeKind::PtrArray;
            // Follows the entry block and not the tree, so the entries keep their stored order. An
            // entry without a name appears under an empty key.
            for (uint32_t i = 0; i < count; ++i)
            {
                uintptr_t at = pointers ? addressOf(loadWindowWord(items + 4 * i)) : items + uint64_t(i) * slot.size;
                const auto* entry = reinterpret_cast<const CommonCore::zdLibHashEntry*>(at + a.getKeyOffset());
                std::string key = entry->getName() ? entry->getName() : "";
                // A JSON object cannot hold both records, and assigning the second would silently
                // replace the first.
                if (out.contains(key))
                    fault(child(path, key), "duplicate map key");
                if (pointers)
                    out[key] = pointed(at, slot, child(path, key), a.getKeyOffset());
                else
                    out[key] = record(at, typeAt(at, slot, child(path, key)), slot.metadata, child(path, key),
                                      a.getKeyOffset());
            }
            return out;
        }
        }
        return nullptr;
    }

    void patch(OrderedJson& value)
    {
        if (value.is_object())
        {
            auto ref = value.find(kRefKey);
            // The compiler's shape for a reference: an object with this single member holding a
            // text. Other objects are searched member by member below.
            if (ref != value.end() && value.size() == 1 && ref->is_string())
            {
                const std::string mark = ref->get<std::string>();
                for (const auto& [k, path] : m_paths)
                {
                    // The pair cannot be recovered from the mark's text, so the mark is built anew
                    // for each known record until one agrees.
                    if (placeholder(k) == mark)
                    {
                        *ref = path;
                        return;
                    }
                }
                fault("", "a reference to a record that is not shown");
            }
            for (auto& item : value)
                patch(item);
        }
        else if (value.is_array())
        {
            for (auto& item : value)
                patch(item);
        }
    }

    // Records located inside another block, gathered before writing starts; pointed consults this
    // set.
    std::set<Key> m_embedded;
    // The path under which each record was written. It shows which records have already appeared,
    // and gives patch the texts for the references.
    std::map<Key, std::string> m_paths;
};
} // namespace

bool readLibraryNames(const std::vector<uint8_t>& file, std::vector<std::string>& names)
{
    names.clear();
    LibraryFileLayout layout;
    // The data has to begin within the file, which also bounds the name table before it, and the
    // table must have room for one 4-byte offset for each name. The product is taken in 64 bits so
    // that a huge count cannot wrap and pass.
    if (!LibraryFileLayout::read(file, layout) || layout.data() > file.size() ||
        uint64_t(layout.nameCount) * 4 > layout.nameTableSize)
        return false;
    // The table starts with one big-endian offset for each name, counted from the start of the
    // table: the second name's offset is at byte 4. When a bad entry ends the loop, the names read
    // before it remain in the list.
    for (uint32_t i = 0; i < layout.nameCount; ++i)
    {
        uint32_t offset = readBE32(file, layout.names() + 4 * i);
        if (offset >= layout.nameTableSize)
            return false;
        const char* start = reinterpret_cast<const char*>(file.data() + layout.names() + offset);
        // The search stops at the end of the table, so a name without a terminator is a failure
        // and does not run on into the data.
        const void* end = std::memchr(start, 0, layout.nameTableSize - offset);
        if (!end)
            return false;
        names.emplace_back(start, static_cast<const char*>(end));
    }
    return true;
}

bool LibrarySource::compile(const std::string& text, const std::string& sourceName, std::vector<uint8_t>& file)
{
    m_error.clear();
    file.clear();
    // Declared ahead of the compiler and the writer, so the records it created remain until the
    // file has been written.
    LibraryBuilder builder;
    try
    {
        OrderedJson source;
        // Parser exceptions are turned into a SourceFault here, so the outer handler deals with a
        // single kind of failure.
        try
        {
            source = parseSource(text);
        }
        catch (const OrderedJson::exception& e)
        {
            fault("", std::string("not valid JSON: ") + e.what());
        }
        if (!source.is_object())
            fault("", "the source is an object");
        std::string library;
        std::vector<std::string> names;
        zdLibElementMetadata* rootType = nullptr;
        const OrderedJson* root = nullptr;
        // The members may come in any order. A key other than "library" and "sources" is taken as
        // the root type's name, so a misspelt "sources" is reported as an unknown type or as a
        // second root.
        for (auto it = source.begin(); it != source.end(); ++it)
        {
            if (it.key() == "library")
            {
                if (!it->is_string() || it->get<std::string>().empty())
                    fault("library", "wrong kind: the library's name is expected");
                library = it->get<std::string>();
            }
            else if (it.key() == "sources")
            {
                if (!it->is_array())
                    fault("sources", "wrong kind: a list of names is expected");
                for (size_t i = 0; i < it->size(); ++i)
                {
                    if (!(*it)[i].is_string())
                        fault(element("sources", i), "wrong kind: a name is expected");
                    names.push_back((*it)[i].get<std::string>());
                }
            }
            else
            {
                if (root)
                    fault(it.key(), "a source holds one root record");
                rootType = zdLibElementMetadata::findByName(it.key().c_str());
                // The comparison holds the key to the registered spelling, even if the lookup
                // accepts another one.
                if (!rootType || std::strcmp(rootType->getTypeName(), it.key().c_str()) != 0)
                    fault(it.key(), "unknown type '" + it.key() + "'");
                root = &it.value();
            }
        }
        if (library.empty())
            fault("library", "missing required field");
        if (!root)
            fault("", "no root record (an object under the root type's name)");
        // The library's own name goes first and its sources follow; dump expects this order when
        // it splits the list again.
        names.insert(names.begin(), library);
        // Done before compiling, which follows parent types to collect attributes and to judge
        // whether a type fits a slot.
        zdLibElementMetadata::linkHierarchy();
        Compiler compiler(builder);
        void* record = compiler.run(*root, rootType);
        LibraryWriter writer;
        writer.setNames(names);
        if (!writer.write(record, rootType, file))
            fault("", writer.error());
    }
    catch (const SourceFault& f)
    {
        // The parts that exist are joined by colons, for example "props.json: parts[0].id:
        // duplicate key".
        m_error = sourceName + ": " + (f.path.empty() ? "" : f.path + ": ") + f.message;
        file.clear();
        return false;
    }
    return true;
}

std::string LibrarySource::dump(const void* root, zdLibElementMetadata* rootType, const std::vector<std::string>& names)
{
    m_error.clear();
    // An empty result means failure, with the reason in the error text; a successful dump holds at
    // least the outer object.
    if (!root || !rootType || names.empty())
    {
        m_error = "no library to show";
        return "";
    }
    try
    {
        Dumper dumper;
        OrderedJson out = OrderedJson::object();
        out["library"] = names.front();
        if (names.size() > 1)
            out["sources"] = std::vector<std::string>(names.begin() + 1, names.end());
        // The key is the declared root type, which compile looks up again; if the root is of a
        // derived type, its record carries "$type" as well.
        out[rootType->getTypeName()] = dumper.run(reinterpret_cast<uintptr_t>(root), rootType);
        return out.dump(2) + "\n";
    }
    catch (const SourceFault& f)
    {
        m_error = (f.path.empty() ? "" : f.path + ": ") + f.message;
        return "";
    }
}

std::string LibrarySource::describeTypes(const std::string& typeName)
{
    m_error.clear();
    zdLibElementMetadata::linkHierarchy();
    std::vector<zdLibElementMetadata*> types;
    // Type numbers start at 1. An empty name selects each registered type, and any other name must
    // match exactly.
    for (uint32_t id = 1; id <= zdLibElementMetadata::getTypeCount(); ++id)
    {
        zdLibElementMetadata* type = zdLibElementMetadata::findByTypeId(id);
        if (type && type->isRegistered() && (typeName.empty() || typeName == type->getTypeName()))
            types.push_back(type);
    }
    if (types.empty())
    {
        m_error = "unknown type '" + typeName + "'";
        return "";
    }
    // Sorted by name, so the listing does not depend on the order in which the types were
    // numbered.
    std::sort(types.begin(), types.end(),
              [](const zdLibElementMetadata* a, const zdLibElementMetadata* b)
              { return std::strcmp(a->getTypeName(), b->getTypeName()) < 0; });
    std::ostringstream out;
    for (zdLibElementMetadata* type : types)
    {
        out << type->getTypeName() << (type->isVirtual() ? " (virtual" : " (plain") << ", tag \"" << type->getTag()
            << "\", " << type->getSize() << " bytes";
        if (type->getParent())
            out << ", derived from " << type->getParent()->getTypeName();
        out << ")\n";
        // The defaults are read from a newly created instance. If none can be made, the listing
        // goes on without defaults.
        void* defaults = type->createInstance();
        for (const zdLibAttributeMetadata* a : attributesOf(type))
        {
            out << "  " << (a->getName() ? a->getName() : "?") << ": " << kindName(a->getKind());
            zdLibTarget slot = a->getTarget();
            switch (a->getKind())
            {
            case zdLibEAttributeKind::Array:
            case zdLibEAttributeKind::PtrArray:
            case zdLibEAttributeKind::SubElement:
            case zdLibEAttributeKind::SubElementPtr:
            case zdLibEAttributeKind::SubElementDerived:
            case zdLibEAttributeKind::HashMap:
                // Kinds that lead to other records show the type they accept and no default; a
                // slot without a declared type accepts any virtual record.
                out << " " << (slot.metadata ? slot.metadata->getTypeName() : "any virtual record");
                if (a->getKind() == zdLibEAttributeKind::HashMap)
                    out << (a->getMapArrayKind() == zdLibEAttributeKind::PtrArray ? " (pointers)" : "") << ", key at "
                        << a->getKeyOffset();
                break;
            default:
                if (a->getMarker() == CommonCore::zdLibRequired)
                    out << ", required";
                if (defaults && a->getKind() != zdLibEAttributeKind::HashEntry)
                {
                    uintptr_t field = reinterpret_cast<uintptr_t>(defaults) + a->getOffset();
                    OrderedJson value;
                    // The defaults take the forms that the dumper uses, so they can be copied into
                    // a source: null for a missing text, a name for an enumeration value that has
                    // a usable one, and otherwise its number. A float field comes out as "Mass:
                    // float, default 2.5".
                    if (a->getKind() == zdLibEAttributeKind::String || a->getKind() == zdLibEAttributeKind::FileName)
                        value = loadWindowWord(field) ? OrderedJson(static_cast<const char*>(
                                                            CommonCore::offsetToPointer(loadWindowWord(field))))
                                                      : OrderedJson(nullptr);
                    else if (a->getKind() == zdLibEAttributeKind::Float)
                        value = floatValue(floatAt(field));
                    else if (a->getKind() == zdLibEAttributeKind::Vector3)
                    {
                        const auto* v = reinterpret_cast<const CommonCore::zdLibVector3*>(field);
                        value = OrderedJson::array({floatValue(v->x), floatValue(v->y), floatValue(v->z)});
                    }
                    else if (a->getKind() == zdLibEAttributeKind::Bool)
                        value = loadWindowWord(field) != 0;
                    else if (a->getKind() == zdLibEAttributeKind::UnsignedInt)
                        value = loadWindowWord(field);
                    else if (a->getKind() == zdLibEAttributeKind::Enum &&
                             enumName(a->getDictionary(), int32_t(loadWindowWord(field))))
                        value = enumName(a->getDictionary(), int32_t(loadWindowWord(field)));
                    else
                        value = int32_t(loadWindowWord(field));
                    out << ", default " << value.dump();
                }
                if (a->getKind() == zdLibEAttributeKind::Enum)
                    out << (a->getDictionary() ? ", names: " + enumNames(a->getDictionary()) : ", numbers only");
                break;
            }
            out << "\n";
        }
        type->destroyInstance(defaults);
    }
    return out.str();
}
} // namespace ZendelHost
