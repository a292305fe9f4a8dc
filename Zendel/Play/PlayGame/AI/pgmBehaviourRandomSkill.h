#pragma once
// pgmBehaviourRandomSkill: launches skills drawn by weight from its
// definition (pliBehaviourRandomSkill), with a pause of random length
// (between minTime and maxTime seconds) before each, at the character's
// last ordered target or (without useCurrentTarget) at the nearest fighter
// the skill may hit. The pause keeps running while the behaviour does not
// run, and a first pause (firstTime, when not negative) replaces the first
// random one.
//
// Stages: NONE -> RANDOMIZE_WAITING_TIME -> PICKING_SKILL ->
// WAITING_TIME_TO_NEXT -> ENQUEUE_SKILL -> (the skill controller free)
// NONE ...; kStageOff: nothing can be launched and the behaviour does
// nothing.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/AI/pgmBehaviourRandom.h"

namespace ZendelGame
{
class pgmFightManager;
class pgmFightingCharacter;
class pgmGCoSkillController;
struct pliRandomSkill;
struct pliSkill;

enum pgmRandomSkillStage : int32_t
{
    pgmRandomSkillStage_NONE = 0,
    pgmRandomSkillStage_RANDOMIZE_WAITING_TIME = 1,
    pgmRandomSkillStage_PICKING_SKILL = 2,
    pgmRandomSkillStage_WAITING_TIME_TO_NEXT = 3,
    pgmRandomSkillStage_ENQUEUE_SKILL = 4,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pgmRandomSkillStageEnumDict[] = {
    {"NONE", pgmRandomSkillStage_NONE},
    {"RANDOMIZE_WAITING_TIME", pgmRandomSkillStage_RANDOMIZE_WAITING_TIME},
    {"PICKING_SKILL", pgmRandomSkillStage_PICKING_SKILL},
    {"WAITING_TIME_TO_NEXT", pgmRandomSkillStage_WAITING_TIME_TO_NEXT},
    {"ENQUEUE_SKILL", pgmRandomSkillStage_ENQUEUE_SKILL},
    {nullptr, pgmRandomSkillStage_NONE},
};

class pgmBehaviourRandomSkill : public pgmBehaviourRandom
{
    GCO_DECLARE_CLASS()

public:
    // The launch flag of skills the AI chose.
    static constexpr int32_t kLaunchFlagsAI = 4;

    pgmBehaviourRandomSkill() = default;
    ~pgmBehaviourRandomSkill() override = default;
    static gcoGameObject* create();

    // --- overrides
    // Section "pgmBehaviourRandomSkill" version 1: "Stage" and
    // "WaitingTime", then the base section. The drawn skill is not saved: a
    // restored behaviour launches nothing before its next draw.
    bool serializeState(Zendel::zdiArchive& archive) override;
    bool hasSavedState() const override;
    // The weights' sum and useCurrentTarget.
    void setDefinition(const pliBehaviour* definition) override;
    void update(const gcoFrameData* frame) override;
    // The pause runs on.
    void updateInactive(const gcoFrameData* frame) override;
    // Switched off when nothing can be drawn or launched, or maxTime <
    // minTime; otherwise a pause left over, or the first pause, leads
    // straight to the draw.
    void onActivate() override;

    // Launches the drawn skill at its target (see the class comment); false
    // without skill controller or target.
    bool enqueueSkill();
    // Whether some entry resolves to a skill of the owner.
    bool hasUsableSkill() const;

    const pliSkill* getSkillToEnqueue() const { return m_skillToEnqueue; }

private:
    pgmGCoSkillController* ownerSkills() const;
    // The entry's skill: by id, else the first usable one of its purpose in
    // the current stance; null when neither gives one.
    const pliSkill* resolve(const pliRandomSkill& entry) const;
    // The squared distance from the owner (standing at from) to a
    // fighter's actor; NaN without owner or actor.
    static float distanceKey(const gcoGameActor* actor, const gcoGameActor* owner, const CommonCore::zdVec3& from);
    // Launches the skill at the nearest fighter it may hit, ordering the
    // fight's fighters nearest first in the lists given.
    bool launchAtNearest(pgmGCoSkillController& skills, gcoGameActor& owner, const pgmFightManager* fights,
                         CommonCore::zdVector<pgmFightingCharacter*>& order, CommonCore::zdVector<float>& keys);

    bool m_useCurrentTarget = true;
    const pliSkill* m_skillToEnqueue = nullptr;
    // Scratch while the fight's lists are taken: the fighters ordered by
    // distance.
    CommonCore::zdVector<pgmFightingCharacter*> m_fighters;
    // Scratch beside it: each fighter's squared distance.
    CommonCore::zdVector<float> m_distances;
};
} // namespace ZendelGame
