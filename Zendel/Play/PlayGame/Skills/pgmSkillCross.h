#pragma once
// pgmSkillCross ("SkillCross"): a skill that moves its character over a
// crossing object of the level along one of its ways (the way its launch
// context carries, see pgmEffectContext::findCrossObjectWay): it walks to the
// way's START marker, crosses (its first launcher: the crossing object's
// controller plays the crossing, and the game saves when the object asks for
// it), goes to the end (its second) and ends. While it runs the character
// may not look at things, move on its own, queue or chain skills or be
// targeted (FORBID pushed on those five states); once crossing it cannot be
// interrupted, and waiting more than 5 s at the start it gives up.

#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
class pgmCrossObjectWay;

class pgmSkillCross : public pgmSkill, public gcoGameActorObserver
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

    // The speed of the walk to the start marker.
    static constexpr float kWalkSpeed = 250.0f;

    pgmSkillCross(const pliSkill* definition, const pliConditionContext& context);
    // The values still pushed are removed; the crossing object is no longer
    // watched.
    ~pgmSkillCross() override;
    using gcoGameObject::destroy;

    // The crossing object goes: the way goes with it.
    void onActorDestroyed(gcoGameActor* actor) override;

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
    // At the start only once the character stands within kStartTolerance
    // of the way's START marker (level distance) and its displacement is
    // reached.
    bool isReady() const override;
    // The base start, then FORBID on the five states.
    void start() override;
    bool needsPositioning() const override { return m_step != kCrossing && pgmSkill::needsPositioning(); }
    // At the start with a way that has a START marker: to that marker,
    // facing the target; otherwise no displacement (mode 0).
    void computeDisplacement(pgmDisplacementOrder& order, int32_t& mode) override;

    // While a cutscene of type 3 plays.
    bool canSkip() const;
    int32_t getStep() const { return m_step; }
    // The way crossed; null when the launch named none.
    pgmCrossObjectWay* getWay() const { return m_way; }
    // Whether starting the crossing asks the game for an autosave (the way's
    // object's switch).
    bool getAutosaveOnCross() const { return m_autosaveOnCross; }

private:
    void removePushedValues();

    int32_t m_step = kGoToStart;
    static constexpr int32_t kPushedStates = 5;
    pgmValueStackHandle<int32_t> m_handles[kPushedStates];
    bool m_pushed = false;
    pgmCrossObjectWay* m_way = nullptr;
    bool m_autosaveOnCross = false;
};
} // namespace ZendelGame
