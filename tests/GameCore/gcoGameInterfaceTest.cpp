// The level state of a world's objects (the game interface's GameCore
// level): one chunk per object of the level-state classes, named after its
// engine name, written and read back on the stand-in host's scene and archive.
#include "GameCore/ActorWorldFixture.h"

#include "Game/GameCore/gcoGameInterface.h"
#include "Game/GameCore/gcoUsedClassEntry.h"
#include "hostArchive.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using Entry = ZendelHost::Archive::Entry;
using Kind = ZendelHost::Archive::EntryKind;

// Level objects whose saved state is one integer.
template <typename Base> struct StateHolder : Base
{
    using Base::Base;
    // One function serves both directions: serializeInt takes state by reference, so a reading
    // archive replaces it and a writing one stores it. Its result is passed on, so the caller
    // learns of a failure in the archive.
    bool serializeState(Zendel::zdiArchive& archive) override
    {
        // Refusing before the archive is touched leaves state as it was, which lets a test tell a
        // refused object from one that was read.
        if (failState)
            return false;
        return archive.serializeInt("state", state);
    }
    int32_t state = 0;
    bool failState = false;
};

class StateActor : public StateHolder<gcoGameActor>
{
    GCO_DECLARE_CLASS()

public:
    using StateHolder::StateHolder;
    // The factory argument is a plain uintptr_t. For actors it carries the engine object's handle,
    // while StateComponent below receives an engine id through the same signature.
    static gcoGameObject* createWithArg(uintptr_t handle)
    {
        return createAroundHandle<StateActor>(handle, "GameCoreTest\\StateActor.h", __LINE__);
    }
};
gcoGameObjectDefinition StateActor::s_classDefinition;
const char* StateActor::getRegisteredName() { return "LevelStateActor"; }
// The flag exists for its initializer: it registers the class during static initialization, before
// a test asks for it by name.
[[maybe_unused]] const bool s_actorRegistered = StateActor::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(StateActor), &StateActor::getRegisteredName, &StateActor::createWithArg);

// An actor class of its own whose objects are saved one by one (not in the level state).
class SavedOneByOneActor : public StateActor
{
    GCO_DECLARE_CLASS()

public:
    using StateActor::StateActor;
    static gcoGameObject* createWithArg(uintptr_t handle)
    {
        return createAroundHandle<SavedOneByOneActor>(handle, "GameCoreTest\\SavedOneByOneActor.h", __LINE__);
    }
};
gcoGameObjectDefinition SavedOneByOneActor::s_classDefinition;
const char* SavedOneByOneActor::getRegisteredName() { return "LevelStateSavedActor"; }
// The base record is gcoGameActor's, although the C++ base is StateActor. In the registry the two
// test classes are therefore siblings, and this one does not count as a kind of LevelStateActor.
[[maybe_unused]] const bool s_savedRegistered = SavedOneByOneActor::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(SavedOneByOneActor), &SavedOneByOneActor::getRegisteredName,
    &SavedOneByOneActor::createWithArg);

class StateComponent : public StateHolder<gcoGameComponent>
{
    GCO_DECLARE_CLASS()

public:
    using StateHolder::StateHolder;
    static gcoGameObject* createWithArg(uintptr_t id)
    {
        // The id travelled as a uintptr_t and is cast back to the engine's id type for the
        // component's constructor.
        return CommonCore::create<StateComponent>("GameCoreTest\\StateComponent.h", __LINE__,
                                                  static_cast<Zendel::zdiEngineId>(id));
    }
};
gcoGameObjectDefinition StateComponent::s_classDefinition;
const char* StateComponent::getRegisteredName() { return "LevelStateComponent"; }
[[maybe_unused]] const bool s_componentRegistered = StateComponent::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(StateComponent), &StateComponent::getRegisteredName,
    &StateComponent::createWithArg);

