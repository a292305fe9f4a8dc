#pragma once
// gciCutscenePlaySettings: how a cutscene is launched: the actor it is played
// for, whether it loops, where it is placed (kind 0 nowhere, 1 on an actor, 2
// at a transform whose row 3 is the translation), the factor on the frame's
// elapsed time and the context of the effect that launched it. The player
// keeps a copy; the play layer's launch parameters are this record.

#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdVec3.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmEffectContext;

struct gciCutscenePlacement
{
    enum Kind : int32_t
    {
        NONE = 0,
        ON_ACTOR = 1,
        AT_TRANSFORM = 2,
    };
    int32_t kind = NONE;
    gcoGameActor* actor = nullptr;
    CommonCore::zdMatrix44 transform;

    // The transform's translation (kind 2), the actor's position (kind 1),
    // else zero.
    CommonCore::zdVec3 getPosition() const;
    // The transform's angles (kind 2), the actor's rotation (kind 1), else
    // zero; radians.
    CommonCore::zdVec3 getRotation() const;
};

struct gciCutscenePlaySettings
{
    gciCutscenePlaySettings() = default;
    gciCutscenePlaySettings(gcoGameActor* actor, bool loop, const gciCutscenePlacement& where, float scale)
        : launchingActor(actor), Loop(loop), placement(where), timeScale(scale)
    {
    }

    gcoGameActor* launchingActor = nullptr;
    bool Loop = false;
    gciCutscenePlacement placement;
    float timeScale = 1.0f;
    // Not owned; stored by the launching effect after construction.
    pgmEffectContext* effectContext = nullptr;
};
} // namespace ZendelGame
