#pragma once
// pliBehaviourRandomEntries: the editor's access to the weighted entries of
// the random action and random skill definitions, which the two share: the
// id, the type (or purpose) and the weight of the first entries, where
// setting a field of an entry past the last appends an entry and clearing
// the last field of an entry removes it. An id is taken only when its
// library knows it. It is no definition type of its own: each definition
// names its array, its entry's fields and the library look-up.
//
// Traits: Record, Entry; static members entries(Record&) (the pointer
// array), id(Entry&) (the id text field), isKnown(const char*).

#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/AI/pliBehaviour.h"

namespace ZendelGame
{
template <typename Traits> class pliBehaviourRandomEntries
{
public:
    using Record = typename Traits::Record;
    using Entry = typename Traits::Entry;

    // The id (a text), a number field (an enumeration by its dictionary) and
    // the weight of the entry at K.
    template <uint32_t K, auto Number>
    static void describe(gcoPropertyDescriptor& id, gcoPropertyDescriptor& number, gcoPropertyDescriptor& weight,
                         const CommonCore::zdEnumDictionaryEntry* numberNames)
    {
        id.value.init(&getId<K>, &setId<K>, 0, 0, 0, nullptr);
        number.value.init(&getNumber<K, Number>, &setNumber<K, Number>, 0, 0, 0, numberNames);
        weight.value.init(&getNumber<K, &Entry::weight>, &setNumber<K, &Entry::weight>, 0, 0, 0, nullptr);
    }

private:
    static Record* recordOf(gcoGameObject** holder) { return holder ? reinterpret_cast<Record*>(*holder) : nullptr; }

    static Entry* appendEntry(Record& record)
    {
        auto* entry = static_cast<Entry*>(gliLibInstanciableElt::create(Entry::getStaticMetadata()));
        if (entry && !pliBehaviour::appendToArray(Traits::entries(record), entry))
        {
            gliLibInstanciableElt::destroy(entry);
            entry = nullptr;
        }
        return entry;
    }

    static void removeIfEmpty(Record& record, uint32_t index)
    {
        Entry* entry = Traits::entries(record).at(index);
        if (!entry || !entry->isEmpty())
            return;
        gliLibInstanciableElt::destroy(entry);
        Traits::entries(record).get()[index].set(nullptr);
        pliBehaviour::compactArray(Traits::entries(record));
    }

    template <uint32_t K> static bool getId(const char** out, gcoGameObject** holder, int32_t)
    {
        Record* record = recordOf(holder);
        Entry* entry = record ? Traits::entries(*record).at(K) : nullptr;
        *out = entry ? Traits::id(*entry).get() : nullptr;
        return true;
    }
    template <uint32_t K> static bool setId(gcoGameObject** holder, const char* const* value, int32_t)
    {
        Record* record = recordOf(holder);
        if (!record)
            return true;
        const char* text = *value;
        Entry* entry = Traits::entries(*record).at(K);
        if (!text || !text[0])
        {
            if (entry)
            {
                Traits::id(*entry).assign(nullptr);
                removeIfEmpty(*record, K);
            }
            return true;
        }
        const bool known = Traits::isKnown(text);
        if (!entry && known)
            entry = appendEntry(*record);
        if (entry)
            Traits::id(*entry).assign(known ? text : nullptr);
        return true;
    }
    template <uint32_t K, auto Member> static bool getNumber(int32_t* out, gcoGameObject** holder, int32_t)
    {
        Record* record = recordOf(holder);
        const Entry* entry = record ? Traits::entries(*record).at(K) : nullptr;
        *out = entry ? static_cast<int32_t>((entry->*Member).m_value) : 0;
        return true;
    }
    template <uint32_t K, auto Member> static bool setNumber(gcoGameObject** holder, const int32_t* value, int32_t)
    {
        Record* record = recordOf(holder);
        if (!record)
            return true;
        Entry* entry = Traits::entries(*record).at(K);
        if (*value == 0)
        {
            if (entry)
            {
                (entry->*Member).m_value = 0;
                removeIfEmpty(*record, K);
            }
            return true;
        }
        if (!entry)
            entry = appendEntry(*record);
        if (entry)
            (entry->*Member).m_value = *value;
        return true;
    }
};
} // namespace ZendelGame
