/*
 * Gives the shared boss step a target and a skill purpose. The fight's own choice of target comes
 * first and is then replaced by a near, engaged opponent whose current skill aims at this actor,
 * if there is one. The purpose follows from whether that target guards, from this actor's stance
 * and from a random draw; pushes and parries need the offensive stance, and plain damage is the
 * fallback.
 */
#include "Play/PlayGame/AI/pscBehaviourFightDog.h"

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

namespace ZendelGame
{
gcoGameObjectDefinition pscBehaviourFightDog::s_classDefinition;

const char* pscBehaviourFightDog::getRegisteredName() { return "pscBehaviourFightDog"; }

gcoGameObject* pscBehaviourFightDog::create()
{
    return CommonCore::create<pscBehaviourFightDog>("PlayGame\\pscBehaviourFightDog", __LINE__);
}

// Runs during static initialisation and fills s_classDefinition, so it has to stay below that
// definition: statics of one source file are initialised in the order they are written.
[[maybe_unused]] static const bool s_pscBehaviourFightDogRegistered =
    pscBehaviourFightDog::s_classDefinition.initWithFactory(
        &pgmBehaviourFight::s_classDefinition, sizeof(pscBehaviourFightDog), &pscBehaviourFightDog::getRegisteredName,
        &pscBehaviourFightDog::create);

pscBehaviourFightDog::pscBehaviourFightDog()
    : pscBehaviourFightBoss({Gate::InFight, Delays::Randomized, true, true, false})
{
}

bool pscBehaviourFightDog::pickTarget(float, gcoGameActor*& target)
{
    // Stands as the result when the owner is in no fight instance or when no listed fighter passes
    // the tests below.
    target = chooseTarget();
    gcoGameActor* me = getOwnerActor();
    const pgmFightingCharacter* fighter = pgmGetFightingCharacter(me);
    const pgmFightInstance* instance = fighter ? fighter->getInstance() : nullptr;
    // The held target is tested first, but only as a listed fighter: the
    // pointer may have outlived its actor.
    gcoGameActor* first = nullptr;
    for (int32_t i = 0; instance && i < instance->getCount(); ++i)
    {
        const pgmFightingCharacter* other = instance->getAt(i);
        gcoGameActor* actor = other ? other->getActor() : nullptr;
        if (!actor || !isEngagedNear(me, actor) || !hasAsMeleeTarget(actor, me))
            continue;
        // The held target ends the search at once, even after another match. With strikers B and C
        // listed in that order and C held, B is noted first and C then replaces it; with neither
        // held, B stays.
        if (actor == m_currentTarget)
        {
            first = actor;
            break;
        }
        if (!first)
            first = actor;
    }
    if (first)
        target = first;
    return true;
}

int32_t pscBehaviourFightDog::choosePurpose(gcoGameActor* me, gcoGameActor* target)
{
    // Both outcomes here are attacks, so a guarding target is never parried. The draw is made in
    // the offensive stance alone: 0.3 gives a push, 0.7 plain damage.
    if (attribute(target, pliLibECharacterAttribute_PARRY) > 0.0f)
        return isOffensive(me) && draw() < 0.5f ? pliLibESkillPurpose_ATTACK_PUSH : pliLibESkillPurpose_ATTACK_DAMAGE;
    if (pgmGetCurrentSkill(target) && pgmGetCharacterTarget(target, pgmTargetKind_AUTO_TARGET) == me &&
        isOffensive(me) && draw() < 0.35f)
        return pliLibESkillPurpose_PARRY;
    return pliLibESkillPurpose_ATTACK_DAMAGE;
}
} // namespace ZendelGame
