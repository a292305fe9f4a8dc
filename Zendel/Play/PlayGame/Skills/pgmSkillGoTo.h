#pragma once
// pgmSkillGoTo: a skill without definition that only moves its character to
// an actor or a place, looking at an actor or a place. Behaviours make it
// directly (not through the skill manager); it answers as a plain "Skill".
// Its creator may give it a purpose (the disengaging move of the fight
// utilities gives DISENGAGE).

#include "Play/PlayGame/Movement/pgmDisplacementTarget.h"
#include "Play/PlayGame/Skills/pgmSkill.h"

namespace ZendelGame
{
class pgmSkillGoTo : public pgmSkill
{
public:
    static constexpr float kDefaultSpeed = 400.0f;
    static constexpr float kTolerance = 100.0f;

    // To the context's target (taking its place), looking at it.
    explicit pgmSkillGoTo(const pliConditionContext& context);
    // The same for a definition of type GOTO (the skill manager's).
    pgmSkillGoTo(const pliSkill* definition, const pliConditionContext& context);
    // To a place, looking the same way.
    pgmSkillGoTo(const pliConditionContext& context, const CommonCore::zdVec3& position);
    // To a place, looking at another.
    pgmSkillGoTo(const pliConditionContext& context, const CommonCore::zdVec3& position,
                 const CommonCore::zdVec3& lookAt);
    // Near an actor, looking at it; with a minimum distance and a gap.
    pgmSkillGoTo(const pliConditionContext& context, gcoGameActor* actor, float minDistance = -1.0f, float gap = -1.0f);
    // Near an actor, looking at another.
    pgmSkillGoTo(const pliConditionContext& context, gcoGameActor* actor, gcoGameActor* lookAt);
    // To a place, looking at an actor.
    pgmSkillGoTo(const pliConditionContext& context, const CommonCore::zdVec3& position, gcoGameActor* lookAt);

    // The base end (the kind adds nothing).
    void endSkill(int32_t reason) override { pgmSkill::endSkill(reason); }
    // An order to the destination (an actor kept between the minimum
    // distance and the minimum plus the gap, or a place), facing the look-at
    // target, at the skill's speed with a tolerance of 100; mode 1.
    void computeDisplacement(pgmDisplacementOrder& order, int32_t& mode) override;
    int32_t getPurpose() const override { return m_purpose; }
    // A go-to must be positioned whatever its (missing) definition says.
    bool needsPositioning() const override { return m_destination.isValid(); }

    void setPurpose(int32_t purpose) { m_purpose = purpose; }
    void setSpeed(float speed) { m_speed = speed; }
    float getSpeed() const { return m_speed; }
    const pgmDisplacementTarget& getDestination() const { return m_destination; }
    const pgmDisplacementTarget& getLookAt() const { return m_lookAt; }

private:
    int32_t m_purpose = 0;
    pgmDisplacementTarget m_destination;
    pgmDisplacementTarget m_lookAt;
    float m_goToMinDistance = -1.0f;
    float m_gap = -1.0f;
    float m_speed = kDefaultSpeed;
};
} // namespace ZendelGame
