/*
 * Exercises the linked list through its public calls, checking order, link consistency, allocation
 * counts and behavior when memory is refused. The two helpers flatten a list into a vector, so one
 * comparison covers the order of the nodes and their links in either direction. The list tests run
 * on a host fixture whose memory object counts allocations and can be told to refuse the nth one
 * from that point. The last test covers an intrusive stack, which needs no fixture because its
 * links live inside the elements.
 */
#include "support/HostFixture.h"

#include "Common/CommonCore/zdList.h"
#include "Common/CommonCore/zdSimpleListElement.h"
#include "Common/CommonCore/zdString.h"

#include <string>
#include <vector>

namespace
{
using CommonCore::zdList;
using ZendelTest::HostTest;

template <typename T> std::vector<T> forward(const zdList<T>& list)
{
    std::vector<T> values;
    for (auto* n = list.getHead(); n; n = n->getNext())
        values.push_back(n->getValue());
    return values;
}

template <typename T> std::vector<T> backward(const zdList<T>& list)
{
    std::vector<T> values;
    // Walking from the tail and inserting at the front gives the values in head-to-tail order, so
    // the result equals forward() only when the prev links mirror the next links.
    for (auto* n = list.getTail(); n; n = n->getPrev())
        values.insert(values.begin(), n->getValue());
    return values;
}

TEST_F(HostTest, ListPushesRemovesAndKeepsBothDirectionsConsistent)
{
    zdList<int> list;
    EXPECT_EQ(list.remove(nullptr), nullptr);
    list.pushBack(2);
    list.pushBack(3);
    auto* first = list.pushFront(1);
    list.pushBack(4);
    EXPECT_EQ(forward(list), (std::vector<int>{1, 2, 3, 4}));
    // The path and line are literals, so a change in what the list reports for this node's
    // allocation fails here.
    EXPECT_EQ(memory().find(first)->sourcePath, "CommonCore\\zdList");
    EXPECT_EQ(memory().find(first)->line, 145u);

    // Removing answers the following node; head and tail follow.
    EXPECT_EQ(list.remove(first)->getValue(), 2);
    // The tail has no following node, so null here means a successful removal at the end, not a
    // failure.
    EXPECT_EQ(list.remove(list.getTail()), nullptr);
    EXPECT_TRUE(list.removeValue(3));
    EXPECT_FALSE(list.removeValue(3));
    EXPECT_EQ(forward(list), (std::vector<int>{2}));
    EXPECT_EQ(backward(list), forward(list));
    EXPECT_EQ(list.remove(list.getHead()), nullptr);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.getTail(), nullptr);
    EXPECT_EQ(list.remove(first), nullptr); // empty list: nothing
}

TEST_F(HostTest, ListOfStringsCopiesAllOrNothingAndFreesEverything)
{
    zdList<CommonCore::zdString> list;
    for (const char* text : {"alpha", "beta", "gamma"})
        ASSERT_NE(list.pushBack(CommonCore::zdString(text)), nullptr);
    zdList<CommonCore::zdString> copy(list);
    ASSERT_EQ(copy.getCount(), 3);
    EXPECT_STREQ(copy.getTail()->getValue().c_str(), "gamma");

    zdList<CommonCore::zdString> target;
    target.pushBack(CommonCore::zdString("kept"));
    // Counting from here, the first element takes requests 1 (node) and 2 (string), so request 3
    // fails with one element already copied. The target must still hold its old content.
    memory().refuseNth(3); // the second node of the copy (each node also copies a string)
    EXPECT_FALSE(target.assign(list));
    memory().clearRefusals();
    ASSERT_EQ(target.getCount(), 1);
    EXPECT_STREQ(target.getHead()->getValue().c_str(), "kept");

    // Built before the refusal is armed, so that its own allocation is not counted.
    CommonCore::zdString extra("x");
    memory().refuseNth(1);
    EXPECT_EQ(list.pushFront(extra), nullptr);
    EXPECT_EQ(list.getCount(), 3);
    // The node is granted but the string's copy is refused: no emptied entry.
    for (int refused = 0; refused < 2; ++refused)
    {
        memory().refuseNth(2);
        EXPECT_EQ(refused ? list.pushBack(extra) : list.pushFront(extra), nullptr);
        memory().clearRefusals();
        EXPECT_EQ(list.getCount(), 3);
        EXPECT_STREQ(list.getHead()->getValue().c_str(), "alpha");
        EXPECT_STREQ(list.getTail()->getValue().c_str(), "gamma");
    }
    memory().refuseNth(4); // the second string of the copy
    // A constructor has no result to return, so a failed copy shows up as an empty list rather
    // than a partial one.
    zdList<CommonCore::zdString> refusedCopy(list);
    memory().clearRefusals();
    EXPECT_TRUE(refusedCopy.isEmpty());
    copy.clear();
    EXPECT_TRUE(copy.isEmpty());
}

