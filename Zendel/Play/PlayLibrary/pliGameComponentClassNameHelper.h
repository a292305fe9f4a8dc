#pragma once
// pliGameComponentClassNameHelper: tells which game-component class serves a
// component definition of the game's libraries (an interaction-controller
// definition is served by "InteractionController", and so on).
//
// A singleton of the game data object (registered name
// "PlayGameComponentClassNameHelper"), not a manager.

#include "Game/GameCore/gcoSingleton.h"

namespace CommonCore
{
struct zdLibBaseElement;
}

namespace ZendelGame
{
class pliGameComponentClassNameHelper : public gcoGameObject
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pliGameComponentClassNameHelper)

public:
    pliGameComponentClassNameHelper() = default;

    // The registered short name of the game-component class to create for the
    // definition; null when no class serves it.
    virtual const char* getComponentClassName(const CommonCore::zdLibBaseElement* definition) const;
};
} // namespace ZendelGame
