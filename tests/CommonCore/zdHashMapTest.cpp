/*
 * Checks the name hash, the lookup key built on it and the red-black map that orders entries by
 * that key. The same order runs through the tests: a smaller hash lies left, and among equal
 * hashes the greater name lies left. The entries stay in the test's own storage and carry the
 * links themselves, so a map only ties them together. Small cases fix refusals and exact shapes, a
 * run of 100000 keys walks the tree after inserts and after erasures, and the last test repeats
 * the order over records with 32-bit links.
 */
#include "support/HostFixture.h"

#include "CommonCore/MapTreeCheck.h"
#include "Common/CommonCore/zdHashEntryConst.h"
#include "Common/CommonCore/zdHashMap.h"
#include "Common/CommonCore/zdMapOffsetNode.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace CommonCore;
using Map = zdHashMap<zdHashEntryConst>;

// Tree order of hashed entries, for the invariant walk.
int hashOrder(const zdMapNode* a, const zdMapNode* b)
{
    const auto* x = static_cast<const zdHashEntryConst*>(a);
    const auto* y = static_cast<const zdHashEntryConst*>(b);
    // The key takes the stored hash and name of a, so a negative answer means that a belongs left
    // of b.
    zdHashLookupKey key;
    key.hash = x->getHash();
    key.name = x->getName();
    return key.compareTo(y->getHash(), y->getName());
}

std::vector<std::string> namesInOrder(const Map& map)
{
    std::vector<std::string> names;
    for (Map::Iterator it(map); it.isValid(); it.next())
        names.push_back(it.current()->getName());
    return names;
}

// The expected numbers fit a start of 1973 and a step of hash * 33 + (character & 31): "A" gives
// 1973 * 33 + 1 = 65110, "ab" gives 65110 * 33 + 2 = 2148632, and "abc" gives 2148632 * 33 + 3 =
// 70904859.
TEST(NameHash, FoldsLetterCaseAndHashesPrefixesAndContinuations)
{
    struct Case
    {
        const char* text;
        // 0 takes the text up to its terminator; 3 on "abcdef" hashes just "abc".
        uint32_t length;
        uint32_t hash;
    } cases[] = {
        {"A", 0, 65110},    {"a", 0, 65110},         {"abc", 0, 70904859},      {"ABC", 0, 70904859}, {"", 0, 1973},
        {nullptr, 0, 1973}, {"abcdef", 3, 70904859}, {"ab", 5, nameHash("ab")}, // a length past the terminator stops at
                                                                                // it
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameHash(c.text, c.length), c.hash) << (c.text ? c.text : "(null)") << " " << c.length;
    // The hash is its own running state, so a stem hashed once can be extended without its text.
    EXPECT_EQ(nameHashContinue(nameHash("game"), "Actor"), nameHash("gameActor"));
    // Only the low five bits count: '!' (33) hashes like 'A' (65).
    EXPECT_EQ(nameHash("!"), nameHash("A"));
}

TEST(HashLookupKey, OrdersByHashThenGreaterNamesToTheLeft)
{
    zdHashLookupKey key("abc");
    EXPECT_EQ(key.hash, 70904859u);
    EXPECT_LT(key.compareTo(key.hash + 1, "zzz"), 0); // greater hash: left
    EXPECT_GT(key.compareTo(key.hash - 1, "aaa"), 0);
    EXPECT_LT(key.compareTo(key.hash, "ABC"), 0); // "abc" > "ABC": the key lies left
    EXPECT_GT(key.compareTo(key.hash, "abd"), 0);
    EXPECT_EQ(key.compareTo(key.hash, "abc"), 0);

    // The length limits the hash and the comparison to the first four characters, so "heroic"
    // meets the entry "hero" as an equal.
    zdHashLookupKey prefix("heroic", 4);
    EXPECT_EQ(prefix.hash, nameHash("hero"));
    EXPECT_EQ(prefix.compareTo(nameHash("hero"), "hero"), 0);
}

class HashMapTest : public ZendelTest::HostTest
{
};

