#pragma once
// gcoManagerContainer: a directory of the managers for the host's editor, an
// object without state whose content is a property table naming the
// managers. The game's class (pmaManagerContainer) adds the game's managers.
//
// Singleton: "GameManagerContainer" and the game's "PlayManagerContainer"
// share one instance pointer and the same hooks; the factory makes the
// game's class.

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
class gcoManagerContainer : public gcoManager
{
    GCO_DECLARE_CLASS()
    // Singleton hooks shared with pmaManagerContainer; create() makes the
    // game's class, getInstance() is the guarded getter.
    GCO_DECLARE_SINGLETON_BASE(gcoManagerContainer)

public:
    gcoManagerContainer() = default;
};
} // namespace ZendelGame
