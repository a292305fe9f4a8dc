#pragma once
// pgmEffectPlace ("EffectPlace"): glides the character it runs on (the
// subject) over goalDuration frames to a spot given in the frame of the
// other character (the container's owner, or the launch target when the
// subject is the owner): position x to its right, y ahead along its facing,
// z up; and turns it toward a direction given in the same frame. The glide
// goes through the movement controller's displacement of the frame.
//
// A first stop request does not stop it: it settles for a third of a second
// onto where its physics body stands, and only a later request (or the end
// of that third) ends it.

#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmEffectPlace : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    enum Phase : int32_t
    {
        kPhaseNone = 0,
        kPhasePlacing = 1,
        kPhaseSettling = 2,
    };
    static constexpr float kSettleTime = 0.33333334f;

    pgmEffectPlace() = default;
    static gcoGameObject* create();

    // The base, then the time left from goalDuration.
    void schedule() override;
    // The first request while placing turns into the settling; later ones
    // are accepted once the time left is used up.
    bool requestStop(int32_t kind) override;
    void update(const gcoFrameData* frame) override;
    bool isFinished() const override;
    void onStart() override;
    // The time left at once, then collision and gravity back.
    void onStop() override;
    void getDebugText(CommonCore::zdString& out) const override;
    // The goal as a small box and the goal direction as an arrow from it.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;

    int32_t getPhase() const { return m_phase; }
    float getTimeLeft() const { return m_timeLeft; }
    const CommonCore::zdVec3& getGoalPosition() const { return m_goalPosition; }
    const CommonCore::zdVec3& getGoalDirection() const { return m_goalDirection; }

private:
    gcoGameActor* subject() const;
    void step(float seconds);

    float m_timeLeft = -1.0f;
    CommonCore::zdVec3 m_velocity;
    CommonCore::zdVec3 m_angularVelocity;
    CommonCore::zdVec3 m_goalPosition;
    CommonCore::zdVec3 m_goalDirection;
    int32_t m_phase = kPhaseNone;
    bool m_gravityPushed = false;
    pgmValueStackHandle<int32_t> m_gravity;
};
} // namespace ZendelGame
