#pragma once
// gliLibInstanciableEltDef: the callback table of one instanciable definition
// type (see gliLibInstanciableElt.h), kept in the extension word of the type's
// metadata. Each level of an instanciable type chain may have one; the
// element operations call the callbacks of every level, most derived first.
//
// A table is built at module load from a static list of entries, one per
// callback a type sets:
//
//     static gliLibInstanciableEltDef::Entry* s_entries = nullptr;
//     static gliLibInstanciableEltDef::Entry s_copyEntry, s_serializeEntry;
//     [[maybe_unused]] static const bool s_listed =
//         (gliLibInstanciableEltDef::addCallback(s_copyEntry, s_entries, &copyBehaviour),
//          gliLibInstanciableEltDef::addCallback(s_serializeEntry, s_entries, &serializeBehaviour), true);
//     static gliLibInstanciableEltDef s_definition(s_entries);
//     ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviour, "behaviour", &s_definition)
//
// or, without a list, directly: s_definition(&copy, &serialize, &init, &release).
// Entries are pushed at the head of the list; the table walks the list from
// its head and stores each entry under its kind, so when two entries share a
// kind, the one registered first wins. Kinds beyond EXTRA are ignored.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiArchive;
}

namespace ZendelGame
{
struct gliLibInstanciableElt;

class gliLibInstanciableEltDef
{
public:
    // Callback kinds (the entries' kind words).
    enum Kind : uint32_t
    {
        SERIALIZE = 0,
        COPY = 1,
        INIT = 2,
        RELEASE = 3,
        EXTRA = 4, // a word the kind keeps for its own data; no element operation uses it
        kKindCount = 5,
    };

    // Reads or writes this level's fields (the answer is not used by the chain).
    using SerializeCallback = bool (*)(Zendel::zdiArchive& archive, gliLibInstanciableElt* record);
    // Copies this level's fields from source into target.
    using CopyCallback = void (*)(const gliLibInstanciableElt* source, gliLibInstanciableElt* target);
    // Run-time initialisation of this level.
    using InitCallback = void (*)(gliLibInstanciableElt* record);
    // Frees what this level owns.
    using ReleaseCallback = void (*)(gliLibInstanciableElt* record);
    using Callback = void (*)();

    // A static list entry {next, kind, callback}.
    struct Entry
    {
        Entry* next = nullptr;
        uint32_t kind = 0;
        Callback callback = nullptr;
        void* extra = nullptr; // the value of an EXTRA entry
    };

    // Pushes the entry at the head of list (module load; nothing allocates).
    static void addCallback(Entry& entry, Entry*& list, uint32_t kind, Callback callback);
    static void addCallback(Entry& entry, Entry*& list, SerializeCallback callback);
    static void addCallback(Entry& entry, Entry*& list, CopyCallback callback);
    static void addCallback(Entry& entry, Entry*& list, uint32_t kind, InitCallback callback); // INIT or RELEASE
    static void addExtra(Entry& entry, Entry*& list, void* extra);

    // The table of a list: the five slots cleared, then filled from the list.
    explicit gliLibInstanciableEltDef(Entry* list);
    gliLibInstanciableEltDef(CopyCallback copy, SerializeCallback serialize, InitCallback init, ReleaseCallback release,
                             void* extra = nullptr);
    gliLibInstanciableEltDef(const gliLibInstanciableEltDef&) = delete;
    gliLibInstanciableEltDef& operator=(const gliLibInstanciableEltDef&) = delete;
    // Static objects; kinds that derive from the table are destroyed through it.
    virtual ~gliLibInstanciableEltDef();

    SerializeCallback getSerialize() const { return m_serialize; }
    CopyCallback getCopy() const { return m_copy; }
    InitCallback getInit() const { return m_init; }
    ReleaseCallback getRelease() const { return m_release; }
    void* getExtra() const { return m_extra; }

private:
    SerializeCallback m_serialize = nullptr;
    CopyCallback m_copy = nullptr;
    InitCallback m_init = nullptr;
    ReleaseCallback m_release = nullptr;
    void* m_extra = nullptr;
};
} // namespace ZendelGame
