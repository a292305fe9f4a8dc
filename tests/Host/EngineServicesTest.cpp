// The stand-in host's engine services as the interface's screens use them:
// the save store with its device and save list, the leaderboards read from
// the sample data, the platform's listeners and overlay, fades on the clock,
// the cursor, videos, display modes, binding texts and the view helpers.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdDate.h"
#include "Interfaces/zdiGraphicSettingsService.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using ZendelTest::HostTest;

// A save as the store writes it: the store's header, the game's 104-byte
// header (level, level name, play time, difficulty) and an empty snapshot.
std::vector<uint8_t> savedGame(int32_t level, const char* levelName, int32_t playTime, int32_t difficulty)
{
    // Zeroing the header also ends the level name: strlen leaves out the terminator, so the zero
    // after the copied characters is what closes it. The name lies between offset 64 and the play
    // time at 96, so it must stay below 32 characters; the play time is copied after it and would
    // overwrite the tail of a longer one.
    uint8_t header[104] = {};
    std::memcpy(header + 60, &level, 4);
    std::memcpy(header + 64, levelName, std::strlen(levelName));
    std::memcpy(header + 96, &playTime, 4);
    std::memcpy(header + 100, &difficulty, 4);
    ZendelHost::Archive empty;
    empty.startWriting();
    return ZendelHost::SaveService::sealSave(header, empty.toBytes());
}

// Save calls that answer a handle only queue a task, so the tests pass that handle to finish() and
// get the task's result back. Slots filled with setSlotBytes need no such step and are seen by the
// next query.
class HostSaveStoreTest : public HostTest
{
protected:
    // Runs the host's queued tasks and answers the task's result.
    int32_t finish(Zendel::zdiAsyncHandle handle)
    {
        // EXPECT is used rather than ASSERT because a fatal assertion can't be used in a function
        // that returns a value.
        EXPECT_NE(handle, Zendel::kNoAsyncHandle);
        host.async().runPending();
        EXPECT_TRUE(host.async().isDone(handle));
        // The result is copied out before the release, since the handle is given up there.
        const int32_t result = host.async().getResult(handle);
        host.async().release(handle);
        return result;
    }
    // Names the numbered saves in list order. The count can exceed the infos that were read, so a
    // null info is skipped and the answer may be shorter than getSaveCount(). The autosave and
    // quicksave are not in this list.
    std::vector<std::string> listedMaps()
    {
        std::vector<std::string> maps;
        for (int32_t i = 0; i < saves().getSaveCount(); ++i)
            if (const Zendel::zdiSaveInfo* info = saves().getSaveInfo(i))
                maps.push_back(info->corrupt ? "corrupt" : info->mapName);
        return maps;
    }
    ZendelHost::SaveService& saves() { return host.saves(); }
    // The number also shows up in the file names of the folder test, as in user1_slot1.sav.
    const Zendel::zdiUserId user = 1;
};

TEST_F(HostSaveStoreTest, TheSaveListFollowsSavesWrittenAndDeleted)
{
    // Writes a save and then moves the clock on by a minute, so that no two saves share a date and
    // the latest one is well defined. The first is dated 9:00:00, the second 9:01:00, and so on.
    auto write = [&](int32_t slot, const char* map, int32_t level)
    {
        saves().setSlotBytes(user, slot, savedGame(level, map, 3725, 2));
        host.advanceTime(60.0);
    };
    ASSERT_EQ(finish(saves().enumerateSaves(user, 50, true, true)), 0);
    EXPECT_EQ(saves().getSaveCount(), 0);
    // With no saves, both the last index and the autosave slot answer -1, so a caller must check
    // for it before using either as an index.
    EXPECT_EQ(saves().getLastSaveIndex(), -1);
    EXPECT_EQ(saves().getAutosaveSlot(), -1);

    // New saves take the first free index; the list follows at once.
    write(Zendel::kSaveSlotNew, "castle", 3);
    write(Zendel::kSaveSlotNew, "forest", 5);
    write(Zendel::kSaveSlotAutosave, "camp", 6);
    write(Zendel::kSaveSlotNew, "harbour", 7);
    write(Zendel::kSaveSlotQuicksave, "harbour", 8);
    // Five saves were written but three are listed: castle at 0, forest at 1 and harbour at 2. The
    // autosave and the quicksave have slots of their own and don't use up an index, so the harbour
    // listed here is the one of level 7, not the quicksave of level 8.
    EXPECT_EQ(listedMaps(), (std::vector<std::string>{"castle", "forest", "harbour"}));
    EXPECT_EQ(saves().getAutosaveCount(), 1);
    EXPECT_EQ(saves().getQuicksaveCount(), 1);
    EXPECT_EQ(saves().getAutosaveSlot(), Zendel::kSaveSlotAutosave);
    // The quicksave was written last, so its slot constant is answered instead of a list index.
    // Callers must expect both kinds of value.
    EXPECT_EQ(saves().getLastSaveIndex(), Zendel::kSaveSlotQuicksave);

    // The infos: the game's header and the date on the host's calendar.
    const Zendel::zdiSaveInfo* second = saves().getSaveInfo(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->playerLevel, 5);
    EXPECT_EQ(second->playTime, 3725u);
    EXPECT_EQ(second->difficulty, 2);
    EXPECT_EQ(second->corrupt, 0);
    EXPECT_EQ(second->date, CommonCore::zdDate(2026, 3, 14, 9, 1, 0)) << "written one minute in";
    EXPECT_EQ(saves().getAutosaveInfo(0)->playerLevel, 6);
    EXPECT_EQ(saves().getQuicksaveInfo(0)->playerLevel, 8);
    // Three numbered saves occupy 0 to 2 and one autosave occupies 0, so 3 and 1 are the first
    // indices past the end. They answer null.
    EXPECT_EQ(saves().getSaveInfo(3), nullptr);
    EXPECT_EQ(saves().getAutosaveInfo(1), nullptr);

    // Deleting moves the later saves up; the latest save is what a load of -1 reads.
    EXPECT_EQ(finish(saves().deleteSave(user, 0)), 0);
    // Castle left index 0, so forest is now 0 and harbour 1. An index held from before a deletion
    // may therefore name another save.
    EXPECT_EQ(listedMaps(), (std::vector<std::string>{"forest", "harbour"}));
    EXPECT_EQ(saves().getSaveInfo(1)->playerLevel, 7);
    EXPECT_EQ(finish(saves().deleteSave(user, Zendel::kSaveSlotQuicksave)), 0);
    EXPECT_EQ(saves().getQuicksaveCount(), 0);
    // What remains is forest from 9:01, the camp autosave from 9:02 and harbour from 9:03. Harbour
    // is the latest, and its index is 1 since the deletion moved it up from 2.
    EXPECT_EQ(saves().getLastSaveIndex(), 1) << "the harbour save, written after the autosave";
    // The same constant that picks the first free index on a write picks the latest save on a
    // read. The comparison also relies on sealSave giving equal bytes for equal input.
    EXPECT_EQ(saves().slotBytes(user, Zendel::kSaveSlotNew), savedGame(7, "harbour", 3725, 2));
    EXPECT_EQ(finish(saves().deleteSave(user, 7)), ZendelHost::SaveService::kNoSave);

    // A damaged save is listed as corrupt; overwriting an index keeps the list's order.
    saves().setSlotBytes(user, 0, {'Z', 'S', 'A', 'V', 1, 0});
    // The six bytes put in slot 0 replace forest and are too few to hold even the game's 104-byte
    // header. The tower save then replaces harbour at index 1, and the corrupt entry keeps its
    // place in front of it.
    write(1, "tower", 9);
    EXPECT_EQ(listedMaps(), (std::vector<std::string>{"corrupt", "tower"}));

    // The list reads the infos of at most maxSaves saves but counts them
    // all, and leaves the autosave out unless asked.
    ASSERT_EQ(finish(saves().enumerateSaves(user, 1, false, true)), 0);
    // With maxSaves at 1 the count is still 2, but index 1 has no info. A loop up to
    // getSaveCount() must check each info for null, as listedMaps() does.
    EXPECT_EQ(saves().getSaveCount(), 2);
    EXPECT_NE(saves().getSaveInfo(0), nullptr);
    EXPECT_EQ(saves().getSaveInfo(1), nullptr);
    // The camp autosave is still stored; it is left out because the third argument is false. It is
    // counted again below once the list is released.
    EXPECT_EQ(saves().getAutosaveCount(), 0);
    // Another user's list is their own; without a list it is the current user's.
    ASSERT_EQ(finish(saves().enumerateSaves(2, 50, true, true)), 0);
    EXPECT_EQ(saves().getSaveCount(), 0);
    // Releasing user 2's empty list makes the queries answer for the current user again, without
    // another enumerateSaves.
    saves().releaseSaveList();
    EXPECT_EQ(saves().getSaveCount(), 2);
    EXPECT_EQ(saves().getAutosaveCount(), 1);
}

