#include "Play/PlayGame/Effects/pgmEffectFactory.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmCondition.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAOE.h"
#include "Play/PlayGame/EffectKinds/pgmEffectShaderInstanceModifyPassMask.h"
#include "Play/PlayGame/EffectKinds/pgmEffectShaderParam.h"
#include "Play/PlayGame/EffectKinds/pgmEffectEnvironnement.h"
#include "Play/PlayGame/EffectKinds/pgmEffectScreenFilter.h"
#include "Play/PlayGame/EffectKinds/pgmEffectCameraShake.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSetNodeVisible.h"
#include "Play/PlayGame/EffectKinds/pgmEffectGiveGold.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLaunchCutscene.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAddCharacterQuickInfo.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAddAttitude.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAddReputation.h"
#include "Play/PlayGame/EffectKinds/pgmEffectIncrementCounter.h"
#include "Play/PlayGame/EffectKinds/pgmEffectCreateGameActor.h"
#include "Play/PlayGame/EffectKinds/pgmEffectDestroyGameActor.h"
#include "Play/PlayGame/EffectKinds/pgmEffectDisplayStateIcon.h"
#include "Play/PlayGame/EffectKinds/pgmEffectPay.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSetInputMode.h"
#include "Play/PlayGame/EffectKinds/pgmEffectTeleportCompanions.h"
#include "Play/PlayGame/EffectKinds/pgmEffectDirectDamage.h"
#include "Play/PlayGame/EffectKinds/pgmEffectImpact.h"
#include "Play/PlayGame/EffectKinds/pgmEffectImpactor.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLink.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLoot.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSet.h"
#include "Play/PlayGame/EffectKinds/pgmEffectProjectile.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSound.h"
#include "Play/PlayGame/EffectKinds/pgmEffectFootstep.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLight.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLightningSystem.h"
#include "Play/PlayGame/EffectKinds/pgmEffectParticleSystem.h"
#include "Play/PlayGame/EffectKinds/pgmEffectTrail.h"
#include "Play/PlayGame/EffectKinds/pgmEffectVibration.h"
#include "Play/PlayGame/EffectKinds/pgmEffectWeaponAttachment.h"
#include "Play/PlayGame/EffectKinds/pgmEffectTick.h"
#include "Play/PlayGame/EffectKinds/pgmEffectVoice.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAlert.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSlowMotion.h"
#include "Play/PlayGame/EffectKinds/pgmEffectPersonnalFastMotion.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAction.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAdd.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAdjustBlendPriority.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSynchroPlacement.h"
#include "Play/PlayGame/EffectKinds/pgmEffectCrossDelimiter.h"
#include "Play/PlayGame/EffectKinds/pgmEffectRemove.h"
#include "Play/PlayGame/EffectKinds/pgmEffectRepulsionPower.h"
#include "Play/PlayGame/EffectKinds/pgmEffectPlace.h"
#include "Play/PlayGame/EffectKinds/pgmEffectOrientation.h"
#include "Play/PlayGame/EffectKinds/pgmEffectScale.h"
#include "Play/PlayGame/EffectKinds/pgmEffectMove.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLookAt.h"
#include "Play/PlayGame/EffectKinds/pgmEffectRagdoll.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSetCapsuleState.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetFurtive.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetInvisible.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetCanFollow.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetCanBeFollowed.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillAddBonus.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillStance.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillAddEnergy.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillAddLife.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillKill.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillAddAggro.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillRevive.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetBonusMult.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillStun.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillInterrupt.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetAttribute.h"
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetState.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAOE.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectShaderInstanceModifyPassMask.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectShaderParam.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectEnvironnement.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectScreenFilter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCameraShake.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetNodeVisible.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectGiveGold.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLaunchCutscene.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddCharacterQuickInfo.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddAttitude.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddReputation.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectIncrementCounter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCreateGameActor.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDestroyGameActor.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPay.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetInputMode.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTeleportCompanions.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDirectDamage.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDisplayStateIcon.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectImpactor.h"
#include "Play/PlayLibrary/Effects/pliEffectLink.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLoot.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectProjectile.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSound.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectFootstep.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLight.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLightningSystem.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectParticleSystem.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTrail.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectVibration.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectWeaponAttachment.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectVoice.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTick.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAlert.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSlowMotion.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPersonnalFastMotion.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAction.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdd.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdjustBlendPriority.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSynchroPlacement.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCrossDelimiter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRemove.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRepulsionPower.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPlace.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectOrientation.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectScale.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectMove.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLookAt.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRagdoll.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetCapsuleState.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetFurtive.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetInvisible.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetCanFollow.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetCanBeFollowed.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddBonus.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddEnergy.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddLife.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectKill.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddAggro.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectRevive.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetBonusMult.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStun.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectInterrupt.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetAttribute.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetStateGeneric.h"

