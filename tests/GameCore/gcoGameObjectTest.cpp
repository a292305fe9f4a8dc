// Game objects and level objects: creation by class name, chained copies,
// destruction through the host, the enabled state and instance links.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoRegisterClass.h"
#include "Game/GameCore/ginGameObjectHandle.h"
#include "Interfaces/zdiWorld.h"
#include "hostArchive.h"

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

// Tests steer this world through its two fields: active answers isActive, and table is handed out
// as the instance lists. Everything else gives a neutral answer.
class FakeWorld final : public Zendel::zdiWorld
{
public:
    bool isActive() override { return active; }
    void* getInstanceListTable() override { return table; }
    Zendel::zdiHandle getHandle() override { return 0; }
    const char* getName() override { return "FakeWorld"; }
    uint32_t getMaterialMask() override { return 0; }
    // No night-and-day cutscenes in this world.
    int32_t getNightDayCutsceneCount() override { return 0; }
    const char* getNightDayCutsceneName(int32_t) override { return nullptr; }
    bool isNightDayRestartRequested() override { return false; }
    void setNightDayRestartRequested(bool) override {}
    void setNightDayCutsceneActive(int32_t, bool) override {}

    bool active = true;
    gcoInstanceBucket* table = nullptr;
};

// Destructors append here, so a test can count destructions and see their order. It is shared by
// the whole file and emptied in SetUp. Objects on a test's stack also add an entry when their
// scope ends, after the test's own checks.
std::vector<std::string> g_destroyed;

// A level object with a field of its own and a copy part that can refuse.
class TestLevelObject : public gcoGameLevelObject
{
    // The macro declares the static class record and getRegisteredName, which is why both need a
    // definition outside the class further down.
    GCO_DECLARE_CLASS()

public:
    ~TestLevelObject() override { g_destroyed.push_back("TestLevelObject"); }

    // The base part is copied first, then this class's own part. A false from either one refuses
    // the whole copy, and && skips the second part when the first fails.
    bool copyInto(gcoGameObject* target) const override
    {
        return gcoGameLevelObject::copyInto(target) && copyTo(target);
    }
    bool copyTo(gcoGameObject* target) const
    {
        // The kind check has to come before the cast below, since writing value into an object of
        // another class would hit foreign memory. With refuseCopy set, the refusal comes after the
        // base part has already been copied, which leaves the target half made.
        if (refuseCopy || !target->isKindOf(&s_classDefinition))
            return false;
        static_cast<TestLevelObject*>(target)->value = value;
        return true;
    }
    Zendel::zdiHandle* getEngineHandle(Zendel::zdiHandle* out) const override
    {
        *out = 42;
        return out;
    }
    // Assigning the world field is how a test moves the object into or out of a world. It starts
    // null, meaning no world.
    Zendel::zdiWorld* getWorld() const override { return world; }
    void applyEnabled(bool enabled) override
    {
        // Counted before forwarding, so applyCalls tells how often setEnabled got through to the
        // engine step, while the base still does the real work that isApplied reports.
        ++applyCalls;
        gcoGameLevelObject::applyEnabled(enabled);
    }
    void onGameEvent(const gcoGameEvent*) override {}

    // Handed to initWithFactory below, so createByName ends up here. The path string is recorded
    // with the memory block, and the first test reads it back.
    static gcoGameObject* create()
    {
        return CommonCore::create<TestLevelObject>("GameCoreTest\\TestLevelObject", __LINE__);
    }

    int value = 0;
    bool refuseCopy = false;
    int applyCalls = 0;
    Zendel::zdiWorld* world = nullptr;
};

gcoGameObjectDefinition TestLevelObject::s_classDefinition;
const char* TestLevelObject::getRegisteredName() { return "TestLevelObject"; }
// Registration is a side effect of initialising this constant, and nothing reads the result. It
// must stay below s_classDefinition: statics in one file are initialised in the order of their
// definitions, so moving it up would fill in a record that is constructed afterwards.
[[maybe_unused]] const bool s_levelRegistered =
    TestLevelObject::s_classDefinition.initWithFactory(&gcoGameLevelObject::s_classDefinition, sizeof(TestLevelObject),
                                                       &TestLevelObject::getRegisteredName, &TestLevelObject::create);

