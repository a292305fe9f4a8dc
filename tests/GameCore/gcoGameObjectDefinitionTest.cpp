// The class registry's algorithms, on registries of the tests' own (the
// module's registry is swapped out for each test and put back afterwards).
#include "support/HostFixture.h"

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPrime.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using ZendelGame::gcoGameObjectDefinition;
using ZendelGame::gcoInstanceBucket;
using ZendelGame::gcoInstanceNode;
using ZendelGame::gcoPrime;

// Name getters are plain functions: one per name used below.
#define NAME_GETTER(fn, text)                                                                                          \
    const char* fn() { return text; }
// A record takes its name as a function pointer, so a literal cannot be passed directly. The last
// two getters return names that differ only in case, for the lookup test.
NAME_GETTER(nameRoot, "Root")
NAME_GETTER(nameA, "A")
NAME_GETTER(nameB, "B")
NAME_GETTER(nameC, "C")
NAME_GETTER(nameLevel, "GameLevelObject")
NAME_GETTER(nameActor, "GameActor")
NAME_GETTER(nameActorPlayer, "GameActorPlayer")
NAME_GETTER(nameComponent, "GameComponent")
NAME_GETTER(nameTrigger, "Trigger")
NAME_GETTER(nameManager, "Manager")
NAME_GETTER(nameSub, "Sub")
NAME_GETTER(nameFirst, "Twin")
NAME_GETTER(nameSecond, "twin")

class IsolatedRegistry : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The call swaps contents: m_module goes in empty and comes back holding the module's
        // registry. The same call in TearDown reverses it, so the two must stay paired.
        gcoGameObjectDefinition::exchangeRegistry(m_module); // the registry is now empty
    }
    void TearDown() override
    {
        // The class table refers to records of the test that has just ended. It is released before
        // the module's registry returns, so that later code cannot reach those records through it.
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        gcoGameObjectDefinition::exchangeRegistry(m_module);
        HostTest::TearDown();
    }

    // Every pair of listed records: the key test agrees with the walk.
    static void expectKeysAgreeWithWalk()
    {
        // Ordered pairs are checked, each record against itself included, because a kind test is
        // not symmetric. The cost is the square of the list length: 200 records make 40,000
        // comparisons.
        for (auto* a = gcoGameObjectDefinition::getListHead(); a; a = a->getNext())
            for (auto* b = gcoGameObjectDefinition::getListHead(); b; b = b->getNext())
                EXPECT_EQ(gcoGameObjectDefinition::isKindOf(a, b), gcoGameObjectDefinition::isKindOfByWalk(a, b))
                    << (a->getName() ? a->getName() : "?") << " / " << (b->getName() ? b->getName() : "?");
    }

    gcoGameObjectDefinition::Registry m_module;
};

using RegistryTest = IsolatedRegistry;

