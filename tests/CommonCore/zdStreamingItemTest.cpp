/*
 * Checks how a streaming item keeps its resource handles, its sub-items and its user count, and
 * how two helpers build lists of unique names. A recording subclass stands in for the real
 * resource system: it hands out rising handle numbers and logs its request, release, activation
 * and load calls, so the tests can compare the exact order of calls. Several tests make the next
 * memory request fail and then check that no handle is lost and that the lists hold what they
 * should.
 */
#include "support/HostFixture.h"

#include "Common/CommonCore/zdStreamingItem.h"

#include <string>
#include <vector>

namespace
{
using CommonCore::zdStreamingItem;
using CommonCore::zdString;
using CommonCore::zdVector;

// A streaming item that answers requests with its own counter and records
// every call of its virtual operations.
class RecordingItem : public zdStreamingItem
{
public:
    // Also stores the inherited flag, since this override replaces the base behaviour and the
    // tests read the state back through isActive().
    void setActive(bool active) override
    {
        log.push_back(std::string("active ") + (active ? "1" : "0"));
        m_active = active;
    }
    int32_t getLoadState() override { return 0; }
    // Handles count up from 1 and are not reused, so a number in the log shows which request it
    // came from: the third request gives handle 3.
    uint32_t requestResource(const char* name) override
    {
        log.push_back(std::string("request ") + name);
        return nextHandle++;
    }
    void releaseResource(uint32_t handle) override { log.push_back("release " + std::to_string(handle)); }
    void onLoaded() override { log.push_back("loaded"); }
    void onUnloaded() override { log.push_back("unloaded"); }

    // A copy in a standard vector, so that whole handle lists can be compared and printed in one
    // check.
    std::vector<uint32_t> handles() const { return {m_handles.begin(), m_handles.end()}; }

