#pragma once
// gcoManagerContainer: a directory of the managers for the host's editor, an
// object without state whose content is a property table naming the
// managers. The game's class (pmaManagerContainer) adds the game's managers.
//
// Singleton: "GameManagerContainer" and the game's "PlayManagerContainer"
// share one instance pointer and the same hooks; the factory makes the
// game's class.

#include "Game/GameCore/gcoManager.h"

namespace ZendelGame
{
class gcoManagerContainer : public gcoManager
{
    GCO_DECLARE_CLASS()

public:
    gcoManagerContainer() = default;

    // --- singleton hooks (shared with pmaManagerContainer)
    static gcoGameObject* create();
    static void destroyInstance();
    static gcoGameObject* getInstanceUnguarded();
    static gcoGameObject* setInstance(gcoGameObject* object);
    // The container while the host answers valid, null otherwise.
    static gcoManagerContainer* getInstance();

    static void setFactory(gcoFactory factory) { s_factory = factory; }

private:
    static gcoManagerContainer* s_instance;
    static gcoFactory s_factory;
};
} // namespace ZendelGame
