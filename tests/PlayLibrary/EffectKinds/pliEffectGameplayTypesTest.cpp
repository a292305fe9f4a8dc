// The gameplay effect kinds (damage and impact, timing and control,
// placement, state and reward, world): registration, the defaults of a
// record made by type name, the defaults they take from their parents and
// the names of their enumerations.
#include "PlayLibrary/pliEffectTypeTest.h"

#include "Play/PlayLibrary/EffectKinds/pliEffectAOE.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAction.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdd.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddAttitude.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddCharacterQuickInfo.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddReputation.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdjustBlendPriority.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAlert.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCameraShake.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCreateGameActor.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCrossDelimiter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDestroyGameActor.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDirectDamage.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDisplayStateIcon.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectGiveGold.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectImpact.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectImpactor.h"
#include "Play/PlayLibrary/Effects/pliEffectIndirection.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLaunchCutscene.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLookAt.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLoot.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectMove.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectOrientation.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPay.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPersonnalFastMotion.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPlace.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectProjectile.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRagdoll.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRemove.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRepulsionPower.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectScale.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetCapsuleState.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetInputMode.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSlowMotion.h"
#include "Play/PlayLibrary/Effects/pliEffectStartStop.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSynchroPlacement.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTeleportCompanions.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTick.h"

using namespace ZendelGame;
using namespace ZendelTest;

