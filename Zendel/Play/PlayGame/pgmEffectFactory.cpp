/*
 * Turns library definitions into run-time objects and takes them back. createEffect compares a
 * definition with a chain of known kinds, makes the matching effect and binds it to the
 * definition; createCondition does the same for conditions with a single run-time class. Objects
 * leave through releaseEffect and releaseCondition, and an effect hands over its condition on the
 * way out. Both pairs keep a made and a released counter that also move when a definition is
 * refused, so their difference tells how many objects are still out, provided they are given back
 * through here.
 */
#include "Play/PlayGame/pgmEffectFactory.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/pgmCondition.h"
#include "Play/PlayGame/pgmEffectAOE.h"
#include "Play/PlayGame/pgmEffectShaderInstanceModifyPassMask.h"
#include "Play/PlayGame/pgmEffectShaderParam.h"
#include "Play/PlayGame/pgmEffectEnvironnement.h"
#include "Play/PlayGame/pgmEffectScreenFilter.h"
#include "Play/PlayGame/pgmEffectCameraShake.h"
#include "Play/PlayGame/pgmEffectSetNodeVisible.h"
#include "Play/PlayGame/pgmEffectGiveGold.h"
#include "Play/PlayGame/pgmEffectLaunchCutscene.h"
#include "Play/PlayGame/pgmEffectAddCharacterQuickInfo.h"
#include "Play/PlayGame/pgmEffectAddAttitude.h"
#include "Play/PlayGame/pgmEffectAddReputation.h"
#include "Play/PlayGame/pgmEffectIncrementCounter.h"
#include "Play/PlayGame/pgmEffectCreateGameActor.h"
#include "Play/PlayGame/pgmEffectDestroyGameActor.h"
#include "Play/PlayGame/pgmEffectDisplayStateIcon.h"
#include "Play/PlayGame/pgmEffectPay.h"
#include "Play/PlayGame/pgmEffectSetInputMode.h"
#include "Play/PlayGame/pgmEffectTeleportCompanions.h"
#include "Play/PlayGame/pgmEffectDirectDamage.h"
#include "Play/PlayGame/pgmEffectImpact.h"
#include "Play/PlayGame/pgmEffectImpactor.h"
#include "Play/PlayGame/pgmEffectLink.h"
#include "Play/PlayGame/pgmEffectLoot.h"
#include "Play/PlayGame/pgmEffectManager.h"
#include "Play/PlayGame/pgmEffectSet.h"
#include "Play/PlayGame/pgmEffectSound.h"
#include "Play/PlayGame/pgmEffectWeaponAttachment.h"
#include "Play/PlayGame/pgmEffectTick.h"
#include "Play/PlayGame/pgmEffectVoice.h"
#include "Play/PlayGame/pgmEffectAlert.h"
#include "Play/PlayGame/pgmEffectSlowMotion.h"
#include "Play/PlayGame/pgmEffectPersonnalFastMotion.h"
#include "Play/PlayGame/pgmEffectAction.h"
#include "Play/PlayGame/pgmEffectAdd.h"
#include "Play/PlayGame/pgmEffectAdjustBlendPriority.h"
#include "Play/PlayGame/pgmEffectSynchroPlacement.h"
#include "Play/PlayGame/pgmEffectCrossDelimiter.h"
#include "Play/PlayGame/pgmEffectRemove.h"
#include "Play/PlayGame/pgmEffectRepulsionPower.h"
#include "Play/PlayGame/pgmEffectPlace.h"
#include "Play/PlayGame/pgmEffectOrientation.h"
#include "Play/PlayGame/pgmEffectScale.h"
#include "Play/PlayGame/pgmEffectMove.h"
#include "Play/PlayGame/pgmEffectLookAt.h"
#include "Play/PlayGame/pgmEffectRagdoll.h"
#include "Play/PlayGame/pgmEffectSetCapsuleState.h"
#include "Play/PlayGame/pgmEffectSkillSetFurtive.h"
#include "Play/PlayGame/pgmEffectSkillSetInvisible.h"
#include "Play/PlayGame/pgmEffectSkillSetCanFollow.h"
#include "Play/PlayGame/pgmEffectSkillSetCanBeFollowed.h"
#include "Play/PlayGame/pgmEffectSkillAddBonus.h"
#include "Play/PlayGame/pgmEffectSkillStance.h"
#include "Play/PlayGame/pgmEffectSkillAddEnergy.h"
#include "Play/PlayGame/pgmEffectSkillAddLife.h"
#include "Play/PlayGame/pgmEffectSkillKill.h"
#include "Play/PlayGame/pgmEffectSkillAddAggro.h"
#include "Play/PlayGame/pgmEffectSkillRevive.h"
#include "Play/PlayGame/pgmEffectSkillSetBonusMult.h"
#include "Play/PlayGame/pgmEffectSkillStun.h"
#include "Play/PlayGame/pgmEffectSkillInterrupt.h"
#include "Play/PlayGame/pgmEffectSkillSetAttribute.h"
#include "Play/PlayGame/pgmEffectSkillSetState.h"
#include "Play/PlayLibrary/pliEffectAOE.h"
#include "Play/PlayLibrary/pliEffectShaderInstanceModifyPassMask.h"
#include "Play/PlayLibrary/pliEffectShaderParam.h"
#include "Play/PlayLibrary/pliEffectEnvironnement.h"
#include "Play/PlayLibrary/pliEffectScreenFilter.h"
#include "Play/PlayLibrary/pliEffectCameraShake.h"
#include "Play/PlayLibrary/pliEffectSetNodeVisible.h"
#include "Play/PlayLibrary/pliEffectGiveGold.h"
#include "Play/PlayLibrary/pliEffectLaunchCutscene.h"
#include "Play/PlayLibrary/pliEffectAddCharacterQuickInfo.h"
#include "Play/PlayLibrary/pliEffectAddAttitude.h"
#include "Play/PlayLibrary/pliEffectAddReputation.h"
#include "Play/PlayLibrary/pliEffectIncrementCounter.h"
#include "Play/PlayLibrary/pliEffectCreateGameActor.h"
#include "Play/PlayLibrary/pliEffectDestroyGameActor.h"
#include "Play/PlayLibrary/pliEffectPay.h"
#include "Play/PlayLibrary/pliEffectSetInputMode.h"
#include "Play/PlayLibrary/pliEffectTeleportCompanions.h"
#include "Play/PlayLibrary/pliEffectDirectDamage.h"
#include "Play/PlayLibrary/pliEffectDisplayStateIcon.h"
#include "Play/PlayLibrary/pliEffectImpactor.h"
#include "Play/PlayLibrary/pliEffectLink.h"
#include "Play/PlayLibrary/pliEffectLoot.h"
#include "Play/PlayLibrary/pliEffectSound.h"
#include "Play/PlayLibrary/pliEffectWeaponAttachment.h"
#include "Play/PlayLibrary/pliEffectVoice.h"
#include "Play/PlayLibrary/pliEffectSet.h"
#include "Play/PlayLibrary/pliEffectTick.h"
#include "Play/PlayLibrary/pliEffectAlert.h"
#include "Play/PlayLibrary/pliEffectSlowMotion.h"
#include "Play/PlayLibrary/pliEffectPersonnalFastMotion.h"
#include "Play/PlayLibrary/pliEffectAction.h"
#include "Play/PlayLibrary/pliEffectAdd.h"
#include "Play/PlayLibrary/pliEffectAdjustBlendPriority.h"
#include "Play/PlayLibrary/pliEffectSynchroPlacement.h"
#include "Play/PlayLibrary/pliEffectCrossDelimiter.h"
#include "Play/PlayLibrary/pliEffectRemove.h"
#include "Play/PlayLibrary/pliEffectRepulsionPower.h"
#include "Play/PlayLibrary/pliEffectPlace.h"
#include "Play/PlayLibrary/pliEffectOrientation.h"
#include "Play/PlayLibrary/pliEffectScale.h"
#include "Play/PlayLibrary/pliEffectMove.h"
#include "Play/PlayLibrary/pliEffectLookAt.h"
#include "Play/PlayLibrary/pliEffectRagdoll.h"
#include "Play/PlayLibrary/pliEffectSetCapsuleState.h"
#include "Play/PlayLibrary/pliSkillEffectSetFurtive.h"
#include "Play/PlayLibrary/pliSkillEffectSetInvisible.h"
#include "Play/PlayLibrary/pliSkillEffectSetCanFollow.h"
#include "Play/PlayLibrary/pliSkillEffectSetCanBeFollowed.h"
#include "Play/PlayLibrary/pliSkillEffectAddBonus.h"
#include "Play/PlayLibrary/pliSkillEffectStance.h"
#include "Play/PlayLibrary/pliSkillEffectAddEnergy.h"
#include "Play/PlayLibrary/pliSkillEffectAddLife.h"
#include "Play/PlayLibrary/pliSkillEffectKill.h"
#include "Play/PlayLibrary/pliSkillEffectAddAggro.h"
#include "Play/PlayLibrary/pliSkillEffectRevive.h"
#include "Play/PlayLibrary/pliSkillEffectSetBonusMult.h"
#include "Play/PlayLibrary/pliSkillEffectStun.h"
#include "Play/PlayLibrary/pliSkillEffectInterrupt.h"
#include "Play/PlayLibrary/pliSkillEffectSetAttribute.h"
#include "Play/PlayLibrary/pliSkillEffectSetStateGeneric.h"

