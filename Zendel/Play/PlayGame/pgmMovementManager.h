#pragma once
// The movement manager: the movement controllers of characters.
//
// A singleton of the game data object (registered name "MovementManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;

class pgmMovementManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmMovementManager)

public:
    pgmMovementManager() = default;

    // The frame's movement pass; nothing without a world.
    virtual void updateMovementControllers(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // The controller pass that the host runs between frames; nothing without a
    // world.
    virtual void updateControllerPass(float value, Zendel::zdiWorld* world);

    // The editor-preview pass; nothing without a world.
    virtual void updatePreview(const gcoFrameData* frameData, Zendel::zdiWorld* world);
};
} // namespace ZendelGame
