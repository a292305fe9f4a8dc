/*
 * Counts how long a party member has stood free in a fight and decides from that whether it
 * attacks unprompted. The per-frame update gathers two inputs, busy and engaged, and passes them
 * to updateIdleTime, which keeps the count in m_idleTime. shouldAutoAttack reads that count but
 * leaves it as it is, so its answer is only as recent as the last update.
 */
#include "Play/PlayGame/AI/pgmBehaviourFightPlayerBase.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourFightPlayerBase::s_classDefinition;

const char* pgmBehaviourFightPlayerBase::getRegisteredName() { return "pgmBehaviourFightPlayerBase"; }

gcoGameObject* pgmBehaviourFightPlayerBase::create()
{
    return CommonCore::create<pgmBehaviourFightPlayerBase>("PlayGame\\pgmBehaviourFightPlayerBase", __LINE__);
}

[[maybe_unused]] static const bool s_behaviourFightPlayerBaseRegistered =
    pgmBehaviourFightPlayerBase::s_classDefinition.initWithFactory(
        &pgmBehaviourFight::s_classDefinition, sizeof(pgmBehaviourFightPlayerBase),
        &pgmBehaviourFightPlayerBase::getRegisteredName, &pgmBehaviourFightPlayerBase::create);

namespace
{
// The fight attitudes of a party member.
constexpr int32_t kAttitudeDefensive = 1;
constexpr int32_t kAttitudeAggressive = 2;
} // namespace

bool pgmBehaviourFightPlayerBase::ownerHasSkill() const { return pgmIsUsingSkill(getOwnerActor()); }

int32_t pgmBehaviourFightPlayerBase::ownerEngagement() const
{
    const pgmFightManager* manager = pgmFightManager::getInstance();
    // Without a manager the answer is NONE, which update takes as not engaged, so the idle time
    // stays at zero.
    return manager ? manager->getEngagement(getOwnerActor()) : int32_t(pgmFightEngagement_NONE);
}

void pgmBehaviourFightPlayerBase::updateIdleTime(const gcoFrameData* frame, bool busy, bool engaged)
{
    // Only unbroken idleness counts: 0.6 s free, one busy frame and another 0.6 s free leave 0.6,
    // still under the threshold of 1.0. A null frame adds nothing but keeps the sum.
    if (!busy && engaged)
        m_idleTime += frame ? frame->durations[0] : 0.0f;
    else
        m_idleTime = 0.0f;
}

void pgmBehaviourFightPlayerBase::update(const gcoFrameData* frame)
{
    pgmBehaviourFight::update(frame);
    const pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(getOwnerActor());
    // An animation that is still blending out has a weight above zero, so it counts as busy and
    // holds the idle time at zero.
    const bool busy = ownerHasSkill() || (actions && actions->isAnimationWeightAbove(0.0f));
    updateIdleTime(frame, busy, ownerEngagement() != pgmFightEngagement_NONE);
}

bool pgmBehaviourFightPlayerBase::shouldAutoAttack(const gcoFrameData*)
{
    gcoGameActor* owner = getOwnerActor();
    const pgmCharacterState* state = pgmGetCharacterState(owner);
    // Tested first, so that a stunned member stays passive even with auto-attack switched on.
    if (state && state->isStunned())
        return false;
    if (const pgmGCoSkillController* skills = ownerSkills())
    {
        // ON and OFF settle the matter without a look at engagement or idle time; another value
        // falls through to the attitude.
        if (skills->getAutoAttack() == pgmGCoSkillController::kAutoAttackOn)
            return true;
        if (skills->getAutoAttack() == pgmGCoSkillController::kAutoAttackOff)
            return false;
    }
    const pgmFightManager* manager = pgmFightManager::getInstance();
    const int32_t engagement = ownerEngagement();
    switch (pgmGetCharacterStateValue(owner, pliECharacterStateType_FIGHT_ATTITUDE))
    {
    case kAttitudeDefensive:
        // The comparison is strict: at exactly 1.0 s idle the answer is still no.
        return manager && manager->isActorInFight(owner) && engagement == pgmFightEngagement_FIGHTING &&
               m_idleTime > kIdleBeforeAttack;
    case kAttitudeAggressive:
        return engagement != pgmFightEngagement_NONE && m_idleTime > kIdleBeforeAttack;
    default:
        return false;
    }
}
} // namespace ZendelGame