TEST_F(HashMapTest, NamesDifferingInCaseShareAHashAndAreFoundExactly)
{
    zdHashEntryConst upper("Hero"), lower("hero"), other("Villain");
    Map map;
    ASSERT_TRUE(map.insert(&upper));
    ASSERT_TRUE(map.insert(&lower));
    ASSERT_TRUE(map.insert(&other));
    EXPECT_EQ(upper.getHash(), lower.getHash());

    EXPECT_EQ(map.find("Hero"), &upper);
    EXPECT_EQ(map.find("hero"), &lower);
    EXPECT_EQ(map.find("HERO"), nullptr);
    EXPECT_EQ(map.find("Villain"), &other);
    EXPECT_EQ(map.find(static_cast<const char*>(nullptr)), nullptr);
    // The prefix still compares letter case: it finds "hero" and not "Hero", though both have its
    // hash.
    EXPECT_EQ(map.find(zdHashLookupKey("heroes", 4)), &lower);

    // An equal name is refused and nothing changes; so is a linked entry.
    zdHashEntryConst twin("hero");
    EXPECT_FALSE(map.insert(&twin));
    EXPECT_FALSE(twin.isLinked());
    EXPECT_FALSE(map.insert(&upper));
    EXPECT_EQ(map.getCount(), 3u);

    // A linked entry keeps its name; an unlinked one may be renamed.
    EXPECT_FALSE(upper.setName("Other"));
    EXPECT_TRUE(twin.setName("Twin"));
    EXPECT_EQ(twin.getHash(), nameHash("Twin"));
    map.clear();
}

TEST_F(HashMapTest, EqualHashNamesLieGreaterToTheLeft)
{
    // Same hash: abc, aBc and ABC. Inserted smallest first, each greater name
    // goes left of the ones before.
    zdHashEntryConst small("ABC"), middle("aBc"), great("abc"), before("a"), after("abcd");
    Map map;
    for (zdHashEntryConst* e : {&small, &middle, &great, &before, &after})
        ASSERT_TRUE(map.insert(e));
    // Hashes rise from 65110 for "a" through 70904859 for the three equal ones to 70904859 * 33 +
    // 4 = 2339860351 for "abcd". Lower-case letters have the greater codes, so "abc" comes before
    // "aBc" and "ABC".
    EXPECT_EQ(namesInOrder(map), (std::vector<std::string>{"a", "abc", "aBc", "ABC", "abcd"}));

    // The exact shape, as a library file would store it for these two keys.
    Map pair;
    zdHashEntryConst first("ABC"), second("abc");
    pair.insert(&first);
    pair.insert(&second);
    EXPECT_EQ(pair.getRoot(), &first);
    EXPECT_EQ(first.getLeft(), &second);
    // An empty side reads as getNil(), which is what a walk down the tree has to test for.
    EXPECT_EQ(first.getRight(), pair.getNil());
    // first and second are declared after pair and so are destroyed before it; clearing lets the
    // map drop them while they still exist.
    pair.clear();
    map.clear();
}

TEST_F(HashMapTest, IteratorVisitsAscendingAndSurvivesErasure)
{
    const char* names[] = {"zeta", "alpha", "mu"};
    zdHashEntryConst entries[3] = {zdHashEntryConst(names[0]), zdHashEntryConst(names[1]), zdHashEntryConst(names[2])};
    Map map;
    Map::Iterator empty(map);
    EXPECT_FALSE(empty.isValid());
    for (zdHashEntryConst& e : entries)
        map.insert(&e);
    std::vector<uint32_t> hashes;
    for (Map::Iterator it(map); it.isValid(); it.next())
    {
        hashes.push_back(it.current()->getHash());
        // The current entry is unlinked before next() runs, so the loop holds only if the iterator
        // can reach the following entry without it.
        map.erase(it.current());
    }
    ASSERT_EQ(hashes.size(), 3u);
    EXPECT_TRUE(hashes[0] < hashes[1] && hashes[1] < hashes[2]);
    EXPECT_TRUE(map.isEmpty());
    for (zdHashEntryConst& e : entries)
        EXPECT_FALSE(e.isLinked());
}

