// The GameCore game data object on its own: the objects it makes (classes the
// GameCore layer does not hold leave null entries), binding, the recorded
// head of the manager list, and teardown through the destroy hooks.
#include "support/HostFixture.h"

#include "Game/GameCore/gcoGameDataDLL.h"
#include "Game/GameCore/gcoGarbageManager.h"
#include "Game/GameGUI/guiMessagesPool.h"

#include <cstring>

namespace
{
using namespace ZendelGame;

constexpr int32_t kPool = 0;
constexpr int32_t kGarbage = 7;

class GameDataTest : public ZendelTest::HostTest
{
protected:
    void TearDown() override
    {
        gcoGameDataDLL::destroyInstance();
        EXPECT_EQ(gcoGameDataDLL::getInstanceUnguarded(), nullptr);
        HostTest::TearDown();
    }

    // A new data object, stored as the module's data object.
    static gcoGameDataDLL* make()
    {
        gcoGameDataDLL* data = CommonCore::create<gcoGameDataDLL>("tests", __LINE__);
        gcoGameDataDLL::setInstance(data);
        return data;
    }

    // Destroys a data object that is not the module's one.
    static void destroyOther(gcoGameDataDLL* data)
    {
        data->destroy(0);
        CommonCore::memoryFree(data, "tests", __LINE__);
    }
};

TEST_F(GameDataTest, ConstructionBindsTheObjectsAndRecordsTheManagerListHead)
{
    ASSERT_EQ(*gcoManager::getListHead(), nullptr);
    gcoGameDataDLL* data = make();
    ASSERT_NE(data, nullptr);

    ASSERT_EQ(data->getObjectCount(), gcoGameDataDLL::kCoreObjectCount);
    // The GameCore layer holds the message pool and the garbage manager; the
    // game's classes are absent here and leave null entries.
    EXPECT_EQ(guiMessagesPool::getInstance(), data->getObject(kPool));
    EXPECT_EQ(gcoGarbageManager::getInstance(), data->getObject(kGarbage));
    EXPECT_NE(data->getObject(kPool), nullptr);
    EXPECT_NE(data->getObject(kGarbage), nullptr);
    EXPECT_EQ(data->getObject(3), nullptr); // the game manager

    EXPECT_EQ(*gcoManager::getListHead(), data);
    ASSERT_EQ(data->getNamedPointers().getCount(), 1);
    EXPECT_STREQ(data->getNamedPointers()[0].name, "gcoManager");
    EXPECT_EQ(data->getNamedPointers()[0].value, data);
    EXPECT_EQ(gcoGameDataDLL::getInstance(), data);
}

TEST_F(GameDataTest, BindingAgainChangesNothingAndRestoresAClearedModule)
{
    gcoGameDataDLL* data = make();
    data->bindSingletons();
    EXPECT_EQ(data->getNamedPointers().getCount(), 1);
    EXPECT_EQ(gcoGarbageManager::getInstance(), data->getObject(kGarbage));

    // A module instance that adopts the data object starts with nothing bound.
    gcoManager* const head = *gcoManager::getListHead();
    *gcoManager::getListHead() = nullptr;
    gcoGarbageManager::setInstance(nullptr);
    guiMessagesPool::setInstance(nullptr);

    data->bindSingletons();
    EXPECT_EQ(*gcoManager::getListHead(), head);
    EXPECT_EQ(gcoGarbageManager::getInstance(), data->getObject(kGarbage));
    EXPECT_EQ(guiMessagesPool::getInstance(), data->getObject(kPool));
    EXPECT_EQ(data->getNamedPointers().getCount(), 1);
}

TEST_F(GameDataTest, AHeadThatIsSetIsNeverOverwritten)
{
    gcoGameDataDLL* data = make();
    gcoManager* const head = *gcoManager::getListHead();
    // A recorded value that differs from the live head (as after a restart).
    gcoGarbageManager other;
    *gcoManager::getListHead() = &other;
    data->bindSingletons();
    EXPECT_EQ(*gcoManager::getListHead(), &other);
    *gcoManager::getListHead() = head;
}

TEST_F(GameDataTest, NamedPointersAreRecordedOnceAndFoundExactly)
{
    gcoGameDataDLL* data = make();
    int a = 0, b = 0;
    EXPECT_TRUE(data->recordPointer("thing", &a));
    EXPECT_TRUE(data->recordPointer("thing", &b)); // absent only: the first stays
    EXPECT_TRUE(data->recordPointer("nothing", nullptr));
    bool found = false;
    EXPECT_EQ(data->findPointer("thing", &found), &a);
    EXPECT_TRUE(found);
    EXPECT_EQ(data->findPointer("THING", &found), nullptr);
    EXPECT_FALSE(found);
    data->findPointer("nothing", &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(data->getNamedPointers().getCount(), 2);
}

TEST_F(GameDataTest, TeardownDestroysEveryObjectAndClearsEverySingleton)
{
    make();
    gcoGameDataDLL::destroyInstance();
    EXPECT_EQ(gcoGameDataDLL::getInstanceUnguarded(), nullptr);
    EXPECT_EQ(gcoGarbageManager::getInstanceDirect(), nullptr);
    EXPECT_EQ(guiMessagesPool::getInstanceDirect(), nullptr);
    EXPECT_EQ(*gcoManager::getListHead(), nullptr);
    EXPECT_EQ(blocksSinceStart(), 0u);
}

TEST_F(GameDataTest, TeardownWithAnInvalidHostKeepsEverything)
{
    gcoGameDataDLL* data = make();
    const size_t blocks = blocksSinceStart();
    host.setValid(false);
    gcoGameDataDLL::destroyInstance();
    EXPECT_EQ(gcoGameDataDLL::getInstanceUnguarded(), data);
    EXPECT_EQ(gcoGarbageManager::getInstanceDirect(), data->getObject(kGarbage));
    EXPECT_EQ(blocksSinceStart(), blocks);
    EXPECT_EQ(gcoGameDataDLL::getInstance(), nullptr);
    host.setValid(true);
}

TEST_F(GameDataTest, TeardownNeverDestroysTheObjectsOfAnotherDataObject)
{
    gcoGameDataDLL* first = CommonCore::create<gcoGameDataDLL>("tests", __LINE__);
    gcoGameDataDLL* second = make(); // bound last: the singletons point into it
    ASSERT_EQ(gcoGarbageManager::getInstance(), second->getObject(kGarbage));

    destroyOther(first);
    EXPECT_EQ(gcoGarbageManager::getInstance(), second->getObject(kGarbage));
    EXPECT_EQ(guiMessagesPool::getInstance(), second->getObject(kPool));
    // The second one is still whole: its teardown (fixture) frees everything.
}

TEST_F(GameDataTest, ARefusedBlockDuringConstructionLeavesNothingBehind)
{
    // Refuse each allocation of the construction in turn; whatever was made
    // must be released by the teardown.
    for (uint64_t n = 1; n <= 12; ++n)
    {
        SCOPED_TRACE(n);
        memory().refuseNth(n);
        gcoGameDataDLL* data = make();
        memory().clearRefusals();
        if (data)
            gcoGameDataDLL::destroyInstance();
        EXPECT_EQ(blocksSinceStart(), 0u);
        EXPECT_EQ(*gcoManager::getListHead(), nullptr);
    }
}
} // namespace
