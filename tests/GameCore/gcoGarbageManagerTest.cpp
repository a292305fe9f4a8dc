// The garbage manager: immediate release in the game, deferred release until
// the flush event in the editor, level objects never released.
#include "support/HostFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Game/GameCore/gcoGarbageManager.h"

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

// Labels in order of destruction, which lets the tests check the release order as well as the
// count.
std::vector<std::string> g_destroyed;

class Junk : public gcoGameObject
{
public:
    // Only the pointer is kept, so the label must outlive the object; the tests pass string
    // literals.
    explicit Junk(const char* label) : m_label(label) {}
    ~Junk() override { g_destroyed.push_back(m_label); }
    const char* m_label;
};

// The smallest concrete level object, there only to be refused by the manager.
class Placed : public gcoGameLevelObject
{
public:
    Zendel::zdiHandle* getEngineHandle(Zendel::zdiHandle* out) const override { return out; }
    Zendel::zdiWorld* getWorld() const override { return nullptr; }
    void onGameEvent(const gcoGameEvent*) override {}
};

class GarbageTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        g_destroyed.clear();
        // Created through the factory but not installed as the shared instance; the tests call it
        // directly.
        manager = static_cast<gcoGarbageManager*>(gcoGarbageManager::create());
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override
    {
        // destroyInstance works on the installed instance, so the manager is installed first. It
        // has to go before the host does. After the last test the pointer is null and there is
        // nothing left to destroy.
        gcoGarbageManager::setInstance(manager);
        gcoGarbageManager::destroyInstance();
        HostTest::TearDown();
    }

    static Junk* junk(const char* label) { return CommonCore::create<Junk>("tests", __LINE__, label); }
    static gcoGameEvent event(int32_t kind, int32_t code)
    {
        gcoGameEvent e;
        e.kind = kind;
        e.code = code;
        return e;
    }

    gcoGarbageManager* manager = nullptr;
};

TEST_F(GarbageTest, TheGameReleasesAtOnce)
{
    host.setRunningAsGame(true);
    manager->release(junk("a"));
    EXPECT_EQ(g_destroyed, std::vector<std::string>{"a"});
    EXPECT_EQ(manager->getQueuedCount(), 0);
}

TEST_F(GarbageTest, TheEditorKeepsObjectsUntilTheFlushEventInReleaseOrder)
{
    host.setRunningAsGame(false);
    manager->release(junk("a"));
    manager->release(junk("b"));
    EXPECT_TRUE(g_destroyed.empty());

    // A flush needs both the kind LEVEL and the code 8. Each of these two events matches only one
    // half, so the queue must stay as it is.
    const gcoGameEvent other = event(gcoGameEventKind::LEVEL, 7);
    manager->onGameEvent(&other);
    const gcoGameEvent library = event(gcoGameEventKind::LIBRARY, 8);
    manager->onGameEvent(&library);
    EXPECT_TRUE(g_destroyed.empty());

    const gcoGameEvent flush = event(gcoGameEventKind::LEVEL, 8);
    manager->onGameEvent(&flush);
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(manager->getQueuedCount(), 0);
    manager->onGameEvent(&flush); // an empty queue: nothing
    EXPECT_EQ(g_destroyed.size(), 2u);
}

TEST_F(GarbageTest, LevelObjectsAndNullAreIgnored)
{
    for (bool game : {true, false})
    {
        host.setRunningAsGame(game);
        // This object lives on the stack, so a manager that tried to free it would break the test.
        Placed level;
        manager->release(&level);
        manager->release(nullptr);
        EXPECT_EQ(manager->getQueuedCount(), 0);
    }
}

TEST_F(GarbageTest, AnObjectThatCannotBeQueuedIsReleasedAtOnce)
{
    host.setRunningAsGame(false);
    Junk* a = junk("a");
    // Set after the object has been created; otherwise the refusal would hit the object's own
    // block instead of the queue's.
    memory().refuseNth(1); // the queue's first block
    manager->release(a);
    memory().clearRefusals();
    EXPECT_EQ(g_destroyed, std::vector<std::string>{"a"});
}

TEST_F(GarbageTest, DestroyingTheManagerFlushesItsQueue)
{
    host.setRunningAsGame(false);
    manager->release(junk("a"));
    // Installed by hand so that destroyInstance reaches it. The pointer is then cleared to keep
    // TearDown from destroying it a second time.
    gcoGarbageManager::setInstance(manager);
    gcoGarbageManager::destroyInstance();
    manager = nullptr;
    EXPECT_EQ(g_destroyed, std::vector<std::string>{"a"});
}
} // namespace