// A second level class that a TestLevelObject cannot be copied into.
class OtherLevelObject : public gcoGameLevelObject
{
    GCO_DECLARE_CLASS()

public:
    Zendel::zdiHandle* getEngineHandle(Zendel::zdiHandle* out) const override { return out; }
    Zendel::zdiWorld* getWorld() const override { return nullptr; }
    void onGameEvent(const gcoGameEvent*) override {}
};
gcoGameObjectDefinition OtherLevelObject::s_classDefinition;
const char* OtherLevelObject::getRegisteredName() { return "OtherLevelObject"; }
// Registered without a factory, as the tests only need the record for kind checks and never make
// an object of this class.
[[maybe_unused]] const bool s_otherRegistered = OtherLevelObject::s_classDefinition.initAbstract(
    &gcoGameLevelObject::s_classDefinition, sizeof(OtherLevelObject), &OtherLevelObject::getRegisteredName);

class GameObjectTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first. The log is then cleared, because objects of an earlier
        // test leave their entries behind.
        HostTest::SetUp();
        g_destroyed.clear();
    }

    TestLevelObject* createTest()
    {
        // The name is in lower case on purpose, while the class is registered as
        // "TestLevelObject": the lookup must ignore letter case.
        gcoGameObject* object = gcoGameObjectDefinition::createByName("testlevelobject");
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Callers therefore have to check the result for null themselves.
        EXPECT_NE(object, nullptr);
        EXPECT_TRUE(object && object->isKindOf(&TestLevelObject::s_classDefinition));
        return static_cast<TestLevelObject*>(object);
    }
};

TEST_F(GameObjectTest, CreateCopyAndDestroyByClassNameThroughTheHost)
{
    TestLevelObject* source = createTest();
    ASSERT_NE(source, nullptr);
    // The factory allocates with the class's own source and line.
    const ZendelHost::BlockInfo* block = memory().find(source);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->sourcePath, "GameCoreTest\\TestLevelObject");
    EXPECT_EQ(block->size, sizeof(TestLevelObject));
    EXPECT_STREQ(source->getClassName(), "TestLevelObject");
    EXPECT_EQ(source->getClassDefinition(), &TestLevelObject::s_classDefinition);
    EXPECT_TRUE(source->isKindOf(&gcoGameObject::s_classDefinition));
    // Both classes share the base gcoGameLevelObject, but a kind check only accepts the class
    // itself and its bases, not a sibling.
    EXPECT_FALSE(source->isKindOf(&OtherLevelObject::s_classDefinition));

    source->value = 17;
    gcoGameObject* copy = gcoGameObject::clone(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(static_cast<TestLevelObject*>(copy)->value, 17);

    // A copy part that refuses: no half-made clone is handed out or leaked.
    source->refuseCopy = true;
    EXPECT_EQ(gcoGameObject::clone(source), nullptr);
    // The single entry is the clone that was begun and then destroyed inside clone(). The source
    // and the first copy are still alive here.
    EXPECT_EQ(g_destroyed.size(), 1u);

    // Three ways to get null instead of an object: no source, an unknown name, and a known class
    // that has no factory.
    EXPECT_EQ(gcoGameObject::clone(nullptr), nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::createByName("NoSuchClass"), nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::createByName("GameLevelObject"), nullptr); // abstract

    copy->destroy(gcoGameObject::kDestroyFree);
    source->destroy(gcoGameObject::kDestroyFree);
    // Three in total: the refused clone, the copy and the source.
    EXPECT_EQ(g_destroyed.size(), 3u);
    // kDestroyFree gives the storage back as well, so no block taken since the test began may
    // remain.
    EXPECT_EQ(blocksSinceStart(), 0u);
}

TEST_F(GameObjectTest, DestroyWithoutTheFreeBitRunsTheDestructorsOnly)
{
    TestLevelObject* object = createTest();
    ASSERT_NE(object, nullptr);
    // With no flag bits set the destructors run but the block stays allocated, so from here on the
    // pointer is good only as an address.
    object->destroy(0);
    EXPECT_EQ(g_destroyed, std::vector<std::string>{"TestLevelObject"});
    EXPECT_NE(memory().find(object), nullptr); // storage still live
    // The caller now owns the bare storage and has to free it; a second destroy would run the
    // destructors on a dead object.
    CommonCore::memoryFree(object, "test", __LINE__);
}

