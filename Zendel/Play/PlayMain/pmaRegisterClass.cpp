/*
 * Registers the game's play classes and sets up the object that does so. One constant table holds
 * the addresses of the play classes' definition records. doRegisterClasses walks it from front to
 * back, lets the script manager and the cinematic manager add their classes, and calls the base
 * class at the end. getPlayClasses gives out the same table, so a reader of the list sees exactly
 * what is registered. The class's own record is filled during static initialisation, with hooks
 * borrowed from gcoRegisterClass.
 */
#include "Play/PlayCinematic/pciGacCutCurvePos.h"
#include "Play/PlayCinematic/pciGacCutCurveTang.h"
#include "Play/PlayMain/pmaRegisterClass.h"

#include "Play/PlayGame/AI/pgmBehaviourDetection.h"
#include "Play/PlayGame/AI/pgmBehaviourFollow.h"
#include "Play/PlayGame/AI/pgmBehaviourLaunchDialog.h"
#include "Play/PlayGame/AI/pgmBehaviourPatrol.h"
#include "Play/PlayGame/AI/pgmBehaviourRandomAction.h"
#include "Play/PlayGame/AI/pgmBehaviourFight.h"
#include "Play/PlayGame/AI/pgmBehaviourFightMob.h"
#include "Play/PlayGame/AI/pgmBehaviourFightPlayer.h"
#include "Play/PlayGame/AI/pgmBehaviourRandomSkill.h"
#include "Play/PlayGame/AI/pgmBehaviourSet.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayGame/Camera/pgmCompass.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcChest.h"
#include "Play/PlayGame/World/pgmGAcCrossObject.h"
#include "Play/PlayGame/World/pgmGAcDoor.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcProjectile.h"
#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"
#include "Play/PlayGame/World/pgmGAcDummy.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/World/pgmGAcTriggerStaticSpawn.h"
#include "Play/PlayGame/World/pgmTriggerStatic.h"
#include "Play/PlayGame/World/pgmGAcWaypointPath.h"
#include "Play/PlayGame/World/pgmWaypointInfo.h"
#include "Play/PlayGame/Camera/pgmWaypointCamera.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Quests/pgmGCoDiaryController.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/World/pgmGCoGameplayObjectBase.h"
#include "Play/PlayGame/World/pgmGCoGraphicModel.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmGCoLight.h"
#include "Play/PlayGame/World/pgmGCoParticleSystem.h"
#include "Play/PlayGame/World/pgmGCoSound.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmGCoLoot.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/World/pgmGCoTriggerFight.h"
#include "Play/PlayGame/World/pgmGCoTriggerSpawn.h"
#include "Play/PlayGame/World/pgmGCoTriggerDynamic.h"
#include "Play/PlayGame/World/pgmMoveLimiter.h"
#include "Play/PlayScript/pscScriptManager.h"

