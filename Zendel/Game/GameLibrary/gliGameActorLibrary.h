#pragma once
// gliGameActorLibrary: the root record of the game-actor library file
// ("library_gameactor.zli"): the game-actor definitions by tag.

#include "Game/GameLibrary/gliGameActor.h"

namespace ZendelGame
{
#define gliGameActorLibrary_FIELDS(F) F(0, gameActors, zdLibHashMap<zdLibPtrArray<gliGameActor>>)
ZD_LIB_PLAIN_TYPE(gliGameActorLibrary, 32);
struct gliGameActorLibrary : gliGameActorLibrary_Base
{
    // The game-actor library now loaded, or null.
    static gliGameActorLibrary* getCurrent();
    // The definition whose tag is the whole name in the loaded library: the
    // hash ignores letter case, the name itself must match exactly. Null for
    // a null name, no loaded library or no such definition.
    static gliGameActor* findGameActor(const char* name);
};
} // namespace ZendelGame
