// The entry points from inside the module: what ginInit binds and starts, what
// ginClose and ginDestroy shut down, and the game interface's own operations
// (the host's side of the same is in tests/Module, through dlopen).
#include "support/HostFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoGarbageManager.h"
#include "Game/GameCore/gcoManager.h"
#include "Play/PlayMain/pmaGameDataDLL.h"
#include "Play/PlayMain/pmaGameInterface.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayMain/pmaMain.h"
#include "PlayMain/RecordingManagers.h"

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

// A manager that is listed but has no singleton class (its record is not registered).
class ListedOnlyManager : public gcoManager
{
    GCO_DECLARE_CLASS()
};
gcoGameObjectDefinition ListedOnlyManager::s_classDefinition;
const char* ListedOnlyManager::getRegisteredName() { return "ListedOnlyManager"; }

using ZendelTest::RecordingManagers;
using Steps = std::vector<std::string>;

// Every object of the module's data object is its class's instance, and the
// manager list starts at the data object.
bool allBound()
{
    const auto* dataObject = static_cast<const gcoGameDataDLL*>(gcoGameDataDLL::getInstanceUnguarded());
    if (!dataObject || *gcoManager::getListHead() != dataObject)
        return false;
    for (int32_t i = 0; i < dataObject->getObjectCount(); ++i)
    {
        gcoGameObject* object = dataObject->getObject(i);
        if (!object)
            continue;
        const gcoGameObjectDefinition* definition =
            gcoGameObjectDefinition::findSingletonByName(object->getClassName());
        if (!definition || definition->callGetInstance() != object)
            return false;
    }
    return true;
}

// The data objects made here are of the recording managers.
class EntryPointsTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        RecordingManagers::install();
        HostTest::SetUp();
    }
    void TearDown() override
    {
        host.setValid(true);
        ginDestroy();
        ginClose();
        // ginClose dropped the host; the rest of the cleanup needs it.
        Zendel::zdiSetZendelInterface(&host);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        EXPECT_EQ(*gcoManager::getListHead(), nullptr);
        HostTest::TearDown();
        RecordingManagers::uninstall();
    }

    // Every object of the data object is its class's instance.
    static void expectBound(const pmaGameDataDLL* dataObject)
    {
        for (int32_t i = 0; i < dataObject->getObjectCount(); ++i)
        {
            gcoGameObject* object = dataObject->getObject(i);
            if (!object)
                continue;
            const gcoGameObjectDefinition* definition =
                gcoGameObjectDefinition::findSingletonByName(object->getClassName());
            ASSERT_NE(definition, nullptr) << object->getClassName();
            EXPECT_EQ(definition->callGetInstance(), object) << object->getClassName();
        }
        EXPECT_EQ(gcoGameDataDLL::getInstanceUnguarded(), dataObject);
        EXPECT_EQ(*gcoManager::getListHead(), dataObject);
    }

    // What a module instance that never saw the data object holds: no
    // instance pointers, no manager list.
    static void forgetEverything(const pmaGameDataDLL* dataObject)
    {
        for (int32_t i = 0; i < dataObject->getObjectCount(); ++i)
            if (gcoGameObject* object = dataObject->getObject(i))
                gcoGameObjectDefinition::findSingletonByName(object->getClassName())->callSetInstance(nullptr);
        gcoGameDataDLL::setInstance(nullptr);
        *gcoManager::getListHead() = nullptr;
    }

    // Records the game manager's steps from now on; at each step of start-up
    // and of the created hook, also whether everything is bound then.
    static void recordSteps()
    {
        RecordingManagers::steps().clear();
        RecordingManagers::onStep() = [](const std::string& step)
        {
            if (step == "GameManager.startUp" || step == "GameManager.onDataObjectCreated")
                RecordingManagers::steps().emplace_back(allBound() ? "bound" : "unbound");
        };
    }
    static Steps& steps() { return RecordingManagers::steps(); }

    pmaGameDataDLL* data = nullptr;
};
} // namespace

TEST_F(EntryPointsTest, FreshInitBindsEveryObjectAndStartsTheGame)
{
    ginGameInterface* game = ginInit(&host, &data);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(pmaGetGameInterface(), game);
    EXPECT_EQ(pmaGetGameInterface()->getHost(), &host);
    EXPECT_EQ(Zendel::zdiGetZendelInterface(), &host);
    expectBound(data);
    // Bound twice, recorded once.
    ASSERT_EQ(data->getNamedPointers().getCount(), 1);
    EXPECT_EQ(data->findPointer(gcoGameDataDLL::kManagerListName), data);
    // Start-up found the game manager bound: the registry is sealed.
    EXPECT_NE(gcoGameObjectDefinition::getLevelObjectClassTable(), nullptr);
    EXPECT_GT(pmaGameManager::s_classDefinition.getKindKey(), 0);
}

TEST_F(EntryPointsTest, FreshInitBindsStartsBindsAgainThenRunsTheCreatedHook)
{
    recordSteps();
    // Start-up unbinds one manager: only a second binding before the created
    // hook finds everything bound again there.
    RecordingManagers::onStep() = [inner = RecordingManagers::onStep()](const std::string& step)
    {
        inner(step);
        if (step == "GameManager.startUp")
            gcoGarbageManager::setInstance(nullptr);
    };
    ASSERT_NE(ginInit(&host, &data), nullptr);
    EXPECT_EQ(steps(), (Steps{"GameManager.startUp", "bound", "GameManager.onDataObjectCreated", "bound"}));
    EXPECT_TRUE(allBound());
}

