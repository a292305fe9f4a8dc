/*
 * Builds a type's callback table from a linked list of caller-provided entries. The addCallback
 * overloads turn each typed callback into one generic pointer plus a kind, and the list
 * constructor uses the kind to cast it back to its real type. Entries are linked in place, so they
 * must stay alive until the table is built.
 */
#include "Game/GameLibrary/gliLibInstanciableEltDef.h"

namespace ZendelGame
{
void gliLibInstanciableEltDef::addCallback(Entry& entry, Entry*& list, uint32_t kind, Callback callback)
{
    entry.kind = kind;
    entry.callback = callback;
    // An entry may be pushed only once. Pushing the current head again would make it point to
    // itself.
    entry.next = list;
    list = &entry;
}

void gliLibInstanciableEltDef::addCallback(Entry& entry, Entry*& list, SerializeCallback callback)
{
    addCallback(entry, list, SERIALIZE, reinterpret_cast<Callback>(callback));
}

void gliLibInstanciableEltDef::addCallback(Entry& entry, Entry*& list, CopyCallback callback)
{
    addCallback(entry, list, COPY, reinterpret_cast<Callback>(callback));
}

void gliLibInstanciableEltDef::addCallback(Entry& entry, Entry*& list, uint32_t kind, InitCallback callback)
{
    // Init and release callbacks have the same signature, so the overload cannot tell them apart
    // and the caller must pass the kind.
    addCallback(entry, list, kind, reinterpret_cast<Callback>(callback));
}

void gliLibInstanciableEltDef::addExtra(Entry& entry, Entry*& list, void* extra)
{
    // The cast picks the generic overload; a bare nullptr would fit InitCallback equally well and
    // be ambiguous.
    addCallback(entry, list, EXTRA, static_cast<Callback>(nullptr));
    entry.extra = extra;
}

gliLibInstanciableEltDef::gliLibInstanciableEltDef(Entry* list)
{
    // From the head (the entry pushed last) to the tail: an earlier
    // registration of the same kind overwrites a later one.
    uint32_t steps = 0;
    // If copy callback A is pushed before B, the list reads B, A: m_copy is first B, then A, and A
    // stays.
    for (Entry* entry = list; entry && steps < 4096; entry = entry->next, ++steps)
    {
        switch (entry->kind)
        {
        case SERIALIZE:
            m_serialize = reinterpret_cast<SerializeCallback>(entry->callback);
            break;
        case COPY:
            m_copy = reinterpret_cast<CopyCallback>(entry->callback);
            break;
        case INIT:
            m_init = reinterpret_cast<InitCallback>(entry->callback);
            break;
        case RELEASE:
            m_release = reinterpret_cast<ReleaseCallback>(entry->callback);
            break;
        case EXTRA:
            m_extra = entry->extra;
            break;
        default:
            break;
        }
    }
}

// Swapping init and release here still compiles, because their types are identical.
gliLibInstanciableEltDef::gliLibInstanciableEltDef(CopyCallback copy, SerializeCallback serialize, InitCallback init,
                                                   ReleaseCallback release, void* extra)
    : m_serialize(serialize), m_copy(copy), m_init(init), m_release(release), m_extra(extra)
{
}

gliLibInstanciableEltDef::~gliLibInstanciableEltDef() = default;
} // namespace ZendelGame
