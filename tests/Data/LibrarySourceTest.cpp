// Library sources: the sample data round trip, one record of every declared
// type authored with every field set and read back through the loader, and
// the errors of bad sources.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibBaseElement.h"
#include "Common/CommonCore/zdLibHashMap.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"
#include "hostLibrarySource.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

using CommonCore::zdLibAttributeMetadata;
using CommonCore::zdLibEAttributeKind;
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibTarget;
using Json = nlohmann::ordered_json;

namespace ZendelTest
{
namespace
{
// Binary mode hands the bytes on without newline translation. A file that cannot be opened gives
// an empty string rather than an error, so the failure then shows up at the caller's compile.
std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Climbs from the type to its root, putting each level at the front of the list, then appends
// every level's own attributes in list order. The result therefore runs from the base type's
// fields to the most derived ones. A null type gives an empty list, which the map case in
// Author::field relies on for slots without metadata.
std::vector<const zdLibAttributeMetadata*> attributesOf(const zdLibElementMetadata* type)
{
    std::vector<const zdLibElementMetadata*> levels;
    for (const zdLibElementMetadata* level = type; level; level = level->getParent())
        levels.insert(levels.begin(), level);
    std::vector<const zdLibAttributeMetadata*> out;
    for (const zdLibElementMetadata* level : levels)
        for (const zdLibAttributeMetadata* a = level->getAttributes(); a; a = a->getNext())
            out.push_back(a);
    return out;
}

// Type ids start at 1 and run up to and including the type count. An id with no type behind it, or
// with a type that is not registered, is skipped, so callers get no null pointers.
std::vector<zdLibElementMetadata*> registeredTypes()
{
    std::vector<zdLibElementMetadata*> types;
    for (uint32_t id = 1; id <= zdLibElementMetadata::getTypeCount(); ++id)
    {
        zdLibElementMetadata* type = zdLibElementMetadata::findByTypeId(id);
        if (type && type->isRegistered())
            types.push_back(type);
    }
    return types;
}

using LibrarySourceTest = LibraryTest;

// Each source goes through compile, load, dump and compile again. The dump is made from the loaded
// library in memory, so a field lost or altered by the compiler, the loader or the dump shows up
// as a byte difference at the end.
TEST_F(LibrarySourceTest, EverySampleSourceCompilesLoadsAndComesBackFromItsDumpAsTheSameBytes)
{
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(ZENDEL_DATA_SOURCES))
        if (entry.path().extension() == ".json")
            sources.push_back(entry.path());
    // Without this floor a nearly empty data directory would let the loop below pass while
    // checking next to nothing.
    ASSERT_GE(sources.size(), 24u);
    for (const std::filesystem::path& path : sources)
    {
        SCOPED_TRACE(path.filename().string());
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ASSERT_TRUE(source.compile(readText(path), path.string(), file)) << source.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())))
            << CommonCore::zdLibRefusalText(lastRefusal().code);
        // Nothing is unloaded between rounds, so the library just loaded need not be the first in
        // the list. It is picked by comparing metadata hashes with the big-endian word at byte 20
        // of the compiled file; the first entry is only the starting value.
        const auto& loaded = m_manager->getLoadedLibraries();
        const auto* library = &loaded[0];
        for (const auto& l : loaded)
            if (l.metadata->getHash() == ZendelHost::readBE32(file, 20))
                library = &l;
        std::vector<std::string> names;
        ASSERT_TRUE(ZendelHost::readLibraryNames(file, names));
        EXPECT_EQ(names.front(), path.stem().string() + ".zli"); // the build names the file after its library
        std::string dumped = source.dump(library->buffer, library->metadata, names);
        ASSERT_FALSE(dumped.empty()) << source.error();
        std::vector<uint8_t> again;
        ASSERT_TRUE(source.compile(dumped, "dump", again)) << source.error();
        EXPECT_EQ(again, file);
    }
}