// The slots are written as files in a temporary folder, and a second host then reads that folder
// to show that the list can be rebuilt from the files alone.
TEST_F(HostSaveStoreTest, SavesInAFolderAreListedMovedAndDatedLikeInMemory)
{
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/zendel-save-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    saves().setFolder(folder.string());
    saves().setSlotBytes(user, Zendel::kSaveSlotNew, savedGame(1, "castle", 10, 0));
    // One day and 30 seconds. The host's calendar starts at 9:00:00 on 14 March 2026, so the next
    // saves are dated 9:00:30 on 15 March.
    host.advanceTime(86400.0 + 30.0);
    saves().setSlotBytes(user, Zendel::kSaveSlotNew, savedGame(2, "forest", 20, 1));
    saves().setSlotBytes(user, Zendel::kSaveSlotAutosave, savedGame(3, "camp", 30, 1));
    // File numbers start at 1 while list indices start at 0, so the first save, index 0, is in
    // slot1.
    EXPECT_TRUE(std::filesystem::exists(folder / "user1_slot1.sav"));
    EXPECT_TRUE(std::filesystem::exists(folder / "user1_autosave.sav"));
    // A file that is not a save of the store is ignored.
    std::filesystem::create_directory(folder / "user1_slot9.sav.d");

    EXPECT_EQ(finish(saves().deleteSave(user, 0)), 0);
    // The forest save is now index 0, yet there is no slot1 file. The list index moves up on a
    // deletion while the file number does not follow it, so one can't be worked out from the
    // other.
    EXPECT_FALSE(std::filesystem::exists(folder / "user1_slot1.sav"));
    EXPECT_EQ(listedMaps(), (std::vector<std::string>{"forest"}));
    EXPECT_EQ(saves().getSaveInfo(0)->date, CommonCore::zdDate(2026, 3, 15, 9, 0, 30));
    // Forest and the autosave were written without moving the clock, so their dates are equal. The
    // autosave still counts as the latest, which means the date alone does not settle it.
    EXPECT_EQ(saves().getLastSaveIndex(), Zendel::kSaveSlotAutosave);

    // The same folder read by another host: the same list.
    ZendelHost::Host other;
    // This host never wrote or enumerated a save. Its list comes from the folder, and it has to
    // settle the equal dates in favour of the autosave just as the first host did.
    other.saves().setFolder(folder.string());
    EXPECT_EQ(other.saves().getSaveCount(), 1);
    EXPECT_EQ(other.saves().getLastSaveIndex(), Zendel::kSaveSlotAutosave);
    std::filesystem::remove_all(folder);
}