namespace ZendelGame
{
pgmEffectFactory* pgmEffectFactory::get()
{
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    return manager ? &manager->getFactory() : nullptr;
}

pgmEffect* pgmEffectFactory::createEffect(const pliEffect* definition)
{
    if (!definition)
        return nullptr;
    // Kinds derived from a set that run as their own class come first.
    gcoGameObject* made = nullptr;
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
    // The projectile is a set whose children it launches itself, at impact.
    else if (definition->isKindOf(pliEffectProjectile::getStaticMetadata()))
        made = pgmEffectProjectile::create();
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
    // What a character shows while the effect runs (the trail is a graphic
    // model, so it goes first).
    else if (definition->isKindOf(pliEffectWeaponAttachment::getStaticMetadata()))
        made = pgmEffectWeaponAttachment::create();
    else if (definition->isKindOf(pliEffectTrail::getStaticMetadata()))
        made = pgmEffectTrail::create();
    else if (definition->isKindOf(pliEffectGraphicModel::getStaticMetadata()))
        made = pgmEffectGraphicModel::create();
    else if (definition->isKindOf(pliEffectLight::getStaticMetadata()))
        made = pgmEffectLight::create();
    else if (definition->isKindOf(pliEffectParticleSystem::getStaticMetadata()))
        made = pgmEffectParticleSystem::create();
    else if (definition->isKindOf(pliEffectVibration::getStaticMetadata()))
        made = pgmEffectVibration::create();
    else if (definition->isKindOf(pliEffectLightningSystem::getStaticMetadata()))
        made = pgmEffectLightningSystem::create();
    else if (definition->isKindOf(pliEffectFootstep::getStaticMetadata()))
        made = pgmEffectFootstep::create();
    auto* effect = static_cast<pgmEffect*>(made);
    if (!effect)
        return nullptr;
    ++m_effectsMade;
    if (!effect->bindDefinition(definition) && !pgmEffectManager::isDebugDrawOn())
    {
        releaseEffect(effect);
        return nullptr;
    }
    return effect;
}

void pgmEffectFactory::releaseEffect(pgmEffect* effect)
{
    if (!effect)
        return;
    ++m_effectsReleased;
    // Its condition comes back here before the effect goes (its children,
    // released by its destructor, do the same).
    releaseCondition(effect->takeCondition());
    effect->destroy(gcoGameObject::kDestroyFree);
}

pgmCondition* pgmEffectFactory::createCondition(const pliCommandCondition* definition)
{
    if (!definition)
        return nullptr;
    auto* condition = CommonCore::create<pgmCondition>("PlayGame\\pgmEffectFactory.cpp", __LINE__);
    if (!condition)
        return nullptr;
    ++m_conditionsMade;
    if (!condition->setDefinition(definition))
    {
        releaseCondition(condition);
        return nullptr;
    }
    return condition;
}

void pgmEffectFactory::releaseCondition(pgmCondition* condition)
{
    if (!condition)
        return;
    ++m_conditionsReleased;
    condition->destroy(gcoGameObject::kDestroyFree);
}
} // namespace ZendelGame