// Authors one record of a type with every field set to a value other than
// its default, down to `depth` levels of records.
class Author
{
public:
    // Creates a default instance of the type and asks field() for a value that differs from what
    // the instance holds at each attribute's offset. The offset counts from the start of the whole
    // record, for inherited fields too. The label grows by one field name per level, so each text
    // value spells its own path and a string that lands in the wrong field is noticed on reading
    // back.
    Json record(const zdLibElementMetadata* type, int depth, const std::string& label)
    {
        Json out = Json::object();
        void* defaults = const_cast<zdLibElementMetadata*>(type)->createInstance();
        for (const zdLibAttributeMetadata* a : attributesOf(type))
        {
            Json value = field(*a, defaults ? static_cast<char*>(defaults) + a->getOffset() : nullptr, depth,
                               label + "." + a->getName());
            // Discarded means that the field is left out of the source altogether. That is not the
            // same as null, which is written out and stands for an empty pointer.
            if (!value.is_discarded())
                out[a->getName()] = value;
        }
        // The instance serves only as a source of default values and has to outlive the loop,
        // since field() reads straight from its memory.
        const_cast<zdLibElementMetadata*>(type)->destroyInstance(defaults);
        return out;
    }

    // A concrete record for a slot, with its type when the slot takes any.
    Json slotRecord(const zdLibTarget& slot, int depth, const std::string& label)
    {
        // A slot without metadata accepts any virtual type, so one is chosen here and named by
        // $type. With metadata the slot's own type is used and no $type is written. The test
        // asserts beforehand that anyVirtual() finds a type, because the result is dereferenced
        // unchecked.
        const zdLibElementMetadata* type = slot.metadata ? slot.metadata : anyVirtual();
        Json out = record(type, depth, label);
        if (!slot.metadata)
            out["$type"] = type->getTypeName();
        return out;
    }

