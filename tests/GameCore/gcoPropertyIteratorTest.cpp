// The property iterators: the walk over a game object's class chain (the
// module's own actor tables and a small chain of the tests' own) and over a
// library type's parent chain.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoLibPropertyIterator.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyIterator.h"
#include "Game/GameCore/gcoPropertyTable.h"

#include <string>
#include <vector>

namespace
{
using Zendel::zdiPropertyIterator;
using ZendelGame::gcoGameObject;
using ZendelGame::gcoGameObjectDefinition;
using ZendelGame::gcoLinkedPropertyDescriptor;
using ZendelGame::gcoPropertyDescriptor;
using ZendelGame::gcoPropertyType;

// An object of the class it is told, without constructing anything of it.
class Probe : public gcoGameObject
{
public:
    // Only the pointer is kept, so the record must outlive the probe; in these tests both are
    // locals and the record is declared first.
    explicit Probe(gcoGameObjectDefinition* record) : m_record(record) {}
    // The iterator learns the object's class from this call, so the record handed in decides where
    // the walk starts, whatever the C++ type is.
    gcoGameObjectDefinition* getClassDefinition() const override { return m_record; }

private:
    gcoGameObjectDefinition* m_record;
};

// The whole walk as text: one "[group]" per group reached, the property names
// inside it, "-" for a null descriptor.
std::string walk(zdiPropertyIterator& it)
{
    std::string out;
    bool first = true;
    // The first pass advances only if the iterator is not on a group yet. A starting class with a
    // table is already the current group, and an unconditional next() would lose it; a class
    // without one leaves isValid() false, and next() finds the first group above it.
    while (first ? it.isValid() || it.next() : it.next())
    {
        first = false;
        out += std::string("[") + it.getGroupName() + "]";
        if (it.enterGroup())
        {
            // enterGroup() already stands on the first property, so that one is read before next()
            // is called; next() returns false on the last property and ends the loop.
            do
            {
                const gcoPropertyDescriptor* d = it.getProperty();
                out += std::string(" ") + (d && d->name ? d->name : "-");
            } while (it.next());
            // Inside a group next() steps through properties, so the group must be left before the
            // outer next() can reach the following one.
            EXPECT_TRUE(it.leaveGroup());
        }
    }
    return out;
}

// initAbstract takes a function that returns the name, not the name itself, so each test class
// needs its own.
const char* nameMiddle() { return "IterMiddle"; }
const char* nameLeaf() { return "IterLeaf"; }
const char* nameRoot() { return "IterRoot"; }
const char* nameActorChild() { return "IterActorChild"; }

// Swaps the module's registry out for the length of a test. The records made here are locals of
// the test bodies, and registering them in the module's own list would leave it pointing at dead
// objects.
class PropertyIteratorTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        gcoGameObjectDefinition::exchangeRegistry(m_module);
    }
    void TearDown() override
    {
        // The second exchange with the same member puts the module's registry back, before the
        // base fixture takes the host down.
        gcoGameObjectDefinition::exchangeRegistry(m_module);
        HostTest::TearDown();
    }
    gcoGameObjectDefinition::Registry m_module;
};

