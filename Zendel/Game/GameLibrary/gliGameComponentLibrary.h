#pragma once
// gliGameComponentLibrary: the root record of the game-component library
// file: the component definitions by id.

#include "Game/GameLibrary/gliGameComponent.h"

namespace ZendelGame
{
#define gliGameComponentLibrary_FIELDS(F) F(0, gameComponents, zdLibHashMap<zdLibPtrArray<gliGameComponent>>)
ZD_LIB_PLAIN_TYPE(gliGameComponentLibrary, 32);
struct gliGameComponentLibrary : gliGameComponentLibrary_Base
{
    // The game-component library now loaded, or null.
    static gliGameComponentLibrary* getCurrent();
    // The definition whose id is the whole name in the loaded library (exact
    // once the hash matches). Null for a null or empty name, no loaded
    // library or no such definition.
    static gliGameComponent* findGameComponent(const char* name);
};
} // namespace ZendelGame