TEST_F(RegistryTest, PrimeTableFollowsTheWindowedSieve)
{
    gcoPrime primes;
    ASSERT_TRUE(primes.compute(1));
    ASSERT_EQ(primes.getCount(), 1u);
    EXPECT_EQ(primes[0], 2u);

    ASSERT_TRUE(primes.compute(10));
    const uint32_t first[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (uint32_t i = 0; i < 10; ++i)
        EXPECT_EQ(primes[i], first[i]);

    // The 550th prime is the last of the first window, the 551st the first of the second.
    ASSERT_TRUE(primes.compute(600));
    // The index is one less than the ordinal: primes[549] is the 550th prime. This pair checks the
    // seam between two windows, where a prime could be lost or repeated.
    EXPECT_EQ(primes[549], 3989u);
    EXPECT_EQ(primes[550], 4001u);
    // Trial division up to the square root proves that each value is prime, but it would not
    // notice a skipped one. The exact values above cover part of that.
    for (uint32_t i = 0; i < 600; ++i)
        for (uint32_t d = 2; d * d <= primes[i]; ++d)
            ASSERT_NE(primes[i] % d, 0u) << primes[i];

    // Asking for no primes is a success with an empty table, unlike the refused allocation below,
    // which also ends empty but returns false.
    EXPECT_TRUE(primes.compute(0));
    EXPECT_EQ(primes.getCount(), 0u);

    // The first allocation of compute is refused. Afterwards the count and the array must agree, 0
    // and null, so that nobody indexes a table that was not made.
    memory().refuseNth(1);
    EXPECT_FALSE(primes.compute(5));
    EXPECT_EQ(primes.getCount(), 0u);
    EXPECT_EQ(primes.getValues(), nullptr);
}

TEST_F(RegistryTest, RootsTakeTheSmallestPrimesAndKeysAnswerKindTests)
{
    gcoGameObjectDefinition r, a, b, c;
    r.initAbstract(nullptr, 8, &nameRoot);
    a.initAbstract(&r, 8, &nameA);
    b.initAbstract(&r, 8, &nameB);
    c.initAbstract(&a, 8, &nameC);

    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    EXPECT_EQ(r.getPrime(), 2u);
    EXPECT_EQ(a.getPrime(), 3u);
    // The test leaves open which of the two gets 5, as long as the smaller primes went to r and a
    // and both values are used.
    EXPECT_TRUE((b.getPrime() == 5 && c.getPrime() == 7) || (b.getPrime() == 7 && c.getPrime() == 5));
    // A key is the class's own prime times the primes of its bases. With 7 for c it is 7 * 3 * 2 =
    // 42, with 5 it is 30; the cast makes the product 64 bits wide.
    EXPECT_EQ(c.getKindKey(), int64_t(c.getPrime()) * 3 * 2);

    EXPECT_TRUE(c.isKindOf(&r));
    EXPECT_TRUE(c.isKindOf(&a));
    // If c's key is 42, b's prime is 5, and 42 % 5 is 2, so b is not among the bases. 42 % 3 is 0,
    // which is why a is.
    EXPECT_FALSE(c.isKindOf(&b));
    EXPECT_TRUE(r.isKindOf(&r));
    // The relation runs one way: r's key is 2, which a's prime 3 does not divide.
    EXPECT_FALSE(r.isKindOf(&a));
    EXPECT_FALSE(gcoGameObjectDefinition::isKindOf(&c, nullptr));
    // Class names are compared without regard to case, so "a" finds the class named A. An unknown
    // name answers false.
    EXPECT_TRUE(gcoGameObjectDefinition::isKindOfByName(&c, "a"));
    EXPECT_FALSE(gcoGameObjectDefinition::isKindOfByName(&c, "Nobody"));
    expectKeysAgreeWithWalk();
}

TEST_F(RegistryTest, KindTestsBeforeSealingAndForLateRecordsWalkTheBaseChain)
{
    gcoGameObjectDefinition r, a, late;
    r.initAbstract(nullptr, 8, &nameRoot);
    a.initAbstract(&r, 8, &nameA);
    // Not sealed: every prime and key is 0; no division by zero, right answers.
    EXPECT_EQ(r.getPrime(), 0u);
    EXPECT_TRUE(a.isKindOf(&r));
    EXPECT_FALSE(r.isKindOf(&a));

    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    // Registered after sealing: no key of its own, still answers correctly,
    // and a key of 0 does not make it "derive" from everything.
    late.initAbstract(&a, 8, &nameB);
    // 0 is divisible by every prime, so a key of 0 has to be read as having no key and must not
    // reach the divisibility test.
    EXPECT_EQ(late.getKindKey(), 0);
    EXPECT_TRUE(late.isKindOf(&r));
    EXPECT_TRUE(late.isKindOf(&a));
    gcoGameObjectDefinition other;
    other.initAbstract(nullptr, 8, &nameC);
    // Both records came after sealing and have no prime, so only the walk along the base chain can
    // tell them apart.
    EXPECT_FALSE(late.isKindOf(&other));
    // Here the sealed class is on the left and the prime of late is 0. The test must switch to the
    // walk before it divides.
    EXPECT_FALSE(a.isKindOf(&late));
}

TEST_F(RegistryTest, KeysThatWouldOverflowAreDetectedAndFallBackToTheWalk)
{
    // A chain of 24 classes: the product of its primes is far beyond 2^63.
    std::vector<std::unique_ptr<gcoGameObjectDefinition>> chain;
    for (int i = 0; i < 24; ++i)
    {
        // Each record has its own heap block, so its address stays fixed while the vector grows.
        // The base pointers and the registry list rely on that.
        chain.push_back(std::make_unique<gcoGameObjectDefinition>());
        chain.back()->initAbstract(i ? chain[i - 1].get() : nullptr, 8, &nameSub);
    }
    // The smallest 15 primes, 2 to 47, multiply to about 6.1e17. Times 53 that is past 2^63, about
    // 9.2e18, so the deep end of the chain cannot have a key. The call reports this with false but
    // keeps the keys that do fit.
    EXPECT_FALSE(gcoGameObjectDefinition::assignKindKeys());
    EXPECT_GT(chain[1]->getKindKey(), 0); // short chains still have keys
    // A key that does not fit is left at 0 instead of a wrapped product, which could give wrong
    // answers. Kind tests on this class then take the walk.
    EXPECT_EQ(chain[23]->getKindKey(), 0);
    expectKeysAgreeWithWalk();
}

TEST_F(RegistryTest, KindTestsAgreeWithTheWalkForLargePrimes)
{
    // 40 roots, each with a chain of four: the leaves take primes past 800
    // and keys of five primes (2 among them in one tree); the divisibility
    // test must agree with the walk for every pair.
    std::vector<std::unique_ptr<gcoGameObjectDefinition>> records;
    for (int tree = 0; tree < 40; ++tree)
        for (int depth = 0; depth < 5; ++depth)
        {
            // Depth 0 starts a new root. Every other record derives from the one pushed just
            // before it, which gives 40 separate chains of five.
            gcoGameObjectDefinition* base = depth ? records.back().get() : nullptr;
            records.push_back(std::make_unique<gcoGameObjectDefinition>());
            records.back()->initAbstract(base, 8, &nameSub);
        }
    // All keys fit here: even 1223, the 200th prime, to the fifth power is about 2.7e15, far below
    // 2^63. The pairs are thus tested with real keys and not by the fallback.
    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    uint32_t largest = 0;
    for (const auto& record : records)
        largest = std::max(largest, record->getPrime());
    EXPECT_GT(largest, 800u);
    expectKeysAgreeWithWalk();
}

TEST_F(RegistryTest, NoPrimeTableMeansNoKeysAndAFalseAnswer)
{
    gcoGameObjectDefinition r, a;
    r.initAbstract(nullptr, 8, &nameRoot);
    a.initAbstract(&r, 8, &nameA);
    // Allocations are refused from the first one on, so a retry inside the call cannot succeed
    // either.
    memory().refuseFrom(1);
    EXPECT_FALSE(gcoGameObjectDefinition::assignKindKeys());
    memory().clearRefusals();
    EXPECT_EQ(r.getPrime(), 0u);
    EXPECT_EQ(a.getKindKey(), 0);
    // Without keys the records behave as they did before sealing: the answers come from the base
    // chain and are still right.
    EXPECT_TRUE(a.isKindOf(&r));
    EXPECT_FALSE(r.isKindOf(&a));
}

TEST_F(RegistryTest, ListingIsOnceAtTheHeadAndRemovalClearsTheKeys)
{
    gcoGameObjectDefinition r, a;
    r.initAbstract(nullptr, 8, &nameRoot);
    a.initAbstract(&r, 8, &nameA);
    // New records go in at the head, so the list runs from the last registered to the first: a,
    // then r.
    EXPECT_EQ(gcoGameObjectDefinition::getListHead(), &a);
    EXPECT_EQ(a.getNext(), &r);
    EXPECT_EQ(gcoGameObjectDefinition::getCount(), 2u);

    // Registering a listed record reports success but must not link it again. Here r is the tail,
    // and putting it at the head a second time would close the list into a loop.
    EXPECT_TRUE(gcoGameObjectDefinition::registerDefinition(&r));
    EXPECT_EQ(gcoGameObjectDefinition::getCount(), 2u);
    // Filling a listed record again keeps its place.
    r.initAbstract(nullptr, 16, &nameRoot);
    EXPECT_EQ(gcoGameObjectDefinition::getCount(), 2u);
    EXPECT_EQ(r.getInstanceSize(), 16u);

    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    EXPECT_EQ(gcoGameObjectDefinition::remove(&a), &a);
    // remove returns the record only if it was listed, so a second call gives null.
    // unregisterDefinition below returns true for the same unlisted record.
    EXPECT_EQ(gcoGameObjectDefinition::remove(&a), nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::getCount(), 1u);
    // Both values go back to 0, the state of a record that was never sealed, so a removed class no
    // longer answers by an old key.
    EXPECT_EQ(a.getPrime(), 0u);
    EXPECT_EQ(a.getKindKey(), 0);
    EXPECT_TRUE(gcoGameObjectDefinition::unregisterDefinition(&a));

    // reinit lists the removed record again with a base and a size but no name getter. Its name is
    // null from here on, so code that walks the list must allow for that.
    EXPECT_TRUE(gcoGameObjectDefinition::reinit(&a, &r, 32));
    EXPECT_EQ(gcoGameObjectDefinition::getCount(), 2u);
    EXPECT_EQ(a.getName(), nullptr);
    EXPECT_EQ(a.getInstanceSize(), 32u);
    {
        // The destructor has to unlink the record. Otherwise the list would keep a pointer into
        // this block's dead stack space.
        gcoGameObjectDefinition scoped;
        scoped.initAbstract(&r, 8, &nameB);
        EXPECT_EQ(gcoGameObjectDefinition::getCount(), 3u);
    }
    EXPECT_EQ(gcoGameObjectDefinition::getCount(), 2u); // left the list on destruction
}

TEST_F(RegistryTest, LookupsWalkFromTheHeadSoTheLastRegisteredNameWins)
{
    gcoGameObjectDefinition root, actor, player, first, second;
    root.initBase(nullptr); // the root has no name and is never found
    actor.initAbstract(&root, 8, &nameActor);
    player.initAbstract(&actor, 8, &nameActorPlayer);
    first.initAbstract(&root, 8, &nameFirst);
    second.initAbstract(&root, 8, &nameSecond);

    EXPECT_EQ(gcoGameObjectDefinition::findByName("gameactor"), &actor);
    EXPECT_EQ(gcoGameObjectDefinition::findByName("GameObject"), nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::findByName(nullptr), nullptr);
    // The exact lookup needs the whole name, so a mere prefix of a registered one finds nothing.
    EXPECT_EQ(gcoGameObjectDefinition::findByName("Game"), nullptr);
    // Same name but for case: registered later, found first.
    EXPECT_EQ(gcoGameObjectDefinition::findByName("TWIN"), &second);

    // Prefixes compare over the shorter length, from the head.
    EXPECT_EQ(gcoGameObjectDefinition::findByNamePrefix("game"), &player);
    // The query has 16 characters and the class name 15, so 15 are compared and they match. Either
    // side may be the longer one.
    EXPECT_EQ(gcoGameObjectDefinition::findByNamePrefix("GameActorPlayerX"), &player);
    // Over ten characters this differs from GameActorPlayer at the last, X against P, so the walk
    // goes on. GameActor has nine, and those match.
    EXPECT_EQ(gcoGameObjectDefinition::findByNamePrefix("GameActorX"), &actor);
    EXPECT_EQ(gcoGameObjectDefinition::findByNamePrefix(nullptr), nullptr);

    // Abstract and unknown classes create nothing.
    EXPECT_EQ(gcoGameObjectDefinition::createByName("GameActor"), nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::createByName("Nobody"), nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::createByNameWithArg("GameActor", 7), nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::create(nullptr), nullptr);
    EXPECT_FALSE(actor.isSingletonClass());
    // A known name is not enough here: the class must also be a singleton class, and this one is
    // not.
    EXPECT_EQ(gcoGameObjectDefinition::findSingletonByName("GameActor"), nullptr);
}

TEST_F(RegistryTest, LevelObjectClassTableIsADepthFirstPreOrder)
{
    gcoGameObjectDefinition root, level, actor, component, trigger, player, manager;
    root.initBase(nullptr);
    manager.initAbstract(&root, 8, &nameManager);
    // Registered leaves first, so that list order is not already the answer.
    trigger.initAbstract(&component, 8, &nameTrigger);
    // Passing the address of a record that is not filled yet is fine, since only the pointer is
    // needed at this point. The bases must be filled before the keys and the table are built.
    player.initAbstract(&actor, 8, &nameActorPlayer);
    component.initAbstract(&level, 8, &nameComponent);
    actor.initAbstract(&level, 8, &nameActor);
    level.initAbstract(&root, 8, &nameLevel);

    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
    const auto* table = gcoGameObjectDefinition::getLevelObjectClassTable();
    // The five are level and the four classes below it. The root and the manager do not derive
    // from GameLevelObject and stay outside.
    ASSERT_EQ(gcoGameObjectDefinition::getLevelObjectClassCount(), 5u);

    EXPECT_EQ(table[0].definition, &level);
    EXPECT_EQ(table[0].depth, 0u);
    for (uint32_t i = 0; i < 5; ++i)
    {
        const gcoGameObjectDefinition* d = table[i].definition;
        // The index stored in the record is its position in the table, so a class finds its own
        // entry without a search.
        EXPECT_EQ(d->getLevelIndex(), int32_t(i));
        uint32_t depth = 0;
        // The depth is counted again by hand along the bases. The loop ends because each class in
        // the table derives from level.
        for (const gcoGameObjectDefinition* b = d; b != &level; b = b->getBase())
            ++depth;
        EXPECT_EQ(table[i].depth, depth) << d->getName();
        if (d != &level) // its base comes before it
        {
            EXPECT_LT(d->getBase()->getLevelIndex(), d->getLevelIndex());
        }
    }
    // Pre-order puts a class's subtree right behind it, so player follows actor directly. Whether
    // actor or component comes first is left open.
    EXPECT_EQ(player.getLevelIndex(), actor.getLevelIndex() + 1);
    EXPECT_EQ(trigger.getLevelIndex(), component.getLevelIndex() + 1);
    // A level index of -1 marks a class that has no place in the table.
    EXPECT_EQ(manager.getLevelIndex(), -1);
    EXPECT_EQ(root.getLevelIndex(), -1);

    gcoGameObjectDefinition::freeLevelObjectClassTable();
    EXPECT_EQ(gcoGameObjectDefinition::getLevelObjectClassTable(), nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::getLevelObjectClassCount(), 0u);

    memory().refuseNth(1);
    EXPECT_FALSE(gcoGameObjectDefinition::buildLevelObjectClassTable());
}

TEST_F(RegistryTest, InstanceListsChainBucketsAndObjects)
{
    gcoGameObjectDefinition root, level, actor, manager;
    root.initBase(nullptr);
    level.initAbstract(&root, 8, &nameLevel);
    actor.initAbstract(&level, 8, &nameActor);
    manager.initAbstract(&root, 8, &nameManager);
    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());

    // The table is sized from the class table as it is now, so keys and class table must be made
    // first. It does not grow when classes are added later.
    gcoInstanceBucket* table = gcoGameObjectDefinition::createInstanceListTable();
    ASSERT_NE(table, nullptr);
    // The count is that of the classes, level and actor. The array has one more bucket, table[2],
    // which closes the chain.
    ASSERT_EQ(gcoGameObjectDefinition::getInstanceListTableCount(table), 2u);
    EXPECT_EQ(table[0].link.previous, nullptr);
    // The buckets are links in one doubly linked chain, and the objects of a class sit between its
    // bucket and the next. An empty table is just the buckets in a row.
    EXPECT_EQ(table[0].link.next, &table[1].link);
    EXPECT_EQ(table[1].depth, 1u);
    EXPECT_EQ(table[2].link.next, nullptr);
    EXPECT_EQ(table[2].link.previous, &table[1].link);

    gcoInstanceNode x, y, outside;
    gcoGameObjectDefinition::linkInstance(&x, &actor, table);
    gcoGameObjectDefinition::linkInstance(&y, &actor, table);
    // The manager's level index is -1, so there is no bucket to link into and the node must stay
    // untouched.
    gcoGameObjectDefinition::linkInstance(&outside, &manager, table);
    EXPECT_EQ(outside.next, nullptr);
    // bucket 1, y, x, bucket 2
    EXPECT_EQ(table[1].link.next, &y);
    // A new node goes in directly behind its bucket, so the object linked last is met first: y
    // before x.
    EXPECT_EQ(y.next, &x);
    EXPECT_EQ(x.next, &table[2].link);
    EXPECT_EQ(table[2].link.previous, &x);

    // Linking a linked node again moves it instead of cutting the chain.
    gcoGameObjectDefinition::linkInstance(&x, &level, table);
    EXPECT_EQ(table[0].link.next, &x);
    EXPECT_EQ(x.next, &table[1].link);
    // Moving x has to join its old neighbours as well, so y now leads straight to the closing
    // bucket.
    EXPECT_EQ(y.next, &table[2].link);

    EXPECT_EQ(gcoGameObjectDefinition::unlinkInstance(&x), &x);
    // Both pointers are cleared, which marks the node as unlinked and makes the second unlink
    // below do nothing.
    EXPECT_EQ(x.next, nullptr);
    EXPECT_EQ(x.previous, nullptr);
    EXPECT_EQ(table[0].link.next, &table[1].link);
    gcoGameObjectDefinition::unlinkInstance(&x); // harmless
    gcoGameObjectDefinition::unlinkInstance(&y);
    EXPECT_EQ(table[1].link.next, &table[2].link);

    // A table made before a class had its place has no room for it.
    gcoGameObjectDefinition late;
    late.initAbstract(&actor, 8, &nameB);
    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
    ASSERT_EQ(late.getLevelIndex(), 2);
    // The index 2 equals the table's count, which is the position of the closing bucket.
    // linkInstance has to compare the index with the count, or the node would land behind the end
    // marker.
    gcoGameObjectDefinition::linkInstance(&x, &late, table);
    EXPECT_EQ(x.next, nullptr);
    gcoGameObjectDefinition::destroyInstanceListTable(table);
}