    std::vector<std::string> log;
    uint32_t nextHandle = 1;
};

class StreamingItemTest : public ZendelTest::HostTest
{
};

TEST_F(StreamingItemTest, NewItemIsEmptyActiveAndUnused)
{
    RecordingItem item;
    EXPECT_TRUE(item.isActive());
    EXPECT_FALSE(item.isInUse());
    EXPECT_EQ(item.getHandles().getCount(), 0);
    EXPECT_EQ(item.getSubItems().getCount(), 0);
    EXPECT_TRUE(item.log.empty());
}

TEST_F(StreamingItemTest, AddResourceRequestsNamedResourcesInOrderAndSkipsEmptyNames)
{
    RecordingItem item;
    EXPECT_TRUE(item.addResource("a.zan"));
    // An empty or null name counts as success with nothing to do; no request is made and no slot
    // is used.
    EXPECT_TRUE(item.addResource(""));
    EXPECT_TRUE(item.addResource(nullptr));
    EXPECT_TRUE(item.addResource("b.zan"));
    EXPECT_TRUE(item.addResource("a.zan")); // duplicates are the caller's business
    EXPECT_EQ(item.log, (std::vector<std::string>{"request a.zan", "request b.zan", "request a.zan"}));
    EXPECT_EQ(item.handles(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(StreamingItemTest, AddResourceGivesTheHandleBackWhenItCannotBeStored)
{
    RecordingItem item;
    // The refused allocation is the one for the handle array. By then the resource has already
    // been requested, so the item must release handle 1 or nobody would.
    memory().refuseNth(1);
    EXPECT_FALSE(item.addResource("a.zan"));
    EXPECT_EQ(item.log, (std::vector<std::string>{"request a.zan", "release 1"}));
    EXPECT_EQ(item.getHandles().getCount(), 0);
    EXPECT_TRUE(item.addResource("b.zan"));
    // The counter had moved on to 2, and the array still works after the refusal.
    EXPECT_EQ(item.handles(), (std::vector<uint32_t>{2}));
}

TEST_F(StreamingItemTest, ReplaceResourceReleasesTheOldHandleFirstAndKeepsTheSlot)
{
    RecordingItem item;
    item.addResource("a");
    item.addResource("b");
    item.addResource("c");
    item.log.clear();

    EXPECT_TRUE(item.replaceResource(1, "d"));
    // The old handle goes back before the new request, so the two are never held at once. Slot 1
    // held handle 2 and now holds 4, while its neighbours keep their places.
    EXPECT_EQ(item.log, (std::vector<std::string>{"release 2", "request d"}));
    EXPECT_EQ(item.handles(), (std::vector<uint32_t>{1, 4, 3}));

    // An empty name or an index outside the array touches nothing.
    item.log.clear();
    EXPECT_TRUE(item.replaceResource(1, ""));
    EXPECT_TRUE(item.replaceResource(1, nullptr));
    // Index 3 is one past the last of three slots.
    EXPECT_FALSE(item.replaceResource(3, "e"));
    EXPECT_FALSE(item.replaceResource(-1, "e"));
    EXPECT_TRUE(item.log.empty());
    EXPECT_EQ(item.handles(), (std::vector<uint32_t>{1, 4, 3}));
}

TEST_F(StreamingItemTest, ReleasingHandles)
{
    RecordingItem item;
    item.releaseLastHandle(); // nothing to release
    EXPECT_TRUE(item.log.empty());

    item.addResource("a");
    item.addResource("b");
    item.addResource("c");
    item.log.clear();
    item.releaseLastHandle();
    EXPECT_EQ(item.log, (std::vector<std::string>{"release 3"}));
    EXPECT_EQ(item.handles(), (std::vector<uint32_t>{1, 2}));

    item.log.clear();
    item.releaseAllHandles();
    EXPECT_EQ(item.log, (std::vector<std::string>{"release 1", "release 2"}));
    EXPECT_EQ(item.getHandles().getCount(), 0);
}

TEST_F(StreamingItemTest, ReleaseAllReturnsHandlesInOrderForgetsSubItemsAndReactivates)
{
    RecordingItem item;
    RecordingItem sub;
    item.addResource("a");
    item.addResource("b");
    item.addResource("c");
    ASSERT_TRUE(item.addSubItem(&sub));
    // Switched off first so that the reactivation below can be seen, then the log is cleared to
    // leave only what releaseAll does.
    item.setActive(false);
    item.log.clear();

    item.releaseAll();
    EXPECT_EQ(item.log, (std::vector<std::string>{"release 1", "release 2", "release 3", "active 1"}));
    EXPECT_EQ(item.getHandles().getCount(), 0);
    EXPECT_EQ(item.getSubItems().getCount(), 0);
    EXPECT_TRUE(item.isActive());
    EXPECT_TRUE(sub.log.empty()); // sub-items are forgotten, not released
}

TEST_F(StreamingItemTest, SubItemsAppendInOrderAndAllOrNothing)
{
    RecordingItem a, b, c;
    RecordingItem item;
    EXPECT_TRUE(item.addSubItem(&a));
    // A null sub-item is accepted but not stored, as the count of 3 further down shows.
    EXPECT_TRUE(item.addSubItem(nullptr));
    zdStreamingItem::ItemArray more;
    ASSERT_TRUE(more.pushBack(&b));
    ASSERT_TRUE(more.pushBack(&c));
    EXPECT_TRUE(item.addSubItems(more));
    ASSERT_EQ(item.getSubItems().getCount(), 3);
    EXPECT_EQ(item.getSubItems()[0], &a);
    EXPECT_EQ(item.getSubItems()[2], &c);

    // Past the first block of 20 the array must grow; a refusal changes nothing.
    zdStreamingItem::ItemArray many;
    // This list is filled before the refusal is set, so the refusal hits the item's own growth
    // from 3 entries to 28.
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(many.pushBack(&b));
    memory().refuseNth(1);
    EXPECT_FALSE(item.addSubItems(many));
    // The count is still 3 and not 20: entries that would have fitted the first block are not
    // added either.
    EXPECT_EQ(item.getSubItems().getCount(), 3);
    EXPECT_TRUE(item.addSubItems(many));
    EXPECT_EQ(item.getSubItems().getCount(), 28);
    EXPECT_EQ(item.getSubItems()[27], &b);
}

TEST_F(StreamingItemTest, UsersCallOnLoadedAtTheFirstAndOnUnloadedAtTheLast)
{
    RecordingItem item;
    item.addUser();
    item.addUser();
    // Only the change from no users to one calls onLoaded; the second user adds no entry.
    EXPECT_EQ(item.log, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(item.isInUse());
    item.removeUser();
    EXPECT_TRUE(item.isInUse());
    item.removeUser();
    EXPECT_EQ(item.log, (std::vector<std::string>{"loaded", "unloaded"}));
    EXPECT_FALSE(item.isInUse());

    // One removal too many neither wraps the count nor unloads again.
    item.removeUser();
    EXPECT_EQ(item.getUserCount(), 0u);
    item.addUser();
    // The new "loaded" entry proves the count had stayed at zero, since a wrapped count would not
    // have made this the first user.
    EXPECT_EQ(item.log, (std::vector<std::string>{"loaded", "unloaded", "loaded"}));
}

TEST_F(StreamingItemTest, DestroyFreesArraysAndWithBitZeroTheObject)
{
    // The block comes from the class allocator because destroy(1) gives the memory back as well.
    // The item must not be touched after that call.
    void* block = CommonCore::classAlloc(sizeof(RecordingItem));
    ASSERT_NE(block, nullptr);
    RecordingItem* item = ::new (block) RecordingItem();
    item->addResource("a");
    // The item is its own sub-item, so a destroy that followed its sub-items would come back to
    // the object being destroyed.
    item->addSubItem(item);
    item->destroy(1); // the fixture fails the test on any block left behind
}

TEST_F(StreamingItemTest, AddUniqueName)
{
    zdVector<zdString> names;
    // Empty, null and repeated names return true and add nothing. Case counts, so "hero" is a new
    // name beside "Hero".
    struct Case
    {
        const char* text;
        int32_t countAfter;
    } cases[] = {{"Hero", 1}, {"", 1}, {nullptr, 1}, {"Hero", 1}, {"hero", 2}, {"Mage", 3}, {"Mage", 3}};
    for (const Case& c : cases)
    {
        EXPECT_TRUE(CommonCore::addUniqueName(names, c.text)) << (c.text ? c.text : "(null)");
        EXPECT_EQ(names.getCount(), c.countAfter) << (c.text ? c.text : "(null)");
    }
    EXPECT_STREQ(names[1].c_str(), "hero");

    zdVector<zdString> more;
    ASSERT_TRUE(more.pushBack(zdString("Mage")));
    ASSERT_TRUE(more.pushBack(zdString("Rogue")));
    ASSERT_TRUE(more.pushBack(zdString("Rogue")));
    // "Mage" is already listed and "Rogue" appears twice in the source, so only one entry is added
    // and the count goes from 3 to 4.
    EXPECT_TRUE(CommonCore::addUniqueNames(names, more));
    ASSERT_EQ(names.getCount(), 4);
    EXPECT_STREQ(names[3].c_str(), "Rogue");
}

TEST_F(StreamingItemTest, AddUniqueNameRefusedKeepsTheListUnchanged)
{
    zdVector<zdString> names;
    ASSERT_TRUE(CommonCore::addUniqueName(names, "Hero"));
    memory().refuseNth(1); // the text's buffer
    EXPECT_FALSE(CommonCore::addUniqueName(names, "Mage"));
    ASSERT_EQ(names.getCount(), 1);
    EXPECT_STREQ(names[0].c_str(), "Hero");

    // The later entries are still added when one copy is refused.
    zdVector<zdString> more;
    ASSERT_TRUE(more.pushBack(zdString("Mage")));
    ASSERT_TRUE(more.pushBack(zdString("Rogue")));
    // The refusal falls on the copy of "Mage". "Rogue" is added all the same, so false here means
    // that something was left out, not that the list is unchanged as with addSubItems.
    memory().refuseNth(1);
    EXPECT_FALSE(CommonCore::addUniqueNames(names, more));
    ASSERT_EQ(names.getCount(), 2);
    EXPECT_STREQ(names[1].c_str(), "Rogue");
}
} // namespace
