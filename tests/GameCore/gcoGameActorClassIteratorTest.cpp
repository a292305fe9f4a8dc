// The class walk over a world's instance lists, on a class tree of the test's
// own (the module's registry is swapped out and put back afterwards).
#include "support/HostFixture.h"

#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameLevelObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

#define NAME_GETTER(fn, text)                                                                                          \
    const char* fn() { return text; }
NAME_GETTER(nameRoot, "IterRoot")
NAME_GETTER(nameLevel, "GameLevelObject")
NAME_GETTER(nameA, "IterA")
NAME_GETTER(nameA1, "IterA1")
NAME_GETTER(nameA1x, "IterA1x")
NAME_GETTER(nameA2, "IterA2")
NAME_GETTER(nameA2a, "IterA2a")
NAME_GETTER(nameB, "IterB")
NAME_GETTER(nameC, "IterC")
NAME_GETTER(nameManager, "IterManager")

// A level object linked by hand under one of the test's class records.
class Item : public gcoGameLevelObject
{
public:
    explicit Item(std::string name = {}) : name(std::move(name)) {}
    Zendel::zdiHandle* getEngineHandle(Zendel::zdiHandle* out) const override
    {
        *out = 0;
        return out;
    }
    Zendel::zdiWorld* getWorld() const override { return nullptr; }
    void onGameEvent(const gcoGameEvent*) override {}
    std::string name;
};

class ClassIteratorTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        gcoGameObjectDefinition::exchangeRegistry(m_module);
        root.initAbstract(nullptr, 8, &nameRoot);
        level.initAbstract(&root, 8, &nameLevel);
        a.initAbstract(&level, 8, &nameA);
        a1.initAbstract(&a, 8, &nameA1);
        a1x.initAbstract(&a1, 8, &nameA1x);
        a2.initAbstract(&a, 8, &nameA2);
        a2a.initAbstract(&a2, 8, &nameA2a);
        b.initAbstract(&level, 8, &nameB);
        c.initAbstract(&b, 8, &nameC);
        manager.initAbstract(&root, 8, &nameManager);
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
    }
    void TearDown() override
    {
        for (Item* item : items)
            delete item;
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        for (gcoGameObjectDefinition* r : {&root, &level, &a, &a1, &a1x, &a2, &a2a, &b, &c, &manager})
            gcoGameObjectDefinition::remove(r);
        gcoGameObjectDefinition::exchangeRegistry(m_module);
        HostTest::TearDown();
    }

    Item* add(gcoGameObjectDefinition& record, const std::string& name)
    {
        Item* item = new Item(name);
        items.push_back(item);
        gcoGameObjectDefinition::linkInstance(item->getInstanceNode(), &record, table);
        return item;
    }

    static std::vector<std::string> walk(gcoGameActorClassIterator it)
    {
        std::vector<std::string> out;
        for (; it.get(); it.next())
            out.push_back(static_cast<Item*>(it.get())->name);
        return out;
    }
    std::vector<std::string> walk(const gcoGameObjectDefinition& record)
    {
        return walk(gcoGameActorClassIterator(world, &record));
    }

    // What a walk must give: the objects of the class, then of each class
    // after it in the table while deeper, each run in list order.
    std::vector<std::string> expected(const gcoGameObjectDefinition& record)
    {
        std::vector<std::string> out;
        const gcoLevelObjectClassEntry* entries = gcoGameObjectDefinition::getLevelObjectClassTable();
        uint32_t count = gcoGameObjectDefinition::getLevelObjectClassCount();
        int32_t start = record.getLevelIndex();
        for (uint32_t i = static_cast<uint32_t>(start); i < count; ++i)
        {
            if (i != static_cast<uint32_t>(start) && entries[i].depth <= entries[start].depth)
                break;
            for (gcoInstanceNode* n = table[i].link.next; n != &table[i + 1].link; n = n->next)
                out.push_back(static_cast<Item*>(gcoGameLevelObject::fromInstanceNode(n))->name);
        }
        return out;
    }

    gcoGameObjectDefinition::Registry m_module;
    gcoGameObjectDefinition root, level, a, a1, a1x, a2, a2a, b, c, manager;
    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    std::vector<Item*> items;
};

using Strings = std::vector<std::string>;

