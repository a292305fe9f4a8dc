/*
 * Turns effect and condition definitions of the library into running objects and takes them back.
 * createEffect finds the definition's row in the kind table, makes the object in a block and binds
 * it; the definition stays on a path during the bind, so nested creations can detect loops. Blocks
 * come from a pool, from kept large blocks or from the host allocator, and the object's size alone
 * must lead the release to the same source. The reserve methods make room ahead of need, and
 * freeSpares drops the kept large blocks and child lists. Creation, release and reservation share
 * counters and lists without any locking here.
 */
#include "Play/PlayGame/Effects/pgmEffectFactory.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayLibrary/Effects/pliEffectVisitor.h"
#include "Play/PlayGame/Effects/pgmCondition.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAOE.h"
#include "Play/PlayGame/EffectKinds/pgmEffectShaderInstanceModifyPassMask.h"
#include "Play/PlayGame/EffectKinds/pgmEffectShaderParam.h"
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
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillMoveLimiterState.h"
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
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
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
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectMoveLimiterState.h"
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

#include <algorithm>

namespace ZendelGame
{
namespace
{
// Given with the large blocks, the direct host allocations and frees, and the error reports, so
// that all of them name the same source.
constexpr const char* kEffectFactorySource = "PlayGame\\pgmEffectFactory.cpp";
// The lines the factory reports to the host allocator for a class too large
// for its pool.
constexpr uint32_t kBadSizeAllocationLine = 104;
// Goes only with the direct frees of giveBlock; the matching allocations carry the line above.
constexpr uint32_t kBadSizeFreeLine = 117;
// The line every message of reportOnce carries, whichever check of createEffect raised it.
constexpr uint32_t kReportLine = 131;
// Stands in both count places of both pools, so changing it changes effects and conditions alike.
constexpr uint32_t kPoolCount = 128;

// Blocks are rounded up to 16 bytes so that every object keeps its alignment.
constexpr uint32_t roundBlock(size_t size) { return uint32_t((size + 15u) & ~size_t(15u)); }
// Effect blocks are whole cache lines, so that each effect starts a line:
// its first line holds all that its step reads every frame (see pgmEffect).
constexpr uint32_t roundLine(size_t size) { return uint32_t((size + 63u) & ~size_t(63u)); }
} // namespace

// Every set, library entry and plain one-shot kind fits an effect block (a
// set's size rounded up to whole lines); larger kinds take a general block.
const uint32_t pgmEffectFactory::kEffectBlockSize = roundLine(sizeof(pgmEffectSet));
// Rounded to 16 bytes only, as a condition needs no cache line of its own: a size of 200 would
// give 208 here, where roundLine would give 256.
const uint32_t pgmEffectFactory::kConditionBlockSize = roundBlock(sizeof(pgmCondition));

// Definition type to running class, tested in this order: the first type the
// definition is a kind of decides. Kinds whose definition derives from a set
// stand before the set; the trail stands before the graphic model it is.
const pgmEffectFactory::KindRow pgmEffectFactory::s_kinds[] = {
    {&pliEffectRepulsionPower::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectRepulsionPower>},
    {&pliEffectAOE::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectAOE>},
    {&pliEffectAlert::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectAlert>},
    {&pliEffectSynchroPlacement::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSynchroPlacement>},
    {&pliEffectProjectile::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectProjectile>},
    {&pliEffectSetInputMode::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSetInputMode>},
    {&pliEffectShaderParam::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectShaderParam>},
    {&pliEffectShaderInstanceModifyPassMask::getStaticMetadata,
     &pgmEffectFactory::makeEffect<pgmEffectShaderInstanceModifyPassMask>},
    {&pliEffectSetNodeVisible::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSetNodeVisible>},
    {&pliEffectTick::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectTick>},
    {&pliEffectWeaponAttachment::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectWeaponAttachment>},
    {&pliEffectPlace::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectPlace>},
    {&pliEffectOrientation::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectOrientation>},
    {&pliEffectScale::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectScale>},
    {&pliEffectMove::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectMove>},
    {&pliEffectLookAt::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectLookAt>},
    {&pliEffectRagdoll::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectRagdoll>},
    {&pliEffectSetCapsuleState::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSetCapsuleState>},
    {&pliEffectLoot::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectLoot>},
    {&pliEffectGiveGold::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectGiveGold>},
    {&pliEffectAdjustBlendPriority::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectAdjustBlendPriority>},
    {&pliEffectCrossDelimiter::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectCrossDelimiter>},
    {&pliEffectImpact::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectImpact>},
    {&pliEffectImpactor::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectImpactor>},
    {&pliEffectDirectDamage::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectDirectDamage>},
    {&pliEffectSlowMotion::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSlowMotion>},
    {&pliEffectPersonnalFastMotion::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectPersonnalFastMotion>},
    {&pliEffectAction::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectAction>},
    {&pliEffectPay::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectPay>},
    {&pliEffectDisplayStateIcon::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectDisplayStateIcon>},
    {&pliEffectCameraShake::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectCameraShake>},
    {&pliEffectSet::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSet>},
    {&pliEffectTrail::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectTrail>},
    {&pliEffectGraphicModel::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectGraphicModel>},
    {&pliEffectParticleSystem::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectParticleSystem>},
    {&pliEffectLight::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectLight>},
    {&pliEffectSound::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSound>},
    {&pliEffectFootstep::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectFootstep>},
    {&pliEffectVoice::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectVoice>},
    {&pliEffectScreenFilter::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectScreenFilter>},
    {&pliSkillEffectSetFurtive::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillSetFurtive>},
    {&pliSkillEffectSetInvisible::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillSetInvisible>},
    {&pliSkillEffectSetCanFollow::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillSetCanFollow>},
    {&pliSkillEffectSetCanBeFollowed::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillSetCanBeFollowed>},
    {&pliSkillEffectAddBonus::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillAddBonus>},
    {&pliEffectAdd::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectAdd>},
    {&pliEffectIncrementCounter::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectIncrementCounter>},
    {&pliEffectAddCharacterQuickInfo::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectAddCharacterQuickInfo>},
    {&pliEffectLink::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectLink>},
    {&pliEffectRemove::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectRemove>},
    {&pliSkillEffectStance::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillStance>},
    {&pliSkillEffectMoveLimiterState::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillMoveLimiterState>},
    {&pliSkillEffectAddEnergy::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillAddEnergy>},
    {&pliSkillEffectAddLife::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillAddLife>},
    {&pliSkillEffectKill::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillKill>},
    {&pliSkillEffectAddAggro::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillAddAggro>},
    {&pliSkillEffectRevive::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillRevive>},
    {&pliSkillEffectSetBonusMult::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillSetBonusMult>},
    {&pliSkillEffectStun::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillStun>},
    {&pliSkillEffectInterrupt::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillInterrupt>},
    {&pliSkillEffectSetAttribute::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillSetAttribute>},
    {&pliSkillEffectSetStateGeneric::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectSkillSetState>},
    {&pliEffectLaunchCutscene::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectLaunchCutscene>},
    {&pliEffectLightningSystem::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectLightningSystem>},
    {&pliEffectTeleportCompanions::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectTeleportCompanions>},
    {&pliEffectCreateGameActor::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectCreateGameActor>},
    {&pliEffectDestroyGameActor::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectDestroyGameActor>},
    {&pliEffectAddAttitude::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectAddAttitude>},
    {&pliEffectAddReputation::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectAddReputation>},
    {&pliEffectVibration::getStaticMetadata, &pgmEffectFactory::makeEffect<pgmEffectVibration>},
};

// The large block size is fixed here from the effect classes registered at this moment; a bigger
// class registered later would not fit it and would go to the host allocator one object at a time.
// The memo is indexed directly by type id and id 0 means no type, hence the one extra place: 250
// types get 251 places, for ids 0 to 250.
pgmEffectFactory::pgmEffectFactory()
    : m_effectPool(kEffectBlockSize, kPoolCount, "m_effectFreeList", kPoolCount),
      m_conditionPool(kConditionBlockSize, kPoolCount, "m_conditionFreeList", kPoolCount),
      m_largeEffectBlocks(roundBlock(largestEffectSize()), kEffectFactorySource, kBadSizeAllocationLine,
                          "EffectFactory_BadSizeAllocation")
{
    // The kind rows' memo has a place for every registered type from the
    // start, so that the first effects of a kind ask the host for nothing.
    growKindRows(int32_t(CommonCore::zdLibElementMetadata::getTypeCount()) + 1);
}

// Sizes the blocks kept for the kinds too big for the effect pool. It reads the global list of
// class records, so those must be registered before the factory is built.
uint32_t pgmEffectFactory::largestEffectSize()
{
    // Stays 0 when no effect class is registered. The large block size is then 0 as well, and an
    // object of any real size passes it by for the host allocator.
    uint32_t largest = 0;
    // The record of pgmEffect itself counts too if it is in the list, which does no harm since
    // only the maximum is kept.
    for (const gcoGameObjectDefinition* record = gcoGameObjectDefinition::getListHead(); record;
         record = record->getNext())
        if (record->isKindOf(&pgmEffect::s_classDefinition) && record->getInstanceSize() > largest)
            largest = record->getInstanceSize();
    // Unrounded: the constructor rounds it to 16 bytes, so 1000 becomes 1008.
    return largest;
}

// Effects and conditions have to be released before this runs, because giving back their blocks
// needs the pools that are destroyed here.
pgmEffectFactory::~pgmEffectFactory()
{
    m_effectPool.destroy();
    m_conditionPool.destroy();
}

// The factory lives inside the effect manager, so it is reachable only while a manager instance
// exists. Callers have to expect null.
pgmEffectFactory* pgmEffectFactory::get()
{
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    return manager ? &manager->getFactory() : nullptr;
}

// The one test that decides between pool and general block, used alike when taking and when giving
// back. A size equal to the block size still fits. The answer for an object must be the same at
// both moments, or its block would be returned to a source it never came from.
bool pgmEffectFactory::usesPool(const gcoMemoryPool& pool, uint32_t size)
{
    // Without a host pool every object takes a general block.
    return pool.getHandle() != 0 && size <= pool.getBlockSize();
}

// Tries the sources in a fixed order: the pool, then for effects the kept large blocks, then the
// host. The result can be null and is not checked here; createCondition, for one, tests it before
// constructing.
void* pgmEffectFactory::takeBlock(gcoMemoryPool& pool, uint32_t size)
{
    // A pool that runs dry does not fall through to the other sources, since giveBlock could not
    // tell from the size where such a block came from.
    if (usesPool(pool, size))
        return pool.allocate();
    // Conditions never take this way, since the kept blocks are cut for effects. Without a host
    // pool, small effects land here too, because the block size covers the largest registered
    // effect.
    if (&pool == &m_effectPool && size <= m_largeEffectBlocks.getBlockSize())
        return m_largeEffectBlocks.take();
    // Reached by conditions that have no pool and by effects larger than the kept blocks.
    return CommonCore::memoryAlloc(size, kEffectFactorySource, kBadSizeAllocationLine,
                                   "EffectFactory_BadSizeAllocation");
}

// Repeats the tests of takeBlock in the same order; the two must be changed together. The size has
// to be the one the block was taken with, or one that leads to the same branch. The object in the
// block must already be destroyed.
void pgmEffectFactory::giveBlock(gcoMemoryPool& pool, void* block, uint32_t size)
{
    if (usesPool(pool, size))
        pool.free(block);
    else if (&pool == &m_effectPool && size <= m_largeEffectBlocks.getBlockSize())
        m_largeEffectBlocks.give(block);
    else
        CommonCore::memoryFree(block, kEffectFactorySource, kBadSizeFreeLine);
}

// Count is the number of places wanted, so it must be the highest id plus one. New places start at
// 0, meaning not yet looked up, and answers already kept stay. If the room cannot be had the memo
// stays short, and findKindRow still works but walks the rows each time for the ids beyond its
// end.
void pgmEffectFactory::growKindRows(int32_t count)
{
    if (m_kindRowOfType.reserve(count))
        while (m_kindRowOfType.getCount() < count)
            m_kindRowOfType.pushBack(0);
}

// The definition must not be null; createEffect has tested it. A null result means that no row
// matches.
const pgmEffectFactory::KindRow* pgmEffectFactory::findKindRow(const pliEffect* definition)
{
    // The row is the first whose kind the definition's type is of: it
    // depends on the type alone, so the walk over the rows runs once per
    // type and its answer is kept by type id (0 not yet looked up, -1 no
    // row, else the row's index + 1).
    const CommonCore::zdLibElementMetadata* type = definition->getMetadata();
    // A definition without metadata gets 0, which has no place in the memo: its rows are walked at
    // every call and nothing is kept.
    const int32_t id = type ? int32_t(type->getTypeId()) : 0;
    // Serves types registered after the constructor sized the memo. With 251 places, 260 types now
    // known and an id of 255, the memo grows to 261 places, so the other new types find theirs
    // ready.
    if (id > 0 && id >= m_kindRowOfType.getCount())
        growKindRows(std::max(id, int32_t(CommonCore::zdLibElementMetadata::getTypeCount())) + 1);
    // The bounds are tested again because the growth above may have failed. A kept -1 returns null
    // at once, so a type without a row costs a single walk too.
    if (id > 0 && id < m_kindRowOfType.getCount() && m_kindRowOfType[id] != 0)
        return m_kindRowOfType[id] > 0 ? &s_kinds[m_kindRowOfType[id] - 1] : nullptr;
    // Stays null when the walk ends without a match.
    const KindRow* row = nullptr;
    // Stops at the first match, so a row placed after one for its base type would never be reached
    // by the derived definitions.
    for (const KindRow& each : s_kinds)
        if (definition->isKindOf(each.metadata()))
        {
            row = &each;
            break;
        }
    // A type decided by the third row is kept as 3 and read back as s_kinds[2]. The shift by one
    // keeps the first row apart from the 0 of a type not yet looked up.
    if (id > 0 && id < m_kindRowOfType.getCount())
        m_kindRowOfType[id] = row ? int16_t(row - s_kinds + 1) : int16_t(-1);
    return row;
}

// Looks only at definitions whose bind is in progress, not at all those ever made. A definition
// used twice side by side is therefore allowed, as the first use has left the path before the
// second begins; only one nested inside itself is caught.
bool pgmEffectFactory::isOnPath(const pliEffect* definition) const
{
    // Entries from m_depth on are leftovers of finished binds and must not be compared.
    for (uint32_t i = 0; i < m_depth; ++i)
        if (m_path[i] == definition)
            return true;
    return false;
}

// The key decides what counts as the same complaint: createEffect passes the definition for a loop
// and the type for a missing row. Only the address is compared.
void pgmEffectFactory::reportOnce(const void* key, const char* what, const char* name)
{
    // The key is stored before the message goes out. If it cannot be stored the message is
    // dropped, as it would otherwise come back at every creation.
    if (m_reported.contains(key) || !m_reported.pushBack(key))
        return;
    // The call takes it as its last argument; nothing here depends on its value afterwards.
    bool answer = false;
    CommonCore::errorMsg(Zendel::zdErrorWarning, kEffectFactorySource, kReportLine,
                         "ZendelGame::pgmEffectFactory::createEffect", nullptr,
                         CommonCore::formatErrorMessage("%s (%s)", what, name ? name : "?"), answer);
}

// Returns an effect that the caller hands back through releaseEffect, or null for a null
// definition, a loop, a type without a row, a failed allocation or a refused bind. It can be
// entered again while bindDefinition runs, when an effect makes its children, so the path and the
// depth must be right at each call.
pgmEffect* pgmEffectFactory::createEffect(const pliEffect* definition)
{
    // A missing definition is not reported, unlike a loop or an unknown type.
    if (!definition)
        return nullptr;
    // An entry that reaches itself again through its sets and links would
    // make effects without end: the repeat, or a nesting past the effect
    // walk's bound, is left out.
    if (isOnPath(definition) || m_depth >= kMaxDepth)
    {
        // Only a library entry has a name of its own to show; other definitions show their type
        // name, and one without metadata leaves null, which reportOnce prints as a question mark.
        const char* name = definition->isKindOf(pliEffectLibraryEntry::getStaticMetadata())
                               ? static_cast<const pliEffectLibraryEntry*>(definition)->getName()
                           : definition->getMetadata() ? definition->getMetadata()->getTypeName()
                                                       : nullptr;
        // Keyed by the definition, so two different entries that loop give two messages. The same
        // text serves when the depth bound is what stopped the creation.
        reportOnce(definition, "An effect of the effects library reaches itself again; the repeat is left out", name);
        // The path is untouched at this point, so the outer creations go on without this child.
        return nullptr;
    }
    // Looked up before any memory is taken, so an unknown type leaves nothing to undo.
    const KindRow* row = findKindRow(definition);
    if (!row)
    {
        // The type is the key here: a hundred definitions of one unsupported type give one
        // message. Definitions without metadata all share the null key.
        const CommonCore::zdLibElementMetadata* type = definition->getMetadata();
        reportOnce(type, "No running effect is made for definitions of this type",
                   type ? type->getTypeName() : nullptr);
        return nullptr;
    }
    // A null from the row's maker returns before the counter and the path are changed, so neither
    // needs undoing.
    auto* effect = static_cast<pgmEffect*>(row->make(*this));
    if (!effect)
        return nullptr;
    // Counted before the bind because a refused effect goes through releaseEffect, which counts it
    // as released. Made minus released thus stays the number of effects alive.
    ++m_effectsMade;
    // The depth test above guarantees a free place. The definition has to be on the path before
    // the bind starts, or a child leading back to it would not be recognised.
    m_path[m_depth++] = definition;
    const bool bound = effect->bindDefinition(definition);
    // Taken off whether or not the bind succeeded, and before any return. A missed step would make
    // later uses of this definition look like loops and use up the depth.
    --m_depth;
    // With debug drawing on, an effect whose bind was refused is kept and returned, so a result
    // that is not null does not prove that the bind succeeded.
    if (!bound && !pgmEffectManager::isDebugDrawOn())
    {
        // Releases the whole effect, including a condition and children it may have gained before
        // the bind gave up.
        releaseEffect(effect);
        return nullptr;
    }
    return effect;
}

// The effect must have been made by this factory, since its block goes back to this factory's
// sources. Null is accepted and not counted.
void pgmEffectFactory::releaseEffect(pgmEffect* effect)
{
    if (!effect)
        return;
    ++m_effectsReleased;
    // The record is reached through the object, so the size has to be read before the destruction;
    // giveBlock needs it to find the right source.
    const gcoGameObjectDefinition* record = effect->getClassDefinition();
    const uint32_t size = record ? record->getInstanceSize() : 0;
    // Its condition comes back here before the effect goes (its children,
    // released by its destructor, do the same).
    releaseCondition(effect->takeCondition());
    // Ends the object only; its memory is given back by the next call, so nothing may read the
    // effect from here on.
    effect->destroy(0);
    // The pointer serves as a bare address now: the effect starts where its block starts.
    giveBlock(m_effectPool, effect, size);
}

// Follows the same steps as an effect without the path, as no nesting is tracked for conditions.
// Unlike an effect, a condition that refuses its definition is dropped even with debug drawing on.
pgmCondition* pgmEffectFactory::createCondition(const pliCommandCondition* definition)
{
    if (!definition)
        return nullptr;
    // The pool's block size is rounded up from this same size, so a condition fits whenever the
    // host gave a pool.
    void* block = takeBlock(m_conditionPool, uint32_t(sizeof(pgmCondition)));
    if (!block)
        return nullptr;
    // Built in place in the block, which is why the release destroys it and gives the block back
    // as two separate steps.
    auto* condition = ::new (block) pgmCondition();
    // Counted before the definition is set, so the release on failure keeps the two condition
    // counters in balance.
    ++m_conditionsMade;
    if (!condition->setDefinition(definition))
    {
        releaseCondition(condition);
        return nullptr;
    }
    return condition;
}

// Accepts null, which releaseEffect relies on: it passes on whatever takeCondition returns without
// a test.
void pgmEffectFactory::releaseCondition(pgmCondition* condition)
{
    if (!condition)
        return;
    ++m_conditionsReleased;
    // Read before the destruction for the same reason as in releaseEffect, and it must lead to the
    // branch that the size in createCondition led to.
    const gcoGameObjectDefinition* record = condition->getClassDefinition();
    const uint32_t size = record ? record->getInstanceSize() : 0;
    condition->destroy(0);
    giveBlock(m_conditionPool, condition, size);
}

// After this, a loop or an unknown type that was already reported is reported once more when it is
// met again.
void pgmEffectFactory::forgetReports() { m_reported.clear(); }

// Gives an effect's child list some ready room, so that its first children need no allocation.
// With no spare left the list stays as it is and grows by itself.
void pgmEffectFactory::takeChildList(CommonCore::zdVector<pgmEffect*>& list)
{
    // A list that already has room is left alone, as the move below would replace it along with
    // its content.
    if (list.getCapacity() != 0 || m_spareChildLists.isEmpty())
        return;
    // Taken from the end, so no other spare has to move. The emptied place is removed right after.
    list = std::move(m_spareChildLists.back());
    m_spareChildLists.popBack();
}

// Counterpart of takeChildList. It forgets the pointers without releasing the effects behind them,
// so the children have to be released before.
void pgmEffectFactory::giveChildList(CommonCore::zdVector<pgmEffect*>& list)
{
    // Done first so that a spare never carries old child pointers to its next owner.
    list.clear();
    // A list without room is not kept: handed out again, it would bring its next owner nothing.
    if (list.getCapacity() != 0)
        m_spareChildLists.pushBack(std::move(list));
}

// Makes room ahead for this many more effects, so that later creations find blocks ready. It
// returns false when some of the room could not be made; what was made stays and is counted. Asks
// add up until freeSpares.
bool pgmEffectFactory::reserveEffects(int32_t count)
{
    // Without a host pool there is nothing to grow, and this counts as success; large blocks and
    // child lists are not reserved then either.
    if (count <= 0 || !usesPool(m_effectPool, kEffectBlockSize))
        return true;
    // Read before blocks are taken below, as those would raise the pool's count.
    const int32_t live = int32_t(m_effectPool.getCount());
    // With 25 effects live, 30 asked for earlier and 20 now, this becomes 50 and wanted becomes
    // 75.
    m_effectRoomWanted += count;
    const int32_t wanted = live + m_effectRoomWanted;
    bool made = true;
    // Nothing is done while the room made before still covers the total.
    if (wanted > m_effectRoomMade)
    {
        // The pool grows when it runs out: its blocks are taken until it
        // holds the room, threaded through their first word, then all given
        // back.
        const int32_t room = std::max(wanted, m_effectRoomMade + m_effectRoomMade / 2);
        void* taken = nullptr;
        int32_t held = live;
        // Starts from the live count, since those blocks are part of the room already: with 25
        // live and a room of 75, 50 blocks are taken.
        for (; held < room; ++held)
        {
            // A refusal ends the taking, but the blocks held so far are still given back below and
            // stay with the pool.
            void* block = m_effectPool.allocate();
            if (!block)
                break;
            *static_cast<void**>(block) = taken;
            // The blocks form a chain through their own memory, so no list has to be allocated to
            // remember them. An effect block is at least 64 bytes, enough for the pointer.
            taken = block;
        }
        made = held == room;
        // Records what was really reached, so after a partial failure the next ask tries again for
        // the rest.
        m_effectRoomMade = std::max(m_effectRoomMade, held);
        while (taken)
        {
            // The link must be read before the free, because the block belongs to the pool
            // afterwards and its first word may change.
            void* next = *static_cast<void**>(taken);
            m_effectPool.free(taken);
            taken = next;
        }
    }
    // The larger kinds (a blow's impactor, a thrown projectile) take kept
    // general blocks: one for every few effects asked for since the level
    // came, counted over all the asks (a fighter's ask alone is a few blocks,
    // and cutting each one down would lose most of a block every time).
    const int32_t largeWanted = (m_effectRoomWanted + kEffectsPerLargeBlock - 1) / kEffectsPerLargeBlock;
    // Only the difference to what was already made is reserved, so repeated small asks add a block
    // just when the total crosses the next step.
    if (largeWanted > m_largeBlocksMade)
    {
        const bool large = m_largeEffectBlocks.reserve(uint32_t(largeWanted - m_largeBlocksMade));
        // Left unchanged on failure, so the next ask requests the missing blocks again.
        if (large)
            m_largeBlocksMade = largeWanted;
        // Joined with the pool's result, so that a success here does not hide a failure there.
        made = large && made;
    }
    // The call stands first so that the lists are reserved even when blocks fell short. The
    // division rounds down, so an ask smaller than kEffectsPerChildList adds no list.
    return reserveChildLists(count / kEffectsPerChildList) && made;
}

// Adds this many empty lists, each with room already made, to the spares that takeChildList hands
// out.
bool pgmEffectFactory::reserveChildLists(int32_t count)
{
    if (count <= 0)
        return true;
    // Every list handed out may come back at once: the keeping list has room
    // for them all, so that giving one back never grows it.
    m_childListsMade += count;
    // The room asked for is the running total, not this ask alone: after asks of 4 and 6 it is 10,
    // even if some of the lists are with effects at the time.
    if (!m_spareChildLists.reserve(m_childListsMade))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        // Moved into the spares together with its room, so that the room is allocated once, here,
        // and passes from owner to owner.
        CommonCore::zdVector<pgmEffect*> list;
        if (!list.reserve(kChildListRoom) || !m_spareChildLists.pushBack(std::move(list)))
            return false;
    }
    return true;
}

