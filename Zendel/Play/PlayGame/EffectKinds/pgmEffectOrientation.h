#pragma once
// pgmEffectOrientation ("EffectOrientation"; the class registry needs a
// name of its own, so it does not share the placement's): turns the character it runs on (the subject) over
// goalDuration frames toward a direction given in a frame of the other character (the container's owner, or the launch
// target when the subject is the owner): that character's facing when targetOrientRef is set, else the line from the
// subject to it. Only the rotation changes.

#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmEffectOrientation : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectOrientation() = default;
    static gcoGameObject* create();

    // The base, then the time left from goalDuration.
    void schedule() override;
    void update(const gcoFrameData* frame) override;
    void onStart() override;
    // Finishes the turn; the movement collides again.
    void onStop() override;
    void getDebugText(CommonCore::zdString& out) const override;
    // The goal direction as an arrow from the subject.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;

    const CommonCore::zdVec3& getGoalDirection() const { return m_goalDirection; }

private:
    gcoGameActor* subject() const;
    void step(float seconds);

    CommonCore::zdVec3 m_angularVelocity;
    CommonCore::zdVec3 m_goalDirection;
    float m_timeLeft = -1.0f;
    bool m_turning = false;
};
} // namespace ZendelGame
