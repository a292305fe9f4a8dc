// The load and save menus on their sample scenes over the stand-in host's
// save store: the list with its labels and details, a damaged save, delete
// and overwrite asked first, a save or a load that fails reaching the player
// as its box, an unreachable device, and a save read but never handed on
// going with its menu.
#include "PlayGUI/FightGuiFixture.h"
#include "PlayGUI/GuiFixture.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiOutGameMenuLoadSaveItem.h"
#include "Play/PlayGUI/puiSaveDataLoad.h"
#include "Play/PlayGUI/puiStateOutgameMenuLoadSave.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "hostArchive.h"
#include "hostSaveService.h"

#include <cstring>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// A save as the store writes it: the game's header (level, level name, play
// time, difficulty) over an empty snapshot.
std::vector<uint8_t> storedGame(int32_t level, const char* levelName, int32_t playTime, int32_t difficulty)
{
    uint8_t header[104] = {};
    std::memcpy(header + 60, &level, 4);
    std::memcpy(header + 64, levelName, std::strlen(levelName));
    std::memcpy(header + 96, &playTime, 4);
    std::memcpy(header + 100, &difficulty, 4);
    ZendelHost::Archive empty;
    empty.startWriting();
    return ZendelHost::SaveService::sealSave(header, empty.toBytes());
}

class LoadSaveMenuTest : public ZendelTest::SaveScreenTest
{
protected:
    void SetUp() override
    {
        SaveScreenTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startInterface());
    }
    void store(int32_t slot, int32_t level, const char* map)
    {
        host.saves().setSlotBytes(user(), slot, storedGame(level, map, 3725, 2));
        host.advanceTime(60.0);
    }
    Zendel::zdiUserId user() { return host.platform().getCurrentUser(); }
    puiStateOutgameMenuLoadSave* open(int32_t id)
    {
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, id, 0, 0);
        frames(10);
        return gcoInstanceAs<puiStateOutgameMenuLoadSave>(top->findDirectChildById(id));
    }
    std::vector<std::string> rows()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < 10; ++i)
        {
            const Zendel::zdiGuiHandle row = host.gui().findShown(
                std::string(host.gui().topScene() == "gui_outgame_save.gui" ? "but_outgame_menu_save_slot"
                                                                            : "but_outgame_menu_load_slot") +
                std::to_string(i));
            if (row && host.gui().isVisible(row))
                texts.push_back(ZendelTest::narrowText(host.gui().getText(row)));
        }
        return texts;
    }
    std::string shown(const std::string& name)
    {
        const Zendel::zdiGuiHandle control = host.gui().findShown(name);
        return control && host.gui().isVisible(control) ? ZendelTest::narrowText(host.gui().getText(control))
                                                        : "<hidden>";
    }
    std::string boxText() { return shown("lab_message_box_text"); }
    void answer(const char* button)
    {
        ASSERT_TRUE(host.gui().click(button)) << boxText();
        frames(6);
    }
};

TEST_F(LoadSaveMenuTest, TheLoadMenuListsTheSavesWithTheirLabelsAndDetails)
{
    store(Zendel::kSaveSlotNew, 3, "sample");
    store(Zendel::kSaveSlotNew, 5, "castle");
    store(Zendel::kSaveSlotAutosave, 6, "sample");
    store(Zendel::kSaveSlotQuicksave, 7, "sample");
    auto* menu = open(puiStateOutgameMenuLoadSave::kLoadMenuId);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isMain());
    EXPECT_EQ(host.gui().topScene(), "gui_outgame_load.gui");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Autosave - The Valley Camp", "Quicksave - The Valley Camp",
                                                "The Valley Camp", "#MAP_CASTLE"}));
    // The first entry's details: the date on the host's calendar, the
    // difficulty and the level; the play time is never shown.
    EXPECT_EQ(shown("lab_outgame_menu_load_diff"), "Difficulty: Hard");
    EXPECT_EQ(shown("lab_outgame_menu_load_playerlevel"), "Level 6");
    EXPECT_NE(shown("lab_outgame_menu_load_date").find("Saved: "), std::string::npos);
    EXPECT_EQ(shown("lab_outgame_menu_load_time"), "<hidden>");
    EXPECT_EQ(shown("lab_outgame_menu_save_none"), "<hidden>");
    // Down to the castle save: its details follow.
    for (int i = 0; i < 3; ++i)
        frames(1, 55);
    EXPECT_EQ(menu->getSelectedIndex(), 3);
    EXPECT_EQ(shown("lab_outgame_menu_load_playerlevel"), "Level 5");
}

