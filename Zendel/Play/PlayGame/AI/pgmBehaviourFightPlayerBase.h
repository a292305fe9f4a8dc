#pragma once
// pgmBehaviourFightPlayerBase: the fight behaviour of party members. It
// measures how long the character has stood idle in the fight (no skill in
// hand or queued, no animation of weight) and decides from the skill
// controller's auto-attack state and the character's fight attitude
// whether it should attack by itself.

#include "Play/PlayGame/AI/pgmBehaviourFight.h"

namespace ZendelGame
{
class pgmBehaviourFightPlayerBase : public pgmBehaviourFight
{
    GCO_DECLARE_CLASS()

public:
    // Idle seconds after which a defensive or aggressive member attacks.
    static constexpr float kIdleBeforeAttack = 1.0f;

    pgmBehaviourFightPlayerBase() = default;
    ~pgmBehaviourFightPlayerBase() override = default;
    static gcoGameObject* create();

    // The base's, then the idle time.
    void update(const gcoFrameData* frame) override;

    // Never while stunned; the auto-attack state when it says on (1) or off
    // (2); otherwise a DEFENSIVE member fighting and an AGRESSIVE member
    // engaged attack once idle for more than a second.
    virtual bool shouldAutoAttack(const gcoFrameData* frame);

    float getIdleTime() const { return m_idleTime; }
    void setIdleTime(float seconds) { m_idleTime = seconds; }

protected:
    // Whether the owner has a current or a queued skill.
    bool ownerHasSkill() const;
    // The owner's engagement in the fight (NONE without one).
    int32_t ownerEngagement() const;
    // Grows the idle time by the frame's time when the owner is free and
    // engaged; resets it otherwise.
    void updateIdleTime(const gcoFrameData* frame, bool busy, bool engaged);

    float m_idleTime = 0.0f;
};
} // namespace ZendelGame