// The device goes through being ready, unplugged, plugged in but not chosen, chosen again and
// full. One save is stored at the start to show that these changes hide it without losing it.
TEST_F(HostSaveStoreTest, TheDeviceDecidesWhatCanBeSavedAndListed)
{
    saves().setSlotBytes(user, 0, savedGame(1, "castle", 10, 0));
    EXPECT_EQ(saves().getDeviceStatus(), Zendel::zdiSaveDeviceReady);
    EXPECT_EQ(saves().getDeviceState(3), Zendel::zdiSaveDeviceFine);
    EXPECT_EQ(finish(saves().checkStorage(user)), 0);

    // Unplugged: unreachable, nothing listed, saves and loads fail.
    saves().setDevicePlugged(false);
    EXPECT_EQ(saves().getDeviceStatus(), Zendel::zdiSaveDeviceUnreachable);
    EXPECT_EQ(saves().getDeviceState(0), Zendel::zdiSaveDeviceDisconnected);
    EXPECT_EQ(saves().getSaveCount(), 0);
    EXPECT_EQ(saves().getLastSaveIndex(), -1);
    // Checking and mounting answer the device status itself as their error, while loading and
    // deleting below answer the store's own kDeviceUnavailable. The two sets of codes must not be
    // mixed up.
    EXPECT_EQ(finish(saves().checkStorage(user)), Zendel::zdiSaveDeviceUnreachable);
    EXPECT_EQ(finish(saves().mountDevice(user)), Zendel::zdiSaveDeviceUnreachable);
    // Starts at a value other than 0 so that the check below proves that a failed load clears the
    // handle.
    Zendel::zdiHandle loaded = 7;
    EXPECT_EQ(finish(saves().loadSaveData(user, 0, &loaded)), ZendelHost::SaveService::kDeviceUnavailable);
    EXPECT_EQ(loaded, 0u);
    EXPECT_EQ(finish(saves().deleteSave(user, 0)), ZendelHost::SaveService::kDeviceUnavailable);
    // Without a device plugged in there is nothing to choose, so the selection answers kDeclined
    // even though setSelectionDeclined has not been called.
    EXPECT_EQ(finish(saves().selectDevice(user, true, false)), ZendelHost::SaveService::kDeclined);

    // Plugged back in but not chosen: the player declines, then chooses it.
    saves().setDevicePlugged(true);
    saves().setDeviceChosen(false);
    EXPECT_EQ(saves().getDeviceStatus(), Zendel::zdiSaveDeviceNone);
    saves().setSelectionDeclined(true);
    EXPECT_EQ(finish(saves().selectDevice(user, false, false)), ZendelHost::SaveService::kDeclined);
    // A declined selection changes nothing: the status is still that of no chosen device.
    EXPECT_EQ(saves().getDeviceStatus(), Zendel::zdiSaveDeviceNone);
    saves().setSelectionDeclined(false);
    EXPECT_EQ(finish(saves().selectDevice(user, false, false)), 0);
    EXPECT_EQ(finish(saves().mountDevice(user)), 0);
    EXPECT_EQ(saves().getSaveCount(), 1) << "the save was kept";

    // Full: a new save fails, overwriting one does not.
    saves().setDeviceCapacity(1);
    // One save on a device that has room for one. The state tells a full device that holds saves
    // from a full one without any, which is checked at the end of the test.
    EXPECT_EQ(saves().getDeviceState(2), Zendel::zdiSaveDeviceFullWithSaves);
    saves().setSlotBytes(user, Zendel::kSaveSlotNew, savedGame(2, "forest", 10, 0));
    // The new save was dropped without a result to show it, as setSlotBytes is called here without
    // an answer. The unchanged count is what reveals it.
    EXPECT_EQ(saves().getSaveCount(), 1);
    saves().setSlotBytes(user, 0, savedGame(3, "forest", 10, 0));
    EXPECT_EQ(saves().getSaveInfo(0)->playerLevel, 3);
    // Empty bytes clear the slot. With no save left and no room at all, the state below becomes
    // zdiSaveDeviceFull instead of zdiSaveDeviceFullWithSaves.
    saves().setSlotBytes(user, 0, {});
    saves().setDeviceCapacity(0);
    EXPECT_EQ(saves().getDeviceState(2), Zendel::zdiSaveDeviceFull);
}

TEST_F(HostSaveStoreTest, TheProfileAndTheDisplayConfigurationAreWrittenToTheStorage)
{
    const uint8_t record[4] = {0x14, 0x00, 0xCD, 0xAB};
    // The platform holds no profile until writeProfileData is called, so the task runs but answers
    // kNoSave.
    EXPECT_EQ(finish(saves().saveProfile(user)), ZendelHost::SaveService::kNoSave) << "no profile held yet";
    host.platform().writeProfileData(user, record, sizeof(record));
    uint32_t size = 0;
    const void* stored = host.platform().getStoredSettings(user, size);
    ASSERT_EQ(size, sizeof(record));
    EXPECT_EQ(std::memcmp(stored, record, size), 0);
    // The write takes the profile as it is when it runs.
    const Zendel::zdiAsyncHandle write = saves().saveProfile(user);
    const uint8_t later[2] = {1, 2};
    host.platform().writeProfileData(user, later, sizeof(later));
    EXPECT_EQ(finish(write), 0);
    EXPECT_EQ(saves().savedProfile(user), (std::vector<uint8_t>{1, 2}));

    EXPECT_TRUE(saves().writeDisplayConfig(1600, 900, true, false));
    EXPECT_EQ(saves().displayConfig(), "1600 900 1 0");
    // A width of 0 is refused, and the configuration written before stays as it was.
    EXPECT_FALSE(saves().writeDisplayConfig(0, 900, false, false));
    EXPECT_EQ(saves().displayConfig(), "1600 900 1 0");
}

// Loads the sample boards before each test. A read has two steps, starting it and running the
// queued task; after that the page is held by the service, where page() picks it up.
class HostLeaderboardTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string why;
        // The macro must be a string literal, as it is joined to the file name at compile time. A
        // fatal failure in SetUp keeps the test body from running, so no test works on empty
        // boards.
        ASSERT_TRUE(boards().loadFile(ZENDEL_LEADERBOARD_SOURCES "/leaderboards.json", why)) << why;
    }
    // Starts a read, runs it and answers its result.
    int32_t read(bool friends, int32_t start, int32_t count = 10)
    {
        // The read fills in the handle and answers by its return value whether it could be
        // started. Whether it succeeded is known only from the result after runPending().
        Zendel::zdiAsyncHandle handle = Zendel::kNoAsyncHandle;
        const bool started =
            friends ? boards().readFriends(handle, 0, 1, start, count) : boards().readBoard(handle, 0, 1, start, count);
        EXPECT_TRUE(started);
        host.async().runPending();
        const int32_t result = host.async().getResult(handle);
        host.async().release(handle);
        return result;
    }
    // The page as "position/rank:name:score".
    std::vector<std::string> page()
    {
        std::vector<std::string> rows;
        uint32_t count = 0;
        const Zendel::zdiLeaderboardEntry* entries = boards().getEntries(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            // Entries carry a player's id and no name, so the name is looked up in the platform.
            // An id it doesn't know answers null and is shown as a question mark.
            const Zendel::zdiPlayerInfo* info = host.platform().getPlayerInfo(entries[i].player);
            rows.push_back(std::to_string(entries[i].position) + "/" + std::to_string(entries[i].rank) + ":" +
                           (info ? info->name : "?") + ":" + std::to_string(entries[i].score));
        }
        return rows;
    }
    ZendelHost::LeaderboardService& boards() { return host.leaderboards(); }
};

