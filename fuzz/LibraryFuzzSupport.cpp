/*
 * Walks a loaded library from its root record and folds what it reads into one sum. The walk is a
 * recursion: record goes through a type's attributes, field chooses by kind how to read each one,
 * and target and array lead back to record for the records they find. The set of visited records,
 * shared by the whole walk, ends the recursion on cycles.
 */
#include "LibraryFuzzSupport.h"

#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdLibHashMap.h"

#include <cstring>
#include <set>
#include <utility>
#include <vector>

using namespace CommonCore;

namespace ZendelFuzz
{
namespace
{
class Reader
{
public:
    uint64_t sum = 0;

    void record(const char* address, const zdLibElementMetadata* type)
    {
        // A virtual type is only the declared one, so the type is taken from the object itself and
        // the fields of the derived type are read too.
        if (type->isVirtual())
        {
            type = reinterpret_cast<const zdLibBaseElement*>(address)->getMetadata();
            if (!type)
                __builtin_trap(); // the loader installs every virtual record's type
        }
        // Marked before its fields are read, so a record that points back to itself ends here. The
        // type is part of the key because a sub-element at offset 0 shares its owner's address and
        // would be skipped by address alone.
        if (!m_seen.insert({address, type}).second)
            return;
        for (const zdLibElementMetadata* level = type; level; level = level->getParent())
        {
            for (const zdLibAttributeMetadata* a = level->getAttributes(); a; a = a->getNext())
                field(address + a->getOffset(), *a);
        }
    }

private:
    // Copied with memcpy, so the address needs no alignment and no particular type.
    static uint32_t word(const char* p)
    {
        uint32_t w;
        std::memcpy(&w, p, 4);
        return w;
    }

    void text(const char* field)
    {
        const char* t = static_cast<const zdLibString*>(static_cast<const void*>(field))->get();
        if (t)
            sum += std::strlen(t);
    }

    void target(const char* field, const zdLibTarget& t)
    {
        const void* p = offsetToPointer(word(field));
        if (p)
            record(static_cast<const char*>(p),
                   t.metadata ? t.metadata : reinterpret_cast<const zdLibBaseElement*>(p)->getMetadata());
    }

    void array(const char* field, const zdLibTarget& t, bool ofPointers)
    {
        // An array field is two 32-bit words: the count, then the offset of the items. Pointer
        // items are 4 bytes apart, records t.size bytes apart.
        uint32_t count = word(field);
        const char* items = static_cast<const char*>(offsetToPointer(word(field + 4)));
        for (uint32_t i = 0; i < count; ++i)
        {
            if (ofPointers)
                target(items + 4 * i, t);
            else
                record(items + uint64_t(i) * t.size,
                       t.isVirtual
                           ? reinterpret_cast<const zdLibBaseElement*>(items + uint64_t(i) * t.size)->getMetadata()
                           : t.metadata);
        }
        sum += count;
    }

    void field(const char* at, const zdLibAttributeMetadata& a)
    {
        switch (a.getKind())
        {
        case zdLibEAttributeKind::String:
        case zdLibEAttributeKind::FileName:
            text(at);
            break;
        case zdLibEAttributeKind::Float:
        case zdLibEAttributeKind::Int:
        case zdLibEAttributeKind::UnsignedInt:
        case zdLibEAttributeKind::Bool:
        case zdLibEAttributeKind::Enum:
            // The raw 32 bits are added, so a float counts by its bit pattern and a NaN does no
            // harm to the sum.
            sum += word(at);
            break;
        case zdLibEAttributeKind::Vector3:
            sum += word(at) ^ word(at + 4) ^ word(at + 8);
            break;
        case zdLibEAttributeKind::Array:
            array(at, a.getTarget(), false);
            break;
        case zdLibEAttributeKind::PtrArray:
            array(at, a.getTarget(), true);
            break;
        case zdLibEAttributeKind::SubElement:
        {
            zdLibTarget t = a.getTarget();
            record(at, t.isVirtual ? reinterpret_cast<const zdLibBaseElement*>(at)->getMetadata() : t.metadata);
            break;
        }
        case zdLibEAttributeKind::SubElementPtr:
        case zdLibEAttributeKind::SubElementDerived:
            target(at, a.getTarget());
            break;
        case zdLibEAttributeKind::HashEntry:
            sum += word(at + 12);
            text(at + 16);
            break;
        case zdLibEAttributeKind::HashMap:
        {
            // The map starts with an array's two words, read like any other array; its tree
            // follows at byte 8.
            array(at, a.getTarget(), a.getMapArrayKind() == zdLibEAttributeKind::PtrArray);
            const auto* tree = reinterpret_cast<const zdLibHashTree*>(at + 8);
            for (zdLibHashTree::Iterator it(*tree); it.isValid(); it.next())
            {
                zdLibHashEntry* entry = it.current();
                // A missing name is looked up as empty text. An entry that the search does not
                // give back adds 0 and stops nothing.
                zdLibHashEntry* found = tree->find(entry->getName() ? entry->getName() : "");
                sum += found == entry ? 1 : 0;
                // The entry lies inside its record, so the key offset is taken off to reach the
                // start: with an offset of 16, an entry at byte 116 belongs to the record at byte
                // 100.
                record(reinterpret_cast<const char*>(entry) - a.getKeyOffset(),
                       a.getTarget().metadata ? a.getTarget().metadata
                                              : reinterpret_cast<const zdLibBaseElement*>(
                                                    reinterpret_cast<const char*>(entry) - a.getKeyOffset())
                                                    ->getMetadata());
            }
            break;
        }
        }
    }

    std::set<std::pair<const char*, const zdLibElementMetadata*>> m_seen;
};
} // namespace

uint64_t readWholeLibrary(const void* root, zdLibElementMetadata* rootType)
{
    if (!root || !rootType)
        return 0;
    Reader reader;
    reader.record(static_cast<const char*>(root), rootType);
    return reader.sum;
}
} // namespace ZendelFuzz