TEST_F(ClassIteratorTest, WalkYieldsTheStartClassThenItsSubclassesThenStops)
{
    add(level, "level");
    add(a, "a");
    add(a1, "a1-first");
    add(a1, "a1-second"); // linked right after the bucket: first in its run
    add(a1x, "a1x");
    add(a2a, "a2a-first");
    add(a2a, "a2a-second");
    add(b, "b");

    Strings fromA = walk(a);
    EXPECT_EQ(fromA, expected(a));
    ASSERT_EQ(fromA.size(), 6u);
    EXPECT_EQ(fromA.front(), "a") << "the start class comes first";
    EXPECT_EQ(walk(a1), (Strings{"a1-second", "a1-first", "a1x"}));
    EXPECT_EQ(walk(a2), (Strings{"a2a-second", "a2a-first"})) << "no instances of its own";
    EXPECT_EQ(walk(c), Strings{}) << "no instances, no subclasses";
    EXPECT_EQ(walk(b), Strings{"b"});
    EXPECT_EQ(walk(level).size(), 8u);

    // The last class of the table stops at the terminating bucket.
    const gcoLevelObjectClassEntry* entries = gcoGameObjectDefinition::getLevelObjectClassTable();
    gcoGameObjectDefinition* last = entries[gcoGameObjectDefinition::getLevelObjectClassCount() - 1].definition;
    add(*last, "last");
    Strings fromLast = walk(*last);
    EXPECT_EQ(fromLast, expected(*last));
    ASSERT_FALSE(fromLast.empty());
    EXPECT_EQ(fromLast.front(), "last");
}

TEST_F(ClassIteratorTest, ClassesOutsideTheTableAndMissingWorldsYieldNothing)
{
    add(a, "a");
    EXPECT_EQ(manager.getLevelIndex(), -1);
    EXPECT_EQ(walk(manager), Strings{});
    EXPECT_EQ(walk(gcoGameActorClassIterator(static_cast<Zendel::zdiWorld*>(nullptr), &a)), Strings{});
    EXPECT_EQ(walk(gcoGameActorClassIterator(world, nullptr)), Strings{});
    ZendelHost::World& bare = host.scene().createWorld("Bare");
    EXPECT_EQ(walk(gcoGameActorClassIterator(&bare, &a)), Strings{}) << "a world without table";

    // By world handle, through the host's scene.
    EXPECT_EQ(walk(gcoGameActorClassIterator(world->getHandle(), &a)), Strings{"a"});
    EXPECT_EQ(walk(gcoGameActorClassIterator(Zendel::zdiHandle(77), &a)), Strings{});

    gcoGameActorClassIterator it(world, &a);
    EXPECT_FALSE(it.isDone());
    it.next();
    EXPECT_TRUE(it.isDone());
    it.next(); // harmless at the end
    EXPECT_EQ(it.get(), nullptr);
}

TEST_F(ClassIteratorTest, ObjectsLeavingOrJoiningDuringTheWalk)
{
    Item* a0 = add(a, "a");
    Item* first = add(a1, "a1-first");
    add(a1, "a1-second");
    add(a2a, "a2a");

    // The current object leaves: the walk goes on with the one that followed it.
    Strings seen;
    for (gcoGameActorClassIterator it(world, &a); it.get(); it.next())
    {
        auto* item = static_cast<Item*>(it.get());
        seen.push_back(item->name);
        if (item->name == "a1-second")
            item->unlinkInstance();
        if (item->name == "a")
        {
            add(a2a, "joined-later"); // a run not reached yet: visited
            add(a, "joined-passed");  // the run being walked, before the current one: not visited
        }
    }
    // Sibling runs follow the table's order; within that, nothing is skipped.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.front(), "a");
    Strings sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Strings{"a", "a1-first", "a1-second", "a2a", "joined-later"}));
    auto second = std::find(seen.begin(), seen.end(), "a1-second");
    ASSERT_NE(second + 1, seen.end());
    EXPECT_EQ(*(second + 1), "a1-first");

    // Leaving as the last of its run still reaches the next run.
    seen.clear();
    for (gcoGameActorClassIterator it(world, &a1); it.get(); it.next())
    {
        seen.push_back(static_cast<Item*>(it.get())->name);
        static_cast<Item*>(it.get())->unlinkInstance();
    }
    EXPECT_EQ(seen, Strings{"a1-first"});
    EXPECT_EQ(walk(a1), Strings{});
    EXPECT_FALSE(first->isInstanceLinked());

    // When the current object and the one after it both leave, the walk ends.
    seen.clear();
    for (gcoGameActorClassIterator it(world, &a); it.get(); it.next())
    {
        auto* item = static_cast<Item*>(it.get());
        seen.push_back(item->name);
        if (item == a0)
            continue;
        item->unlinkInstance();
        a0->unlinkInstance();
    }
    EXPECT_EQ(seen, (Strings{"joined-passed"}));
}
} // namespace
