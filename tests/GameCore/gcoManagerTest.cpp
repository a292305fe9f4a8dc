// The manager list, broadcasts, the used-class list, the host-backed pools
// and the game event record.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdFileName.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Game/GameCore/gcoManager.h"
#include "Game/GameCore/gcoMemoryPool.h"
#include "Game/GameCore/gcoUsedClassEntry.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

// Each TestManager appends "label:code" here, so the vector records both who heard an event and in
// what order. It outlives the single test, hence the clearing in SetUp.
std::vector<std::string> g_heard;

// Instances share one class name and differ by label, which lets listed() pick them out of a list
// that may hold other managers.
class TestManager : public gcoManager
{
public:
    explicit TestManager(const char* label) : m_label(label) {}
    const char* getClassName() const override { return "TestManager"; }
    void onGameEvent(const gcoGameEvent* event) override
    {
        g_heard.push_back(std::string(m_label) + ":" + std::to_string(event->code));
    }
    // Only the pointer is kept, so the label must outlive the manager; the tests pass string
    // literals.
    const char* m_label;
};

class ManagerTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        g_heard.clear();
    }

    // The test's managers in list order (other managers are passed over).
    static std::vector<std::string> listed()
    {
        std::vector<std::string> labels;
        // The cast below rests on the name comparison alone, so another manager class must not
        // report "TestManager".
        for (gcoManager* m = *gcoManager::getListHead(); m; m = m->getNextManager())
            if (std::strcmp(m->getClassName(), "TestManager") == 0)
                labels.push_back(static_cast<TestManager*>(m)->m_label);
        return labels;
    }
};