// The menu lists its entries in items it keeps from one listing to the next
// (made with room for their texts when it loads): a listing shown again
// makes none and shows the same texts.
TEST_F(LoadSaveMenuTest, AListingShownAgainIsBuiltInTheItemsOfTheLastOne)
{
    store(Zendel::kSaveSlotNew, 3, "sample");
    store(Zendel::kSaveSlotAutosave, 6, "sample");
    auto itemBlocks = [&]
    {
        size_t count = 0;
        for (const ZendelHost::BlockInfo& block : memory().liveSince(0))
            count += block.sourcePath == "PlayGUI\\puiStateOutgameMenuLoadSave" && block.line == 30 ? 1 : 0;
        return count;
    };
    const size_t made = itemBlocks();
    const std::vector<std::string> listed{"Autosave - The Valley Camp", "The Valley Camp"};
    ASSERT_NE(open(puiStateOutgameMenuLoadSave::kLoadMenuId), nullptr);
    EXPECT_EQ(rows(), listed);
    EXPECT_EQ(itemBlocks(), made);
    ASSERT_NE(open(puiStateOutgameMenuLoadSave::kSaveMenuId), nullptr);
    EXPECT_EQ(rows(), (std::vector<std::string>{"New save", "The Valley Camp"}));
    auto* menu = open(puiStateOutgameMenuLoadSave::kLoadMenuId);
    ASSERT_TRUE(menu->isMain());
    EXPECT_EQ(rows(), listed);
    EXPECT_EQ(shown("lab_outgame_menu_load_playerlevel"), "Level 6");
    EXPECT_EQ(itemBlocks(), made);
}

TEST_F(LoadSaveMenuTest, TheSaveMenuOffersANewSaveAndCountsTheFreePlaces)
{
    store(Zendel::kSaveSlotNew, 3, "sample");
    auto* menu = open(puiStateOutgameMenuLoadSave::kSaveMenuId);
    ASSERT_TRUE(menu->isMain());
    EXPECT_EQ(rows(), (std::vector<std::string>{"New save", "The Valley Camp"}));
    EXPECT_EQ(shown("lab_outgame_menu_save_available"), "Free places: 49 / 50");
}

TEST_F(LoadSaveMenuTest, ADamagedSaveCannotBeLoadedAndADeleteIsAskedFirst)
{
    store(Zendel::kSaveSlotNew, 3, "sample");
    host.saves().setSlotBytes(user(), 1, {1, 2, 3});
    auto* menu = open(puiStateOutgameMenuLoadSave::kLoadMenuId);
    EXPECT_EQ(rows(), (std::vector<std::string>{"The Valley Camp", "Damaged save"}));
    frames(1, 55);
    EXPECT_EQ(shown("ctrl_outgame_menu_load_corrupted"), "");
    frames(1, 52); // load: nothing for a damaged save
    frames(4);
    EXPECT_EQ(menu->getMode(), puiStateOutgameMenuLoadSave::Browsing);
    EXPECT_EQ(boxText(), "<hidden>");

    frames(1, 106); // delete: asked first
    frames(4);
    EXPECT_EQ(boxText(), "Delete this save?");
    answer("but_message_box_button_no");
    EXPECT_EQ(menu->getEntryCount(), 2) << "No keeps the save";
    frames(1, 106);
    frames(4);
    answer("but_message_box_button_yes");
    EXPECT_EQ(menu->getMode(), puiStateOutgameMenuLoadSave::Deleting);
    EXPECT_EQ(boxText(), "Deleting...") << "the deleting box stays at least a second";
    frames(10);
    EXPECT_EQ(menu->getMode(), puiStateOutgameMenuLoadSave::Browsing);
    EXPECT_EQ(rows(), (std::vector<std::string>{"The Valley Camp"}));
    EXPECT_FALSE(host.saves().hasSlot(user(), 1));
}

