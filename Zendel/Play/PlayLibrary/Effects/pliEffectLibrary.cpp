/*
 * Answers name lookups and resource requests from whichever effect library is the current
 * instance. Each call fetches that instance anew, and both the by-name lookup and the by-name
 * collection go through find.
 */
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"

#include "Common/CommonCore/zdHashLookupKey.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLibrary, "pliEffectLibrary")

pliEffectLibrary* pliEffectLibrary::getCurrent()
{
    return static_cast<pliEffectLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliEffectLibraryEntry* pliEffectLibrary::findEntry(const char* name) { return find(name, 0); }

pliEffectLibraryEntry* pliEffectLibrary::find(const char* name, uint32_t length)
{
    // A null name counts as no library, so no lookup key is ever built from it.
    pliEffectLibrary* library = name ? getCurrent() : nullptr;
    // The hash first, then the text itself.
    return library ? library->effects.findRecord(CommonCore::zdHashLookupKey(name, length)) : nullptr;
}

void pliEffectLibrary::collectAllResources(CommonCore::zdResourceHandler& handler)
{
    const pliEffectLibrary* library = getCurrent();
    if (!library)
        return;
    // An entry that another entry refers to is collected twice: on its own turn and through the
    // indirection.
    for (const pliEffectLibraryEntry& entry : library->effects.getArray())
        pliEffect::collectResourcesFrom(&entry, handler);
}

void pliEffectLibrary::collectEntryResources(CommonCore::zdResourceHandler& handler, const char* name)
{
    if (const pliEffectLibraryEntry* entry = findEntry(name))
        pliEffect::collectResourcesFrom(entry, handler);
}
} // namespace ZendelGame