namespace ZendelGame
{
// Must stay above s_registerClassRegistered: dynamic initialisers in one source file run in the
// order of their definitions, and the one below writes into this record.
gcoGameObjectDefinition pmaRegisterClass::s_classDefinition;

// Passed to initSingleton as a function pointer. The text is a literal, so it lasts as long as the
// program.
const char* pmaRegisterClass::getRegisteredName() { return "pmaRegisterClass"; }

// The bool exists so that its initialiser runs initSingleton at start-up; its value is not read.
// The size, the name and the factory are those of this class, while the destroy and instance hooks
// are the base's. The object made by create is therefore set and found as the gcoRegisterClass
// instance, and the virtual calls made through it reach the overrides below.
[[maybe_unused]] static const bool s_registerClassRegistered = pmaRegisterClass::s_classDefinition.initSingleton(
    &gcoRegisterClass::s_classDefinition, sizeof(pmaRegisterClass), &pmaRegisterClass::getRegisteredName,
    &pmaRegisterClass::create, &gcoRegisterClass::destroyInstance, &gcoRegisterClass::getInstanceUnguarded,
    &gcoRegisterClass::setInstance);

// Returns the new object through the common base pointer that the definition's factory hook uses.
gcoGameObject* pmaRegisterClass::create()
{
    // A fixed number in place of __LINE__, so that the line reported with the path stays the same
    // when this source is edited.
    constexpr uint32_t kCreateLine = 79;
    return CommonCore::create<pmaRegisterClass>("PlayMain\\pmaRegisterClass", kCreateLine);
}

namespace
{
// The play classes in their fixed registration order (actors, then
// components, then behaviours); a class joins at its place when it is written.
gcoGameObjectDefinition* const kPlayClasses[] = {
    &pgmGAcGameState::s_classDefinition,
    &pgmGAcCharacter::s_classDefinition,
    &pgmGAcPlaceable::s_classDefinition,
    &pgmGAcInteractiveObject::s_classDefinition,
    &pgmGAcDoor::s_classDefinition,
    &pgmGAcChest::s_classDefinition,
    &pgmGAcCrossObject::s_classDefinition,
    &pgmGAcDummy::s_classDefinition,
    &pgmWaypoint::s_classDefinition,
    &pgmCompass::s_classDefinition,
    &pgmWaypointCamera::s_classDefinition,
    &pgmWaypointInfo::s_classDefinition,
    &pgmGAcWaypointPath::s_classDefinition,
    &pgmMoveLimiter::s_classDefinition,
    &pgmTriggerStatic::s_classDefinition,
    &pgmGAcTriggerStaticSpawn::s_classDefinition,
    &pgmGAcSpawn::s_classDefinition,
    &pgmGAcSquad::s_classDefinition,
    &pgmGAcSpawnCharacter::s_classDefinition,
    &pgmGAcSpawnCompanion::s_classDefinition,
    &pgmGAcProjectile::s_classDefinition,
    &pciGacCutCurvePos::s_classDefinition,
    &pciGacCutCurveTang::s_classDefinition,
    &pgmGCoGraphicController::s_classDefinition,
    &pgmGCoMovementController::s_classDefinition,
    &pgmGCoActionController::s_classDefinition,
    &pgmGCoCharacterActionController::s_classDefinition,
    &pgmGCoSkillController::s_classDefinition,
    &pgmGCoTriggerFight::s_classDefinition,
    &pgmGCoTriggerSpawn::s_classDefinition,
    &pgmGCoTriggerDynamic::s_classDefinition,
    &pgmGCoInteractionController::s_classDefinition,
    &pgmGCoLoot::s_classDefinition,
    &pgmGCoEffectController::s_classDefinition,
    &pgmGCoEquipment::s_classDefinition,
    &pgmGCoPlayerEquipment::s_classDefinition,
    &pgmGCoInventory::s_classDefinition,
    &pgmGCoObjectsStateController::s_classDefinition,
    &pgmGCoQuestController::s_classDefinition,
    &pgmGCoSkillTreeController::s_classDefinition,
    &pgmGCoDiaryController::s_classDefinition,
    &pgmGCoGameplayObjectBase::s_classDefinition,
    &pgmGCoLight::s_classDefinition,
    &pgmGCoParticleSystem::s_classDefinition,
    &pgmGCoSound::s_classDefinition,
    &pgmGCoGraphicModel::s_classDefinition,
    &pgmBehaviourFight::s_classDefinition,
    &pgmBehaviourFightMob::s_classDefinition,
    &pgmBehaviourFightPlayer::s_classDefinition,
    &pgmBehaviourFollow::s_classDefinition,
    &pgmBehaviourLaunchDialog::s_classDefinition,
    &pgmBehaviourDetection::s_classDefinition,
    &pgmBehaviourPatrol::s_classDefinition,
    &pgmBehaviourSet::s_classDefinition,
    &pgmBehaviourRandomAction::s_classDefinition,
    &pgmBehaviourRandomSkill::s_classDefinition,
};
} // namespace

// count must not be null, as it is written without a test. The number comes from the array itself:
// the 56 pointers above give 56 whatever the size of a pointer, and a new entry is counted without
// a change here.
gcoGameObjectDefinition* const* pmaRegisterClass::getPlayClasses(uint32_t* count)
{
    *count = static_cast<uint32_t>(sizeof(kPlayClasses) / sizeof(kPlayClasses[0]));
    // The table is static and constant, so the pointer stays valid and the caller frees nothing.
    return kPlayClasses;
}

// Returns the base class's result. The outcome of a single registerDefinition call is not looked
// at, and a manager that does not exist is skipped without making the registration fail.
bool pmaRegisterClass::doRegisterClasses()
{
    // The table's order is the registration order, so moving an entry moves the class's turn.
    for (gcoGameObjectDefinition* record : kPlayClasses)
        gcoGameObjectDefinition::registerDefinition(record);
    // The script classes and the cutscene players follow, in that order,
    // then the sealing.
    if (pscScriptManager* scripts = pscScriptManager::getInstanceDirect())
        scripts->registerClasses();
    if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceDirect())
        cinematics->registerClasses();
    // Has to remain the last call: a class registered after the sealing would come too late for
    // what the sealing builds.
    return gcoRegisterClass::doRegisterClasses();
}

// Adds no step of its own, because the play records are static objects that own no memory given
// out here.
void pmaRegisterClass::doUnregisterClasses() { gcoRegisterClass::doUnregisterClasses(); }
} // namespace ZendelGame