    // Takes the first registered type, in id order, that is virtual, is larger than one 32-bit
    // word and declares attributes at its own level. The record written for an untyped slot
    // therefore has fields to compare.
    static const zdLibElementMetadata* anyVirtual()
    {
        for (zdLibElementMetadata* type : registeredTypes())
            if (type->isVirtual() && type->getSize() > 4 && type->getAttributes())
                return type;
        return nullptr;
    }

private:
    // Derives the value from the default so that the two differ, which tells a field that was
    // really written from one that merely kept its default. Depth counts down by one per nested
    // record. Starting from 2, the root, its children and its grandchildren are written, and the
    // grandchildren's pointers, lists and maps stay empty; this is also what ends the recursion
    // for types that refer to themselves.
    Json field(const zdLibAttributeMetadata& a, const char* defaults, int depth, const std::string& label)
    {
        // The first four bytes of the default are fetched once and then read as a float, an
        // integer, a flag or an enumeration value, depending on the kind. Without a default
        // instance the word is 0.
        uint32_t word = 0;
        if (defaults)
            std::memcpy(&word, defaults, 4);
        const zdLibTarget slot = a.getTarget();
        switch (a.getKind())
        {
        case zdLibEAttributeKind::String:
            return label;
        case zdLibEAttributeKind::FileName:
            return "files/" + label + ".dat";
        case zdLibEAttributeKind::Float:
        {
            float f;
            std::memcpy(&f, &word, 4);
            // A default of 0 gives 1.5. A double holds each float value exactly, so Reader can
            // compare with == after the trip through text.
            return double(f + 1.5f);
        }
        case zdLibEAttributeKind::Int:
            return int32_t(word + 2u); // wraps for a default of INT32_MAX
        case zdLibEAttributeKind::UnsignedInt:
            // Unsigned arithmetic wraps, so even a default of 4294967295 gives a different value,
            // 2.
            return word + 3;
        case zdLibEAttributeKind::Bool:
            // Flips the default: a word of 0 gives true, any other word gives false.
            return word == 0;
        case zdLibEAttributeKind::Enum:
            // The dictionary ends at an entry with a null name. Entries equal to the default are
            // passed over, and so are names containing any of the characters * ? [ ]. If no entry
            // is left, or there is no dictionary, the value is written as a number one above the
            // default.
            for (const auto* e = a.getDictionary(); e && e->name; ++e)
                if (e->value != int32_t(word) && !std::strpbrk(e->name, "*?[]"))
                    return e->name;
            return int32_t(word) + 1;
        case zdLibEAttributeKind::Vector3:
        {
            // Each component gets a different increment, so a default of 0, 0, 0 becomes 1, 2, 3
            // and swapped components cannot go unnoticed. Twelve zero bytes stand in when there is
            // no default instance.
            float v[3];
            std::memcpy(v, defaults ? defaults : "\0\0\0\0\0\0\0\0\0\0\0\0", 12);
            return Json::array({v[0] + 1.0f, v[1] + 2.0f, v[2] + 3.0f});
        }
        case zdLibEAttributeKind::HashEntry:
            return label;
        case zdLibEAttributeKind::SubElement:
            // An embedded record has no null form, so when the depth is used up the field is left
            // out of the source instead.
            if (slot.metadata && depth > 0)
                return record(slot.metadata, depth - 1, label);
            return Json(Json::value_t::discarded);
        case zdLibEAttributeKind::SubElementPtr:
        case zdLibEAttributeKind::SubElementDerived:
            // A pointer can be empty, so null is written once the depth runs out or when no type
            // can be found for the slot.
            return depth > 0 && (slot.metadata || anyVirtual()) ? slotRecord(slot, depth - 1, label) : Json(nullptr);
        case zdLibEAttributeKind::Array:
        case zdLibEAttributeKind::PtrArray:
        {
            Json list = Json::array();
            // An array that holds its records by value needs the slot's type. A pointer array may
            // lack one, because slotRecord() then names a type by $type. If neither applies the
            // list stays empty, and Reader still checks its count of 0.
            if (depth > 0 && (slot.metadata || a.getKind() == zdLibEAttributeKind::PtrArray))
                list.push_back(slotRecord(slot, depth - 1, label + "[0]"));
            return list;
        }
        case zdLibEAttributeKind::HashMap:
        {
            Json map = Json::object();
            if (depth > 0)
            {
                // Two entries, so that the lookup in Reader has to tell one key from another.
                map["First"] = slotRecord(slot, depth - 1, label + ".First");
                map["Second"] = slotRecord(slot, depth - 1, label + ".Second");
                // The compiler refuses a record that repeats its own key, as the "key given twice"
                // case further down shows. The key field is recognised by its kind together with
                // the map's key offset; hash entries at other offsets stay in the record.
                for (auto& [key, value] : map.items())
                    for (const zdLibAttributeMetadata* k : attributesOf(slot.metadata))
                        if (k->getKind() == zdLibEAttributeKind::HashEntry && k->getOffset() == a.getKeyOffset())
                            value.erase(k->getName()); // given by the map key
            }
            return map;
        }
        }
        return nullptr;
    }
};

// Reads a loaded record back through its metadata and compares it with what
// was authored; `where` names the first difference.
class Reader
{
public:
    // Compares just the fields that were authored. A field missing from the JSON, such as an
    // embedded record beyond the depth or a key erased from a map entry, is passed over. The walk
    // stops at the first field that differs.
    bool record(const char* at, const zdLibElementMetadata* type, const Json& authored, const std::string& path)
    {
        // A virtual record carries its own metadata, which must be exactly the expected type. For
        // the root the expected type comes from the test, so a record built as some other type is
        // caught before its fields are read at the wrong offsets.
        if (type->isVirtual())
        {
            const zdLibElementMetadata* installed =
                reinterpret_cast<const CommonCore::zdLibBaseElement*>(at)->getMetadata();
            if (installed != type)
                return differ(path, "record type");
        }
        for (const zdLibAttributeMetadata* a : attributesOf(type))
        {
            auto it = authored.find(a->getName());
            if (it != authored.end() && !field(at + a->getOffset(), *a, *it, path + "." + a->getName()))
                return false;
        }
        return true;
    }

    // Stays empty until differ() fills it in; the test prints it when record() returns false.
    std::string where;

private:
    // Returns false in every case, so that a check can be written as a match followed by ||
    // differ(...), which records the place only when the match fails.
    bool differ(const std::string& path, const std::string& what)
    {
        where = path + ": " + what;
        return false;
    }