TEST_F(HostLeaderboardTest, BoardsAreReadByPageAroundThePlayerAndAmongFriends)
{
    EXPECT_TRUE(boards().isAvailable(1));
    EXPECT_FALSE(boards().isAvailable(2)) << "user 2 plays as no player of the boards";

    ASSERT_EQ(read(false, 1, 5), 0);
    EXPECT_EQ(page(), (std::vector<std::string>{"1/1:Aldric:98000", "2/2:Brynja:91500", "3/3:Cassian:87250",
                                                "4/4:Delphine:80000", "5/4:Eamon:80000"}))
        << "equal scores share the rank of the first";
    // The counts belong to the whole board and not to the page: 25 entries although five were
    // read, and position 14 for a user who is not on this page.
    EXPECT_EQ(boards().getEntryCount(), 25);
    EXPECT_EQ(boards().getUserPosition(1), 14);

    // Start 0: the page around the user's entry; the last page is short.
    ASSERT_EQ(read(false, 0), 0);
    std::vector<std::string> around = page();
    // The user stands at 14 and the page starts five places earlier, at 9, so with ten rows it
    // runs from 9 to 18 and the user is the row at index 5.
    ASSERT_EQ(around.size(), 10u);
    EXPECT_EQ(around.front(), "9/9:Ivo:61200");
    EXPECT_EQ(around[5], "14/14:Player One:49000");
    // Rows 21 to 25 remain of the 25, which gives five instead of ten. A start past the end, such
    // as 30, is no error: it succeeds with an empty page.
    ASSERT_EQ(read(false, 21), 0);
    EXPECT_EQ(page().size(), 5u);
    ASSERT_EQ(read(false, 30), 0);
    EXPECT_TRUE(page().empty());

    // Friends: positions and ranks among the user and their friends.
    ASSERT_EQ(read(true, 1), 0);
    EXPECT_EQ(page(), (std::vector<std::string>{"1/1:Brynja:91500", "2/2:Eamon:80000", "3/3:Kestrel:55000",
                                                "4/4:Player One:49000", "5/5:Rowena:35200"}));
    // The count and the user's position now follow the friends list as well. The same user is 4 of
    // 5 here and was 14 of 25 on the whole board.
    EXPECT_EQ(boards().getEntryCount(), 5);
    EXPECT_EQ(boards().getUserPosition(1), 4);

    // A better score of the user's replaces theirs; a worse one does not.
    boards().writeScore(0, 1, 99000.0);
    boards().writeScore(0, 1, 10.0);
    ASSERT_EQ(read(false, 1, 1), 0);
    // 99000 beats Aldric's 98000, which puts the user first, and the later score of 10 leaves that
    // alone.
    EXPECT_EQ(page(), (std::vector<std::string>{"1/1:Player One:99000"}));
    // Both writes are recorded, including the one that did not change the board.
    EXPECT_EQ(boards().scores().size(), 2u);

    // Unknown boards fail; close forgets the page and a read started before it.
    Zendel::zdiAsyncHandle handle = Zendel::kNoAsyncHandle;
    // Board 4 is not in the sample, yet the read starts. The error arrives as the task's result,
    // so the return value alone is not enough to check.
    ASSERT_TRUE(boards().readBoard(handle, 4, 1, 1, 10));
    host.async().runPending();
    EXPECT_EQ(host.async().getResult(handle), ZendelHost::LeaderboardService::kUnknown);
    host.async().release(handle);
    ASSERT_TRUE(boards().readBoard(handle, 0, 1, 1, 10));
    boards().close();
    host.async().runPending();
    // A read overtaken by close() still ends with 0 but leaves no page. A result of 0 therefore
    // doesn't promise entries to a caller that has closed the boards.
    EXPECT_EQ(host.async().getResult(handle), 0);
    host.async().release(handle);
    EXPECT_TRUE(page().empty());
    EXPECT_EQ(boards().getEntryCount(), 0);
}

// The connection listener of the leaderboards menu: it notes a lost connection.
struct ConnectionWatch
{
    std::vector<int32_t> events;
    // The platform takes a plain function and a pointer that it hands back, so the function is
    // static and casts the pointer to find its watch.
    static int32_t onEvent(void* self, int32_t event)
    {
        static_cast<ConnectionWatch*>(self)->events.push_back(event);
        return 1;
    }
};

