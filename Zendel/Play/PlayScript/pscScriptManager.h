#pragma once
// The script manager: the level scripts and their classes.
//
// A singleton of the game data object (registered name "ScriptManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;

class pscScriptManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pscScriptManager)

public:
    pscScriptManager() = default;

    // Runs at the end of the game manager's start-up.
    void startUp();

    // Runs at the end of the game manager's shutdown.
    void shutDown();

    // The frame's script pass; nothing without a world.
    virtual void update(Zendel::zdiWorld* world, const gcoFrameData* frameData);

    // Registers the script classes before the class registry is sealed.
    void registerClasses();
};
} // namespace ZendelGame