    // Copies the bytes instead of casting, so neither alignment nor aliasing matters. The value is
    // taken in the host's byte order.
    static uint32_t word(const char* at)
    {
        uint32_t w;
        std::memcpy(&w, at, 4);
        return w;
    }
    // Pointers inside loaded records are 32-bit words, which offsetToPointer turns into host
    // addresses. They cannot be read as ordinary char pointers where those are wider.
    static const char* pointer(const char* at)
    {
        return static_cast<const char*>(CommonCore::offsetToPointer(word(at)));
    }

    // In a virtual slot the record itself tells its type, so the address must point at a real
    // record; callers test a pointer for null first. A plain slot has its type fixed by the
    // attribute.
    const zdLibElementMetadata* typeOf(const char* at, const zdLibTarget& slot)
    {
        return slot.isVirtual ? reinterpret_cast<const CommonCore::zdLibBaseElement*>(at)->getMetadata()
                              : slot.metadata;
    }

    // Mirrors Author::field kind by kind. A kind added to one switch needs a case in the other, or
    // the comparison ends in the "kind" difference at the bottom.
    bool field(const char* at, const zdLibAttributeMetadata& a, const Json& value, const std::string& path)
    {
        const zdLibTarget slot = a.getTarget();
        switch (a.getKind())
        {
        case zdLibEAttributeKind::String:
        case zdLibEAttributeKind::FileName:
            // The null test has to come first, because comparing the JSON value with a null
            // character pointer would build a string from it.
            return (pointer(at) && value == pointer(at)) || differ(path, "text");
        case zdLibEAttributeKind::Float:
        {
            float f;
            std::memcpy(&f, at, 4);
            return f == value.get<float>() || differ(path, "float");
        }
        case zdLibEAttributeKind::Int:
            return int32_t(word(at)) == value.get<int32_t>() || differ(path, "int");
        case zdLibEAttributeKind::UnsignedInt:
            return word(at) == value.get<uint32_t>() || differ(path, "unsigned int");
        case zdLibEAttributeKind::Bool:
            return (word(at) != 0) == value.get<bool>() || differ(path, "bool");
        case zdLibEAttributeKind::Enum:
            // A string here was taken by Author from this same dictionary, so the lookup result is
            // dereferenced without a check. Enumerations for which Author found no usable name
            // arrive as numbers and take the line below.
            if (value.is_string())
                return word(at) == uint32_t(*CommonCore::findEnumValueByName(a.getDictionary(),
                                                                             value.get<std::string>().c_str())) ||
                       differ(path, "enumeration");
            return int32_t(word(at)) == value.get<int32_t>() || differ(path, "enumeration");
        case zdLibEAttributeKind::Vector3:
        {
            const auto* v = reinterpret_cast<const CommonCore::zdLibVector3*>(at);
            return (v->x == value[0].get<float>() && v->y == value[1].get<float>() && v->z == value[2].get<float>()) ||
                   differ(path, "vector");
        }
        case zdLibEAttributeKind::HashEntry:
            // The pointer to the key's text sits 16 bytes into the hash entry. Entries that serve
            // as the key of a map do not get here, since Author erased that field; they are
            // checked by the lookup in the map case.
            return (pointer(at + 16) && value == pointer(at + 16)) || differ(path, "key");
        case zdLibEAttributeKind::SubElement:
            return record(at, typeOf(at, slot), value, path);
        case zdLibEAttributeKind::SubElementPtr:
        case zdLibEAttributeKind::SubElementDerived:
            // An authored null must have been stored as a zero word. Any other value needs a
            // pointer that leads to a matching record.
            if (value.is_null())
                return word(at) == 0 || differ(path, "pointer");
            return (pointer(at) && record(pointer(at), typeOf(pointer(at), slot), value, path)) ||
                   differ(path, "pointer");
        case zdLibEAttributeKind::Array:
        case zdLibEAttributeKind::PtrArray:
        {
            // The first word of an array is its count and the second points at the items. The
            // count is compared first, so an empty list never has its item pointer followed.
            if (word(at) != value.size())
                return differ(path, "count");
            for (size_t i = 0; i < value.size(); ++i)
            {
                // A pointer array holds 4-byte pointers, so item 2 is reached through the word at
                // byte 8. A plain array holds the records side by side, so item 2 begins at twice
                // the slot's size.
                const char* item = a.getKind() == zdLibEAttributeKind::PtrArray ? pointer(pointer(at + 4) + 4 * i)
                                                                                : pointer(at + 4) + i * slot.size;
                if (!record(item, typeOf(item, slot), value[i], path + "[" + std::to_string(i) + "]"))
                    return false;
            }
            return true;
        }
        case zdLibEAttributeKind::HashMap:
        {
            if (word(at) != value.size())
                return differ(path, "count");
            // The map keeps its count in the first word and its search tree 8 bytes in.
            const auto* tree = reinterpret_cast<const CommonCore::zdLibHashTree*>(at + 8);
            for (auto& [key, authored] : value.items())
            {
                // Found through the tree, as gameplay code finds it.
                CommonCore::zdLibHashEntry* entry = tree->find(key.c_str());
                if (!entry)
                    return differ(path + "." + key, "not found in the map");
                // The tree returns the hash entry embedded in the record, not the record itself.
                // Stepping back by the key offset gives the start: with an offset of 8, the record
                // begins 8 bytes before the entry.
                const char* item = reinterpret_cast<const char*>(entry) - a.getKeyOffset();
                if (!record(item, typeOf(item, slot), authored, path + "." + key))
                    return false;
            }
            return true;
        }
        }
        return differ(path, "kind");
    }
};