TEST_F(HostLeaderboardTest, ALostConnectionFailsReadsAndTellsTheListeners)
{
    ConnectionWatch watch, removed;
    ASSERT_TRUE(host.platform().addConnectionListener(&watch, &ConnectionWatch::onEvent));
    ASSERT_TRUE(host.platform().addConnectionListener(&removed, &ConnectionWatch::onEvent));
    // Connection listeners are removed by the same pointer they were added with. This one goes
    // before the connection changes, so its list of events must stay empty.
    host.platform().removeConnectionListener(&removed);
    EXPECT_FALSE(host.platform().addConnectionListener(nullptr, &ConnectionWatch::onEvent));

    // The connection goes while a read waits: the read fails with 3.
    Zendel::zdiAsyncHandle pending = Zendel::kNoAsyncHandle;
    ASSERT_TRUE(boards().readBoard(pending, 0, 1, 1, 10));
    ZendelHost::InputScript script;
    std::string why;
    ASSERT_TRUE(script.parse(R"([{"frame": 1, "online": false}, {"frame": 2, "online": true}])", why)) << why;
    // Applies the script's step for frame 1, which takes the connection away while the read above
    // is still queued. Running the tasks first would let that read succeed.
    host.beginInputFrame(&script, 1);
    EXPECT_EQ(watch.events, (std::vector<int32_t>{1}));
    EXPECT_TRUE(removed.events.empty());
    EXPECT_FALSE(boards().isAvailable(1));
    host.async().runPending();
    EXPECT_EQ(host.async().getResult(pending), ZendelHost::LeaderboardService::kDisconnected);
    host.async().release(pending);

    host.beginInputFrame(&script, 2);
    // The listener is told 1 when the connection is lost and 0 when it is back, so the value is a
    // flag for the loss and not for being online.
    EXPECT_EQ(watch.events, (std::vector<int32_t>{1, 0}));
    EXPECT_TRUE(boards().isAvailable(1));

    // A read cancelled before it runs is never done and leaves no page.
    ASSERT_TRUE(boards().readBoard(pending, 0, 1, 1, 10));
    // Cancelling answers 1 when it stopped a waiting read. A second attempt on the same handle
    // finds nothing to stop and answers 0.
    EXPECT_EQ(host.async().cancelRequest(pending), 1);
    host.async().runPending();
    EXPECT_FALSE(host.async().isDone(pending));
    EXPECT_EQ(host.async().cancelRequest(pending), 0);
    // A cancelled handle still has to be released; after that the host has no tasks left.
    host.async().release(pending);
    EXPECT_EQ(host.async().taskCount(), 0u);
    EXPECT_EQ(boards().getEntryCount(), 0);
    // The watch lives on this function's stack, so the platform must let go of its pointer before
    // the test returns.
    host.platform().removeConnectionListener(&watch);
    EXPECT_EQ(host.platform().connectionListenerCount(), 0u);
}

TEST_F(HostTest, LeaderboardFilesThatCannotBeReadAreRefused)
{
    // Each text breaks a single rule, such as a repeated id, a user given to two players, a score
    // that is negative or fractional, or a name of 64 characters. The friend 4294967298 is 2 to
    // the power of 32, plus 2: cut to 32 bits it would become player 2, who exists, so the range
    // has to be checked before the number is narrowed.
    const std::string bad[] = {
        "[]",
        R"({"boards": [], "extra": 1})",
        R"({"players": [{"id": 1, "name": ""}]})",
        R"({"players": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})",
        R"({"players": [{"id": 0, "name": "A"}]})",
        R"({"players": [{"id": 1, "name": "A", "user": 1}, {"id": 2, "name": "B", "user": 1}]})",
        R"({"players": [{"id": 1, "name": "A"}], "boards": [{"board": 0, "scores": [{"player": 2, "score": 5}]}]})",
        R"({"players": [{"id": 1, "name": "A"}], "boards": [{"board": 0, "scores": [{"player": 1, "score": -5}]}]})",
        R"({"players": [{"id": 1, "name": "A"}], "boards": [{"board": 0, "scores": [{"player": 1, "score": 1.5}]}]})",
        R"({"players": [{"id": 1, "name": "A"}], "boards": [{"board": 0, "scores": [{"player": 1, "score": 1},
            {"player": 1, "score": 2}]}]})",
        R"({"players": [{"id": 1, "name": "A"}], "friends": [{"user": 1, "players": [3]}]})",
        R"({"players": [{"id": 2, "name": "A"}], "friends": [{"user": 1, "players": [4294967298]}]})",
        R"({"boards": [{"board": 0, "scores": []}, {"board": 0, "scores": []}]})",
        "{\"players\": [{\"id\": 1, \"name\": \"" + std::string(64, 'n') + "\"}]}",
    };
    for (const std::string& text : bad)
    {
        std::string why;
        EXPECT_FALSE(host.leaderboards().loadText(text, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
        // Some of these texts hold a good board ahead of the faulty part. A refused text must
        // leave no boards behind, not even those already read.
        EXPECT_EQ(host.leaderboards().boardCount(), 0u) << text;
    }
    std::string why;
    EXPECT_FALSE(host.leaderboards().loadFile("/nonexistent/leaderboards.json", why));
    // A board without scores, in a text without players, is accepted, so being empty is not an
    // error in itself.
    EXPECT_TRUE(host.leaderboards().loadText(R"({"boards": [{"board": 2, "scores": []}]})", why)) << why;
    EXPECT_EQ(host.leaderboards().boardCount(), 1u);
}

// A platform listener: the main menu registers one to refresh itself.
struct PlatformWatch final : Zendel::zdiPlatformListener
{
    int calls = 0;
    void onPlatformChanged() override { ++calls; }
};

TEST_F(HostTest, ThePlatformOverlayIsSwitchedByTheInputScriptAndTellsTheListeners)
{
    PlatformWatch watch;
    // These listeners are removed by the handle answered here, whereas the connection listeners
    // are removed by their pointer.
    const int32_t handle = host.platform().addListener(&watch);
    ZendelHost::InputScript script;
    std::string why;
    ASSERT_TRUE(script.parse(R"([{"frame": 3, "overlay": true}, {"frame": 4, "overlay": true},
                                 {"frame": 5, "overlay": false}])",
                             why))
        << why;
    EXPECT_FALSE(host.isSystemOverlayActive());
    host.beginInputFrame(&script, 3);
    EXPECT_TRUE(host.isSystemOverlayActive());
    // Frame 4 asks for the overlay to be open once more. Listeners are called on a change and not
    // for a repeated state, so the count stays at 1 until frame 5 closes it.
    host.beginInputFrame(&script, 4);
    EXPECT_EQ(watch.calls, 1) << "the overlay was open already";
    host.beginInputFrame(&script, 5);
    EXPECT_FALSE(host.isSystemOverlayActive());
    EXPECT_EQ(watch.calls, 2);
    host.platform().removeListener(handle);
    // The script's switches take true or false. A number or a string in their place is refused
    // when parsing, not when the frame is reached.
    for (const char* text : {R"([{"frame": 1, "overlay": 1}])", R"([{"frame": 1, "online": "no"}])"})
        EXPECT_FALSE(script.parse(text, why)) << text;
    // Without a platform the step fails.
    ASSERT_TRUE(script.parse(R"([{"frame": 0, "overlay": true}])", why));
    EXPECT_FALSE(script.apply(0, host.devices(), nullptr, nullptr));

    // Players and their cards.
    host.platform().addPlayer(9, "Wren", 0);
    ASSERT_NE(host.platform().getPlayerInfo(9), nullptr);
    EXPECT_STREQ(host.platform().getPlayerInfo(9)->name, "Wren");
    EXPECT_EQ(host.platform().getPlayerInfo(10), nullptr);
    host.platform().showPlayerCard(9, 1);
    EXPECT_EQ(host.platform().cardsShown().size(), 1u);
}