TEST_F(PropertyIteratorTest, ActorClassWithoutTableWalksTheModuleBaseGroups)
{
    gcoGameObjectDefinition child;
    child.initAbstract(&ZendelGame::gcoGameActor::s_classDefinition, 8, &nameActorChild);
    Probe object(&child);
    ZendelGame::gcoPropertyIterator it(&object);

    // The iterator starts on the object's own class even if that has no table, so until the first
    // next() there is no group to name, count or enter.
    EXPECT_FALSE(it.isValid());
    EXPECT_EQ(it.getGroupName(), nullptr);
    EXPECT_EQ(it.getPropertyCount(), 0);
    EXPECT_FALSE(it.enterGroup());
    EXPECT_EQ(it.getObject(), &object);

    ASSERT_TRUE(it.next());
    EXPECT_STREQ(it.getGroupName(), "GameActor");
    // The class record belongs to the group reached, not to the object: the object is an
    // IterActorChild, the group is its base's.
    EXPECT_EQ(it.getClassRecord(), &ZendelGame::gcoGameActor::s_classDefinition);
    EXPECT_EQ(it.getProperty(), nullptr); // on the group
    ASSERT_TRUE(it.enterGroup());
    EXPECT_TRUE(it.isOnProperty());
    EXPECT_FALSE(it.isOnGroup());
    EXPECT_FALSE(it.enterGroup()); // already on a property: the position is kept
    EXPECT_STREQ(it.getProperty()->name, "GENERAL\\Name");
    EXPECT_FALSE(it.previous());
    ASSERT_TRUE(it.next());
    EXPECT_STREQ(it.getProperty()->name, "GENERAL\\AssociatedObject");
    EXPECT_FALSE(it.previous()); // never moves
    EXPECT_STREQ(it.getProperty()->name, "GENERAL\\AssociatedObject");
    EXPECT_FALSE(it.next()); // the last one: stays there
    EXPECT_STREQ(it.getProperty()->name, "GENERAL\\AssociatedObject");
    ASSERT_TRUE(it.leaveGroup());
    EXPECT_FALSE(it.leaveGroup());
    EXPECT_TRUE(it.isOnGroup());

    // Back on the group, the same next() moves by class instead of by property.
    ASSERT_TRUE(it.next());
    EXPECT_STREQ(it.getGroupName(), "GameLevelObject");
    ASSERT_TRUE(it.enterGroup());
    EXPECT_STREQ(it.getProperty()->name, "OBJECT\\Enabled");
    ASSERT_TRUE(it.leaveGroup());

    EXPECT_FALSE(it.next()); // the root game object publishes nothing
    EXPECT_FALSE(it.isValid());
    EXPECT_EQ(it.getClassRecord(), nullptr);
    EXPECT_EQ(it.getGroupName(), nullptr);
    // An ended walk stays ended; a further next() does not start over.
    EXPECT_FALSE(it.next());
}

TEST_F(PropertyIteratorTest, WalkSkipsClassesWithoutTableAndCountsLinkedDescriptors)
{
    // Root (two fixed, one null, one linked) <- Middle (no table) <- Leaf (empty table).
    gcoGameObjectDefinition root, middle, leaf;
    root.initAbstract(nullptr, 8, &nameRoot);
    middle.initAbstract(&root, 8, &nameMiddle);
    leaf.initAbstract(&middle, 8, &nameLeaf);
    gcoPropertyDescriptor a("GENERAL\\A", nullptr, gcoPropertyType::INT, false);
    gcoPropertyDescriptor b("GENERAL\\B", nullptr, gcoPropertyType::INT, false);
    gcoLinkedPropertyDescriptor extra("DEBUG\\Extra", nullptr, gcoPropertyType::BOOL, true);
    gcoPropertyDescriptor* rootList[] = {&a, nullptr, &b};
    // Building the table is what ties it to the record; no other call links the two. The count of
    // 3 includes the null slot.
    ZendelGame::gcoPropertyTable rootTable("Root", &root, rootList, 3);
    // Linked descriptors come after the fixed list and are counted with it: 3 + 1 gives the 4
    // expected below.
    rootTable.addDescriptor(&extra);
    // A table with no entries is not the same as no table: Leaf still shows up as a group, while
    // Middle is passed over.
    ZendelGame::gcoPropertyTable leafTable("Leaf", &leaf, nullptr, 0);

    Probe object(&leaf);
    ZendelGame::gcoPropertyIterator it(&object);
    ASSERT_TRUE(it.isValid());
    EXPECT_FALSE(it.enterGroup()); // an empty group cannot be entered
    EXPECT_EQ(it.getPropertyCount(), 0);
    ASSERT_TRUE(it.next());
    EXPECT_EQ(it.getPropertyCount(), 4);

    // The first iterator already stands on Root and cannot go back, so the full walk needs a new
    // one.
    ZendelGame::gcoPropertyIterator fresh(&object);
    EXPECT_EQ(walk(fresh), "[Leaf][Root] GENERAL\\A - GENERAL\\B DEBUG\\Extra");

    // A copy walks on by itself.
    ZendelGame::gcoPropertyIterator copy(it);
    ASSERT_TRUE(copy.enterGroup());
    // next() succeeds onto the null slot, so a null getProperty() does not mean the group has
    // ended.
    ASSERT_TRUE(copy.next());
    EXPECT_EQ(copy.getProperty(), nullptr);
    EXPECT_TRUE(it.isOnGroup());

    ZendelGame::gcoPropertyIterator none(nullptr);
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(none.next());
    EXPECT_FALSE(none.enterGroup());
    EXPECT_EQ(none.getProperty(), nullptr);
}