// Authors, compiles, loads and compares one library per registered type, with that type as the
// root. The same JSON value serves as the source and as the expectation.
TEST_F(LibrarySourceTest, ARecordOfEveryDeclaredTypeWithEveryFieldSetReadsBackThroughTheMetadata)
{
    // Has to run before the types are walked, because attributesOf() climbs the parent links to
    // find inherited fields.
    zdLibElementMetadata::linkHierarchy();
    ASSERT_NE(Author::anyVirtual(), nullptr);
    size_t checked = 0;
    for (zdLibElementMetadata* type : registeredTypes())
    {
        SCOPED_TRACE(type->getTypeName());
        Author author;
        Json root = author.record(type, 2, type->getTypeName());
        Json source = Json::object();
        source["library"] = "every_type.zli";
        source[type->getTypeName()] = root;
        ZendelHost::LibrarySource compiler;
        std::vector<uint8_t> file;
        ASSERT_TRUE(compiler.compile(source.dump(), "every_type.json", file)) << compiler.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())))
            << CommonCore::zdLibRefusalText(lastRefusal().code);
        Reader reader;
        // The root record is reached through the type's current instance, so this also checks that
        // loading the library made its record the current one.
        EXPECT_TRUE(
            reader.record(static_cast<const char*>(type->getCurrentInstance()), type, root, type->getTypeName()))
            << reader.where;
        // Comes after the comparison, since Reader works directly on the loaded memory. Every
        // round uses the same library name, so each one starts with nothing loaded.
        m_manager->unloadAll();
        ++checked;
    }
    // Guards against a registry that is mostly empty, in which case the loop would pass with
    // hardly a type checked.
    EXPECT_GT(checked, 80u);
}

// A field whose data name is a C++ keyword ("class" of an information
// message) is written and dumped under the data's name, not the member's.
TEST_F(LibrarySourceTest, AFieldNamedByAKeywordIsWrittenUnderItsDataName)
{
    // Builds the same message each time with only the field's name changed, so the two compiles
    // below differ in nothing but className against class.
    auto messages = [](const std::string& field)
    {
        return R"({"library": "library_infomessage.zli", "pliInfoMessageLibrary": {"infoMessages": {"box": )"
               R"({"type": 2, "title": "#BOX", ")" +
               field + R"(": "TutorialInfoBox"}}}})";
    };
    ZendelHost::LibrarySource source;
    std::vector<uint8_t> file;
    // The C++ member's name must not be accepted as an alternative spelling in a source.
    EXPECT_FALSE(source.compile(messages("className"), "bad.json", file));
    ASSERT_TRUE(source.compile(messages("class"), "messages.json", file)) << source.error();
    ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
    const ZendelGame::pliInfoMessage* box = ZendelGame::pliInfoMessageLibrary::findInfoMessage("box");
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->className.get(), "TutorialInfoBox");
    std::vector<std::string> names;
    ASSERT_TRUE(ZendelHost::readLibraryNames(file, names));
    const auto& library = m_manager->getLoadedLibraries()[0]; // the only one loaded
    // The last argument makes the parser skip comments in the dumped text; the one before it turns
    // a syntax error into an exception.
    const Json dumped = Json::parse(source.dump(library.buffer, library.metadata, names), nullptr, true, true);
    // If the dump used another name for the field, value() would return the empty string and the
    // comparison would fail with a readable message.
    EXPECT_EQ(dumped["pliInfoMessageLibrary"]["infoMessages"]["box"].value("class", ""), "TutorialInfoBox");
}

