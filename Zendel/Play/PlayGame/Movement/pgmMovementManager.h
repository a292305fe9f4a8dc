#pragma once
// The movement manager: drives every movement controller of a world at the
// three moments of the frame the game manager gives it: the pipeline
// (translation and facing), the host's moves, and the look directions
// before the bodies are posed.
//
// A singleton of the game data object (registered name "MovementManager");
// its property "MOVEMENT\DebugShowMovement" turns the debug drawing of every
// controller on.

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

    // A manager is never copied: answers false.
    bool copyInto(gcoGameObject* target) const override;

    // The frame's movement pass: every applied controller of the world
    // prepares its frame and runs its pipeline for translation and facing;
    // nothing without a world.
    virtual void updateMovementControllers(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // The moves the host asks for: every applied controller hands its
    // frame's translation to its body; nothing without a world.
    virtual void updateControllerPass(float value, Zendel::zdiWorld* world);

    // The look pass, which the host asks for after the moves: every applied
    // controller computes its look direction, then every applied character
    // updates its body with the frame; nothing without a world.
    virtual void updatePreview(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // Turns the movement debug drawing of every controller on.
    bool isDebugShown() const { return m_debugShowMovement; }
    void setDebugShown(bool on) { m_debugShowMovement = on; }

private:
    bool m_debugShowMovement = false;
};
} // namespace ZendelGame