TEST_F(GameObjectTest, CopyIntoAnObjectOfAnotherClassIsRefused)
{
    TestLevelObject* a = createTest();
    ASSERT_NE(a, nullptr);
    gcoRegisterClass* notLevel = static_cast<gcoRegisterClass*>(gcoRegisterClass::create());
    ASSERT_NE(notLevel, nullptr);
    // The source's class drives the copy, so swapping the two objects checks the refusal from both
    // sides.
    EXPECT_FALSE(a->copyInto(notLevel));
    EXPECT_FALSE(notLevel->copyInto(a));
    notLevel->destroy(gcoGameObject::kDestroyFree);
    a->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(GameObjectTest, InstanceAsAnswersTheObjectOnlyForItsClassAndBases)
{
    TestLevelObject* object = createTest();
    ASSERT_NE(object, nullptr);
    // Typed as the root class, so the answers below must come from the run-time class record and
    // not from the static type.
    gcoGameObject* slot = object;
    EXPECT_EQ(gcoInstanceAs<TestLevelObject>(slot), object);
    EXPECT_EQ(gcoInstanceAs<gcoGameLevelObject>(slot), object);
    EXPECT_EQ(gcoInstanceAs<OtherLevelObject>(slot), nullptr);
    EXPECT_EQ(gcoInstanceAs<gcoRegisterClass>(slot), nullptr);
    // Over the object slot a property callback is handed.
    EXPECT_EQ(gcoInstanceAs<TestLevelObject>(&slot), object);
    EXPECT_EQ(gcoInstanceAs<OtherLevelObject>(&slot), nullptr);
    // Null is covered at each level: no object, a slot that holds no object, and no slot at all.
    // The cast in the last call selects the slot form, which a bare nullptr would not do.
    gcoGameObject* empty = nullptr;
    EXPECT_EQ(gcoInstanceAs<TestLevelObject>(empty), nullptr);
    EXPECT_EQ(gcoInstanceAs<TestLevelObject>(&empty), nullptr);
    EXPECT_EQ(gcoInstanceAs<TestLevelObject>(static_cast<gcoGameObject**>(nullptr)), nullptr);
    object->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(GameObjectTest, RootDefaults)
{
    TestLevelObject object;
    // Filled with non-zero values so that the zeros found afterwards prove getBounds writes both
    // corners even though it answers false.
    float lo[3] = {1, 2, 3}, hi[3] = {4, 5, 6};
    EXPECT_FALSE(object.getBounds(0, lo, hi));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(lo[i], 0.0f);
        EXPECT_EQ(hi[i], 0.0f);
    }
    EXPECT_FALSE(object.isDebugDisplayEnabled());
    EXPECT_FALSE(object.drawDebug(nullptr, nullptr));
    EXPECT_FALSE(object.hasDebugVolume());
    EXPECT_EQ(object.getOwner(), nullptr);
    // The object is its own owner merely to have a non-null pointer to compare with.
    object.setOwner(&object);
    EXPECT_EQ(object.getOwner(), &object);

    ginGameObjectHandle handle;
    EXPECT_FALSE(handle.isValid());
    handle.setPtr(&object);
    EXPECT_TRUE(handle.isValid());
    ginGameObjectHandle other;
    other = handle;
    EXPECT_EQ(other.getPtr(), &object);
}

TEST_F(GameObjectTest, EnabledStateReachesTheEngineOnlyWhileTheWorldIsActive)
{
    FakeWorld world;
    TestLevelObject object;
    EXPECT_FALSE(object.isEnabled());

    // No world: the value is only recorded.
    object.setEnabled(true);
    EXPECT_TRUE(object.isEnabled());
    EXPECT_EQ(object.applyCalls, 0);
    object.setEnabled(false);

    // With a world that is not active the new value is still recorded, but it does not reach
    // applyEnabled, so isEnabled and isApplied may differ.
    object.world = &world;
    world.active = false;
    object.setEnabled(true);
    EXPECT_EQ(object.applyCalls, 0);
    EXPECT_FALSE(object.isApplied());

    world.active = true;
    // Activating the world does not push the recorded value by itself. The object is still enabled
    // from before, so false is a change (call 1), true is another (call 2), and the repeated true
    // is dropped, giving 2.
    object.setEnabled(false);
    object.setEnabled(true);
    object.setEnabled(true); // same value: nothing
    EXPECT_EQ(object.applyCalls, 2);
    EXPECT_TRUE(object.isApplied());

    // The same through the "OBJECT\Enabled" property of the class's base.
    gcoPropertyDescriptor* property =
        gcoGameObjectDefinition::findProperty(object.getClassDefinition(), "OBJECT\\Enabled");
    ASSERT_NE(property, nullptr);
    // The stored callbacks carry no value type of their own, so the type has to be known as BOOL
    // before callbackAs turns them into bool functions.
    EXPECT_EQ(property->type, gcoPropertyType::BOOL);
    // Property callbacks take the address of a slot holding a root-class pointer, not the object
    // itself.
    gcoGameObject* self = &object;
    bool value = false;
    // The getter takes the output first and the slot second; the setter below takes the slot first
    // and the value second. Starting value at false shows that the getter really wrote true.
    ASSERT_TRUE(gcoPropertyEnumInfo::callbackAs<gcoPropertyGetter<bool>>(property->value.getter)(&value, &self, 0));
    EXPECT_TRUE(value);
    value = false;
    ASSERT_TRUE(gcoPropertyEnumInfo::callbackAs<gcoPropertySetter<bool>>(property->value.setter)(&self, &value, 0));
    EXPECT_FALSE(object.isEnabled());
}

TEST_F(GameObjectTest, ReadingDesignDataEnablesEvenWhenItHoldsNothing)
{
    ZendelHost::Archive archive;
    archive.startReading();
    TestLevelObject object;
    // The archive is empty and a new object starts disabled, so the enabled state seen next comes
    // from the act of reading, not from a stored value.
    EXPECT_TRUE(object.serialize(archive));
    EXPECT_TRUE(object.isEnabled());

    TestLevelObject written;
    archive.startWriting();
    EXPECT_TRUE(written.serialize(archive));
    // Writing must not change the object: only the reading direction switches it on.
    EXPECT_FALSE(written.isEnabled());
    EXPECT_TRUE(written.serializeState(archive));
    ASSERT_NE(archive.findValue("GameLevelObjectClassVersion"), nullptr);
    EXPECT_EQ(archive.findValue("GameLevelObjectClassVersion")->integer, 1);
}

TEST_F(GameObjectTest, LevelObjectsJoinAndLeaveTheirWorldsInstanceChain)
{
    // Order matters: the keys and the class table are set up before the instance lists are created
    // and before getLevelIndex is asked for. The teardown at the end runs the other way round.
    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
    FakeWorld world;
    world.table = gcoGameObjectDefinition::createInstanceListTable();
    ASSERT_NE(world.table, nullptr);

    TestLevelObject* a = createTest();
    TestLevelObject* b = createTest();
    ASSERT_TRUE(a && b);
    a->linkInstance(); // no world yet: nothing
    EXPECT_FALSE(a->isInstanceLinked());
    a->world = &world;
    b->world = &world;
    a->linkInstance();
    b->linkInstance();
    const int32_t index = TestLevelObject::s_classDefinition.getLevelIndex();
    ASSERT_GE(index, 0);
    // The class's level index selects its bucket, and the bucket's link is the head of the chain.
    // New objects go in at the front, so b, linked last, is found before a.
    gcoInstanceNode* first = world.table[index].link.next;
    EXPECT_EQ(gcoGameLevelObject::fromInstanceNode(first), b);
    EXPECT_EQ(gcoGameLevelObject::fromInstanceNode(first->next), a);

    // Destroying a linked object takes it out of the chain.
    b->destroy(gcoGameObject::kDestroyFree);
    EXPECT_EQ(gcoGameLevelObject::fromInstanceNode(world.table[index].link.next), a);
    a->unlinkInstance();
    // An empty bucket does not end in null: its link leads to the next bucket's link, so the lists
    // form one continuous chain across the table.
    EXPECT_EQ(world.table[index].link.next, &world.table[index + 1].link);
    a->destroy(gcoGameObject::kDestroyFree);

    // The table goes only after both objects have left it, since a linked object still refers to
    // its neighbours in the chain.
    gcoGameObjectDefinition::destroyInstanceListTable(world.table);
    gcoGameObjectDefinition::freeLevelObjectClassTable();
}
} // namespace