class LevelStateTest : public ZendelTest::ActorWorldTest
{
protected:
    void SetUp() override
    {
        ActorWorldTest::SetUp();
        // The classes a module's sources would name by static entries.
        used.push_back(std::make_unique<gcoUsedClassEntry>("LevelStateActor", gcoUsedClassEntry::kWorldObject));
        used.push_back(std::make_unique<gcoUsedClassEntry>("LevelStateComponent", gcoUsedClassEntry::kWorldObject));
        // The entry kind alone sets this class apart: its objects hold state like the others, but
        // kSaveState keeps them out of the level state.
        used.push_back(std::make_unique<gcoUsedClassEntry>("LevelStateSavedActor", gcoUsedClassEntry::kSaveState));
        // No class is registered under this name. The tests still expect write() and read() to
        // succeed, so such an entry must be passed over and must not end the walk.
        used.push_back(std::make_unique<gcoUsedClassEntry>("NoSuchLevelStateClass", gcoUsedClassEntry::kWorldObject));
    }
    // The loop runs over a copy of the id list because destroying an object changes the world's
    // own list. An id in the copy may be gone before its turn, hence the lookup first.
    void TearDown() override
    {
        used.clear();
        // The host takes the world's objects with it (the destroy hook).
        for (Zendel::zdiEngineId id : std::vector<Zendel::zdiEngineId>(world->objects()))
            if (scene().object(id))
                scene().destroyObject(id);
        ActorWorldTest::TearDown();
    }

    // The cast is unchecked, so className must name StateActor or a class derived from it. A
    // failed spawn is handed back as null for the test to assert on.
    StateActor* actor(const std::string& name, int32_t state, const char* className = "LevelStateActor")
    {
        auto* made = static_cast<StateActor*>(spawn(name, className));
        if (made)
            made->state = state;
        return made;
    }
    // The engine side comes first, because the game component is created around the id of an
    // existing engine object. The owner is then set by hand.
    StateComponent* component(StateActor* owner, int32_t state)
    {
        ZendelHost::EngineObject& object = addComponentObject(owner, "LevelStateComponent");
        auto* made =
            static_cast<StateComponent*>(gcoGameComponent::createByName("LevelStateComponent", object.getId()));
        if (made)
        {
            made->setOwner(owner);
            made->state = state;
        }
        return made;
    }
    bool write()
    {
        // The mode of the archive decides the direction; write() and read() make the same call to
        // serializeLevelState.
        archive.startWriting();
        return gcoGameInterface::serializeLevelState(&archive, world->getHandle());
    }
    bool read()
    {
        archive.startReading();
        return gcoGameInterface::serializeLevelState(&archive, world->getHandle());
    }
    // The names of the top-level chunks in archive order.
    std::vector<std::string> chunkNames() const
    {
        std::vector<std::string> names;
        int depth = 0;
        for (const Entry& entry : archive.entries())
        {
            // The depth rises only on a ChunkBegin, since && skips the increment for other
            // entries. For begin A, begin B, end, end, begin C, the depth is 0 at A and C and 1 at
            // B, so the result is A, C.
            if (entry.kind == Kind::ChunkBegin && depth++ == 0)
                names.push_back(entry.key);
            else if (entry.kind == Kind::ChunkEnd)
                --depth;
        }
        return names;
    }

    std::vector<std::unique_ptr<gcoUsedClassEntry>> used;
    // Kept as a member so that read() finds what an earlier write() left, even after the test has
    // changed the objects.
    ZendelHost::Archive archive;
};
} // namespace

