#pragma once
// pgmActionEffectLifeController ("ActionLifeControllerEffect"): keeps the
// effects of one animation of an action alive as long as the animation
// plays. The animation record that launched the effects is its user; the
// slot asks it to end (the animation ran out) or to end now (the action was
// interrupted). Effects count their start from the animation's start offset
// and, for those placed relative to the end, back from its play length.

#include "Play/PlayGame/Effects/pgmEffectLifeController.h"

namespace Zendel
{
class zdiEngineObject;
}

namespace ZendelGame
{
class pgmAction;
struct pliActionInfo;
struct pliAnimationInfo;

class pgmActionEffectLifeController : public pgmEffectLifeController
{
    GCO_DECLARE_CLASS()

public:
    pgmActionEffectLifeController() = default;
    static gcoGameObject* create();

    // The base, then the animation fields.
    bool copyInto(gcoGameObject* target) const override;
    // The action's start offset.
    float getElapsed() const override;
    // The play length of the entry: its own duration (frames of 1/30 s)
    // when positive and shorter than the host's clip, else the clip's
    // length; 0 without entry.
    float getDelay() const override;
    float getTimeScale() const override;
    // The base, then speed 1 and no entry, definition or action.
    void clearRequest() override;

    // The host's play time and play ratio of the animation.
    float queryAnimationTime() const;
    float queryAnimationRatio() const;

    Zendel::zdiEngineObject* engineObject = nullptr;
    int32_t animationHandle = 0;
    const pliActionInfo* actionData = nullptr;
    const pliAnimationInfo* entry = nullptr;
    pgmAction* action = nullptr;
    float startTime = 0.0f;
    float actionStartOffset = 0.0f;
    float speed = 1.0f;
};
} // namespace ZendelGame