namespace ZendelGame
{
// Asks for the manager on each call and caches nothing, so a manager that appears or goes between
// two calls is noticed. Without a manager the result is null, and callers have to test it before
// they use the factory.
pgmEffectFactory* pgmEffectFactory::get()
{
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    return manager ? &manager->getFactory() : nullptr;
}

// Null comes back for a missing definition, for a kind the chain does not know, for a create that
// yields nothing, and for a definition the effect refuses while debug drawing is off; the caller
// cannot tell these apart. An effect obtained here goes back through releaseEffect, which also
// deals with its condition and the counter.
pgmEffect* pgmEffectFactory::createEffect(const pliEffect* definition)
{
    // Must precede the chain, whose first test already calls a method on the definition.
    if (!definition)
        return nullptr;
    // Kinds derived from a set that run as their own class come first.
    gcoGameObject* made = nullptr;
    // The first match wins, and isKindOf also accepts derived types, so a derived kind has to be
    // tested before its base. Were the pliEffectSet test moved to the top, an impactor, being a
    // set, would be made as a plain pgmEffectSet. A new kind therefore goes above any base it has
    // in the chain; without a branch of its own it runs as the first base that matches. If nothing
    // matches, made stays null and the check after the chain ends the creation.
    if (definition->isKindOf(pliEffectDisplayStateIcon::getStaticMetadata()))
        made = pgmEffectDisplayStateIcon::create();
    else if (definition->isKindOf(pliEffectPay::getStaticMetadata()))
        made = pgmEffectPay::create();
    else if (definition->isKindOf(pliEffectCameraShake::getStaticMetadata()))
        made = pgmEffectCameraShake::create();
    else if (definition->isKindOf(pliEffectAOE::getStaticMetadata()))
        made = pgmEffectAOE::create();
    else if (definition->isKindOf(pliEffectTick::getStaticMetadata()))
        made = pgmEffectTick::create();
    // Placement and motion kinds, in the table's order (each definition type
    // derives from pliEffect alone, so their place among the others only
    // matters to the reader).
    else if (definition->isKindOf(pliEffectRepulsionPower::getStaticMetadata()))
        made = pgmEffectRepulsionPower::create();
    else if (definition->isKindOf(pliEffectSynchroPlacement::getStaticMetadata()))
        made = pgmEffectSynchroPlacement::create();
    else if (definition->isKindOf(pliEffectPlace::getStaticMetadata()))
        made = pgmEffectPlace::create();
    else if (definition->isKindOf(pliEffectOrientation::getStaticMetadata()))
        made = pgmEffectOrientation::create();
    else if (definition->isKindOf(pliEffectScale::getStaticMetadata()))
        made = pgmEffectScale::create();
    else if (definition->isKindOf(pliEffectMove::getStaticMetadata()))
        made = pgmEffectMove::create();
    else if (definition->isKindOf(pliEffectLookAt::getStaticMetadata()))
        made = pgmEffectLookAt::create();
    else if (definition->isKindOf(pliEffectRagdoll::getStaticMetadata()))
        made = pgmEffectRagdoll::create();
    else if (definition->isKindOf(pliEffectSetCapsuleState::getStaticMetadata()))
        made = pgmEffectSetCapsuleState::create();
    else if (definition->isKindOf(pliEffectAdjustBlendPriority::getStaticMetadata()))
        made = pgmEffectAdjustBlendPriority::create();
    else if (definition->isKindOf(pliEffectCrossDelimiter::getStaticMetadata()))
        made = pgmEffectCrossDelimiter::create();
    // Composite, action and time kinds (Add derives from the indirection,
    // not from the set, so it may stand anywhere before the set).
    else if (definition->isKindOf(pliEffectAlert::getStaticMetadata()))
        made = pgmEffectAlert::create();
    else if (definition->isKindOf(pliEffectSlowMotion::getStaticMetadata()))
        made = pgmEffectSlowMotion::create();
    else if (definition->isKindOf(pliEffectPersonnalFastMotion::getStaticMetadata()))
        made = pgmEffectPersonnalFastMotion::create();
    else if (definition->isKindOf(pliEffectAction::getStaticMetadata()))
        made = pgmEffectAction::create();
    else if (definition->isKindOf(pliEffectAdd::getStaticMetadata()))
        made = pgmEffectAdd::create();
    else if (definition->isKindOf(pliEffectRemove::getStaticMetadata()))
        made = pgmEffectRemove::create();
    // The impactor is a set that launches its children itself, at the blow.
    else if (definition->isKindOf(pliEffectImpact::getStaticMetadata()))
        made = pgmEffectImpact::create();
    else if (definition->isKindOf(pliEffectImpactor::getStaticMetadata()))
        made = pgmEffectImpactor::create();
    else if (definition->isKindOf(pliEffectDirectDamage::getStaticMetadata()))
        made = pgmEffectDirectDamage::create();
    else if (definition->isKindOf(pliEffectLink::getStaticMetadata()))
        made = pgmEffectLink::create();
    else if (definition->isKindOf(pliEffectSet::getStaticMetadata()))
        made = pgmEffectSet::create();
    else if (definition->isKindOf(pliSkillEffectSetFurtive::getStaticMetadata()))
        made = pgmEffectSkillSetFurtive::create();
    else if (definition->isKindOf(pliSkillEffectSetInvisible::getStaticMetadata()))
        made = pgmEffectSkillSetInvisible::create();
    else if (definition->isKindOf(pliSkillEffectSetCanFollow::getStaticMetadata()))
        made = pgmEffectSkillSetCanFollow::create();
    else if (definition->isKindOf(pliSkillEffectSetCanBeFollowed::getStaticMetadata()))
        made = pgmEffectSkillSetCanBeFollowed::create();
    else if (definition->isKindOf(pliSkillEffectAddBonus::getStaticMetadata()))
        made = pgmEffectSkillAddBonus::create();
    else if (definition->isKindOf(pliSkillEffectStance::getStaticMetadata()))
        made = pgmEffectSkillStance::create();
    else if (definition->isKindOf(pliSkillEffectAddEnergy::getStaticMetadata()))
        made = pgmEffectSkillAddEnergy::create();
    else if (definition->isKindOf(pliSkillEffectAddLife::getStaticMetadata()))
        made = pgmEffectSkillAddLife::create();
    else if (definition->isKindOf(pliSkillEffectKill::getStaticMetadata()))
        made = pgmEffectSkillKill::create();
    else if (definition->isKindOf(pliSkillEffectAddAggro::getStaticMetadata()))
        made = pgmEffectSkillAddAggro::create();
    else if (definition->isKindOf(pliSkillEffectRevive::getStaticMetadata()))
        made = pgmEffectSkillRevive::create();
    else if (definition->isKindOf(pliSkillEffectSetBonusMult::getStaticMetadata()))
        made = pgmEffectSkillSetBonusMult::create();
    else if (definition->isKindOf(pliSkillEffectStun::getStaticMetadata()))
        made = pgmEffectSkillStun::create();
    else if (definition->isKindOf(pliSkillEffectInterrupt::getStaticMetadata()))
        made = pgmEffectSkillInterrupt::create();
    else if (definition->isKindOf(pliSkillEffectSetAttribute::getStaticMetadata()))
        made = pgmEffectSkillSetAttribute::create();
    else if (definition->isKindOf(pliSkillEffectSetStateGeneric::getStaticMetadata()))
        made = pgmEffectSkillSetState::create();
    else if (definition->isKindOf(pliEffectLoot::getStaticMetadata()))
        made = pgmEffectLoot::create();
    else if (definition->isKindOf(pliEffectGiveGold::getStaticMetadata()))
        made = pgmEffectGiveGold::create();
    else if (definition->isKindOf(pliEffectLaunchCutscene::getStaticMetadata()))
        made = pgmEffectLaunchCutscene::create();
    else if (definition->isKindOf(pliEffectAddCharacterQuickInfo::getStaticMetadata()))
        made = pgmEffectAddCharacterQuickInfo::create();
    else if (definition->isKindOf(pliEffectAddAttitude::getStaticMetadata()))
        made = pgmEffectAddAttitude::create();
    else if (definition->isKindOf(pliEffectAddReputation::getStaticMetadata()))
        made = pgmEffectAddReputation::create();
    else if (definition->isKindOf(pliEffectIncrementCounter::getStaticMetadata()))
        made = pgmEffectIncrementCounter::create();
    else if (definition->isKindOf(pliEffectCreateGameActor::getStaticMetadata()))
        made = pgmEffectCreateGameActor::create();
    else if (definition->isKindOf(pliEffectDestroyGameActor::getStaticMetadata()))
        made = pgmEffectDestroyGameActor::create();
    else if (definition->isKindOf(pliEffectSetInputMode::getStaticMetadata()))
        made = pgmEffectSetInputMode::create();
    else if (definition->isKindOf(pliEffectTeleportCompanions::getStaticMetadata()))
        made = pgmEffectTeleportCompanions::create();
    else if (definition->isKindOf(pliEffectSetNodeVisible::getStaticMetadata()))
        made = pgmEffectSetNodeVisible::create();
    else if (definition->isKindOf(pliEffectShaderInstanceModifyPassMask::getStaticMetadata()))
        made = pgmEffectShaderInstanceModifyPassMask::create();
    else if (definition->isKindOf(pliEffectShaderParam::getStaticMetadata()))
        made = pgmEffectShaderParam::create();
    else if (definition->isKindOf(pliEffectScreenFilter::getStaticMetadata()))
        made = pgmEffectScreenFilter::create();
    else if (definition->isKindOf(pliEffectEnvironnement::getStaticMetadata()))
        made = pgmEffectEnvironnement::create();
    // Sound and voice lines.
    else if (definition->isKindOf(pliEffectSound::getStaticMetadata()))
        made = pgmEffectSound::create();
    else if (definition->isKindOf(pliEffectVoice::getStaticMetadata()))
        made = pgmEffectVoice::create();
    // What a character shows while the effect runs.
    else if (definition->isKindOf(pliEffectWeaponAttachment::getStaticMetadata()))
        made = pgmEffectWeaponAttachment::create();
    // This cast checks nothing at run time, because made holds the object as a plain
    // gcoGameObject. Every class created in the chain must therefore derive from pgmEffect, or the
    // calls below would work on the wrong type. A null stays null through the cast.
    auto* effect = static_cast<pgmEffect*>(made);
    // Covers both an unknown kind and a create that returned nothing. It leaves before the counter
    // moves, since there is no object that could be released later.
    if (!effect)
        return nullptr;
    // Counted before binding, because a refused effect goes through releaseEffect, which counts a
    // release. From 0 and 0, one refusal leads to 1 made and 1 released, a difference of 0;
    // counting only after success would leave -1.
    ++m_effectsMade;
    // Binding is always tried; the debug setting is asked only when it fails. A bound effect is
    // returned, an unbound one is released when debug drawing is off, and an unbound one is still
    // returned when it is on. So a result that is not null does not prove that bindDefinition
    // succeeded, and code using the effect must allow for that during debug drawing.
    if (!effect->bindDefinition(definition) && !pgmEffectManager::isDebugDrawOn())
    {
        // Uses the full release and not a bare destroy, so that a condition the effect may already
        // hold is given back and the counters stay level.
        releaseEffect(effect);
        return nullptr;
    }
    return effect;
}

// The counterpart of createEffect, also used by it for a refused definition. Null is ignored and
// not counted, as no effect was made for it. The caller must drop its pointer afterwards and
// release an effect only once, since a second call would reach into a destroyed object.
void pgmEffectFactory::releaseEffect(pgmEffect* effect)
{
    if (!effect)
        return;
    ++m_effectsReleased;
    // Its condition comes back here before the effect goes (its children,
    // released by its destructor, do the same).
    releaseCondition(effect->takeCondition());
    // Has to be last, because takeCondition above needs the effect alive. An effect without a
    // condition needs no test of its own, as releaseCondition ignores null.
    effect->destroy(gcoGameObject::kDestroyFree);
}

// Needs no chain of kinds: each definition gets the same class, pgmCondition, and what sets the
// kinds apart stays in the definition passed to setDefinition. Unlike createEffect it makes no
// exception for debug drawing, so a condition that comes back has accepted its definition. It is
// given back through releaseCondition, either directly or when the effect holding it is released.
pgmCondition* pgmEffectFactory::createCondition(const pliCommandCondition* definition)
{
    // No definition gives null before anything is allocated or counted. A failure gives null as
    // well, so a caller that must tell the two apart has to look at its definition.
    if (!definition)
        return nullptr;
    // The file name is written out by hand while the line follows the source by itself, so the
    // text has to be changed if this call moves to another file.
    auto* condition = CommonCore::create<pgmCondition>("PlayGame\\pgmEffectFactory.cpp", __LINE__);
    if (!condition)
        return nullptr;
    // Counted ahead of setDefinition for the same reason as in createEffect. With two definitions
    // of which one is refused, made is 2 and released is 1, which leaves the one condition handed
    // out.
    ++m_conditionsMade;
    if (!condition->setDefinition(definition))
    {
        // Goes through releaseCondition so that the released counter catches up with the made one.
        releaseCondition(condition);
        return nullptr;
    }
    return condition;
}

// Serves createCondition when a definition is refused and releaseEffect for the condition an
// effect gives up. Ignoring null is part of the contract, because releaseEffect passes on whatever
// takeCondition returns. A condition still held by an effect has to be taken from it first, or
// that effect would keep a pointer to a destroyed object.
void pgmEffectFactory::releaseCondition(pgmCondition* condition)
{
    if (!condition)
        return;
    ++m_conditionsReleased;
    // Nothing may touch the condition after this call, which is why the counter moves before it.
    condition->destroy(gcoGameObject::kDestroyFree);
}
} // namespace ZendelGame
