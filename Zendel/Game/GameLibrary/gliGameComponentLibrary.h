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
    // The definition whose id is `name` in this library: the whole name, or
    // only its first `length` characters when `length` is not 0. Null for a
    // null name or no such definition.
    gliGameComponent* find(const char* name, uint32_t length = 0) const;
};
} // namespace ZendelGame