// A diary library a fuzzer turned out (the sample's, mutated): one of its
// pointer fixups names a word that the check reads as a number, so that
// word's value after relocation, and with it whether the map's keys read as
// in order, depended on where the host put the buffer (the file loaded at
// about one place in three). It must be refused, the same way wherever the
// buffer lies.
const uint8_t kFixupOnAKeysHash[] = {
    0x5a, 0x4c, 0x49, 0x02, 0x4c, 0x49, 0x4e, 0x55, 0x58, 0x36, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x47, 0x9d, 0x53, 0x68, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x16, 0x00, 0x00, 0x01, 0x22, 0x00, 0x00,
    0x00, 0x19, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x70, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x04, 0x6c, 0x69, 0x62, 0x72, 0x61, 0x72, 0x79, 0x5f, 0x64, 0x69, 0x61, 0x72,
    0x79, 0x2e, 0x7a, 0x6c, 0x3f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x08, 0x00,
    0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08,
    0xb5, 0x07, 0xf1, 0xe5, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x49, 0x8e, 0x6f, 0xbc,
    0x04, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xf8, 0x00, 0x00, 0x01, 0x07, 0xb5, 0x07,
    0xf1, 0xe5, 0x00, 0x00, 0x00, 0x6c, 0x00, 0x00, 0x00, 0x24, 0x00, 0x00, 0x00, 0x14, 0x8e, 0x6f, 0xbc, 0x04, 0x00,
    0x00, 0x00, 0xbb, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0xc6, 0x00, 0x00, 0x00, 0xd2, 0xb5, 0x07, 0xf1, 0xe5,
    0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x49, 0x8e, 0x6e, 0x7e, 0xd6, 0x00, 0x00, 0x00,
    0x8c, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x97, 0x00, 0x00, 0x00, 0xa3, 0x64, 0x69, 0x61, 0x72, 0x79, 0x5f,
    0x6d, 0x69, 0x72, 0x61, 0x00, 0x23, 0x44, 0x49, 0x41, 0x52, 0x59, 0x5f, 0x4d, 0x49, 0xff, 0xff, 0x7e, 0x99, 0xe0,
    0xe1, 0xef, 0x16, 0x61, 0x72, 0x79, 0x2f, 0x64, 0x69, 0x61, 0x72, 0x79, 0x5f, 0x6d, 0x69, 0x72, 0x61, 0x2e, 0x70,
    0x6e, 0x67, 0x00, 0x64, 0x69, 0x61, 0x72, 0x79, 0x5f, 0x6f, 0x72, 0x63, 0x73, 0x00, 0x23, 0x44, 0x49, 0x41, 0x52,
    0x59, 0x5f, 0x4f, 0x52, 0x43, 0x53, 0x00, 0x75, 0x69, 0x2f, 0x64, 0x69, 0x61, 0x72, 0x79, 0x2f, 0x64, 0x69, 0x61,
    0x72, 0x79, 0x5f, 0x6f, 0x72, 0x63, 0x73, 0x2e, 0x70, 0x6e, 0x67, 0x00, 0x64, 0x69, 0x61, 0x72, 0x79, 0x5f, 0x61,
    0x72, 0x72, 0x69, 0x76, 0x61, 0x6c, 0x00, 0x23, 0x44, 0x49, 0x41, 0x52, 0x59, 0x5f, 0x41, 0x52, 0x52, 0x49, 0x56,
    0x41, 0x4c, 0x00, 0x75, 0x69, 0x27, 0x64, 0x69, 0x61, 0x72, 0x79, 0x2f, 0x64, 0x69, 0x61, 0x72, 0x79, 0x4c, 0x49,
    0x4e, 0x55, 0x58, 0x36, 0x33, 0x6c, 0x2e, 0x70, 0x6e, 0x67, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x08,
    0x00, 0x00, 0x00, 0x0c, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00,
    0x1c, 0x00, 0x00, 0x00, 0x24, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x34, 0x00, 0x00,
    0x00, 0x3c, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00, 0x00, 0x4c, 0x00, 0x00, 0x00, 0x50, 0x00,
    0x00, 0x00, 0x58, 0x00, 0x00, 0x00, 0x60, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x6c, 0x00, 0x00, 0x00, 0x70,
    0x00, 0x00, 0x00, 0x74, 0x00, 0x00, 0x00, 0x7c, 0x00, 0x00, 0x00, 0x84, 0x00, 0x00, 0x00, 0x88, 0x00, 0x00, 0x00,
    0x20, 0x00, 0x00, 0x00, 0x44, 0x00, 0x00, 0x00, 0x68, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x23,
};