TEST_F(LoadSaveMenuTest, OverwritingIsAskedFirstAndASaveThatCannotBeWrittenIsReported)
{
    store(Zendel::kSaveSlotNew, 3, "sample");
    const std::vector<uint8_t> before = host.saves().slotBytes(user(), 0);
    auto* menu = open(puiStateOutgameMenuLoadSave::kSaveMenuId);
    frames(1, 55); // onto the existing save
    frames(1, 52);
    frames(4);
    EXPECT_EQ(boxText(), "Overwrite this save?");
    answer("but_message_box_button_no");
    EXPECT_EQ(menu->getMode(), puiStateOutgameMenuLoadSave::Browsing);
    EXPECT_EQ(host.saves().slotBytes(user(), 0), before);

    // A save the session manager refuses (another request is pending) fails.
    pmaSessionManager::getInstance()->requestEndGame(nullptr);
    frames(1, 52);
    frames(4);
    answer("but_message_box_button_yes");
    frames(12);
    EXPECT_EQ(boxText(), "The game could not be saved.");
    EXPECT_EQ(menu->getMode(), puiStateOutgameMenuLoadSave::FailureShown);
    answer("but_message_box_button_ok");
    EXPECT_EQ(menu->getMode(), puiStateOutgameMenuLoadSave::Browsing);
    EXPECT_EQ(host.saves().slotBytes(user(), 0), before);
}

TEST_F(LoadSaveMenuTest, ASaveThatCannotBeReadIsReported)
{
    host.saves().setSlotBytes(user(), Zendel::kSaveSlotAutosave, storedGame(2, "sample", 10, 0));
    auto* menu = open(puiStateOutgameMenuLoadSave::kLoadMenuId);
    ASSERT_EQ(menu->getEntryCount(), 1);
    // Damaged on the device after it was listed.
    host.saves().setSlotBytes(user(), Zendel::kSaveSlotAutosave, {7, 7});
    frames(1, 52);
    frames(4);
    EXPECT_EQ(boxText(), "Load this save?");
    answer("but_message_box_button_yes");
    frames(4);
    EXPECT_EQ(boxText(), "The save could not be loaded.");
    answer("but_message_box_button_ok");
    EXPECT_EQ(menu->getMode(), puiStateOutgameMenuLoadSave::Browsing);
}

TEST_F(LoadSaveMenuTest, ANewSaveOnAFullDeviceIsRefusedBeforeAnythingIsWritten)
{
    host.saves().setDeviceCapacity(0);
    auto* menu = open(puiStateOutgameMenuLoadSave::kSaveMenuId);
    ASSERT_TRUE(menu->isMain());
    frames(1, 52);
    frames(4);
    EXPECT_EQ(boxText(), "There is not enough room on the storage device for a new save.");
    EXPECT_EQ(menu->getMode(), puiStateOutgameMenuLoadSave::FailureShown);
    EXPECT_TRUE(pmaSessionManager::getInstance()->getSaveStack().isEmpty());
}