// Gives up what the reserve methods set aside, except the pool's own blocks. The counters have to
// be cleared along with it, or later asks would take the dropped room for present.
void pgmEffectFactory::freeSpares()
{
    // Concerns the store of large blocks only; the effect pool is not touched.
    m_largeEffectBlocks.freeAll();
    // Drops the lists and the room of the keeping list too, where a plain clear is meant for
    // reuse.
    m_spareChildLists.setCapacity(0);
    m_childListsMade = 0;
    // The pool keeps its blocks; the next level's fighters ask again.
    m_effectRoomWanted = 0;
    // Cleared because its blocks went above; left high, it would keep reserveEffects from asking
    // for new ones. m_effectRoomMade is not cleared, since the pool still has that room.
    m_largeBlocksMade = 0;
}

void pgmEffectFactory::surveySizes()
{
    // Class names as the registry knows them, looked up below at run time.
    const char* const families[] = {"Effect", "Condition"};
    for (const char* family : families)
    {
        m_surveyedSizes.clear();
        // Null when no class is registered under that name; the loop condition then ends the walk
        // before its first step.
        const gcoGameObjectDefinition* base = gcoGameObjectDefinition::findByName(family);
        // Classes of equal size are entered once, so the list holds distinct sizes rather than one
        // entry for each class.
        for (const gcoGameObjectDefinition* record = gcoGameObjectDefinition::getListHead(); base && record;
             record = record->getNext())
            if (record->isKindOf(base) && !m_surveyedSizes.contains(record->getInstanceSize()))
                m_surveyedSizes.pushBack(record->getInstanceSize());
    }
}
} // namespace ZendelGame
