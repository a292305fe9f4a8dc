#pragma once
// pgmEffectSynchroPlacement ("EffectSynchroPlacement"): brings a node of the
// character it runs on (the placed one, the subject) onto a node of the
// other character (the reference: the container's owner, or the launch
// target when the subject is the owner) over goalDuration frames, then
// keeps it there for synchroDuration frames (for the effect's whole life
// when negative), so that two characters play a paired animation in step.
// The nodes are named by the definition: "ROOT" is the character itself,
// any other name one of its bones (the character itself when it has none).
//
// While it runs the placed character neither collides nor falls, and
// neither character pushes the other. With setOnGround a stop request first
// brings the placed character back down onto its physics body over
// backToGroundDuration frames.

#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmEffectSynchroPlacement : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSynchroPlacement() = default;
    static gcoGameObject* create();

    // The base, then flag 0x02: a stop before the start still runs it.
    bool bindDefinition(const pliEffect* definition) override;
    // With setOnGround, the first request settles on the ground first.
    bool requestStop(int32_t kind) override;
    // A forced stop: the last correction is skipped.
    void stop() override;
    void update(const gcoFrameData* frame) override;
    void onStart() override;
    void onStop() override;
    void getDebugText(CommonCore::zdString& out) const override;

    const CommonCore::zdVec3& getGoalPosition() const { return m_goal; }
    bool isSettling() const { return m_settling; }

private:
    // Where the placed character stands once its node lies on the
    // reference's, and its yaw there.
    bool computeGoal();
    void moveToward(const CommonCore::zdVec3& position, float yaw, float secondAngle);
    void setCollisions(bool on);

    gcoGameActor* m_placed = nullptr;
    gcoGameActor* m_reference = nullptr;
    CommonCore::zdVec3 m_start;
    CommonCore::zdVec3 m_goal;
    float m_goalYaw = 0.0f;
    float m_startYaw = 0.0f;
    float m_startSecond = 0.0f;
    float m_goalTimer = 0.0f;
    float m_synchroTimer = 0.0f;
    float m_goalTime = 0.0f;
    float m_elapsed = 0.0f;
    bool m_settling = false;
    bool m_forcedStop = false;
    bool m_gravityPushed = false;
    pgmValueStackHandle<int32_t> m_gravity;
};
} // namespace ZendelGame
