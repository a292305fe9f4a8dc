#pragma once
// pgmBehaviourFightPlayer: the fight behaviour of the party. For the
// character the player controls it changes the stance by itself: into
// OFFENSIVE a moment after a fight starts (or at once when a sneaking
// character is attacked), back to NORMAL a while after it ends. For a
// companion it attacks by itself when it should (see shouldAutoAttack),
// first taking its fighting stance through the skill that leads there, and
// calms down (the skill back to NORMAL, the auto-attack to ASSIST) once it
// is out of the fight and at rest.
// The stance is never changed when the behaviour stops.

#include "Play/PlayGame/AI/pgmBehaviourFightPlayerBase.h"

namespace ZendelGame
{
class pgmBehaviourFightPlayer : public pgmBehaviourFightPlayerBase
{
    GCO_DECLARE_CLASS()

public:
    static constexpr float kCalmDownDelay = 1.5f;
    static constexpr float kCalmDownAfterSkill = 2.5f;
    static constexpr float kGoOffensiveAfterSkill = 0.1f;
    static constexpr float kTimerOff = -1.0f;

    static constexpr int32_t kSkillBehaviourKind = 1;

    pgmBehaviourFightPlayer();
    ~pgmBehaviourFightPlayer() override = default;
    static gcoGameObject* create();

    // The base's; the stance is kept at stop.
    void setDefinition(const pliBehaviour* definition) override;
    // The fight base's step, then the player's stance step or the
    // companion's step.
    void update(const gcoFrameData* frame) override;

    float getCalmDownTimer() const { return m_calmDownTimer; }
    void setCalmDownTimer(float seconds) { m_calmDownTimer = seconds; }
    float getGoOffensiveTimer() const { return m_goOffensiveTimer; }
    void setGoOffensiveTimer(float seconds) { m_goOffensiveTimer = seconds; }

private:
    void playerStanceStep(const gcoFrameData* frame);
    void companionStep(const gcoFrameData* frame);
    // Plays the change action of the type in the current stance as a
    // secondary action.
    void playStanceChange(int32_t actionType);
    // The skill behaviour chooses a target and a skill and launches it;
    // whether one was launched (then logged).
    bool launchCompanionAttack(const gcoFrameData* frame);
    // Launches the owner's skill that changes its current stance to the
    // given one (pgmGCoSkillController::findStanceChangeSkill), aimed at
    // itself; whether one was launched (then logged).
    bool launchStanceChange(const gcoFrameData* frame, int32_t stance);

    float m_calmDownTimer = kCalmDownDelay;
    float m_goOffensiveTimer = kTimerOff;
};
} // namespace ZendelGame
