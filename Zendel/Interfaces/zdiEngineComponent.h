#pragma once
// The host's record of a component object: an engine object attached below an
// actor's engine object that carries a game component.

#include "Interfaces/zdiSceneTypes.h"

namespace ZendelGame
{
class gcoGameObject;
}

namespace Zendel
{
class zdiWorld;

class zdiEngineComponent
{
public:
    // The game component bound to this record (null when none).
    virtual void setGameObject(ZendelGame::gcoGameObject* object) = 0;
    virtual ZendelGame::gcoGameObject* getGameObject() = 0;
    virtual const char* getName() = 0;
    // Whether the engine keeps the component object in saved games.
    virtual void setSavable(bool savable) = 0;
    virtual zdiHandle getHandle() = 0;
    virtual zdiWorld* getWorld() = 0;

protected:
    ~zdiEngineComponent() = default;
};
} // namespace Zendel