TEST_F(HostTest, FadesRunForTheirThreePhasesOnTheClock)
{
    uint32_t black[3] = {0, 0, 0};
    EXPECT_FALSE(host.isFadeActive());
    // Starting away from zero shows that a fade is timed from the moment it is asked for. Its
    // phases add up to 0.5 + 1.0 + 0.5 = 2.0 seconds, so it still runs after 1.99 and is over
    // after 2.01.
    host.setTime(10.0);
    host.fadeScreen(0.5f, 1.0f, 0.5f, false, false, black);
    host.advanceTime(1.99);
    EXPECT_TRUE(host.isFadeActive());
    host.advanceTime(0.02);
    EXPECT_FALSE(host.isFadeActive());
    // A new fade replaces the running one; negative phases last nothing.
    host.fadeScreen(5.0f, 0.0f, 0.0f, false, false, black);
    host.fadeScreen(-1.0f, 0.25f, 0.0f, false, false, black);
    // The replaced fade would have run for 5 seconds and the new one lasts 0.25, so being over
    // after 0.3 shows that the first no longer counts.
    host.advanceTime(0.3);
    EXPECT_FALSE(host.isFadeActive());
    // The record keeps all the fades asked for, the replaced one included.
    EXPECT_EQ(host.fades().size(), 3u);
}

TEST_F(HostTest, CursorVideoAndDisplayModesFollowWhatTheyAreTold)
{
    // The cursor: drawn in menu mode unless hidden or without its device.
    ZendelHost::CursorService& cursor = host.cursor();
    EXPECT_FALSE(cursor.drawn());
    cursor.setMode(true, 0, 3);
    EXPECT_TRUE(cursor.drawn());
    EXPECT_EQ(cursor.modeValue(), 3);
    cursor.setHiddenSecondary(true);
    EXPECT_FALSE(cursor.drawn());
    cursor.setHiddenSecondary(false);
    // Takes the menu mode away until reset() brings it back, so hiding, the mode and the
    // permission each decide on their own whether the cursor is drawn.
    cursor.unset();
    EXPECT_FALSE(cursor.drawn());
    cursor.reset();
    EXPECT_TRUE(cursor.drawn());
    cursor.setAllowed(false);
    EXPECT_FALSE(cursor.drawn());

    // A video of a known length ends on the clock; unknown ones never start.
    Zendel::zdiVideoService* video = host.getVideoService();
    // Before a video has been played the answer is already true, so code that waits for the end
    // does not hang when nothing was started.
    EXPECT_TRUE(video->hasVideoEnded());
    host.video().declareVideo("video_01", 4.0);
    EXPECT_FALSE(video->playVideo("video_02", "video_02"));
    EXPECT_TRUE(video->hasVideoEnded());
    ASSERT_TRUE(video->playVideo("video_01", "video_01"));
    host.advanceTime(3.9);
    EXPECT_FALSE(video->hasVideoEnded());
    // The clock has now moved 4.1 seconds since the start, past the declared 4.0; at 3.9 the video
    // was still running.
    host.advanceTime(0.2);
    EXPECT_TRUE(video->hasVideoEnded());
    EXPECT_EQ(host.video().playing(), "");
    ASSERT_TRUE(video->playVideo("video_01", "video_01"));
    video->stopVideo();
    EXPECT_TRUE(video->hasVideoEnded());

    // Display modes; applying one of them switches the display.
    Zendel::zdiGraphicSettingsService* graphics = host.getGraphicSettingsService();
    ASSERT_EQ(graphics->getModeCount(), 4);
    Zendel::zdiGraphicSettingsResolution mode;
    ASSERT_TRUE(graphics->getMode(1, mode));
    EXPECT_EQ(mode.first, 1600);
    // The modes are numbered 0 to 3. An index past them fails and also clears the mode passed in,
    // so the values of the earlier call don't linger.
    EXPECT_FALSE(graphics->getMode(4, mode));
    EXPECT_EQ(mode.first, 0);
    Zendel::zdiGraphicSettings settings;
    settings.resolution = {1600, 900};
    settings.fullscreen = 0;
    ASSERT_TRUE(graphics->applySettings(settings));
    int32_t width = 0, height = 0;
    // Starts as 1 so that the 0 checked below must come from the call.
    uint8_t fullscreen = 1;
    graphics->getCurrentMode(width, height, fullscreen);
    EXPECT_EQ(width, 1600);
    EXPECT_EQ(fullscreen, 0);
    settings.resolution = {1000, 500};
    // Applying answers true even for a size the screen doesn't offer, and the display stays at
    // 1600. To learn what took effect, read the current mode back.
    ASSERT_TRUE(graphics->applySettings(settings));
    graphics->getCurrentMode(width, height, fullscreen);
    EXPECT_EQ(width, 1600) << "not a mode of the screen";

    // Screen pixels to interface units follow the display mode.
    float point[2] = {800.0f, 450.0f};
    // The interface is 1280 by 720 units whatever the mode. At 1600 by 900 the point becomes 800 *
    // 1280 / 1600 = 640 and 450 * 720 / 900 = 360, the centre.
    host.screenToGui(point);
    EXPECT_FLOAT_EQ(point[0], 640.0f);
    EXPECT_FLOAT_EQ(point[1], 360.0f);
    // The interface may use the whole screen at that mode, which is the
    // whole of its units, until a safe area is set.
    int32_t area[4] = {};
    host.gui().getScreenArea(area);
    EXPECT_EQ((std::vector<int32_t>(area, area + 4)), (std::vector<int32_t>{0, 0, 1600, 900}));
    float extent[2] = {float(area[2]), float(area[3])};
    host.screenToGui(extent);
    EXPECT_FLOAT_EQ(extent[0], 1280.0f);
    EXPECT_FLOAT_EQ(extent[1], 720.0f);
    // Position and size in screen pixels: a margin of 80 on the left and right and of 45 above and
    // below leaves 1440 by 810.
    host.gui().setScreenArea(80, 45, 1440, 810);
    host.gui().getScreenArea(area);
    EXPECT_EQ((std::vector<int32_t>(area, area + 4)), (std::vector<int32_t>{80, 45, 1440, 810}));
}