TEST_F(RegistryTest, DerivedClassNamesAreBoundedToTheStaticTable)
{
    gcoGameObjectDefinition root, leaf;
    root.initAbstract(nullptr, 8, &nameRoot);
    leaf.initAbstract(&root, 8, &nameA);
    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());

    // Class A has no subclasses and is itself left out by the false argument, so only the leading
    // entry NONE is counted. The closing null entry is not part of the count.
    EXPECT_EQ(gcoGameObjectDefinition::listDerivedClassNames("A", false), 1u);
    EXPECT_STREQ(gcoGameObjectDefinition::getDerivedClassNames()[0].name, "NONE");
    EXPECT_EQ(gcoGameObjectDefinition::getDerivedClassNames()[1].name, nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::listDerivedClassNames("A", true), 2u);
    EXPECT_STREQ(gcoGameObjectDefinition::getDerivedClassNames()[1].name, "A");
    EXPECT_EQ(gcoGameObjectDefinition::getDerivedClassNames()[1].index, 1);
    // An unknown base gives the same result as a class without subclasses, NONE alone, even when
    // the base itself is asked for.
    EXPECT_EQ(gcoGameObjectDefinition::listDerivedClassNames("Nobody", true), 1u);

    // 120 subclasses: 98 names fit, then the closing entry.
    std::vector<std::unique_ptr<gcoGameObjectDefinition>> subs;
    for (int i = 0; i < 120; ++i)
    {
        subs.push_back(std::make_unique<gcoGameObjectDefinition>());
        subs.back()->initAbstract(&root, 8, &nameSub);
    }
    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    const uint32_t filled = gcoGameObjectDefinition::listDerivedClassNames("Root", false);
    // The count includes NONE: 1 + 98 names = 99, one below the capacity of 100. The last slot
    // stays free for the null entry that ends the list.
    EXPECT_EQ(filled, gcoGameObjectDefinition::kDerivedClassNameCapacity - 1);
    const auto* names = gcoGameObjectDefinition::getDerivedClassNames();
    EXPECT_EQ(names[filled].name, nullptr);
    // Each entry's index is its position, and this still holds for the last one after the list was
    // cut short.
    EXPECT_EQ(names[filled - 1].index, int32_t(filled - 1));
}