TEST_F(LevelStateTest, ObjectsAreWrittenUnderTheirEngineNamesAndReadBack)
{
    StateActor* door = actor("Door01", 7);
    StateActor* chest = actor("Chest02", 9);
    StateComponent* lock = component(door, 5);
    StateActor* saved = actor("Saved03", 11, "LevelStateSavedActor");
    ASSERT_TRUE(door && chest && lock && saved);

    ASSERT_TRUE(write());
    // Classes in used-class list order, objects in instance-list order.
    const std::string lockName = std::string("LevelStateComponent_(") + door->getLabel().c_str() + ")";
    // The component's entry was made after the actor's and its chunk comes first, and Chest02 was
    // spawned after Door01 and also comes first: both lists are walked from the newest.
    EXPECT_EQ(chunkNames(), (std::vector<std::string>{lockName, "Chest02", "Door01"}))
        << "actors under their engine object, the component under its engine component; "
           "classes saved one by one are left out";

    // Zeroed so that the values checked below can only come from the archive.
    door->state = chest->state = lock->state = 0;
    ASSERT_TRUE(read());
    EXPECT_EQ(door->state, 7);
    EXPECT_EQ(chest->state, 9);
    EXPECT_EQ(lock->state, 5);
}

TEST_F(LevelStateTest, EmptyWorldWritesNothingAndNoArchiveFails)
{
    ASSERT_TRUE(write());
    EXPECT_TRUE(archive.entries().empty());
    EXPECT_FALSE(gcoGameInterface::serializeLevelState(nullptr, world->getHandle()));
}

TEST_F(LevelStateTest, WritingStopsAtAnObjectWithoutNameOrState)
{
    // The newest object of a class is walked first.
    StateActor* nameless = actor("", 2);
    // Made second, so it is walked and written before the nameless actor stops the pass.
    StateActor* first = actor("First", 1);
    ASSERT_TRUE(first && nameless);
    EXPECT_FALSE(write());
    EXPECT_EQ(chunkNames(), (std::vector<std::string>{"First"})) << "what came before stays written";

    // With a name in place, only the refused state is left to make the second write fail.
    scene().object(nameless->getEngineId())->rename("Named");
    nameless->failState = true;
    EXPECT_FALSE(write());
}

TEST_F(LevelStateTest, ReadingSkipsChunksOfObjectsThatAreGoneOrDoNotRead)
{
    StateActor* kept = actor("Kept", 3);
    StateActor* gone = actor("Gone", 4);
    StateActor* stubborn = actor("Stubborn", 6);
    ASSERT_TRUE(kept && gone && stubborn);
    ASSERT_TRUE(write());

    // The chunk named Gone stays in the archive, so reading meets a name that no object answers to
    // and must go on to the next chunk.
    scene().destroyObject(gone->getEngineId());
    kept->state = 0;
    stubborn->state = 0;
    stubborn->failState = true;
    ASSERT_TRUE(read());
    EXPECT_EQ(kept->state, 3);
    // The archive holds 6 for this object. A value of 0 shows that its refusal skipped the chunk
    // without failing the whole read.
    EXPECT_EQ(stubborn->state, 0);

    // A name found only without regard to case still reaches its object.
    scene().object(kept->getEngineId())->rename("KEPT");
    kept->state = 0;
    ASSERT_TRUE(read());
    EXPECT_EQ(kept->state, 3);
}

TEST_F(LevelStateTest, ArchiveOfUnknownNamesIsSkippedWhole)
{
    archive.startWriting();
    for (const char* name : {"Nobody", "", "Elsewhere"})
    {
        // The empty name is among them on purpose: it must match no object, just like an unknown
        // one.
        CommonCore::zdString chunk(name);
        ASSERT_TRUE(archive.beginChunk(chunk));
        int32_t value = 1;
        archive.serializeInt("state", value);
        ASSERT_TRUE(archive.endChunk());
    }
    // A loose value between chunks is stepped over too.
    int32_t loose = 2;
    archive.serializeInt("loose", loose);
    StateActor* bystander = actor("Bystander", 8);
    ASSERT_NE(bystander, nullptr);
    ASSERT_TRUE(read());
    // The chunks carry 1 under the key the actor itself reads, so a chunk applied to the wrong
    // object would show here as 1 instead of 8.
    EXPECT_EQ(bystander->state, 8);
}
