/*
 * Completes the class registry in one pass and keeps the singleton that runs it. registerClasses
 * and unregisterClasses forward to virtual do-methods, so a derived class can add its own
 * registrations around the pass. The pass lists the core records, marks those with saved state,
 * then assigns kind keys and builds the level-object table, so a class registered afterwards is
 * not covered by that run.
 */
#include "Game/GameCore/gcoRegisterClass.h"

#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Game/GameCore/gcoManager.h"
#include "Game/GameCore/gcoStaticTrigger.h"
#include "Game/GameCore/gcoStaticTriggerTarget.h"
#include "Game/GameCore/gcoUsedClassEntry.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoRegisterClass::s_classDefinition;
gcoRegisterClass* gcoRegisterClass::s_instance = nullptr;

const char* gcoRegisterClass::getRegisteredName() { return "gcoRegisterClass"; }

// The initialiser is there for its initSingleton call. It must stay below s_classDefinition,
// because statics in one source file are initialised in order of definition.
[[maybe_unused]] static const bool s_registerClassRegistered = gcoRegisterClass::s_classDefinition.initSingleton(
    &gcoGameObject::s_classDefinition, sizeof(gcoRegisterClass), &gcoRegisterClass::getRegisteredName,
    &gcoRegisterClass::create, &gcoRegisterClass::destroyInstance, &gcoRegisterClass::getInstanceUnguarded,
    &gcoRegisterClass::setInstance);

gcoGameObject* gcoRegisterClass::create()
{
    return CommonCore::create<gcoRegisterClass>("GameCore\\gcoRegisterClass", __LINE__);
}

void gcoRegisterClass::destroyInstance()
{
    constexpr uint32_t kDestroyInstanceLine = 14;
    gcoDestroySingleton(s_instance, "GameCore/gcoRegisterClass", kDestroyInstanceLine);
}

gcoGameObject* gcoRegisterClass::getInstanceUnguarded() { return s_instance; }

gcoGameObject* gcoRegisterClass::setInstance(gcoGameObject* object)
{
    // A refused object leaves the current instance in place, and that instance is what the caller
    // gets back. The kind test also makes the downcast valid; null skips it and clears the
    // pointer.
    if (!object || object->isKindOf(&s_classDefinition))
        s_instance = static_cast<gcoRegisterClass*>(object);
    return s_instance;
}

gcoRegisterClass* gcoRegisterClass::getInstance() { return gcoGuardedInstance(s_instance); }

bool gcoRegisterClass::copyInto(gcoGameObject*) const { return false; }

bool gcoRegisterClass::registerClasses() { return doRegisterClasses(); }

void gcoRegisterClass::unregisterClasses() { doUnregisterClasses(); }

bool gcoRegisterClass::doRegisterClasses()
{
    // The GameCore records every other class builds on, in a fixed order; a
    // record already listed stays where it is.
    gcoGameObjectDefinition* const core[] = {
        &gcoGameObject::s_classDefinition,          &gcoGameLevelObject::s_classDefinition,
        &gcoGameActor::s_classDefinition,           &gcoGameComponent::s_classDefinition,
        &gcoDynamicTrigger::s_classDefinition,      &gcoStaticTrigger::s_classDefinition,
        &gcoStaticTriggerTarget::s_classDefinition, &gciGAcCutCamera::s_classDefinition,
        &gciGacCutMaster::s_classDefinition,
    };
    for (gcoGameObjectDefinition* record : core)
        gcoGameObjectDefinition::registerDefinition(record);

    for (gcoUsedClassEntry* entry = gcoUsedClassEntry::getListHead(); entry; entry = entry->getNext())
    {
        if (entry->getFlag() == 0)
            continue;
        // An entry with no definition found is passed over and does not make the registration
        // fail.
        if (gcoGameObjectDefinition* definition = entry->findDefinition())
            definition->setSaveState(true);
    }

    // Both results are stored before they are combined, so the table is still built when key
    // assignment fails; a false return therefore does not mean that nothing was done.
    const bool keys = gcoGameObjectDefinition::assignKindKeys();
    const bool table = gcoGameObjectDefinition::buildLevelObjectClassTable();
    return keys && table;
}

// Releases only the class table; the registered records and their save-state marks are not touched
// here.
void gcoRegisterClass::doUnregisterClasses() { gcoGameObjectDefinition::freeLevelObjectClassTable(); }
} // namespace ZendelGame
