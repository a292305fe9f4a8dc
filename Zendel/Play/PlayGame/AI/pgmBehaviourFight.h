#pragma once
// pgmBehaviourFight: the base of the behaviours a character runs while it
// fights. It keeps the character's current target and chooses targets among
// the fight's candidates (preferring the less crowded and the nearer ones,
// and holding on to the target in hand), keeps a log of the last ten skills
// it launched, and can launch a skill named in a debug property each frame.
// Its definition (pliBehaviourFight) may put the character back into a
// stance when the behaviour stops.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayGame/AI/pgmBehaviour.h"
#include "Play/PlayGame/Fights/pgmTargetSelection.h"

namespace ZendelGame
{
class pgmFightingCharacter;
class pgmGCoSkillController;
class pgmSkillBehaviour;
struct pliSkill;

// One launch in the log: the skill, the frame it was launched in (its time)
// and the target.
struct pgmBehaviourFightLoggedSkill
{
    const pliSkill* definition = nullptr;
    gcoFrameData frame;
    gcoGameActor* target = nullptr;
};

class pgmBehaviourFight : public pgmBehaviour
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kLogSize = 10;
    // The candidates collected for a choice: hostile ones, measured in
    // distance and angle.
    static constexpr uint32_t kCandidateMode = 14;
    // Every candidate counts as at least this far when scored.
    static constexpr float kMinimumScore = 200.0f;
    // Each fighter already aiming at a candidate adds this to its cost.
    static constexpr float kCrowdCost = 600.0f;
    static constexpr int32_t kLaunchFlagsAI = 4;

    pgmBehaviourFight() = default;
    ~pgmBehaviourFight() override;
    static gcoGameObject* create();

    // --- overrides
    // Gives the owner to the skill behaviour too.
    void setOwner(gcoGameObject* owner) override;
    // keepStance from the definition's changeStanceAtStop.
    void setDefinition(const pliBehaviour* definition) override;
    // Keeps the frame, then the automatic skill.
    void update(const gcoFrameData* frame) override;
    // Forgets the target.
    void onActivate() override;
    // Unless the definition keeps the stance, asks for its stance at stop.
    void onDeactivate() override;

    // --- added virtual operations
    // The owner is in the fight and not stunned (keeping its stun pose).
    virtual bool canFight();
    // Whether a goes before b: the cheaper (less crowded, nearer) first.
    virtual bool compareTargets(const pgmTargetCandidate& a, const pgmTargetCandidate& b);
    // Whether a is the better target: one attacking the owner, then one
    // threatening it, then the nearer.
    virtual bool isBetterTarget(const pgmTargetCandidate& a, const pgmTargetCandidate& b);

    // --- non-virtual
    // Scores and sorts the owner's candidates; the first that the AI may
    // attack, or null.
    gcoGameActor* chooseTarget();
    // The launch goes in front of the log; the oldest beyond ten is dropped.
    void logSkill(const pliSkill* definition, gcoGameActor* target, const gcoFrameData& frame);
    void clearLoggedSkills() { m_loggedCount = 0; }
    int32_t getLoggedCount() const { return m_loggedCount; }
    // The Nth newest launch; null past the end.
    const pgmBehaviourFightLoggedSkill* getLoggedSkill(int32_t index) const;
    // The text of the Nth newest launch; empty past the end.
    const char* describeLoggedSkill(int32_t index);

    gcoGameActor* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(gcoGameActor* target) { m_currentTarget = target; }
    const char* getAutoSkillName() const { return m_autoSkillName.isEmpty() ? "" : m_autoSkillName.c_str(); }
    void setAutoSkillName(const char* name) { m_autoSkillName = name ? name : ""; }
    int32_t getKeepStance() const { return m_keepStance; }
    int32_t getLivingEnemies() const { return m_livingEnemies; }
    const pgmTargetCandidateArray& getCandidates() const { return m_candidates; }
    pgmSkillBehaviour* getSkillBehaviour() const { return m_skillBehaviour; }

protected:
    // Made by the skill manager for the kind (none for kind 0); the
    // behaviour owns it.
    void createSkillBehaviour(int32_t kind);
    // The owner's skill controller; null when the owner is no character.
    pgmGCoSkillController* ownerSkills() const;
    // Launches autoSkillName at the chosen target.
    void launchAutoSkill();
    // The fighters whose current skill aims at the candidate, the owner's
    // own left out.
    int32_t countOtherAttackers(const gcoGameActor* candidate) const;

    pgmSkillBehaviour* m_skillBehaviour = nullptr;
    gcoGameActor* m_currentTarget = nullptr;
    pgmTargetCandidateArray m_candidates;
    int32_t m_keepStance = 0;
    uint32_t m_candidateMode = kCandidateMode;
    pgmBehaviourFightLoggedSkill m_loggedSkills[kLogSize];
    int32_t m_loggedCount = 0;
    CommonCore::zdString m_debugText;
    gcoFrameData m_frame;
    int32_t m_livingEnemies = 0;
    CommonCore::zdString m_autoSkillName;
};
} // namespace ZendelGame
