#pragma once
// pliGameComponent: the common base of the play layer's component
// definitions (graphic, action, effect and interaction controllers, ...).
// A game-actor definition's components are searched by this kind.

#include "Game/GameLibrary/gliGameComponent.h"

namespace ZendelGame
{
#define pliGameComponent_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliGameComponent, gliGameComponent, 24);
struct pliGameComponent : pliGameComponent_Base
{
    // The definition of that whole id in the current game-component library,
    // when it is a pliGameComponent (dynamic triggers and library links are
    // not); null for a null or empty name, no library or no such definition.
    static pliGameComponent* findByName(const char* name);
};
} // namespace ZendelGame
