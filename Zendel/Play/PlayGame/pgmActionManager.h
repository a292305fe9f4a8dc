#pragma once
// The action manager: the action controllers of characters and play actors.
//
// A singleton of the game data object (registered name "ActionManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;

class pgmActionManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmActionManager)

public:
    pgmActionManager() = default;

    // The time-sliced heavy update of the character action controllers
    // (25 per second); nothing without a world.
    virtual void updateCharacterActionsTimeSliced(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // The per-frame pass of the character action controllers; nothing without
    // a world.
    virtual void updateCharacterActions(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // The play action controllers; nothing without a world.
    virtual void updatePlayActions(const gcoFrameData* frameData, Zendel::zdiWorld* world);
};
} // namespace ZendelGame
