#pragma once
// gliGameComponentClassNameHelper: tells which game-component class serves a
// component definition, so that an actor built from a game-actor definition
// creates the right component for each entry of its component list. The base
// knows no definition kind; the play library's class derives from it and
// maps its definition kinds to component class names.
//
// A singleton game object (registered name "GameComponentClassNameHelper")
// without data of its own. Creating it by that name makes the play library's
// class once that has handed over its factory, and this base otherwise.

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
struct gliGameComponent;

class gliGameComponentClassNameHelper : public gcoGameObject
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON_BASE(gliGameComponentClassNameHelper)

public:
    gliGameComponentClassNameHelper() = default;

    // The registered short name of the game-component class to create for
    // the definition; null when no class serves it (always, in the base).
    virtual const char* getComponentClassName(const gliGameComponent* definition) const;
};
} // namespace ZendelGame