TEST_F(LibrarySourceTest, ALibraryIsTakenOrRefusedTheSameWhereverItsBufferLies)
{
    std::vector<void*> fillers;
    // The filler size changes from round to round: 8 bytes for k = 0, 45 for k = 1, up to 2006 for
    // k = 54, after which the remainder wraps and k = 55 gives 43.
    for (uint32_t k = 0; k < 96; ++k)
    {
        // Blocks of other sizes before each load move the buffer about.
        fillers.push_back(CommonCore::memoryAlloc(8 + (k * 37) % 2000, "LibrarySourceTest", __LINE__, nullptr));
        EXPECT_FALSE(m_manager->loadLibraryImage(kFixupOnAKeysHash, uint32_t(sizeof(kFixupOnAKeysHash)))) << k;
        // The code is checked as well as the refusal, so a round in which the image is turned down
        // for a different reason counts as a failure too.
        EXPECT_EQ(lastRefusal().code, CommonCore::zdLibERefusal::FixupOnNumber)
            << k << ": " << CommonCore::zdLibRefusalText(lastRefusal().code);
    }
    // Freed only after the last load. Releasing each block within its round could let the
    // allocator hand out the same place again and again.
    for (void* block : fillers)
        CommonCore::memoryFree(block, "LibrarySourceTest", __LINE__);
}