TEST_F(HostTest, BindingTextsAndBlocksFollowTheInputConfiguration)
{
    ZendelHost::InputService& input = host.input();
    std::string why;
    ASSERT_TRUE(input.loadConfigText(R"({"configs": {"player_config0": [
        {"name": "MENU MENU_VALIDATE", "context": 3, "command": 52, "controls": ["key_enter"], "device": "keyboard"},
        {"name": "MENU MENU_VALIDATE", "context": 3, "command": 52, "controls": ["a"], "device": "pad"},
        {"name": "MENU MENU_VALIDATE", "context": 3, "command": 52, "controls": ["key_space"], "device": "keyboard"},
        {"name": "EXPLORE CAMERA_CONTROL", "context": 1, "command": 10, "controls": ["mouse_x", "mouse_y"],
         "device": "keyboard"},
        {"name": "EXPLORE CAMERA_CONTROL", "context": 1, "command": 10, "controls": ["mouse_right"],
         "device": "keyboard"},
        {"name": "EXPLORE OPEN_PAUSE_MENU", "context": 1, "command": 78, "controls": ["key_escape"],
         "device": "keyboard"}]}})",
                                     why))
        << why;
    char16_t buffer[256];
    // Builds the string from the returned length, so the checks cover the length as well as the
    // characters.
    auto text = [&](int32_t command, int32_t kind, bool buttonsOnly, uint32_t capacity = 256)
    {
        const uint32_t length = input.getBindingText(command, kind, buffer, capacity, buttonsOnly);
        return std::u16string(buffer, length);
    };
    // Both keyboard bindings of the command are joined in the order of the configuration, and the
    // pad binding between them is passed over. Kind 1 below picks the pad's instead.
    EXPECT_EQ(text(52, 0, true), u"key_enter / key_space");
    EXPECT_EQ(text(52, 1, true), u"a");
    // A binding with two controls adds both, and the next binding follows with the same separator.
    // Asking for buttons only drops the mouse's two axes and keeps mouse_right.
    EXPECT_EQ(text(10, 2, false), u"mouse_x / mouse_y / mouse_right");
    EXPECT_EQ(text(10, 2, true), u"mouse_right");
    EXPECT_EQ(text(53, 0, true), u"");
    // A capacity of 6 counts the terminator, which leaves five characters. The returned length is
    // that of the cut text, 5, and the terminator sits at buffer[5].
    EXPECT_EQ(text(52, 0, true, 6), u"key_e") << "cut to the buffer";
    EXPECT_EQ(buffer[5], 0);
    EXPECT_EQ(input.getBindingText(52, 0, nullptr, 0, true), 0u);

    // A block holds the game's contexts back, not the menu's.
    input.player(0).setEnabled(true);
    ASSERT_TRUE(input.player(0).loadConfig("player_config0"));
    ZendelHost::Device* keyboard = host.devices().connect("kb", "keyboard", 0);
    input.player(0).attachDevice(keyboard);
    // Turns on context 1, where the pause command 78 is bound, and context 3, where the menu
    // command 52 is. Both must be on for the checks below to tell the effect of a block from that
    // of a context that is off.
    input.setInputMode(1, true, 0);
    input.setInputMode(3, true, 0);
    keyboard->setControl("key_escape", 1.0f);
    keyboard->setControl("key_enter", 1.0f);
    EXPECT_TRUE(input.isKeyPressed(78));
    input.beginBlock(0);
    // Two blocks are open now, so the first endBlock below is not enough and command 78 returns
    // after the second.
    input.beginBlock(0);
    EXPECT_FALSE(input.isKeyPressed(78));
    EXPECT_TRUE(input.isKeyPressed(52));
    input.endBlock(0);
    EXPECT_FALSE(input.isKeyPressed(78)) << "blocks nest";
    input.endBlock(0);
    EXPECT_TRUE(input.isKeyPressed(78));
    // One end too many. It is counted, and doesn't reopen or unbalance anything the test checks;
    // command 78 was already free.
    input.endBlock(0);
    EXPECT_EQ(input.unmatchedBlockEnds(), 1);
}

