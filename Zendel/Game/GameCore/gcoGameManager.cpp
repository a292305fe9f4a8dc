#include "Game/GameCore/gcoGameManager.h"

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoLibraryManager.h"
#include "Game/GameCore/gcoRegisterClass.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoGameManager::s_classDefinition;
gcoGameManager* gcoGameManager::s_instance = nullptr;
gcoFactory gcoGameManager::s_factory = nullptr;

const char* gcoGameManager::getRegisteredName() { return "gcoGameManager"; }

[[maybe_unused]] static const bool s_registered = gcoGameManager::s_classDefinition.initSingleton(
    &gcoManager::s_classDefinition, sizeof(gcoGameManager), &gcoGameManager::getRegisteredName, &gcoGameManager::create,
    &gcoGameManager::destroyInstance, &gcoGameManager::getInstanceUnguarded, &gcoGameManager::setInstance);

namespace
{
// The library manager while the host is valid, null otherwise.
CommonCore::zdLibraryManagerBase* getLibraryManager() { return gcoLibraryManager::getInstance(); }
} // namespace

gcoGameObject* gcoGameManager::create() { return s_factory ? s_factory() : nullptr; }

void gcoGameManager::destroyInstance() { gcoDestroySingleton(s_instance, "GameCore/gcoGameManager", 21); }

gcoGameObject* gcoGameManager::getInstanceUnguarded() { return s_instance; }

gcoGameObject* gcoGameManager::setInstance(gcoGameObject* object)
{
    if (!object || object->isKindOf(&s_classDefinition))
        s_instance = static_cast<gcoGameManager*>(object);
    return s_instance;
}

gcoGameManager* gcoGameManager::getInstance() { return gcoGuardedInstance(s_instance); }

void gcoGameManager::startUp()
{
    if (CommonCore::zdLibraryManagerBase* libraries = getLibraryManager())
        libraries->reinstallAll();
}

void gcoGameManager::shutDown()
{
    if (gcoRegisterClass* registration = gcoRegisterClass::getInstance())
        registration->unregisterClasses();
}

void gcoGameManager::onDataObjectCreated()
{
    if (gcoGameActorManager* actors = gcoGameActorManager::getInstanceDirect())
        actors->afterDataObjectCreated();
}

void gcoGameManager::reservedHook() {}

void gcoGameManager::update(const gcoFrameData*) {}

void gcoGameManager::onGameStarted() {}

bool gcoGameManager::loadGameLibraries() { return loadLibrary(kCutsceneTracksLibrary); }

void gcoGameManager::preloadResources(uint32_t) {}

bool gcoGameManager::loadLibrary(const char* libraryName)
{
    CommonCore::zdLibraryManagerBase* libraries = getLibraryManager();
    if (!libraries)
        return false;
    CommonCore::zdFileName name(libraryName);
    return libraries->loadBinaryLibrary(name);
}
} // namespace ZendelGame
