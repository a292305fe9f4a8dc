#pragma once
// pgmSkillCross ("SkillCross"): a skill that moves its character over a
// crossing object of the level: it goes to the way's start, crosses (its
// first launcher), goes to the end (its second) and ends. While it runs the
// character may not look at things, move on its own, queue or chain skills
// or be targeted (FORBID pushed on those five states); once crossing it
// cannot be interrupted, and waiting more than 5 s at the start it gives up.
// It is positioned as any skill towards its target.

#include "Play/PlayGame/pgmSkill.h"
#include "Play/PlayGame/pgmValueStack.h"

namespace ZendelGame
{
class pgmSkillCross : public pgmSkill
{
    GCO_DECLARE_CLASS()

public:
    enum Step : int32_t
    {
        kGoToStart = 0,
        kCrossing = 1,
        kGoToEnd = 2,
        kEnd = 3,
    };
    // The mixer-snapshot state of a crossing and its snapshot.
    static constexpr int32_t kMixerState = 7;
    static constexpr const char* kMixerSnapshot = "cross_object";
    static constexpr float kGiveUpTime = 5.0f;
    static constexpr float kStartTolerance = 50.0f;
    // The cutscene type during which a cross may be skipped.
    static constexpr int32_t kSkippableCutsceneType = 3;

    pgmSkillCross(const pliSkill* definition, const pliConditionContext& context) : pgmSkill(definition, context) {}
    // The values still pushed are removed.
    ~pgmSkillCross() override;

    // The base update; waiting too long at the start gives up (SKILL_GIVE_UP).
    void update(const gcoFrameData* frame, int32_t controllerState) override;
    // The base end; the pushed values are removed and the mixer state left.
    void endSkill(int32_t reason) override;
    bool isInterruptible() const override { return m_step == kGoToStart; }
    bool canBeCancelled() const override { return false; }
    // Crossing -> going to the end -> end, each dropping the displacement
    // and moving to the next launcher; at the end the launchers run out.
    void selectNextAction() override;
    // At the start once the displacement is reached: crossing begins (the
    // mixer state taken); true outside the start.
    bool canStart() override;
    // The base start, then FORBID on the five states.
    void start() override;
    bool needsPositioning() const override { return m_step != kCrossing && pgmSkill::needsPositioning(); }

    // While a cutscene of type 3 plays.
    bool canSkip() const;
    int32_t getStep() const { return m_step; }

private:
    void removePushedValues();

    int32_t m_step = kGoToStart;
    static constexpr int32_t kPushedStates = 5;
    pgmValueStackHandle<int32_t> m_handles[kPushedStates];
    bool m_pushed = false;
};
} // namespace ZendelGame