TEST_F(HostTest, TheViewHelpersProjectRotateAndDateFromTheHostsState)
{
    // Projection to the interface: off view behind, beside and without a view.
    float hud[3] = {};
    // Starts as false so that the first call, made without a view, has to set it.
    bool offView = false;
    const float ahead[3] = {100.0f, 0.0f, 0.0f};
    host.projectToHud(ahead, hud, offView);
    EXPECT_TRUE(offView) << "no view";
    ZendelHost::World& world = host.scene().createWorld("Level");
    const Zendel::zdiEngineId camera = host.scene().createObject(world, "View").getId();
    host.setActiveCamera(camera);
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    const float along[3] = {10.0f, 0.0f, 0.0f};
    ASSERT_TRUE(host.parameters().setVec3(camera, "CAMERA\\CamPosition", origin));
    ASSERT_TRUE(host.parameters().setVec3(camera, "CAMERA\\CamLookAt", along));
    ASSERT_TRUE(host.parameters().setFloat(camera, "VIEW\\FOV", 90.0f));
    struct Case
    {
        float world[3];
        bool off;
        float x, y, depth;
    };
    // The camera is at the origin and looks along +x. With 90 degrees of view the scale is half
    // the screen's height, 360 units for a slope of 1. The point at y -50 and depth 100 lands at
    // 640 + 360 * 0.5 = 820, so -y is to the right. The point at z 150 lands at 360 - 360 * 1.5 =
    // -180, above the edge at 0.
    const Case cases[] = {
        {{100.0f, 0.0f, 0.0f}, false, 640.0f, 360.0f, 100.0f},
        {{100.0f, -50.0f, 0.0f}, false, 820.0f, 360.0f, 100.0f},
        {{100.0f, 0.0f, 150.0f}, true, 640.0f, -180.0f, 100.0f}, // above the top edge
        {{-100.0f, 0.0f, 0.0f}, true, 0.0f, 0.0f, -100.0f},      // behind
    };
    for (const Case& c : cases)
    {
        host.projectToHud(c.world, hud, offView);
        EXPECT_EQ(offView, c.off) << c.world[0] << " " << c.world[1] << " " << c.world[2];
        // A point behind the camera has no meaningful place on the screen, so its x and y are not
        // compared. One that is merely beyond an edge still gets its position, and the depth is
        // signed and checked for all of them.
        if (!c.off || c.world[0] > 0.0f)
        {
            EXPECT_NEAR(hud[0], c.x, 1e-3f);
            EXPECT_NEAR(hud[1], c.y, 1e-3f);
        }
        EXPECT_NEAR(hud[2], c.depth, 1e-3f);
    }

    // The rotation is the camera's orientation: heading +x is -90 around z.
    float rotation[3] = {};
    ASSERT_TRUE(host.getCameraRotationDegrees(rotation));
    EXPECT_NEAR(rotation[0], 90.0f, 1e-3f);
    EXPECT_NEAR(rotation[2], -90.0f, 1e-3f);
    // 0 stands for no active camera; the rotation then fails instead of repeating the last one.
    host.setActiveCamera(0);
    EXPECT_FALSE(host.getCameraRotationDegrees(rotation));

    // The calendar runs with the clock; the format is the platform's.
    CommonCore::zdDate date;
    CommonCore::zdDateTimeFormat format;
    // Two days, 15 hours and 61 seconds after 9:00:00 on 14 March. Two days lead to 9:00 on the
    // 16th, 15 hours more to midnight at the start of the 17th, and 61 seconds to 0:01:01.
    host.setTime(2.0 * 86400.0 + 3600.0 * 15 + 61.0);
    host.setDateFormat({2, 0});
    host.getCurrentDate(date, format);
    EXPECT_EQ(date, CommonCore::zdDate(2026, 3, 17, 0, 1, 1)) << "past midnight into the next day";
    EXPECT_EQ(format.dateOrder, 2u);

    // The character preview is drawn once per call, with the game's frame.
    ZendelGame::gcoFrameData frame;
    frame.time = 4.5;
    host.renderCharacterPreview(&world, &frame);
    ASSERT_EQ(host.previewRenders().size(), 1u);
    EXPECT_EQ(host.previewRenders()[0].frame.time, 4.5);
    EXPECT_EQ(host.previewRenders()[0].level, &world);
}
// The host keeps the latest posted events; an observer reading them by
// number sees each one once, even as the oldest go, and passes over those
// that went before it looked.
TEST_F(HostTest, PostedEventsKeepTheLatestAndObserversTheirPlace)
{
    const auto post = [&](int32_t code)
    {
        ZendelGame::gcoGameEvent event;
        event.kind = ZendelGame::gcoGameEventKind::GAMEPLAY;
        event.code = code;
        host.postEvent(&event);
    };
    // More than three times the limit, so that old events are dropped several times over while the
    // steady observer reads along.
    const int32_t total = int32_t(3 * ZendelHost::Host::kPostedEventLimit) + 7;
    // The observer's place, counted in events posted since the start and not as an index into the
    // kept ones, so it stays right when old events go. forEachPostedEvent moves it forward.
    uint64_t steady = 0;
    std::vector<int32_t> seen;
    for (int32_t code = 0; code < total; ++code)
    {
        post(code);
        if (code % 10 == 9)
            host.forEachPostedEvent(steady, [&](const ZendelGame::gcoGameEvent& e) { seen.push_back(e.code); });
        // The host may hold up to twice the limit, so the limit is what it keeps at least and not
        // the size at which it starts to drop events.
        ASSERT_LE(host.postedEvents().size(), 2 * ZendelHost::Host::kPostedEventLimit);
    }
    // Picks up the events posted after the last multiple of ten. Together with the checks below
    // this proves that none was missed, repeated or out of order.
    host.forEachPostedEvent(steady, [&](const ZendelGame::gcoGameEvent& e) { seen.push_back(e.code); });
    ASSERT_EQ(seen.size(), size_t(total));
    for (int32_t code = 0; code < total; ++code)
        ASSERT_EQ(seen[size_t(code)], code);
    // The count covers all events ever posted, including those no longer kept.
    EXPECT_EQ(host.postedEventCount(), uint64_t(total));
    EXPECT_EQ(host.postedEvents().back().code, total - 1);

    // One that looks only now starts at the oldest event kept; events posted
    // while it reads are handed over in turn.
    const int32_t oldest = host.postedEvents().front().code;
    // Place 0 lies before the oldest event kept, as more were posted than the host holds. The read
    // must skip ahead to that event instead of failing or reading from what is gone.
    uint64_t late = 0;
    std::vector<int32_t> lateSeen;
    host.forEachPostedEvent(late,
                            [&](const ZendelGame::gcoGameEvent& e)
                            {
                                lateSeen.push_back(e.code);
                                // Posts one more event from inside the read, which may change the
                                // very store being read. The new event has the code total, so this
                                // condition doesn't hold for it and the read comes to an end.
                                if (e.code == total - 1)
                                    post(total);
                            });
    ASSERT_FALSE(lateSeen.empty());
    EXPECT_EQ(lateSeen.front(), oldest);
    EXPECT_EQ(lateSeen.back(), total);
    // The place ends at the full count, with the event posted during the read included, so the
    // next read would start with events not yet seen.
    EXPECT_EQ(late, host.postedEventCount());
}
} // namespace