// Every case must fail to compile, report the expected message with the path of the field at
// fault, and leave no output behind.
TEST_F(LibrarySourceTest, BadSourcesGiveOneClearErrorNamingTheFieldAndWriteNothing)
{
    // Each source is the game-actor library with one fault.
    auto actors = [](const std::string& hero) {
        return R"({"library": "library_gameactor.zli", "gliGameActorLibrary": {"gameActors": {"Hero": )" + hero + "}}}";
    };
    // Deliberately stops inside the animation record, leaving its brace open. A case can then
    // close it and go on with fields of the character, or first add something to the animation, as
    // the one with a $type on a plain record does.
    const std::string character = R"("$type": "pliCharacter", "animation": {"animSetFilename": "a", "animTreeId": "t")";
    // Sources are kept as text because broken JSON and a repeated key could not be held in a Json
    // object. In the out of range case, 4294967296 is 2 to the power 32, the first value too large
    // for a 32-bit field.
    const struct
    {
        const char* name;
        std::string source;
        // Only the beginning of the message is given, so a case may stop before details it does
        // not want to pin down, as the one ending in "(gliGameActor" does.
        std::string error;
    } cases[] = {
        {"not JSON", "{\"library\": ", "bad.json: not valid JSON"},
        {"no library name", R"({"pliPlayerLibrary": {}})", "bad.json: library: missing required field"},
        {"unknown root type", R"({"library": "x.zli", "pliNoSuchLibrary": {}})",
         "bad.json: pliNoSuchLibrary: unknown type 'pliNoSuchLibrary'"},
        {"unknown field", actors("{" + character + R"(}, "colour": 3})"),
         "bad.json: gameActors.Hero.colour: unknown field of pliCharacter"},
        {"wrong kind", actors(R"({"$type": "pliCharacter", "animation": {"animSetFilename": 4, "animTreeId": "t"}})"),
         "bad.json: gameActors.Hero.animation.animSetFilename: wrong kind: a text (string or null) is expected"},
        {"missing required field", actors(R"({"$type": "pliCharacter", "animation": {"animTreeId": "t"}})"),
         "bad.json: gameActors.Hero.animation.animSetFilename: missing required field"},
        {"unknown enumeration name", actors("{" + character + R"(}, "voice": "ELF"})"),
         "bad.json: gameActors.Hero.voice: unknown enumeration name 'ELF'"},
        {"enumeration without names", actors("{" + character + R"(}, "control": "MANUAL"})"),
         "bad.json: gameActors.Hero.control: this enumeration has no names: give a number"},
        {"number out of range", actors("{" + character + R"(}, "attributes": {"armorClass": 4294967296}})"),
         "bad.json: gameActors.Hero.attributes.armorClass: out of range"},
        {"unknown type", actors(R"({"$type": "pliDragon"})"),
         "bad.json: gameActors.Hero.$type: unknown type 'pliDragon'"},
        {"type that does not fit the slot", actors(R"({"$type": "pliEffect"})"),
         "bad.json: gameActors.Hero.$type: type pliEffect does not fit the slot (gliGameActor"},
        {"record of a plain type with a type", actors("{" + character + R"(, "$type": "pliAnimation"}})"),
         "bad.json: gameActors.Hero.animation: a record of the plain type pliAnimation takes no $type"},
        {"bad reference", actors("{" + character + R"(}, "cameraSettings": {"$ref": "gameActors.Villain.camera"}})"),
         "bad.json: gameActors.Hero.cameraSettings: bad reference: no record has the path 'gameActors.Villain.camera'"},
        {"reference of the wrong type",
         actors("{" + character + R"(}, "cameraSettings": {"$ref": "gameActors.Hero.animation"}})"),
         "bad.json: gameActors.Hero.cameraSettings: bad reference: 'gameActors.Hero.animation' is a record of "
         "pliAnimation"},
        {"duplicate map key",
         R"({"library": "l.zli", "gliGameActorLibrary": {"gameActors": {"Hero": {}, "Hero": {}}}})",
         "bad.json: gameActors.Hero: duplicate key"},
        {"key given twice", actors(R"({"tag": "Hero"})"), "bad.json: gameActors.Hero.tag: the key is given by the map"},
        {"vector of two numbers", actors("{" + character + R"(}, "model": {"file": "m", "scale": [1, 2]}})"),
         "bad.json: gameActors.Hero.model.scale: wrong kind: a vector [x, y, z] is expected"},
        {"null in a pointer array", actors("{" + character + R"(}, "cyclingSets": [null]})"),
         "bad.json: gameActors.Hero.cyclingSets[0]: a pointer array holds no null"},
        {"list where a map goes", R"({"library": "l.zli", "gliGameActorLibrary": {"gameActors": []}})",
         "bad.json: gameActors: wrong kind: a map (object keyed by entry name) is expected"},
    };
    for (const auto& c : cases)
    {
        // A new compiler for each case, so an error left from the previous one cannot satisfy the
        // check.
        ZendelHost::LibrarySource source;
        // Filled beforehand so that the emptiness check means something: a failed compile has to
        // clear what the caller passed in, not just leave it alone.
        std::vector<uint8_t> file{1, 2, 3};
        EXPECT_FALSE(source.compile(c.source, "bad.json", file)) << c.name;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. The message must therefore open with the file name and the path.
        EXPECT_EQ(source.error().rfind(c.error, 0), 0u) << c.name << "\n  got: " << source.error();
        EXPECT_TRUE(file.empty()) << c.name;
    }
}
} // namespace
} // namespace ZendelTest