TEST_F(PropertyIteratorTest, CyclicBaseChainEndsTheWalk)
{
    gcoGameObjectDefinition first, second;
    first.initAbstract(nullptr, 8, &nameRoot);
    second.initAbstract(&first, 8, &nameMiddle);
    // A malformed chain that loops without any table.
    first.initAbstract(&second, 8, &nameRoot);
    Probe object(&first);
    ZendelGame::gcoPropertyIterator it(&object);
    // The two classes are each other's base and neither has a table, so the search for a next
    // group has to notice the loop and give up rather than circle for good.
    EXPECT_FALSE(it.next());
    EXPECT_FALSE(it.isValid());
}

// Library types of these tests (static: the metadata registry keeps them).
CommonCore::zdLibElementMetadata s_iterLibRoot("TestIterLibRoot", "TestIterLibRoot", 8, nullptr, nullptr);
// Objects of one source file are constructed in the order they are defined, so each parent exists
// before the type that names it.
CommonCore::zdLibElementMetadata s_iterLibMiddle("TestIterLibMiddle", "TestIterLibMiddle", 8, nullptr, &s_iterLibRoot);
CommonCore::zdLibElementMetadata s_iterLibLeaf("TestIterLibLeaf", "TestIterLibLeaf", 8, nullptr, &s_iterLibMiddle);

TEST_F(PropertyIteratorTest, LibraryIteratorWalksTheParentTypes)
{
    gcoPropertyDescriptor color("VIEW\\Color", nullptr, gcoPropertyType::COLOR, false);
    gcoPropertyDescriptor size("VIEW\\Size", nullptr, gcoPropertyType::FLOAT, false);
    gcoPropertyDescriptor* rootList[] = {&color, &size};
    // Tables hold pointers to descriptors, so one descriptor can stand in several; Size is
    // published by both Leaf and Root, and the walk shows it twice.
    gcoPropertyDescriptor* leafList[] = {&size};
    ZendelGame::gcoLibPropertyTable rootTable("Root", &s_iterLibRoot, rootList, 2);
    ZendelGame::gcoLibPropertyTable leafTable("Leaf", &s_iterLibLeaf, leafList, 1);

    // This iterator is given the type's metadata directly and needs no object.
    ZendelGame::gcoLibPropertyIterator it(&s_iterLibLeaf);
    EXPECT_EQ(it.getMetadata(), &s_iterLibLeaf);
    EXPECT_EQ(walk(it), "[Leaf] VIEW\\Size[Root] VIEW\\Color VIEW\\Size");
    EXPECT_EQ(it.getMetadata(), nullptr);

    ZendelGame::gcoLibPropertyIterator middle(&s_iterLibMiddle);
    EXPECT_FALSE(middle.isValid());
    // Middle has no table, so walk() takes its next() branch at once and the text begins with
    // Root.
    EXPECT_EQ(walk(middle), "[Root] VIEW\\Color VIEW\\Size");
}
} // namespace