TEST_F(RegistryTest, PropertiesAreFoundInTheClassTableThenInEachBase)
{
    gcoGameObjectDefinition root, a, c;
    root.initAbstract(nullptr, 8, &nameRoot);
    a.initAbstract(&root, 8, &nameA);
    c.initAbstract(&a, 8, &nameC);

    ZendelGame::gcoPropertyDescriptor rootName("GENERAL\\Name", nullptr, ZendelGame::gcoPropertyType::TEXT, false);
    ZendelGame::gcoPropertyDescriptor unnamed(nullptr, nullptr, ZendelGame::gcoPropertyType::INT, false);
    ZendelGame::gcoPropertyDescriptor cName("GENERAL\\Name", nullptr, ZendelGame::gcoPropertyType::TEXT, false);
    ZendelGame::gcoLinkedPropertyDescriptor extra("DEBUG\\Extra", nullptr, ZendelGame::gcoPropertyType::BOOL, true);
    // A null entry and a descriptor without a name come before the wanted one, so the search must
    // step over both to reach rootName.
    ZendelGame::gcoPropertyDescriptor* rootList[] = {nullptr, &unnamed, &rootName};
    ZendelGame::gcoPropertyDescriptor* cList[] = {&cName};
    ZendelGame::gcoPropertyTable rootTable("Root", &root, rootList, 3);
    ZendelGame::gcoPropertyTable cTable("C", &c, cList, 1);
    rootTable.addDescriptor(&extra);
    // The second call must change nothing. Linking extra again would make its next pointer lead to
    // itself, and a search for a missing name would never end.
    rootTable.addDescriptor(&extra);

    EXPECT_EQ(gcoGameObjectDefinition::findPropertyTable(&c), &cTable);
    EXPECT_EQ(gcoGameObjectDefinition::findPropertyTable(&a), nullptr);
    // The class's own table is searched first, so cName hides the property of the same name in the
    // root's table.
    EXPECT_EQ(gcoGameObjectDefinition::findProperty(&c, "GENERAL\\Name"), &cName);
    // Class a has no table at all. The search must treat that as nothing found at this level and
    // go on to the base.
    EXPECT_EQ(gcoGameObjectDefinition::findProperty(&a, "GENERAL\\Name"), &rootName);
    // This descriptor is reached by two steps: from c past a to the root, and there in the added
    // descriptors and not in the array.
    EXPECT_EQ(gcoGameObjectDefinition::findProperty(&c, "DEBUG\\Extra"), &extra);
    EXPECT_EQ(extra.next, nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::findProperty(&c, "general\\name"), nullptr); // exact names
    EXPECT_EQ(gcoGameObjectDefinition::findProperty(&c, nullptr), nullptr);
    EXPECT_EQ(rootTable.find(nullptr), nullptr);
}

