#pragma once
// pmaManagerContainer: the game's directory of managers for the host's
// editor.
//
// Registered as "PlayManagerContainer" with the hooks of gcoManagerContainer.

#include "Game/GameCore/gcoManagerContainer.h"

namespace ZendelGame
{
class pmaManagerContainer : public gcoManagerContainer
{
    GCO_DECLARE_CLASS()

public:
    pmaManagerContainer() = default;

    // Factory: a new container; null when the host refuses the block.
    static gcoGameObject* create();
};
} // namespace ZendelGame
