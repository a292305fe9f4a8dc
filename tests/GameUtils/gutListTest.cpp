/*
 * Checks gutList, a doubly linked list of untyped data pointers, through pushes, pops, inserts,
 * removals and copies. After a change the content is read forwards by iterator and backwards by
 * the prev links, because a link mended in one direction only would show in just one of the two.
 * The pointers refer to the elements of v, which outlive the lists, so results can be compared by
 * address. Allocations can be refused on request to see what a failed push or copy leaves behind.
 */
#include "support/HostFixture.h"

#include "Game/GameUtils/gutList.h"

#include <vector>

namespace
{
using ZendelGame::gutList;
using ZendelTest::HostTest;

std::vector<int> values(const gutList& list)
{
    std::vector<int> out;
    for (gutList::Iterator it(list); it.isValid(); it.next())
        out.push_back(*static_cast<int*>(it.getData()));
    return out;
}

// Walks backwards from the tail through the previous links.
std::vector<int> valuesBackwards(const gutList& list)
{
    // The walk stops before the head instead of testing the head's own prev link, and the head is
    // added afterwards. An empty list yields nothing.
    std::vector<int> out;
    for (gutList::Node* n = list.getTail(); n && n != list.getHead(); n = n->prev)
        out.insert(out.begin(), *static_cast<int*>(n->data));
    if (list.getHead())
        out.insert(out.begin(), *static_cast<int*>(list.getHead()->data));
    return out;
}

int v[6] = {0, 1, 2, 3, 4, 5};

TEST_F(HostTest, GutListEmptyStateAndPops)
{
    gutList list;
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.popFront(), nullptr);
    EXPECT_EQ(list.popBack(), nullptr);
    EXPECT_EQ(list.count(), 0u);
    EXPECT_FALSE(gutList::Iterator(list).isValid());

    list.pushBack(&v[2]);
    list.pushFront(&v[1]);
    list.pushBack(&v[3]);
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(valuesBackwards(list), values(list));
    EXPECT_EQ(list.popFront(), &v[1]);
    EXPECT_EQ(list.popBack(), &v[3]);
    EXPECT_EQ(list.popBack(), &v[2]);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.popFront(), nullptr);
    // Emptied by pops, the list works as new.
    list.pushFront(&v[4]);
    EXPECT_EQ(values(list), (std::vector<int>{4}));
}

TEST_F(HostTest, GutListInsertRemoveAndSearch)
{
    gutList list;
    gutList::Node* three = list.pushBack(&v[3]);
    list.insertBefore(&v[1], three);
    // Inserting before the same node twice keeps the order of the calls: 1 goes before 3, then 2
    // between them.
    list.insertBefore(&v[2], three);
    list.pushBack(&v[5]);
    // Without a node to insert before, the call is refused and the list stays as it was.
    EXPECT_EQ(list.insertBefore(&v[0], nullptr), nullptr);
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(valuesBackwards(list), values(list));

    EXPECT_TRUE(list.contains(&v[2]));
    EXPECT_EQ(list.find(&v[3]), three);
    EXPECT_TRUE(list.containsNode(three));
    EXPECT_EQ(list.count(), 4u);

    gutList other;
    // This node holds the same data pointer as one in the other list, so removeNode has to go by
    // the node and not by its data.
    gutList::Node* foreign = other.pushBack(&v[1]);
    EXPECT_FALSE(list.removeNode(foreign));
    EXPECT_FALSE(list.removeNode(nullptr));
    EXPECT_TRUE(list.removeNode(three));
    EXPECT_FALSE(list.remove(&v[4]));
    EXPECT_TRUE(list.remove(&v[5])); // the tail
    EXPECT_TRUE(list.remove(&v[1])); // the head
    EXPECT_EQ(values(list), (std::vector<int>{2}));
    EXPECT_EQ(valuesBackwards(list), values(list));
}

TEST_F(HostTest, GutListCopiesCreateAndRefusal)
{
    gutList* list = gutList::create();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(memory().find(list)->sourcePath, "GameUtils\\gutList");
    EXPECT_EQ(memory().find(list)->line, 158u);
    for (int i = 0; i < 4; ++i)
        list->pushBack(&v[i]);

    gutList copy(*list);
    EXPECT_EQ(values(copy), (std::vector<int>{0, 1, 2, 3}));
    const gutList& self = copy;
    copy = self; // nothing
    EXPECT_EQ(copy.count(), 4u);

    gutList target;
    target.pushBack(&v[5]);
    // The third allocation fails while four elements are being copied. The assignment must then
    // report failure and leave the old content, the single 5, in place.
    memory().refuseNth(3);
    EXPECT_FALSE(target.assign(*list));
    memory().clearRefusals();
    EXPECT_EQ(values(target), (std::vector<int>{5}));
    target = *list;
    EXPECT_EQ(values(target), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(valuesBackwards(target), values(target));
    target.pushBack(&v[4]); // the end links were moved onto the target's sentinels
    EXPECT_EQ(valuesBackwards(target), (std::vector<int>{0, 1, 2, 3, 4}));

    memory().refuseNth(1);
    EXPECT_EQ(list->pushFront(&v[5]), nullptr);
    memory().clearRefusals();
    EXPECT_EQ(list->count(), 4u);
    list->destroy();
}
} // namespace
