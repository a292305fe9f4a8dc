#pragma once
// pgmEffectImpactor ("EffectImpactor"): where a skill's blow meets its
// target. It runs on the struck character (its subject); the owner of its
// container is the attacker. Until its start, the moment of the blow, it
// steers the attacker in (a slide and turn run by its embedded displacement
// controller), confirms or picks the target, has the fight manager resolve
// the attack with the rolls the skill made at its launch, and, a lead time
// before the blow (the target's parry anticipation), makes the target react:
// parry, dodge, or counter with a skill of its own. At its start it applies
// the damage through the fight manager, marks a death (from behind, violent),
// plays the hurt reaction or the attacker's blocked action, raises the
// effect-controller events IMPACT_RECEIVED on the target and IMPACT_DONE on
// the attacker (which pick the impact's sounds and particles), launches its
// child effects with the attack result in their context, and stops.
//
// An impactor of no type (impactorType NONE) plays no reaction and raises
// no event. One launched on the attacker itself without target still binds
// and strikes nothing.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Fights/pgmAttackResult.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/EffectKinds/pgmEffectImpactorDisplacementController.h"
#include "Play/PlayGame/Fights/pgmTargetCandidate.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
class pgmEffectContext;
class pgmGAcCharacter;
struct pliSkill;

class pgmEffectImpactor : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    // The reach of an impactor whose skill names none.
    static constexpr float kDefaultMaxRange = 200.0f;

    pgmEffectImpactor() = default;
    static gcoGameObject* create();

    // --- the effect's operations
    // A box at the impact point and the slide's goal.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    // Attacker (the container's owner), target (the subject), the skill's
    // attack result and reach; the attacker's look-at is constrained while
    // the blow is on its way. False without a linked skill.
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;
    // The look-at constraint goes, then the base.
    void clearContext() override;
    // The base; a wave delays the blow by the distance it travels.
    void schedule() override;
    void update(const gcoFrameData* frame) override;
    // The blow.
    void onStart() override;
    // The base; the attacker's slide ends.
    void onStop() override;
    // "HURT fromBehind = %d".
    void getDebugText(CommonCore::zdString& out) const override;

    pgmGAcCharacter* getAttacker() const { return m_attacker; }
    pgmGAcCharacter* getTarget() const { return m_target; }
    const pgmAttackResult& getAttackResult() const { return m_attackResult; }
    int32_t getReactionAction() const { return m_reactionAction; }
    const CommonCore::zdVec3& getImpactPoint() const { return m_impactPoint; }
    float getMaxRange() const { return m_maxRange; }
    float getParryTime() const { return m_parryTime; }
    bool isMissed() const { return m_missed; }
    bool isReactionDue() const { return m_reactionDue; }
    bool isFromBehind() const { return m_fromBehind; }
    int32_t getSide() const { return m_side; }
    // Whether a reaction (parry, ranged parry, dodge or either counter) was played.
    bool hasReacted() const { return m_parried || m_parriedRanged || m_dodged || m_parryCountered || m_dodgeCountered; }
    const pgmEffectImpactorDisplacementController& getSlide() const { return m_slide; }

private:
    // The linked skill of the instance context; null without one.
    const pliSkill* findSkill() const;
    // Slides and turns the attacker toward the target (orientToTarget).
    void slideToTarget(const gcoFrameData* frame);
    // Side and behind, target acquisition before the blow, then the verdict
    // of the slide or the fight manager's resolution.
    void resolveHit();
    // The target of an ATTACK_DAMAGE or ATTACK_PUSH skill: the attacker's
    // locked target, or around its facing when the launch named no target,
    // the first hostile character within a quarter turn that it can reach.
    void acquireTarget(const pliSkill* skill);
    // The target's reaction of that result kind: its reaction action played
    // as secondary action, its skills interrupted.
    void playReaction(int32_t resultKind);
    // The struck character counters with a skill of that purpose.
    void launchCounter(int32_t purpose);
    // A target acquired among the fighters that left the fight is dropped.
    void forgetLostTarget();
    // The cancellation of the attacker's displacement when it is the slide's.
    void cancelSlide();
    // A copy of the container's launch context owned by owner, whose target
    // is the source with the attack result and the reaction action.
    void buildLaunchContext(pgmEffectContext& out, gcoGameActor* owner, gcoGameActor* source) const;
    // A debug floating text over the actor (fight debug display only).
    static void showDebugText(const gcoGameActor* actor, const char* text);

    pgmGAcCharacter* m_attacker = nullptr;
    pgmGAcCharacter* m_target = nullptr;
    pgmAttackResult m_attackResult;
    int32_t m_side = 0;
    bool m_fromBehind = false;
    int32_t m_reactionAction = 0;
    CommonCore::zdVec3 m_impactPoint;
    CommonCore::zdVec3 m_targetPoint;
    float m_maxRange = kDefaultMaxRange;
    float m_parryTime = 0.0f;
    // The definition's values.
    bool m_orientToTarget = true;
    float m_damageMult = 1.0f;
    float m_waveSpeed = -1.0f;
    // One-way flags.
    bool m_missed = false;
    bool m_parried = false;
    bool m_parriedRanged = false;
    bool m_dodged = false;
    bool m_parryCountered = false;
    bool m_dodgeCountered = false;
    bool m_reactionDue = false;
    CommonCore::zdVector<pgmTargetCandidate> m_candidates;
    // The candidates around the attacker, before they join the list.
    CommonCore::zdVector<pgmTargetCandidate> m_around;
    pgmValueStackHandle<int32_t> m_lookAtHandle;
    bool m_lookAtPushed = false;
    pgmEffectImpactorDisplacementController m_slide;
};
} // namespace ZendelGame
