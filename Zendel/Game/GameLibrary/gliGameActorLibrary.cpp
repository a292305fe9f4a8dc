/*
 * Reaches the loaded game-actor library through its type's metadata and looks definitions up in it
 * by tag.
 */
#include "Game/GameLibrary/gliGameActorLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliGameActorLibrary, "gliGameActorLibrary")

gliGameActorLibrary* gliGameActorLibrary::getCurrent()
{
    return static_cast<gliGameActorLibrary*>(getStaticMetadata()->getCurrentInstance());
}

gliGameActor* gliGameActorLibrary::findGameActor(const char* name)
{
    // A null name never reaches the hash key; it ends like a missing library.
    gliGameActorLibrary* library = name ? getCurrent() : nullptr;
    return library ? library->gameActors.findRecord(CommonCore::zdHashLookupKey(name)) : nullptr;
}
} // namespace ZendelGame
