/*
 * Supplies the base behaviour of the game manager: start-up re-attaches data libraries, shutdown
 * unregisters classes, and the frame and preload operations are left empty for a derived class to
 * fill. Library work goes through one getter, whose null result turns the operation into nothing
 * or false. findOrCreateObject stands apart as a static helper that pairs a named engine object
 * with a game object through the scene service and the class registry.
 */
#include "Game/GameCore/gcoGameManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoLibraryManager.h"
#include "Game/GameCore/gcoRegisterClass.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
// The line that this class's destroyInstance hook reports to the host
// allocator.
constexpr uint32_t kGameManagerDestroyInstanceLine = 21;
} // namespace

GCO_DEFINE_SINGLETON_BASE(gcoGameManager, gcoManager, "gcoGameManager", "GameCore/gcoGameManager",
                          kGameManagerDestroyInstanceLine)

namespace
{
// The library manager while the host is valid, null otherwise.
CommonCore::zdLibraryManagerBase* getLibraryManager() { return gcoLibraryManager::getInstance(); }
} // namespace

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

Zendel::zdiHandle* gcoGameManager::findOrCreateObject(Zendel::zdiHandle* out, Zendel::zdiWorld* world, const char* name,
                                                      const char* className)
{
    // With out present, 0 is stored first, so the early returns below already answer that nothing
    // was made.
    if (!out)
        return out;
    *out = 0;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene || !world || !name || !className)
        return out;
    Zendel::zdiEngineObject* object = scene->findObjectByName(world, name);
    if (!object)
    {
        const Zendel::zdiHandle made = scene->createGameObject(world, className, name);
        object = made ? scene->getObjectLink(made) : nullptr;
        if (!object)
            return out;
    }
    // An object that already carries a game object is answered as it is, without comparing its
    // class with className.
    if (!object->getGameObject())
    {
        // Only a factory that takes an argument serves here; a class registered with a plain
        // factory gives null, and out stays 0.
        gcoGameObject* made = gcoGameObjectDefinition::createByNameWithArg(className, object->getHandle());
        if (!made)
            return out;
        // Asked again because binding is left to the new object: it is given only the handle and
        // has to attach itself.
        if (!object->getGameObject())
        {
            // Not an actor class: nothing bound it to the object, so it goes.
            constexpr uint32_t kUnboundFreeLine = 131;
            // Flags 0 run the destructor but keep the storage, which memoryFree then releases;
            // kDestroyFree here would release it twice.
            made->destroy(0);
            CommonCore::memoryFree(made, "GameCore\\gcoGameManager", kUnboundFreeLine);
            return out;
        }
    }
    *out = object->getHandle();
    return out;
}
} // namespace ZendelGame