// Two library element types of these tests (static: the metadata registry keeps them).
CommonCore::zdLibElementMetadata s_libParent("TestLibPropParent", "TestLibPropParent", 8, nullptr, nullptr);
// The parent is defined first in the same source file, so it is already constructed when its
// address is passed here.
CommonCore::zdLibElementMetadata s_libChild("TestLibPropChild", "TestLibPropChild", 8, nullptr, &s_libParent);

TEST_F(RegistryTest, LibraryPropertiesAreFoundAlongTheParentTypes)
{
    ZendelGame::gcoPropertyDescriptor color("VIEW\\Color", nullptr, ZendelGame::gcoPropertyType::COLOR, false);
    ZendelGame::gcoPropertyDescriptor* list[] = {&color};
    EXPECT_EQ(ZendelGame::gcoLibPropertyTable::findForElement(&s_libChild, "VIEW\\Color"), nullptr);
    {
        // The table is in the list for as long as this object lives, so the inner block sets how
        // long the lookups can find it.
        ZendelGame::gcoLibPropertyTable table("TestLibPropParent", &s_libParent, list, 1);
        // findTable matches the exact type only, so the child has no table of its own.
        // findForElement adds the climb to the parent types and finds the color there.
        EXPECT_EQ(ZendelGame::gcoLibPropertyTable::findTable(&s_libChild), nullptr);
        EXPECT_EQ(ZendelGame::gcoLibPropertyTable::findForElement(&s_libChild, "VIEW\\Color"), &color);
        EXPECT_EQ(ZendelGame::gcoLibPropertyTable::findForElement(&s_libParent, "VIEW\\Colour"), nullptr);
        // A null element has no type chain to climb, so the answer is null although a table with
        // that property is listed.
        EXPECT_EQ(ZendelGame::gcoLibPropertyTable::findForElement(nullptr, "VIEW\\Color"), nullptr);
    }
    EXPECT_EQ(ZendelGame::gcoLibPropertyTable::findTable(&s_libParent), nullptr); // left the list
}
} // namespace
