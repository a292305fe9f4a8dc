#include "Play/PlayLibrary/Bodies/pliFootstepLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliFootstepLibrary, "pliFootstepLibrary")

namespace
{
// The library's part of its deleting destructor: the character records
// belong to the library image and are not freed one by one, but their keys
// are unlinked so that no tree node outlives its map.
void destroyFootstepLibrary(CommonCore::zdLibBaseElement* record)
{
    static_cast<pliFootstepLibrary*>(record)->characters.getTree().clear();
}

// Runs after the metadata above is built (same source, declaration order).
struct FootstepLibraryDestroyHookInstaller
{
    FootstepLibraryDestroyHookInstaller()
    {
        pliFootstepLibrary::getStaticMetadata()->setDestroyHook(&destroyFootstepLibrary);
    }
};
FootstepLibraryDestroyHookInstaller s_footstepLibraryDestroyHookInstaller;
} // namespace

pliFootstepLibrary* pliFootstepLibrary::getLoaded()
{
    return static_cast<pliFootstepLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliFootstepCharacter* pliFootstepLibrary::findFootstepCharacter(const char* id)
{
    pliFootstepLibrary* library = id ? getLoaded() : nullptr;
    // The whole text makes the key: hash first, then the text itself.
    return library ? library->characters.findRecord(CommonCore::zdHashLookupKey(id)) : nullptr;
}
} // namespace ZendelGame
