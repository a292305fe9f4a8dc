#pragma once
// pgmEffectMove ("EffectMove"): pushes the character it runs on (the
// subject) toward the container's owner at a constant speed, distance over
// the effect's duration (per second without one); a negative distance
// pushes away. Each running frame adds its step to the movement
// controller's displacement of the frame, so pushes of one frame add up.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectMove : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectMove() = default;
    static gcoGameObject* create();

    // The base, then the speed and the direction of the push.
    void schedule() override;
    // The base; the push is over.
    bool requestStop(int32_t kind) override;
    void update(const gcoFrameData* frame) override;

    float getSpeed() const { return m_speed; }
    float getYaw() const { return m_yaw; }

private:
    float m_speed = 0.0f;
    float m_yaw = 0.0f;
};
} // namespace ZendelGame
