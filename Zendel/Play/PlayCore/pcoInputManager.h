#pragma once
// pcoInputManager: the game's input manager: device events reach the player
// inputs, commands are read with their values, and input contexts switch.
//
// Registered as "InputManager" (the name its GameCore base carries too) with
// the hooks of gcoInputManager.

#include "Game/GameCore/gcoInputManager.h"

namespace ZendelGame
{
class pcoInputManager : public gcoInputManager
{
    GCO_DECLARE_CLASS()

public:
    pcoInputManager() = default;

    // The frame's input pass.
    void update() override;

    // Factory: a new input manager; null when the host refuses the block.
    static gcoGameObject* create();
    // The input manager while the host answers valid, null otherwise.
    static pcoInputManager* getInstanceGuarded();
};
} // namespace ZendelGame
