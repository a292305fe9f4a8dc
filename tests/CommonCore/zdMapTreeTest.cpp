// The red-black tree algorithms, run over both link forms: native pointers
// (run-time maps) and 32-bit window offsets (trees inside library records).

#include "support/HostFixture.h"

#include "CommonCore/MapTreeCheck.h"
#include "Common/CommonCore/zdMapBase.h"
#include "Common/CommonCore/zdMapIterator.h"
#include "Common/CommonCore/zdMapOffsetNode.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <random>
#include <set>
#include <vector>

namespace
{
using namespace CommonCore;
using ZendelTest::checkMapTree;
using ZendelTest::HostTest;

// A header and `capacity` keyed records, all in one host block (so that the
// offset form finds them inside the window).
template <class LinksT> struct Arena
{
    using Links = LinksT;
    using Tree = zdMapTree<Links>;
    using Node = typename Links::Node;
    struct Record
    {
        Node node; // first: a node address is its record's address
        int key;
    };

    // Puts the header at the start of one zeroed block and the records straight behind it. Record
    // i gets key i, so tests can use one number as both index and key unless they overwrite the
    // key.
    explicit Arena(int capacity) : count(capacity)
    {
        size_t bytes = sizeof(typename Tree::Header) + sizeof(Record) * static_cast<size_t>(capacity);
        block = CommonCore::memoryAlloc(static_cast<uint32_t>(bytes), "test", __LINE__, nullptr);
        std::memset(block, 0, bytes);
        header = ::new (block) typename Tree::Header;
        records = reinterpret_cast<Record*>(static_cast<char*>(block) + sizeof(typename Tree::Header));
        for (int i = 0; i < capacity; ++i)
        {
            ::new (&records[i]) Record;
            records[i].key = i;
            // Resetting puts the node in its unlinked state, so isLinked gives false even for a
            // record that was never inserted.
            Tree::resetNode(&records[i].node);
        }
        Tree::initHeader(*header);
    }
    // Frees the block as a whole and never walks the tree, so a test may leave nodes linked, or
    // even leave the tree damaged, when the arena goes out of scope.
    ~Arena() { CommonCore::memoryFree(block, "test", __LINE__); }

    // The cast holds only for nodes that sit inside a Record; the header's end marker has no key
    // behind it.
    static int keyOf(const Node* n) { return reinterpret_cast<const Record*>(n)->key; }
    // Builds the three-way comparison that insert and find share: negative when the wanted key
    // sorts before the node's key, positive when after, zero when equal. For example, keyCmp(1) on
    // the node with key 2 gives -1. The key is captured by value, so the comparison may outlive
    // the call.
    static auto keyCmp(int key)
    {
        return [key](const Node* n) { return key < keyOf(n) ? -1 : (key > keyOf(n) ? 1 : 0); };
    }
    // Plain subtraction is enough because the keys are small and never negative, so the difference
    // cannot overflow.
    static int order(const Node* a, const Node* b) { return keyOf(a) - keyOf(b); }

    bool insert(int i) { return Tree::insert(*header, &records[i].node, keyCmp(records[i].key)); }
    void erase(int i) { Tree::erase(*header, &records[i].node); }
    Node* find(int key) { return Tree::find(*header, keyCmp(key)); }
    // An empty string means a sound tree with exactly n nodes, which is why the tests compare the
    // result with "" and so print the text when it differs.
    std::string check(long n) { return checkMapTree<Links>(*header, &Arena::order, n); }
    std::vector<int> walk()
    {
        std::vector<int> keys;
        for (typename Tree::Iterator it(*header); it.isValid(); it.next())
            keys.push_back(keyOf(it.current()));
        return keys;
    }

    void* block;
    typename Tree::Header* header;
    Record* records;
    int count;
};

// Each typed test below runs once per entry in LinkForms, with TypeParam as the link form.
template <class Links> class MapTreeTest : public HostTest
{
};
using LinkForms = ::testing::Types<zdMapNode::Links, zdMapOffsetNode::Links>;
TYPED_TEST_SUITE(MapTreeTest, LinkForms);

TYPED_TEST(MapTreeTest, EmptyHeaderPointsToItselfAndIteratesNothing)
{
    Arena<TypeParam> a(1);
    using Tree = typename Arena<TypeParam>::Tree;
    EXPECT_TRUE(Tree::isEmpty(*a.header));
    EXPECT_EQ(a.check(0), "");
    typename Tree::Iterator it(*a.header);
    EXPECT_FALSE(it.isValid());
    // An iterator at its end yields the end marker and not null, so loops have to ask isValid()
    // before using current().
    EXPECT_EQ(it.current(), Tree::endMarker(*a.header));

    // Insert and erase the only node: the six header words are as they began.
    unsigned char before[sizeof(typename Tree::Header)];
    std::memcpy(before, a.header, sizeof before);
    ASSERT_TRUE(a.insert(0));
    EXPECT_TRUE(Tree::isLinked(&a.records[0].node));
    a.erase(0);
    EXPECT_EQ(std::memcmp(before, a.header, sizeof before), 0);
    EXPECT_FALSE(Tree::isLinked(&a.records[0].node));
}

TYPED_TEST(MapTreeTest, RandomInsertsAndErasesKeepOrderAndBalance)
{
    const int n = 3000;
    Arena<TypeParam> a(n);
    using Tree = typename Arena<TypeParam>::Tree;
    // A fixed seed gives the same sequence on every run, so a failing step can be reproduced.
    std::mt19937 random(12345);
    // The model holds the keys that should be linked right now. Each change to the tree is
    // mirrored here, or the size and order checks would fail.
    std::set<int> model;
    for (int step = 0; step < 4 * n; ++step)
    {
        int i = static_cast<int>(random() % n);
        if (model.count(i))
        {
            // A drawn key that is already present is erased about two times in three; otherwise it
            // serves as a duplicate. The duplicate needs a node from another arena because the
            // record for this key is itself in the tree.
            if (random() % 3 == 0)
            {
                // A second node with an equal key is refused and nothing changes.
                Arena<TypeParam> other(1);
                other.records[0].key = i;
                EXPECT_FALSE(Tree::insert(*a.header, &other.records[0].node, a.keyCmp(i)));
                EXPECT_FALSE(Tree::isLinked(&other.records[0].node));
            }
            else
            {
                a.erase(i);
                EXPECT_FALSE(Tree::isLinked(&a.records[i].node));
                model.erase(i);
            }
        }
        else
        {
            ASSERT_TRUE(a.insert(i));
            model.insert(i);
        }
        // The check covers the whole tree, so it runs only at steps 0, 500 and so on up to 11500,
        // which is 24 times in 12000 steps, and once more after the loop.
        if (step % 500 == 0)
        {
            ASSERT_EQ(a.check(static_cast<long>(model.size())), "") << "at step " << step;
        }
    }
    ASSERT_EQ(a.check(static_cast<long>(model.size())), "");
    EXPECT_EQ(a.walk(), std::vector<int>(model.begin(), model.end()));
    EXPECT_EQ(Tree::count(*a.header), model.size());
    for (int key : {0, 1, n / 2, n - 1})
    {
        auto* found = a.find(key);
        EXPECT_EQ(found != nullptr, model.count(key) == 1);
        if (found)
        {
            EXPECT_EQ(a.keyOf(found), key);
        }
    }
    EXPECT_EQ(a.find(n + 5), nullptr);

    // Clearing has to reset the nodes as well as the header: the loop below expects each of the
    // 3000 records to read as unlinked, whether or not it was in the tree.
    Tree::clear(*a.header);
    EXPECT_TRUE(Tree::isEmpty(*a.header));
    EXPECT_EQ(a.check(0), "");
    for (int i = 0; i < n; ++i)
        ASSERT_FALSE(Tree::isLinked(&a.records[i].node)) << i;
}

TYPED_TEST(MapTreeTest, IteratorSurvivesErasingTheNodeItStandsOn)
{
    const int n = 200;
    Arena<TypeParam> a(n);
    using Tree = typename Arena<TypeParam>::Tree;
    // With 2 as root and 0 on its left, key 1 lands as the right child of 0, the inner position
    // that takes a double rotation to balance.
    for (int i : {2, 0, 1})
        ASSERT_TRUE(a.insert(i));
    std::vector<int> seen;
    // next() runs after the current node has left the tree, so the iterator cannot depend on that
    // node's links to find its successor.
    for (typename Tree::Iterator it(*a.header); it.isValid(); it.next())
    {
        seen.push_back(a.keyOf(it.current()));
        Tree::erase(*a.header, it.current());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Tree::isEmpty(*a.header));

    // Every other node erased mid-walk, the rest still visited in order.
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(a.insert((i * 7) % n));
    seen.clear();
    // The keys went in as i * 7 % 200. Since 7 and 200 share no factor, each key from 0 to 199
    // appears once but out of order: 0, 7, up to 196, then 3.
    for (typename Tree::Iterator it(*a.header); it.isValid(); it.next())
    {
        int key = a.keyOf(it.current());
        seen.push_back(key);
        if (key % 2)
            Tree::erase(*a.header, it.current());
    }
    ASSERT_EQ(seen.size(), static_cast<size_t>(n));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The 100 odd keys are gone and the 100 even ones remain, in a tree that must still balance.
    EXPECT_EQ(a.check(n / 2), "");
    Tree::clear(*a.header);
}

TYPED_TEST(MapTreeTest, SplitInsertionRebalancesLikeOneStepInsertion)
{
    Arena<TypeParam> a(64);
    using Tree = typename Arena<TypeParam>::Tree;
    for (int i = 0; i < 64; ++i)
    {
        // The leaf step only hangs the node in place; the fixup must follow before the next
        // insertion. With rising keys and no fixup the tree would become a chain 64 nodes deep.
        ASSERT_TRUE(Tree::insertLeaf(*a.header, &a.records[i].node, a.keyCmp(i)));
        Tree::insertFixup(*a.header, &a.records[i].node);
    }
    EXPECT_EQ(a.check(64), "");
    Tree::clear(*a.header);
}

TYPED_TEST(MapTreeTest, BoundedFindStopsOnADamagedTree)
{
    Arena<TypeParam> a(3);
    using Links = TypeParam;
    using Tree = typename Arena<TypeParam>::Tree;
    // Rising keys 0, 1, 2 cause one left rotation, which lifts 1 to the root with 0 and 2 as its
    // children.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(a.insert(i));
    // Key 1 is the root; make its right child point back at the root: a loop.
    auto* root = &a.records[1].node;
    auto* right = &a.records[2].node;
    Links::setRight(right, root);
    // Key 99 is larger than both 1 and 2, so the search goes round from 1 to 2 and back to 1. Only
    // the limit of 64 ends it, and the result is then null as for a missing key.
    EXPECT_EQ(Tree::find(*a.header, a.keyCmp(99), 64), nullptr);
    // Key 2 is reached on the second node, well before the limit, so the damage beyond it does not
    // matter.
    EXPECT_NE(Tree::find(*a.header, a.keyCmp(2), 64), nullptr);
}

TEST_F(HostTest, OffsetTreeStoresWindowOffsetsWithTheColourInBitZero)
{
    Arena<zdMapOffsetNode::Links> a(8);
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(a.insert(i));
    const uint32_t headerOffset = CommonCore::pointerToOffset(a.header);
    // These two links of the header keep pointing at the header itself even while eight nodes are
    // linked.
    EXPECT_EQ(a.header->nil.left, headerOffset);
    EXPECT_EQ(a.header->nil.parent, headerOffset);
    int red = 0;
    for (int i = 0; i < 8; ++i)
    {
        const zdMapOffsetNode& n = a.records[i].node;
        // Bit zero of the parent word is set for a red node, so the sum counts them. A textbook
        // insertion of 0 to 7 leaves 1, 5 and 7 red.
        red += n.parent & 1u;
        // The colour bit has to be masked off first, or a red node's parent offset would be one
        // byte too high.
        EXPECT_NE(CommonCore::offsetToPointer(n.parent & ~1u), nullptr);
        EXPECT_EQ(n.parent & 2u, 0u);
    }
    EXPECT_GT(red, 0); // eight keys in order leave red nodes behind
    EXPECT_EQ(host.errors().size(), 0u);
}

// Static maps and nodes link themselves before any host exists.
struct StaticEntry : zdMapNode
{
    // The entry derives from its node, so the cast from node to entry is an ordinary static_cast
    // and does not rest on member layout as in Arena.
    int key;
};
zdMapBase g_staticMap;
StaticEntry g_staticEntries[4] = {{{}, 3}, {{}, 1}, {{}, 4}, {{}, 2}};

// A plain TEST without the host fixture, so inserting, finding and erasing have to work without
// any host memory.
TEST(MapBaseWithoutHost, StaticNodesStartUnlinkedAndLinkWithoutMemory)
{
    for (StaticEntry& e : g_staticEntries)
        EXPECT_FALSE(e.isLinked());
    // Calling cmp with a key returns the comparison for that key, with the same sign rule as
    // Arena::keyCmp.
    auto cmp = [](int key)
    {
        return [key](const zdMapNode* n)
        {
            int other = static_cast<const StaticEntry*>(n)->key;
            return key < other ? -1 : (key > other ? 1 : 0);
        };
    };
    for (StaticEntry& e : g_staticEntries)
        ASSERT_TRUE(g_staticMap.insert(&e, cmp(e.key)));
    // The node offered here is the very one already linked under key 3. It is refused for its
    // equal key before its links could be overwritten, as the walk below confirms.
    EXPECT_FALSE(g_staticMap.insert(&g_staticEntries[0], cmp(3)));
    std::vector<int> keys;
    for (zdMapIterator it(g_staticMap); it.isValid(); it.next())
        keys.push_back(static_cast<StaticEntry*>(it.current())->key);
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(g_staticMap.getCount(), 4u);
    EXPECT_EQ(static_cast<StaticEntry*>(g_staticMap.find(cmp(4)))->key, 4);

    // A copy of a linked entry is a fresh, unlinked node.
    StaticEntry copy = g_staticEntries[0];
    // Copied links would make the copy claim a place in a tree whose neighbours do not point to
    // it.
    EXPECT_FALSE(copy.isLinked());

    g_staticMap.erase(&g_staticEntries[1]);
    g_staticMap.erase(&g_staticEntries[1]); // not linked: nothing
    EXPECT_EQ(g_staticMap.getCount(), 3u);
    g_staticMap.clear();
    EXPECT_TRUE(g_staticMap.isEmpty());
    for (StaticEntry& e : g_staticEntries)
        EXPECT_FALSE(e.isLinked());
}
} // namespace