TEST_F(ManagerTest, BroadcastReachesManagersInConstructionOrderOnce)
{
    TestManager a("a"), b("b"), c("c");
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::FIGHT_END;
    gcoManager::broadcast(&event);
    // The literals pin the numeric value of FIGHT_END, 28, as well as the order and the single
    // call per manager.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:28", "b:28", "c:28"}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ManagerTest, ConstructingAListedManagerAgainKeepsTheListWhole)
{
    TestManager a("a"), b("b"), c("c");
    // Running the constructors again on the middle manager.
    ::new (&b) TestManager("b");
    // No destructor ran before the placement new, so b was still linked when its constructor ran
    // again. Linking it a second time could repeat b or cut off c.
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c"}));

    {
        TestManager d("d");
        // A manager added afterwards must still land behind c, and its destruction must unlink it
        // alone.
        EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c", "d"}));
    }
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ManagerTest, DestroyingAManagerOutsideTheListLeavesTheListAlone)
{
    TestManager a("a"), b("b");
    gcoManager** head = gcoManager::getListHead();
    // Emptying the head makes the next manager believe the list is empty. The old head has to be
    // put back before a broadcast or listed() can reach a and b again.
    gcoManager* saved = *head;
    *head = nullptr;
    auto* outsider = CommonCore::create<TestManager>("test", __LINE__, "x"); // listed alone
    *head = saved;
    outsider->destroy(gcoGameObject::kDestroyFree);
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b"}));
    gcoGameEvent event;
    gcoManager::broadcast(&event);
    // Two entries, from a and b: the destroyed outsider is not called.
    EXPECT_EQ(g_heard.size(), 2u);
}

TEST_F(ManagerTest, ManagerNamesAreExactWhileUsedClassNamesIgnoreCase)
{
    TestManager a("a");
    EXPECT_EQ(gcoManager::findByClassName("TestManager"), &a);
    EXPECT_EQ(gcoManager::findByClassName("testmanager"), nullptr);
    EXPECT_EQ(gcoManager::findByClassName(nullptr), nullptr);
    EXPECT_FALSE(a.isKindOf(&gcoGameLevelObject::s_classDefinition));
    EXPECT_STREQ(gcoManager::getRegisteredName(), "gcoManager");

    gcoUsedClassEntry entry("GCOREGISTERCLASS", gcoUsedClassEntry::kSaveState);
    EXPECT_EQ(gcoUsedClassEntry::getListHead(), &entry);
    // The entry was made with an upper-case name, yet it resolves to the definition spelled
    // "gcoRegisterClass".
    ASSERT_NE(entry.findDefinition(), nullptr);
    EXPECT_STREQ(entry.findDefinition()->getName(), "gcoRegisterClass");
}

TEST_F(ManagerTest, MemoryPoolHandsOutHostBlocksAndGivesThemBack)
{
    gcoMemoryPool pool(112, 4, "m_effectFreeList", 4);
    ASSERT_NE(pool.getHandle(), 0u);
    EXPECT_EQ(pool.getBlockSize(), 112u);
    std::vector<void*> blocks;
    for (int i = 0; i < 10; ++i) // more than the first four: the pool grows
    {
        void* block = pool.allocate();
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(memory().contains(block));
        // Writing the full 112 bytes exercises the whole block size that was asked for.
        std::memset(block, i, 112);
        blocks.push_back(block);
    }
    // The count follows blocks in use, not capacity: 10 here, and 0 once they are handed back.
    EXPECT_EQ(pool.getCount(), 10u);
    for (void* block : blocks)
        pool.free(block);
    EXPECT_EQ(pool.getCount(), 0u);

    pool.free(blocks[0]); // not in use any more
    // Freeing the same block twice is recorded by the host as one fault. It is expected, so the
    // record is emptied before the pool is destroyed.
    EXPECT_EQ(host.pools().faults().size(), 1u);
    host.pools().clearFaults();

    pool.destroy();
    EXPECT_EQ(pool.getHandle(), 0u);
    // After destroy the handle is 0 and allocate answers null instead of reaching for the host
    // pool.
    EXPECT_EQ(pool.allocate(), nullptr);
    EXPECT_EQ(host.pools().poolCount(), 0u);
    EXPECT_EQ(blocksSinceStart(), 0u);
}

TEST_F(ManagerTest, GameEventsCarryPointerSizedParametersAndNamedCodes)
{
    // The third value is param0, wide enough to carry a pointer to the file name; the fourth is
    // param1.
    gcoGameEvent event{4, 1, reinterpret_cast<intptr_t>("Data/Libs/Skills.zli"), -1, 0};
    host.postEvent(&event);
    ASSERT_EQ(host.postedEvents().size(), 1u);
    EXPECT_EQ(host.postedEvents()[0].param1, -1);
    {
        CommonCore::zdFileName name;
        ASSERT_TRUE(event.getFileName(name));
        // The leading "Data" becomes "data", while "Libs" and "Skills" keep their capitals.
        EXPECT_STREQ(static_cast<const char*>(name), "data/Libs/Skills.zli");
        // A zero param0 is no failure: getFileName still returns true and leaves an empty name.
        event.param0 = 0;
        ASSERT_TRUE(event.getFileName(name));
        EXPECT_TRUE(name.getString().isEmpty());
    }

    // Lookup ignores case, and an unknown or empty name gives 1, which keeps it apart from "NONE"
    // at 0.
    const std::pair<const char*, int32_t> byName[] = {
        {"NONE", 0},
        {"QUEST_STATE", 2},
        {"quest_state", 2},
        {"GAME_ACTIVE_PAUSE_STOP", 15},
        {"DIALOG_START_SENTENCE", 17},
        {"NEW_ITEMS", 51},
        {"NO_SUCH_EVENT", 1},
        {"", 1},
    };
    for (const auto& [name, code] : byName)
        EXPECT_EQ(gcoGameEvent::findGameplayCode(name), code) << name;
    EXPECT_STREQ(gcoGameEvent::getGameplayCodeName(gcoGameplayEventCode::SKILL_BOUND), "SKILL_BOUND");
    EXPECT_STREQ(gcoGameEvent::getGameplayCodeName(16), "UNKNOWN");
    EXPECT_STREQ(gcoGameEvent::getGameplayCodeName(52), "UNKNOWN");

    // Every named code 0..51 but 16, each once.
    int count = 0;
    // Up to entry 15 position and value agree; entry 16 holds 17, and the last one, entry 50,
    // holds 51.
    for (const auto* entry = gcoGameplayEventCodeDict; entry->name; ++entry, ++count)
        EXPECT_EQ(entry->value, count < 16 ? count : count + 1);
    EXPECT_EQ(count, 51);
}
} // namespace