namespace
{

// Expected layout and defaults of the gameplay effect kinds, shared by the registration test and
// the defaults test so that both check the same rows. The table is built on the first call, when a
// test is already running, and not during the start-up of the program, where the order of
// initialization between source files is not fixed. The returned reference stays valid until the
// program ends.
const std::vector<EffectTypeRow>& gameplayTypes()
{
    static const std::vector<EffectTypeRow> rows = {
        {pliEffectImpact::getStaticMetadata(),
         "pliEffectImpact",
         "impact",
         68,
         pliEffect::getStaticMetadata(),
         true,
         {I(44, 1), I(48, 1), F(52, -1.0f), F(56, 5.0f), F(60, 250.0f)}},
        {pliEffectImpactor::getStaticMetadata(),
         "pliEffectImpactor",
         "impactor",
         100,
         pliEffectSet::getStaticMetadata(),
         true,
         {I(56, 1), I(64, 1), F(68, 100.0f), F(76, 250.0f), F(84, 1.0f), F(88, -1.0f), I(92, 1), I(96, 1)}},
        {pliEffectDirectDamage::getStaticMetadata(),
         "pliEffectDirectDamage",
         "directDamage",
         76,
         pliEffectSet::getStaticMetadata(),
         true,
         {}},
        {pliEffectAOE::getStaticMetadata(),
         "pliEffectAOE",
         "aoe",
         88,
         pliEffectSet::getStaticMetadata(),
         true,
         {F(60, 500.0f), F(64, 6.2831855f), T(68, "")}},
        {pliEffectProjectile::getStaticMetadata(),
         "pliEffectProjectile",
         "projectile",
         256,
         pliEffectSet::getStaticMetadata(),
         true,
         {F(64, -300.0f), I(244, 3), I(248, 1)}},
        {pliEffectRepulsionPower::getStaticMetadata(),
         "pliEffectRepulsionPower",
         "repulsionPower",
         48,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectAlert::getStaticMetadata(), "pliEffectAlert", "alert", 44, pliEffect::getStaticMetadata(), true, {}},
        {pliEffectTick::getStaticMetadata(), "pliEffectTick", "tick", 60, pliEffectSet::getStaticMetadata(), true, {}},
        {pliEffectStartStop::getStaticMetadata(),
         "pliEffectStartStop",
         "startStop",
         52,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectAction::getStaticMetadata(),
         "pliEffectAction",
         "action",
         64,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectSlowMotion::getStaticMetadata(),
         "pliEffectSlowMotion",
         "slowMotion",
         48,
         pliEffect::getStaticMetadata(),
         true,
         {F(44, 0.1f)}},
        {pliEffectPersonnalFastMotion::getStaticMetadata(),
         "pliEffectPersonnalFastMotion",
         "setPersonnalFastMotion",
         48,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectSetInputMode::getStaticMetadata(),
         "pliEffectSetInputMode",
         "setInputMode",
         48,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectAdjustBlendPriority::getStaticMetadata(),
         "pliEffectAdjustBlendPriority",
         "adjustBlendPriority",
         56,
         pliEffect::getStaticMetadata(),
         true,
         {F(52, -1.0f)}},
        {pliEffectMove::getStaticMetadata(), "pliEffectMove", "move", 48, pliEffect::getStaticMetadata(), true, {}},
        {pliEffectPlace::getStaticMetadata(),
         "pliEffectPlace",
         "place",
         96,
         pliEffect::getStaticMetadata(),
         true,
         {I(80, 1)}},
        {pliEffectOrientation::getStaticMetadata(),
         "pliEffectOrientation",
         "orientation",
         80,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectScale::getStaticMetadata(), "pliEffectScale", "scale", 80, pliEffect::getStaticMetadata(), true, {}},
        {pliEffectLookAt::getStaticMetadata(),
         "pliEffectLookAt",
         "lookAt",
         48,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectSynchroPlacement::getStaticMetadata(),
         "pliEffectSynchroPlacement",
         "synchroPlacement",
         68,
         pliEffect::getStaticMetadata(),
         true,
         {F(48, -1.0f), T(52, "syncro"), T(56, "syncro"), I(60, 1), F(64, 10.0f)}},
        {pliEffectRagdoll::getStaticMetadata(),
         "pliEffectRagdoll",
         "ragdoll",
         48,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectSetCapsuleState::getStaticMetadata(),
         "pliEffectSetCapsuleState",
         "setCapsuleState",
         52,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectTeleportCompanions::getStaticMetadata(),
         "pliEffectTeleportCompanions",
         "teleportCompanions",
         48,
         pliEffect::getStaticMetadata(),
         true,
         {I(44, 1)}},
        {pliEffectCrossDelimiter::getStaticMetadata(),
         "pliEffectCrossDelimiter",
         "crossDelimiter",
         44,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectAdd::getStaticMetadata(),
         "pliEffectAdd",
         "addEffect",
         60,
         pliEffectIndirection::getStaticMetadata(),
         true,
         {I(48, 1)}},
        {pliEffectRemove::getStaticMetadata(),
         "pliEffectRemove",
         "removeEffect",
         52,
         pliEffect::getStaticMetadata(),
         true,
         {I(48, 1)}},
        {pliEffectAddCharacterQuickInfo::getStaticMetadata(),
         "pliEffectAddCharacterQuickInfo",
         "addCharacterQuickInfo",
         52,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectDisplayStateIcon::getStaticMetadata(),
         "pliEffectDisplayStateIcon",
         "displayStateIcon",
         60,
         pliEffectSet::getStaticMetadata(),
         true,
         {}},
        {pliEffectLoot::getStaticMetadata(),
         "pliEffectLoot",
         "loot",
         56,
         pliEffect::getStaticMetadata(),
         true,
         {T(44, ""), T(52, "")}},
        {pliEffectGiveGold::getStaticMetadata(),
         "pliEffectGiveGold",
         "giveGold",
         48,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectPay::getStaticMetadata(), "pliEffectPay", "pay", 56, pliEffectSet::getStaticMetadata(), true, {}},
        {pliEffectAddAttitude::getStaticMetadata(),
         "pliEffectAddAttitude",
         "addAttitude",
         56,
         pliEffect::getStaticMetadata(),
         true,
         {F(52, 1.0f)}},
        {pliEffectAddReputation::getStaticMetadata(),
         "pliEffectAddReputation",
         "addReputation",
         52,
         pliEffect::getStaticMetadata(),
         true,
         {F(48, 1.0f)}},
        {pliEffectCreateGameActor::getStaticMetadata(),
         "pliEffectCreateGameActor",
         "createGameActor",
         144,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectDestroyGameActor::getStaticMetadata(),
         "pliEffectDestroyGameActor",
         "destroyGameActor",
         44,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectLaunchCutscene::getStaticMetadata(),
         "pliEffectLaunchCutscene",
         "launchCutscene",
         52,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectCameraShake::getStaticMetadata(),
         "pliEffectCameraShake",
         "cameraShake",
         88,
         pliEffectSet::getStaticMetadata(),
         true,
         {F(56, 60.0f), F(60, 15.0f), F(64, 20.0f), F(68, 1.0f), F(72, 1.0f), F(76, 1.0f)}},
    };
    return rows;
}

// Reads only the metadata of the types and creates no record, so it runs as a plain test without
// the host fixture.
TEST(EffectGameplayTypes, AreRegisteredWithTheirNamesTagsSizesAndParents) { checkRegistration(gameplayTypes()); }

using EffectGameplayDefaults = HostTest;

// Runs on HostTest because records are created here. The fixture is used under another name, which
// gives these tests a suite of their own in the test report.
TEST_F(EffectGameplayDefaults, ARecordMadeByTypeNameHoldsTheDefaultsOfItsOwnLevel) { checkDefaults(gameplayTypes()); }

TEST_F(EffectGameplayDefaults, DerivedKindsTakeTheDefaultsOfEveryLevel)
{
    // An impactor is an effect set: it stops with its children by default and
    // has no fixed duration.
    auto* impactor = static_cast<pliEffectImpactor*>(pliEffectImpactor::getStaticMetadata()->createInstance());
    // A fatal check, since the lines below read through the pointer. The cast above is unchecked
    // and relies on the metadata being that of the type named in the cast; the two must be changed
    // together.
    ASSERT_NE(impactor, nullptr);
    // autoStop and duration come from the levels above the impactor. They are missing from its row
    // in the table, so this is where a default lost on the way down would show.
    EXPECT_TRUE(impactor->autoStop);
    EXPECT_EQ(impactor->duration, -1.0f);
    // The impactor's own level: 100.0 is also in its row. Reading it next to the inherited values
    // shows that the defaults of one level do not replace those of another.
    EXPECT_EQ(impactor->impactDistance, 100.0f);
    // The record goes back through the metadata that made it and is not deleted directly. The
    // EXPECT checks above do not end the test when they fail, so this line is still reached; an
    // ASSERT placed between creation and this call would leave the record behind.
    pliEffectImpactor::getStaticMetadata()->destroyInstance(impactor);

    // The two nodes of a projectile are part of it and take no defaults.
    auto* projectile = static_cast<pliEffectProjectile*>(pliEffectProjectile::getStaticMetadata()->createInstance());
    ASSERT_NE(projectile, nullptr);
    // The nodes are read from the new record with nothing assigned first, so each value is what
    // creation left there. The projectile's row in the table lists no default for the nodes
    // either.
    EXPECT_TRUE(projectile->startNode->attachNode.isNull());
    EXPECT_EQ(projectile->endNode->attachActor.get(), pliLibENodeOwner_FROM);
    // Comes from the effect set level, as for the impactor. The record as a whole still takes its
    // inherited defaults even though the nodes inside it take none.
    EXPECT_TRUE(projectile->autoStop);
    pliEffectProjectile::getStaticMetadata()->destroyInstance(projectile);

    // An add effect takes its (null) name from the indirection level.
    auto* add = static_cast<pliEffectAdd*>(pliEffectAdd::getStaticMetadata()->createInstance());
    ASSERT_NE(add, nullptr);
    // A null name means that a new add effect points to no entry yet, so code that follows
    // id_effect has to expect null until a library or a caller fills it.
    EXPECT_TRUE(add->id_effect.isNull());
    // The effect's own default, the 1 in its table row. Together with the null name above it shows
    // that the indirection level and the add level were both applied.
    EXPECT_EQ(add->count, 1);
    pliEffectAdd::getStaticMetadata()->destroyInstance(add);
}

// Checks the inheritance through isKindOf, the question to ask before treating an effect as a set
// or an indirection. The names are no guide to this, as the impact and impactor kinds show.
TEST(EffectGameplayTypes, SetsAndIndirectionsAreToldApartByKind)
{
    // These are the kinds whose table rows give pliEffectSet as the parent. A new kind derived
    // from the set belongs both in the table and in this list. The type name is added to the
    // message because the loop would otherwise not tell which kind failed.
    for (CommonCore::zdLibElementMetadata* set :
         {pliEffectImpactor::getStaticMetadata(), pliEffectDirectDamage::getStaticMetadata(),
          pliEffectAOE::getStaticMetadata(), pliEffectProjectile::getStaticMetadata(),
          pliEffectTick::getStaticMetadata(), pliEffectDisplayStateIcon::getStaticMetadata(),
          pliEffectPay::getStaticMetadata(), pliEffectCameraShake::getStaticMetadata()})
        EXPECT_TRUE(set->isKindOf(pliEffectSet::getStaticMetadata())) << set->getTypeName();
    // An add effect is an indirection; a removal names an entry without being one.
    EXPECT_TRUE(pliEffectAdd::getStaticMetadata()->isKindOf(pliEffectIndirection::getStaticMetadata()));
    // Its parent is pliEffect, so a search for indirections by kind passes over removals. Code
    // that has to handle every effect naming another entry must treat pliEffectRemove separately.
    EXPECT_FALSE(pliEffectRemove::getStaticMetadata()->isKindOf(pliEffectIndirection::getStaticMetadata()));
    // A start-stop effect derives directly from pliEffect, so it must not be cast to a set.
    EXPECT_FALSE(pliEffectStartStop::getStaticMetadata()->isKindOf(pliEffectSet::getStaticMetadata()));
    // Impact and impactor differ by two letters, but only the impactor is a set. An impact has no
    // set level, and reading set fields from it would go outside what it declares.
    EXPECT_FALSE(pliEffectImpact::getStaticMetadata()->isKindOf(pliEffectSet::getStaticMetadata()));
}

TEST(EffectGameplayEnums, NamesReadAsTheirValues)
{
    // Each row gives a dictionary, its number of entries, one of its names and the value that name
    // must read as. Where the name is the last of a plain sequence, the value is the number of
    // entries less one, as with "RANGED", 11 of 12, so an entry inserted before it shows up in
    // both numbers. The value is not a position in every dictionary: "POMMEL" is 128 with 8
    // entries and "COLLATERAL" is 4 with 4, so a value must not be used as an index without
    // checking.
    checkEnums({
        {pliLibEImpactEquipmentSlotEnumDict, 8, "POMMEL", 128},
        {pliLibEAttackImpactorTypeEnumDict, 12, "RANGED", 11},
        {pliLibEZoneEnumDict, 5, "TRIGGER", 4},
        {pliEConditionTeamEnumDict, 3, "ANY", 2},
        {pliEConditionAliveEnumDict, 3, "DEAD", 1},
        {pliESortByEnumDict, 3, "FAREST", 2},
        {pliLibEEffectTeamFlagEnumDict, 4, "COLLATERAL", 4},
        {pliLibEMovementRepulsionPowerTypeEnumDict, 3, "STRONG", 2},
        {pliLibEActionAnimationPriorityEnumDict, 6, "UNBREAKABLE", 5},
        {pliLibEInputModeEnumDict, 2, "NO_INPUT", 1},
        {pliLibECapsuleStateTypeEnumDict, 5, "COLLISION_WITH_GAMEPLAY", 4},
        {pliLibEEffectRedirectEnumDict, 3, "NONE", 2},
        {pliLibEStateIconsEnumDict, 4, "STUN", 3},
        {pliLibEAttitudeTypeEnumDict, 4, "AGGRESSIVE", 3},
        {pliLibEPositioningReferenceEnumDict, 5, "MARKER_CROSS_END", 4},
    });
}
} // namespace