TEST_F(HashMapTest, HundredThousandKeysKeepTheRedBlackInvariants)
{
    const int n = 100000;
    std::vector<std::string> names;
    names.reserve(n);
    // 7919 and 100000 share no factor, so i * 7919 % n takes each number below n once and no name
    // repeats: i = 13 gives 102947 % 100000, "Actor_2947". The largest product, 99999 * 7919 =
    // 791892081, still fits an int.
    for (int i = 0; i < n; ++i)
        names.push_back((i % 3 ? "Actor_" : "actor_") + std::to_string(i * 7919 % n));
    auto entries = std::make_unique<zdHashEntryConst[]>(n);
    Map map;
    for (int i = 0; i < n; ++i)
    {
        ASSERT_TRUE(entries[i].setName(names[i].c_str()));
        ASSERT_TRUE(map.insert(&entries[i])) << names[i];
    }
    ASSERT_EQ(ZendelTest::checkMapTree<zdMapNode::Links>(map.getHeader(), hashOrder, n), "");
    for (int i = 0; i < n; i += 97)
        ASSERT_EQ(map.find(names[i].c_str()), &entries[i]);

    for (int i = 0; i < n; i += 2)
        map.erase(&entries[i]);
    ASSERT_EQ(ZendelTest::checkMapTree<zdMapNode::Links>(map.getHeader(), hashOrder, n / 2), "");
    EXPECT_EQ(map.find(names[0].c_str()), nullptr);
    EXPECT_EQ(map.find(names[1].c_str()), &entries[1]);
    map.clear();
}

// The same order over a record tree with 32-bit links, as the library files keep
// it: a 20-byte entry {links, hash, name offset} in host memory.
TEST_F(HashMapTest, RecordTreeWithOffsetLinksUsesTheSameOrder)
{
    struct Entry
    {
        // Must stay first: the callbacks below cast a node's address straight to its Entry.
        zdMapOffsetNode node;
        uint32_t hash;
        uint32_t name; // offset of the text
    };
    static_assert(sizeof(Entry) == 20);
    using Tree = zdMapTree<zdMapOffsetNode::Links>;
    const char* texts[] = {"Hero", "hero", "HERO", "sword", "Shield", "shield"};
    const int count = 6;
    // One block holds the header, six entries of 20 bytes and six text slots of 64 bytes, in that
    // order. The 32-bit offsets stored in it need host memory, so it comes from memoryAlloc and
    // not from the stack.
    size_t bytes = sizeof(Tree::Header) + sizeof(Entry) * count + 64 * count;
    char* block = static_cast<char*>(memoryAlloc(static_cast<uint32_t>(bytes), "test", __LINE__, nullptr));
    ASSERT_NE(block, nullptr);
    auto* header = reinterpret_cast<Tree::Header*>(block);
    auto* entries = reinterpret_cast<Entry*>(block + sizeof(Tree::Header));
    char* strings = block + sizeof(Tree::Header) + sizeof(Entry) * count;
    Tree::initHeader(*header);
    auto nameOf = [](const zdMapOffsetNode* n)
    { return static_cast<const char*>(offsetToPointer(reinterpret_cast<const Entry*>(n)->name)); };
    for (int i = 0; i < count; ++i)
    {
        char* text = strings + 64 * i;
        std::strcpy(text, texts[i]);
        entries[i].hash = nameHash(text);
        entries[i].name = pointerToOffset(text);
        Tree::resetNode(&entries[i].node);
        zdHashLookupKey key(text);
        // The tree knows nothing of Entry, so the caller compares the new key with each node on
        // the way down; an answer of 0 would mean that the name is already there.
        ASSERT_TRUE(Tree::insert(*header, &entries[i].node,
                                 [&](const zdMapOffsetNode* n)
                                 { return key.compareTo(reinterpret_cast<const Entry*>(n)->hash, nameOf(n)); }));
    }
    auto order = [&](const zdMapOffsetNode* a, const zdMapOffsetNode* b)
    {
        zdHashLookupKey key;
        key.hash = reinterpret_cast<const Entry*>(a)->hash;
        key.name = nameOf(a);
        return key.compareTo(reinterpret_cast<const Entry*>(b)->hash, nameOf(b));
    };
    EXPECT_EQ(ZendelTest::checkMapTree<zdMapOffsetNode::Links>(*header, order, count), "");
    for (int i = 0; i < count; ++i)
    {
        zdHashLookupKey key(texts[i]);
        zdMapOffsetNode* found = Tree::find(
            *header,
            [&](const zdMapOffsetNode* n) { return key.compareTo(reinterpret_cast<const Entry*>(n)->hash, nameOf(n)); },
            64);
        EXPECT_EQ(found, &entries[i].node) << texts[i];
    }
    memoryFree(block, "test", __LINE__);
    EXPECT_TRUE(host.errors().empty());
}
} // namespace
