/*
 * Finds companions by character tag and companion scripts by level in the currently loaded root,
 * using hashed keys.
 */
#include "Play/PlayLibrary/Characters/pliCompanionLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCompanionLibrary, "pliCompanionLibrary")

pliCompanionLibrary* pliCompanionLibrary::getLoaded()
{
    return static_cast<pliCompanionLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliCompanion* pliCompanionLibrary::findCompanion(const char* characterTag)
{
    // A null tag leaves library null, so the key below is never built from a null text.
    pliCompanionLibrary* library = characterTag ? getLoaded() : nullptr;
    // The whole text makes the key: hash first, then the text itself.
    return library ? library->companions.findRecord(CommonCore::zdHashLookupKey(characterTag)) : nullptr;
}

pliCompanionScript* pliCompanionLibrary::findCompanionScript(const char* levelId)
{
    // Follows the same order as findCompanion: the null test on the level comes before any
    // hashing.
    pliCompanionLibrary* library = levelId ? getLoaded() : nullptr;
    return library ? library->companionScripts.findRecord(CommonCore::zdHashLookupKey(levelId)) : nullptr;
}
} // namespace ZendelGame