// A list that keeps its dropped nodes as spares takes them back before it
// asks the host, and a refused reuse leaves list and spares as they were.
TEST_F(HostTest, ListReusesItsSpareNodesBeforeAskingTheHost)
{
    zdList<int> list, spare;
    for (int i : {1, 2, 3})
        ASSERT_NE(list.pushBackReusing(i, spare), nullptr);
    auto* second = list.getHead()->getNext();
    EXPECT_EQ(list.removeInto(second, spare)->getValue(), 3);
    EXPECT_EQ(forward(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(backward(list), forward(list));
    EXPECT_EQ(spare.getCount(), 1);

    // Baseline for the counts below: reusing a spare and splicing must add nothing, leaving just
    // the four pushes into source.
    const uint64_t allocations = memory().allocationCount();
    EXPECT_EQ(list.pushFrontReusing(0, spare), second); // the node that left
    list.spliceInto(spare);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(spare.getCount(), 3);
    zdList<int> source;
    for (int i : {7, 8, 9, 10})
        source.pushBack(i);
    const uint64_t afterSource = memory().allocationCount();
    ASSERT_TRUE(list.assignReusing(source, spare)); // three spares and one new node
    EXPECT_EQ(forward(list), (std::vector<int>{7, 8, 9, 10}));
    EXPECT_EQ(backward(list), forward(list));
    EXPECT_TRUE(spare.isEmpty());
    EXPECT_EQ(afterSource - allocations, 4u);
    EXPECT_EQ(memory().allocationCount() - afterSource, 1u);

    // Two more nodes needed, the second refused: nothing changes.
    source.pushBack(11);
    source.pushBack(12);
    // The list keeps 3 nodes and the spares hold 1, against 6 source values. The list's own nodes
    // count towards the reuse, which leaves 2 to allocate.
    list.removeInto(list.getHead(), spare);
    memory().refuseNth(2);
    EXPECT_FALSE(list.assignReusing(source, spare));
    memory().clearRefusals();
    EXPECT_EQ(forward(list), (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(spare.getCount(), 1);
    // The number is a target total, not an addition: one spare is topped up to three.
    ASSERT_TRUE(zdList<int>::reserveSpares(spare, 3));
    EXPECT_EQ(spare.getCount(), 3);

    // A node the caller owns goes in and out without the host.
    zdList<int>::Node own{5, nullptr, nullptr};
    list.linkFront(&own);
    EXPECT_EQ(forward(list), (std::vector<int>{5, 8, 9, 10}));
    EXPECT_EQ(list.unlink(&own)->getValue(), 8);
    EXPECT_EQ(forward(list), (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(backward(list), forward(list));
}

struct Request : CommonCore::zdSimpleListElement
{
    explicit Request(int i) : id(i) {}
    int id;
};

TEST(SimpleListElement, StackOfElementsWithoutMemory)
{
    Request a(1), b(2), c(3);
    CommonCore::zdSimpleListElement* head = nullptr;
    for (Request* r : {&a, &b, &c})
        CommonCore::zdSimpleListElement::pushFront(head, r);
    // Pushing at the front gave 3, 2, 1, so this takes out the middle element; the repeat finds
    // nothing and returns false.
    EXPECT_TRUE(CommonCore::zdSimpleListElement::remove(head, &b));
    EXPECT_FALSE(CommonCore::zdSimpleListElement::remove(head, &b));
    std::vector<int> ids;
    while (auto* e = CommonCore::zdSimpleListElement::popFront(head))
        ids.push_back(static_cast<Request*>(e)->id);
    EXPECT_EQ(ids, (std::vector<int>{3, 1}));
    EXPECT_EQ(CommonCore::zdSimpleListElement::popFront(head), nullptr);
}
} // namespace
