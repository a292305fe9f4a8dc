/*
 * Lets the behaviour's definition narrow whom this fighter attacks, and lets a defensive attribute
 * decide how he fights. When the definition allows exactly one of player and companion, that
 * character becomes the target directly; otherwise the fight's own choice is used. The attribute
 * can force pure parrying or pure attacking, and values other than 0 and 1 lead to a mix based on
 * guard, distance, stance and draws.
 */
#include "Play/PlayGame/AI/pscBehaviourFightPrisoner.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Skills/pliLibESkillPurpose.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightPrisoner.h"

namespace ZendelGame
{
gcoGameObjectDefinition pscBehaviourFightPrisoner::s_classDefinition;

const char* pscBehaviourFightPrisoner::getRegisteredName() { return "pscBehaviourFightPrisoner"; }

gcoGameObject* pscBehaviourFightPrisoner::create()
{
    return CommonCore::create<pscBehaviourFightPrisoner>("PlayGame\\pscBehaviourFightPrisoner", __LINE__);
}

[[maybe_unused]] static const bool s_pscBehaviourFightPrisonerRegistered =
    pscBehaviourFightPrisoner::s_classDefinition.initWithFactory(
        &pgmBehaviourFight::s_classDefinition, sizeof(pscBehaviourFightPrisoner),
        &pscBehaviourFightPrisoner::getRegisteredName, &pscBehaviourFightPrisoner::create);

pscBehaviourFightPrisoner::pscBehaviourFightPrisoner()
    : pscBehaviourFightBoss({Gate::InFight, Delays::Randomized, true, false, true})
{
}

bool pscBehaviourFightPrisoner::pickTarget(float, gcoGameActor*& target)
{
    // The kind is checked before the cast because m_definition may hold another type of behaviour;
    // such a definition, or none, ends in the fight's own choice.
    const pliBehaviourFightPrisoner* definition =
        m_definition && m_definition->isKindOf(pliBehaviourFightPrisoner::getStaticMetadata())
            ? static_cast<const pliBehaviourFightPrisoner*>(m_definition)
            : nullptr;
    const bool player = definition && bool(definition->canAttackPlayer);
    const bool companion = definition && bool(definition->canAttackCompanion);
    // Equal flags single nobody out, so both set and both clear are treated alike.
    if (!definition || player == companion)
    {
        target = chooseTarget();
        return true;
    }
    gcoGameActor* me = getOwnerActor();
    const pgmGAcGameState* gameState = me ? pgmGAcGameState::findInWorld(me->getWorld()) : nullptr;
    // When one side is singled out but the game state cannot be found, the target is null; it does
    // not fall back to chooseTarget, which could pick somebody the definition excludes.
    if (!gameState)
        target = nullptr;
    else if (player)
        target = pgmGetControlledCharacter(me->getWorld());
    else
        target = gameState->getPlayerCharacter(0);
    return true;
}

int32_t pscBehaviourFightPrisoner::choosePurpose(gcoGameActor* me, gcoGameActor* target)
{
    const float defensive = attribute(me, pliLibECharacterAttribute_BEHAVIOUR_DEFENSIVE);
    // Exact comparisons: 1 always parries and 0 always attacks, before stance or target are looked
    // at. A value such as 0.5 passes both and reaches the mixed rules below.
    if (defensive == 1.0f)
        return pliLibESkillPurpose_PARRY;
    if (defensive == 0.0f)
        return pliLibESkillPurpose_ATTACK_DAMAGE;
    const bool offensive = isOffensive(me);
    if (attribute(target, pliLibECharacterAttribute_PARRY) > 0.0f)
    {
        if (offensive && draw() < 0.35f)
            return pliLibESkillPurpose_ATTACK_PUSH;
        // Makes a fresh draw, separate from the one for the push. Draws of 0.5 and then 0.2
        // against a near, engaged target give a parry; the same draws against a distant one give
        // plain damage.
        if (offensive && isEngagedNear(me, target) && draw() < 0.35f)
            return pliLibESkillPurpose_PARRY;
        return pliLibESkillPurpose_ATTACK_DAMAGE;
    }
    const bool aimsAtMe =
        pgmGetCurrentSkill(target) && pgmGetCharacterTarget(target, pgmTargetKind_GUI_SELECTION) == me;
    // A target whose running skill goes with a selection of this actor is parried without a draw.
    // Otherwise it must be engaged near by and the draw below 0.35. Outside the offensive stance
    // neither way is open, and the result is plain damage.
    if (offensive && (aimsAtMe || (isEngagedNear(me, target) && draw() < 0.35f)))
        return pliLibESkillPurpose_PARRY;
    return pliLibESkillPurpose_ATTACK_DAMAGE;
}
} // namespace ZendelGame