TEST_F(LoadSaveMenuTest, AnUnreachableDeviceIsReportedThenChosenAgain)
{
    store(Zendel::kSaveSlotNew, 3, "sample");
    host.saves().setDevicePlugged(false);
    auto* menu = open(puiStateOutgameMenuLoadSave::kLoadMenuId);
    EXPECT_EQ(boxText(), "The storage device cannot be reached.");
    EXPECT_EQ(menu->getMode(), puiStateOutgameMenuLoadSave::UnreachableShown);
    host.saves().setDevicePlugged(true);
    answer("but_message_box_button_ok");
    frames(10);
    EXPECT_EQ(menu->getMode(), puiStateOutgameMenuLoadSave::Browsing);
    EXPECT_EQ(rows(), (std::vector<std::string>{"The Valley Camp"}));
}

// A game of the sample data, whose start wrote an autosave: the host makes a
// session world of every save it reads.
class LoadSaveReadTest : public ZendelTest::FightGuiTest
{
protected:
    // The session worlds made of saves read that are still there.
    size_t savesRead()
    {
        size_t count = 0;
        for (const std::string& name : host.worlds().worldNames())
            count += name.rfind("level_savedGame_", 0) == 0 ? 1 : 0;
        return count;
    }
};

// A save read while the load menu goes is never handed on: it goes with the
// menu.
TEST_F(LoadSaveReadTest, ASaveReadWhileTheMenuGoesIsReleasedWithIt)
{
    ASSERT_NO_FATAL_FAILURE(enterExploration());
    guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, puiStateOutgameMenuLoadSave::kLoadMenuId, 0, 0);
    auto* menu = gcoInstanceAs<puiStateOutgameMenuLoadSave>(screen(puiStateOutgameMenuLoadSave::kLoadMenuId));
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < kOpenFrames && !menu->isMain(); ++i)
        play(1);
    ASSERT_TRUE(menu->isMain());
    ASSERT_GE(menu->getEntryCount(), 1) << "the autosave of the game's start";
    press(52);
    ASSERT_NO_FATAL_FAILURE(awaitMessageBox(true));
    ASSERT_TRUE(host.gui().click("but_message_box_button_yes"));
    for (int i = 0; i < kOpenFrames && menu->getMode() != puiStateOutgameMenuLoadSave::Loading; ++i)
        play(1);
    ASSERT_EQ(menu->getMode(), puiStateOutgameMenuLoadSave::Loading);
    ASSERT_EQ(savesRead(), 1u) << "the read has run, the menu has not taken it yet";

    guiMessagesPool::getInstance()->sendMessage(puiStateOutgameMenuLoadSave::kLoadMenuId, guiMessageKind::CLOSE, 0, 0,
                                                0);
    for (int i = 0; i < kOpenFrames && menu->isOpen(); ++i)
        play(1);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(savesRead(), 0u);
    EXPECT_FALSE(pmaSessionManager::getInstance()->isBusy()) << "nothing was handed on";
}

// The read the save screens share: a save read and never taken goes with the
// next read and with the read itself; one taken stays.
TEST_F(LoadSaveReadTest, ASaveReadAndNeverTakenGoesWithTheNextReadAndWithTheRead)
{
    ASSERT_NO_FATAL_FAILURE(enterExploration());
    Zendel::zdiHandle taken = 0;
    {
        puiSaveDataLoad read;
        read.start(Zendel::kSaveSlotAutosave);
        host.async().runPending();
        ASSERT_EQ(savesRead(), 1u);
        read.start(Zendel::kSaveSlotAutosave);
        host.async().runPending();
        EXPECT_EQ(savesRead(), 1u) << "the first save went";
        read.start(Zendel::kSaveSlotAutosave);
        host.async().runPending();
        int32_t result = -1;
        ASSERT_TRUE(read.poll(result));
        EXPECT_EQ(result, 0);
        taken = read.takeSave();
        EXPECT_NE(taken, 0u);
        read.start(Zendel::kSaveSlotAutosave);
    }
    EXPECT_EQ(savesRead(), 1u) << "only the save taken is left";
    EXPECT_NE(host.worlds().find(taken), nullptr);
    EXPECT_EQ(host.async().taskCount(), 0u);
}
} // namespace
