// The stand-in host's world and save services as the session code uses them:
// levels loaded as tasks that finish when pending work runs, counted world
// sessions, level states kept with a session world, snapshots saved to slots
// and read back into a new world, and failures on request.
#include "PlayMain/SessionFixture.h"

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

namespace
{
using namespace ZendelGame;
using ZendelTest::SessionTest;

class HostSessionServicesTest : public SessionTest
{
protected:
    // Loads a level through the world service and drives the host until done.
    Zendel::zdiHandle loadLevel(const std::string& name)
    {
        Zendel::zdiAsyncHandle load = host.worlds().loadLevelWorld(name.c_str(), nullptr);
        EXPECT_NE(load, Zendel::kNoAsyncHandle);
        EXPECT_FALSE(host.async().isDone(load)); // nothing before the host's work runs
        host.async().runPending();
        EXPECT_TRUE(host.async().isDone(load));
        Zendel::zdiHandle world = static_cast<Zendel::zdiHandle>(host.async().getResult(load));
        host.async().release(load);
        return world;
    }
    int32_t finish(Zendel::zdiAsyncHandle task)
    {
        host.async().wait(task);
        int32_t result = host.async().getResult(task);
        host.async().release(task);
        return result;
    }
};

TEST_F(HostSessionServicesTest, LevelsLoadAsTasksAndFailingLevelsLeaveNoWorld)
{
    host.worlds().addLevel("castle.zle", simpleLevel("castle.zle"));
    Zendel::zdiHandle world = loadLevel("castle.zle");
    ASSERT_NE(world, 0u);
    Zendel::zdiWorldSession* session = host.worlds().getSession(world);
    ASSERT_NE(session, nullptr);
    EXPECT_STREQ(session->getName(), "castle.zle");
    EXPECT_NE(pgmGAcGameState::findInWorld(session->getWorld()), nullptr);
    EXPECT_EQ(host.worlds().openSessionCount(), 1u);
    host.worlds().releaseSession(session);
    EXPECT_EQ(host.worlds().openSessionCount(), 0u);

    // Activating parks the previous world; replacing unloads it.
    host.worlds().setActiveWorld(world);
    EXPECT_EQ(host.worlds().getActiveWorld(), world);
    host.worlds().addLevel("town.zle", simpleLevel("town.zle"));
    Zendel::zdiAsyncHandle replace = host.worlds().replaceWorld(world, "town.zle", nullptr);
    Zendel::zdiHandle town = static_cast<Zendel::zdiHandle>(finish(replace));
    EXPECT_NE(town, 0u);
    EXPECT_EQ(host.worlds().find(world), nullptr);
    EXPECT_EQ(host.worlds().getActiveWorld(), 0u);
    EXPECT_EQ(host.worlds().worldNames(), std::vector<std::string>{"town.zle"});

    // Unknown and failing levels: world 0 and nothing left behind.
    host.worlds().failLevel("town.zle");
    EXPECT_EQ(loadLevel("town.zle"), 0u);
    EXPECT_EQ(loadLevel("nowhere.zle"), 0u);
    EXPECT_EQ(host.worlds().worldNames(), std::vector<std::string>{"town.zle"});
    EXPECT_EQ(finish(host.worlds().unloadWorld(town)), 0);
    EXPECT_TRUE(host.worlds().worldNames().empty());
}

// A level given streaming frames completes only after that many more frames
// of the host's work, other tasks queued meanwhile running first; a wait on
// it runs it at once.
TEST_F(HostSessionServicesTest, AStreamedLevelCompletesAfterItsFramesOfHostWork)
{
    host.worlds().addLevel("castle.zle", simpleLevel("castle.zle"));
    host.worlds().setStreamingFrames(3);
    Zendel::zdiAsyncHandle load = host.worlds().loadLevelWorld("castle.zle", nullptr);
    bool otherRan = false;
    Zendel::zdiAsyncHandle other = host.async().queueHostTask(
        [&otherRan]()
        {
            otherRan = true;
            return 0;
        });
    for (int frame = 0; frame < 3; ++frame)
    {
        host.async().runPending();
        EXPECT_FALSE(host.async().isDone(load)) << frame;
    }
    EXPECT_TRUE(otherRan);
    host.async().runPending();
    ASSERT_TRUE(host.async().isDone(load));
    const Zendel::zdiHandle world = static_cast<Zendel::zdiHandle>(host.async().getResult(load));
    EXPECT_NE(world, 0u);
    host.async().release(load);
    host.async().release(other);
    Zendel::zdiAsyncHandle replace = host.worlds().replaceWorld(world, "castle.zle", nullptr);
    const Zendel::zdiHandle replaced = static_cast<Zendel::zdiHandle>(finish(replace));
    EXPECT_NE(replaced, 0u) << "the wait ran the streamed replacement at once";
    EXPECT_EQ(host.worlds().worldNames(), std::vector<std::string>{"castle.zle"});
    EXPECT_EQ(finish(host.worlds().unloadWorld(replaced)), 0);
}

// Changing the active world tells the game, as an engine does, which world
// was left and which entered: the left world's actors apply their disabled
// state, then the entered world's their enabled state. Activating the world
// that is already active tells nothing.
TEST_F(HostSessionServicesTest, ChangingTheActiveWorldTellsTheGameWhatWasLeftAndEntered)
{
    host.worlds().addLevel("castle.zle", simpleLevel("castle.zle"));
    host.worlds().addLevel("town.zle", simpleLevel("town.zle"));
    const Zendel::zdiHandle castle = loadLevel("castle.zle");
    const Zendel::zdiHandle town = loadLevel("town.zle");
    auto stateOf = [&](Zendel::zdiHandle world) { return pgmGAcGameState::findInWorld(host.worlds().find(world)); };
    ASSERT_NE(stateOf(castle), nullptr);
    ASSERT_NE(stateOf(town), nullptr);
    EXPECT_FALSE(stateOf(castle)->isApplied());

    host.worlds().setActiveWorld(castle);
    EXPECT_TRUE(stateOf(castle)->isApplied());
    EXPECT_FALSE(stateOf(town)->isApplied());
    host.worlds().setActiveWorld(town);
    EXPECT_FALSE(stateOf(castle)->isApplied());
    EXPECT_TRUE(stateOf(town)->isApplied());

    stateOf(town)->applyEnabled(false);
    host.worlds().setActiveWorld(town);
    EXPECT_FALSE(stateOf(town)->isApplied()); // not entered again
    stateOf(town)->applyEnabled(true);
    host.worlds().setActiveWorld(0);
    EXPECT_FALSE(stateOf(town)->isApplied());
    EXPECT_EQ(host.worlds().getActiveWorld(), 0u);
}

TEST_F(HostSessionServicesTest, SaveLoadSaveGivesTheSameBytesAndKeepsLevelStates)
{
    host.worlds().addLevel("castle.zle", simpleLevel("castle.zle"));
    Zendel::zdiHandle level = loadLevel("castle.zle");
    Zendel::zdiHandle session = 0;
    ASSERT_TRUE(host.worlds().createSession("level_gameSession_0", 0, &session));
    ASSERT_NE(session, 0u);
    host.saves().storeWorldState(level, session);
    EXPECT_EQ(host.saves().storedLevels(session), std::vector<std::string>{"castle.zle"});

    uint8_t header[104] = {};
    header[64] = 'c';
    Zendel::zdiSnapshotHandle first = host.saves().createSnapshot(session);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(finish(host.saves().saveGame(1, 3, first, header)), 0);
    EXPECT_EQ(host.saves().liveSnapshotCount(), 0u); // the save took it
    const std::vector<uint8_t> saved = host.saves().slotBytes(1, 3);
    ASSERT_FALSE(saved.empty());

    Zendel::zdiAsyncHandle read = 0;
    Zendel::zdiHandle loaded = 0;
    ASSERT_TRUE(host.saves().loadSlot(&read, 1, 3, &loaded));
    EXPECT_EQ(finish(read), 0);
    ASSERT_NE(loaded, 0u);
    EXPECT_NE(loaded, session);
    EXPECT_EQ(host.saves().storedLevels(loaded), std::vector<std::string>{"castle.zle"});
    Zendel::zdiSnapshotHandle second = host.saves().createSnapshot(loaded);
    EXPECT_EQ(finish(host.saves().saveGame(1, 4, second, header)), 0);
    EXPECT_EQ(host.saves().slotBytes(1, 4), saved);

    // Restoring into the level reads the kept state back without fault.
    host.saves().restoreWorldState(level, loaded);
    EXPECT_TRUE(host.saves().faults().empty());
}

TEST_F(HostSessionServicesTest, DamagedMissingAndFailingSavesAreReported)
{
    Zendel::zdiHandle session = 0;
    ASSERT_TRUE(host.worlds().createSession("level_gameSession_0", 0, &session));
    uint8_t header[104] = {};
    host.saves().failSaves(7);
    EXPECT_EQ(finish(host.saves().saveGame(1, 0, host.saves().createSnapshot(session), header)), 7);
    EXPECT_FALSE(host.saves().hasSlot(1, 0));
    host.saves().failSaves(0);
    host.saves().refuseSnapshots(true);
    EXPECT_EQ(host.saves().createSnapshot(session), 0u);
    host.saves().refuseSnapshots(false);
    EXPECT_EQ(finish(host.saves().saveGame(1, 0, host.saves().createSnapshot(session), header)), 0);
    std::vector<uint8_t> bytes = host.saves().slotBytes(1, 0);

    // Each damaged form is refused with its reason and leaves no world.
    auto resealed = [&](auto change)
    {
        std::vector<uint8_t> header(bytes.begin() + 16, bytes.begin() + 120);
        std::vector<uint8_t> content(bytes.begin() + 120, bytes.end());
        change(header, content);
        return ZendelHost::SaveService::sealSave(header.data(), content);
    };
    auto changed = [&](size_t at, uint8_t value)
    {
        auto b = bytes;
        b[at] = value;
        return b;
    };
    const struct
    {
        std::vector<uint8_t> bytes;
        const char* reason;
    } damaged[] = {
        {{bytes.begin(), bytes.begin() + 10}, "shorter than the save header"},
        {{bytes.begin(), bytes.begin() + 20}, "content"}, // cut inside the game header
        {{bytes.begin(), bytes.end() - 3}, "content"},    // cut inside the stream
        {changed(0, 'X'), "not a save"},
        {changed(4, 1), "save format 1"},
        {changed(12, uint8_t(bytes[12] ^ 0x10)), "checksum"},
        {changed(16 + 70, uint8_t(bytes[16 + 70] ^ 1)), "checksum"}, // the game header's level name
        {resealed([](std::vector<uint8_t>& header, std::vector<uint8_t>&)
                  { std::fill(header.begin() + 64, header.begin() + 94, uint8_t('a')); }),
         "level name is not terminated"},
        {resealed([](std::vector<uint8_t>& header, std::vector<uint8_t>&) { header[99] = 0x80; }),
         "play time is negative"},
        {resealed(
             [](std::vector<uint8_t>&, std::vector<uint8_t>& content)
             {
                 content[0] = 0xff;
                 content[1] = 0xff;
             }),
         "cannot be read"}, // absurd entry count behind a valid checksum
    };
    for (const auto& each : damaged)
    {
        SCOPED_TRACE(each.reason);
        host.saves().setSlotBytes(1, 1, each.bytes);
        Zendel::zdiAsyncHandle read = 0;
        Zendel::zdiHandle loaded = 1;
        ASSERT_TRUE(host.saves().loadSlot(&read, 1, 1, &loaded));
        EXPECT_EQ(finish(read), ZendelHost::SaveService::kDamagedSave);
        EXPECT_EQ(loaded, 0u);
        EXPECT_NE(host.saves().lastRefusal().find(each.reason), std::string::npos) << host.saves().lastRefusal();
    }
    Zendel::zdiAsyncHandle read = 0;
    Zendel::zdiHandle loaded = 0;
    ASSERT_TRUE(host.saves().loadSlot(&read, 2, 0, &loaded));
    EXPECT_EQ(finish(read), ZendelHost::SaveService::kNoSave);
    EXPECT_EQ(host.worlds().worldNames(), std::vector<std::string>{"level_gameSession_0"});
}

TEST_F(HostSessionServicesTest, HandlesOfDifferentKindsNeverCollide)
{
    Zendel::zdiHandle session = 0;
    ASSERT_TRUE(host.worlds().createSession("s", 0, &session));
    const uint32_t context = host.resources().createContext("game session");
    const uint32_t snapshot = host.saves().createSnapshot(session);
    const uint32_t task = host.resources().requestLoad(context, 0);
    const std::vector<uint32_t> handles = {session, context, snapshot, task};
    for (size_t i = 0; i < handles.size(); ++i)
        for (size_t j = i + 1; j < handles.size(); ++j)
            EXPECT_NE(handles[i], handles[j]);
    // Each kind's service knows only its own.
    EXPECT_EQ(host.worlds().getSession(context), nullptr);
    EXPECT_EQ(host.resources().contexts().find(session), nullptr);
    EXPECT_EQ(host.saves().snapshot(task), nullptr);
    EXPECT_EQ(finish(task), 0);
    EXPECT_EQ(host.resources().contexts().find(context)->state, ZendelHost::ResourceContexts::State::Loaded);
    host.saves().releaseOperation(snapshot);
    host.resources().releaseResource(context);
    EXPECT_EQ(host.resources().contexts().liveCount(), 0u);
}
} // namespace
