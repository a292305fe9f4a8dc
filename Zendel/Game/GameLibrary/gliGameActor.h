#pragma once
// gliGameActor: the definition of a game actor, keyed by its tag in the
// game-actor library: it names the components an actor of its kind gets.
// The play library derives the playable actor definitions from it.

#include "Game/GameLibrary/gliGameComponent.h"

namespace ZendelGame
{
#define gliGameActor_FIELDS(F)                                                                                         \
    F(4, tag, zdLibHashEntry)                                                                                          \
    F(24, gameComponents, zdLibPtrArray<gliGameComponent>)
ZD_LIB_VIRTUAL_TYPE(gliGameActor, 32);
struct gliGameActor : gliGameActor_Base
{
    const char* getTag() const { return tag.getName(); }
};
} // namespace ZendelGame
