#pragma once
// gcoInputManager: the GameCore base of the input manager, which turns the
// host's device events into player inputs and commands. The game's class
// (pcoInputManager) completes it.
//
// Singleton: both classes register under the one name "InputManager", share
// one instance pointer and the same hooks; the factory makes the game's class.

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
class gcoInputManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    // Singleton hooks shared with pcoInputManager; create() makes the game's
    // class, getInstance() is the guarded getter.
    GCO_DECLARE_SINGLETON_BASE(gcoInputManager)

public:
    gcoInputManager() = default;

    // The input managers are not copied.
    bool copyInto(gcoGameObject* target) const override;

    // Loads the player input configurations from a data library; answers true.
    virtual bool loadPlayerConfigs(const char* libraryName);
    // The frame's input pass; nothing in the base.
    virtual void update();

    // The input manager while the host answers valid, null otherwise.
    static gcoInputManager* getInstanceGuarded() { return getInstance(); }
};
} // namespace ZendelGame