TEST_F(EntryPointsTest, KeptDataObjectRestoresAModuleThatNeverSawIt)
{
    ASSERT_NE(ginInit(&host, &data), nullptr);
    ginClose();
    EXPECT_EQ(gcoGameObjectDefinition::getLevelObjectClassTable(), nullptr) << "ginClose shuts the game down";
    EXPECT_EQ(pmaGetGameInterface(), nullptr);
    EXPECT_EQ(Zendel::zdiGetZendelInterface_Unchecked(), nullptr);

    forgetEverything(data);
    pmaGameDataDLL* const kept = data;
    recordSteps();
    ASSERT_NE(ginInit(&host, &data), nullptr);
    EXPECT_EQ(data, kept);
    // Bound before start-up, and no created hook for an adopted data object.
    EXPECT_EQ(steps(), (Steps{"GameManager.startUp", "bound"}));
    expectBound(data);
    EXPECT_EQ(data->getNamedPointers().getCount(), 1);
    EXPECT_NE(gcoGameObjectDefinition::getLevelObjectClassTable(), nullptr) << "start-up runs again";
}

// Without a data pointer and without ginClose, a second ginInit adopts the
// data object the module holds: one set of managers, one broadcast each.
TEST_F(EntryPointsTest, SecondInitWithoutDataPointerAdoptsTheHeldDataObject)
{
    ASSERT_NE(ginInit(&host, nullptr), nullptr);
    gcoGameObject* const first = gcoGameDataDLL::getInstanceUnguarded();
    ASSERT_NE(first, nullptr);
    int32_t managers = 0;
    for (gcoManager* m = *gcoManager::getListHead(); m; m = m->getNextManager())
        ++managers;

    recordSteps();
    ASSERT_NE(ginInit(&host, nullptr), nullptr);
    EXPECT_EQ(gcoGameDataDLL::getInstanceUnguarded(), first);
    // The first game interface ends (its shutdown), the held data object is
    // started again, and no created hook runs for it.
    EXPECT_EQ(steps(), (Steps{"GameManager.shutDown", "GameManager.startUp", "bound"}));
    int32_t after = 0;
    for (gcoManager* m = *gcoManager::getListHead(); m; m = m->getNextManager())
        ++after;
    EXPECT_EQ(after, managers);

    // Handed back to a caller that passes a pointer.
    ASSERT_NE(ginInit(&host, &data), nullptr);
    EXPECT_EQ(data, first);
}

TEST_F(EntryPointsTest, DestroyThenCloseShutsTheGameDownOnce)
{
    ASSERT_NE(ginInit(&host, &data), nullptr);
    recordSteps();
    ginDestroy();
    EXPECT_EQ(steps(), Steps{"GameManager.shutDown"});
    EXPECT_EQ(gcoGameDataDLL::getInstanceUnguarded(), nullptr);
    EXPECT_EQ(gcoGameManager::getInstanceUnguarded(), nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::getLevelObjectClassTable(), nullptr);
    EXPECT_NE(pmaGetGameInterface(), nullptr);

    // A second shutdown would free this table again.
    ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
    ginClose();
    EXPECT_EQ(steps(), Steps{"GameManager.shutDown"});
    EXPECT_NE(gcoGameObjectDefinition::getLevelObjectClassTable(), nullptr);
    EXPECT_EQ(pmaGetGameInterface(), nullptr);
}

TEST_F(EntryPointsTest, FramesAndSessionsGoToTheirManagers)
{
    ginGameInterface* game = ginInit(&host, &data);
    ASSERT_NE(game, nullptr);
    steps().clear();
    gcoFrameData frame;
    game->update(&frame);
    ASSERT_FALSE(steps().empty());
    EXPECT_EQ(steps().front(), "MusicManager.update");

    steps().clear();
    host.setValid(false);
    game->update(&frame);
    game->processSessionRequests(0);
    EXPECT_TRUE(steps().empty()) << "no manager is reached while the host is not valid";
}

TEST_F(EntryPointsTest, ManagersAreFoundBySingletonClassOrInTheList)
{
    ginGameInterface* game = ginInit(&host, &data);
    ASSERT_NE(game, nullptr);
    gcoManager* found = nullptr;
    game->getManagerByName(&found, "gamemanager");
    EXPECT_EQ(found, gcoGameManager::getInstance());

    {
        ListedOnlyManager listed;
        game->getManagerByName(&found, "ListedOnlyManager");
        EXPECT_EQ(found, &listed);
        game->getManagerByName(&found, "listedonlymanager");
        EXPECT_EQ(found, nullptr) << "the list is searched with exact case";
    }
    // A singleton class that is not a manager, and a name nobody has.
    for (const char* name : {"StateTop", "pmaRegisterClass", "Nobody"})
    {
        found = reinterpret_cast<gcoManager*>(uintptr_t{1});
        game->getManagerByName(&found, name);
        EXPECT_EQ(found, nullptr) << name;
    }
}

TEST_F(EntryPointsTest, DestroyReleasesTheBlockOnlyWhenAsked)
{
    for (uint32_t flags : {0u, ginGameInterface::kDestroyFree})
    {
        void* block = CommonCore::memoryAlloc(sizeof(pmaGameInterface), "PlayMainTest\\pmaMainTest", __LINE__, nullptr);
        ASSERT_NE(block, nullptr);
        auto* game = ::new (block) pmaGameInterface();
        EXPECT_EQ(*game->getFlags(), 0u);
        EXPECT_EQ(game->getHost(), nullptr);
        EXPECT_NE(game->getPropertyInterface(), nullptr);
        game->destroy(flags);
        const bool freed = host.memory().find(block) == nullptr;
        EXPECT_EQ(freed, flags == ginGameInterface::kDestroyFree);
        if (!freed)
            CommonCore::memoryFree(block, "PlayMainTest\\pmaMainTest", __LINE__);
    }
}
