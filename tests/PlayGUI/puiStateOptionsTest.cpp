// The option rows and the two first settings screens on their sample scenes
// ("gui_outgame_settings.gui", "gui_outgame_settings_audio.gui"), reached as
// the help-options menu reaches them (kind 9 to the top state), driven by
// the menu commands and by clicks: values stepped and applied live, back
// restoring the opening values, the confirmation, the saving box and the
// profile written through the host's save service, its failures, and the
// gameplay screen's layout per platform and per game mode.
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiDifficultyOption.h"
#include "Play/PlayGUI/puiEnumOption.h"
#include "Play/PlayGUI/puiFloatOption.h"
#include "Play/PlayGUI/puiPercentageOption.h"
#include "Play/PlayGUI/puiSettingsSliderButtonsSlot.h"
#include "Play/PlayGUI/puiSettingsTextSlot.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettings.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettingsAudio.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

#include <cstring>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
class OptionsScreenTest : public ZendelTest::SettingsScreenTest
{
protected:
    // The interface up on a platform for a returning player whose stored
    // profile is `profile`, with the help-options menu shown.
    void start(int32_t platform = 0)
    {
        profile.firstStart = 0;
        host.gui().setPlatform(platform);
        ASSERT_NO_FATAL_FAILURE(openSettingsInterface("OptionsMenuProbe"));
        frames(3);
        show(puiStateOptions::kHelpOptionsMenu);
    }
    void show(int32_t id)
    {
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, id, 0, 0);
        frames(6);
    }
    template <typename T> T* open()
    {
        show(T::kId);
        T* screen = static_cast<T*>(top->findDirectChildById(T::kId));
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(screen && screen->isMain());
        return screen;
    }
    int32_t current() const
    {
        const guiState* screen = top->getScreenQueue().current();
        return screen ? screen->getId() : 0;
    }
    // The text of the shown control named so.
    std::string shownText(const std::string& name)
    {
        return ZendelTest::narrowText(host.gui().getText(host.gui().findShown(name)));
    }
    // The last volume of a kind handed to the host; -1 when none.
    float heard(const std::string& which) const
    {
        float volume = -1.0f;
        for (const auto& call : host.volumeCalls())
            if (call.first == which)
                volume = call.second;
        return volume;
    }
    // The text of the open message box, "" when none.
    std::string boxText()
    {
        for (int32_t i = 0; i < puiStateTop::kMessageBoxCount; ++i)
        {
            const puiStateMessageBox* box = top->getMessageBox(i);
            if (box && box->isOpen() && !box->isClosing())
                return ZendelTest::narrowText(
                    host.gui().getText(host.gui().findControlDeep("lab_message_box_text", box->getScene())));
        }
        return "";
    }
    pgmGameSettingsRecord storedProfile()
    {
        pgmGameSettingsRecord record;
        const std::vector<uint8_t> bytes = host.saves().savedProfile(host.platform().getCurrentUser());
        if (bytes.size() == sizeof(record))
            std::memcpy(&record, bytes.data(), sizeof(record));
        else
            record.tag = 0;
        return record;
    }
};

TEST(SettingOptionTest, OptionsTranslateTheirFieldBothWays)
{
    float fraction = 0.999f;
    puiPercentageOption percent(&fraction);
    EXPECT_EQ(percent.getValue(), 99) << "truncated toward zero";
    percent.setValue(30);
    EXPECT_FLOAT_EQ(fraction, 0.3f);

    float sensitivity = 1.0f;
    puiFloatOption scaled(&sensitivity, 50.0f, 0.0f);
    EXPECT_EQ(scaled.getValue(), 50);
    scaled.setValue(70);
    EXPECT_FLOAT_EQ(sensitivity, 1.4f);

    int32_t mode = 0;
    puiEnumOption<Zendel::zdiEGuiControlMode> enumeration(&mode);
    enumeration.setValue(1);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(enumeration.getValue(), 1);
}

TEST_F(OptionsScreenTest, TheDifficultyChoicesFollowTheGameMode)
{
    struct Case
    {
        int32_t gameMode;
        int32_t stored;
        int32_t shownIndex;
        int32_t chosenIndex;
        int32_t storedAfter;
        int32_t choices;
    };
    const Case cases[] = {
        {4, 0, 0, 0, 1, 3}, // easy is not offered: shows as medium, index 0 is medium
        {4, 3, 2, 1, 2, 3},
        {0, 0, 0, 3, 3, 4},
        {0, 7, 1, 9, 7, 4}, // an unknown value shows as medium; an index out of the list stores nothing
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.gameMode * 100 + c.stored);
        host.setGameMode(c.gameMode);
        int32_t difficulty = c.stored;
        puiDifficultyOption option(&difficulty);
        EXPECT_EQ(option.getChoiceCount(), c.choices);
        EXPECT_EQ(option.getValue(), c.shownIndex);
        option.setValue(c.chosenIndex);
        EXPECT_EQ(difficulty, c.storedAfter);
    }
}

TEST_F(OptionsScreenTest, AudioSlidersStepByTenToTheirEndsAndAreHeardAtOnce)
{
    profile.volumes[pgmVolumeMaster] = 0.05f;
    profile.volumes[pgmVolumeEffects] = 0.95f;
    start();
    auto* audio = open<puiStateOutgameMenuSettingsAudio>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(host.gui().topScene(), "gui_outgame_settings_audio.gui");
    EXPECT_EQ(audio->getSlot(0)->getValue(), 5);
    EXPECT_EQ(audio->getSlot(1)->getValue(), 95);
    EXPECT_EQ(shownText("lab_outgame_menu_settings_description"), "The volume of everything you hear.");

    frames(1, 56); // master down: 5 becomes 0
    EXPECT_EQ(audio->getSlot(0)->getValue(), 0);
    EXPECT_FLOAT_EQ(heard("master"), 0.0f);
    frames(1, 56);
    EXPECT_EQ(audio->getSlot(0)->getValue(), 0);
    const auto* master = static_cast<const puiSettingsSliderButtonsSlot*>(audio->getSlot(0));
    EXPECT_FALSE(master->getLeftButton().isEnabled());
    EXPECT_TRUE(master->getRightButton().isEnabled());

    frames(1, 55); // to effects
    EXPECT_EQ(shownText("lab_outgame_menu_settings_description"), "The volume of the sound effects.");
    frames(1, 57); // 95 becomes 100
    EXPECT_EQ(audio->getSlot(1)->getValue(), 100);
    EXPECT_FLOAT_EQ(heard("effects"), 1.0f);
    const auto* effects = static_cast<const puiSettingsSliderButtonsSlot*>(audio->getSlot(1));
    EXPECT_FALSE(effects->getRightButton().isEnabled());
    EXPECT_EQ(host.gui().sliderTarget(effects->getSlider().getHandle()), 100);

    // The pointer: the master row's plus button.
    ASSERT_TRUE(host.gui().click("but_setting_plus"));
    EXPECT_EQ(audio->getSlot(0)->getValue(), 10);
    EXPECT_FLOAT_EQ(heard("master"), 0.1f);
    EXPECT_TRUE(audio->isModified());
    // Applied live, but nothing is written to the profile before a save.
    EXPECT_TRUE(host.saves().savedProfile(host.platform().getCurrentUser()).empty());
}

TEST_F(OptionsScreenTest, BackRestoresTheVolumesOfTheOpeningAndSavesNothing)
{
    profile.volumes[pgmVolumeMusic] = 0.5f;
    start();
    auto* audio = open<puiStateOutgameMenuSettingsAudio>();
    ASSERT_NE(audio, nullptr);
    frames(1, 55);
    frames(1, 55); // music
    frames(1, 57);
    frames(1, 57);
    EXPECT_FLOAT_EQ(heard("music"), 0.7f);
    ASSERT_TRUE(host.gui().click("but_outgame_menu_button_back"));
    frames(6);
    EXPECT_EQ(current(), puiStateOptions::kHelpOptionsMenu);
    EXPECT_FALSE(audio->isOpen());
    EXPECT_FLOAT_EQ(heard("music"), 0.5f);
    EXPECT_FLOAT_EQ(settings->getSettings().volumes[pgmVolumeMusic], 0.5f);
    EXPECT_FALSE(top->isMessageBoxOpen());
    EXPECT_TRUE(host.saves().savedProfile(host.platform().getCurrentUser()).empty());
    // Opened again, it shows the values in force, on the row it was left on.
    audio = open<puiStateOutgameMenuSettingsAudio>();
    EXPECT_EQ(audio->getSlot(2)->getValue(), 50);
    EXPECT_EQ(audio->focusedRow(), 2);
}

TEST_F(OptionsScreenTest, SaveAndQuitAsksFirstAndKeepsTheSavingBoxUpForASecond)
{
    start();
    auto* audio = open<puiStateOutgameMenuSettingsAudio>();
    ASSERT_NE(audio, nullptr);
    // Nothing changed: it leaves at once, without a box.
    frames(1, 52);
    frames(6);
    EXPECT_EQ(current(), puiStateOptions::kHelpOptionsMenu);
    EXPECT_FALSE(top->isMessageBoxOpen());

    audio = open<puiStateOutgameMenuSettingsAudio>();
    frames(1, 56); // master 100 -> 90
    frames(1, 52);
    frames(2);
    EXPECT_EQ(boxText(), "Save the changed settings?");
    EXPECT_EQ(audio->getSaveStep(), puiStateOptions::AwaitingConfirmation);
    frames(1, 56);
    EXPECT_EQ(audio->getSlot(0)->getValue(), 90) << "no input while the question is open";
    // Cancel: still editing, the change still heard.
    ASSERT_TRUE(host.gui().click("but_message_box_button_cancel"));
    frames(4);
    EXPECT_EQ(audio->getSaveStep(), puiStateOptions::Idle);
    EXPECT_TRUE(audio->isMain());
    EXPECT_FLOAT_EQ(heard("master"), 0.9f);
    EXPECT_TRUE(host.saves().savedProfile(host.platform().getCurrentUser()).empty());

    frames(1, 52);
    frames(2);
    ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
    frames(2); // the profile write has run by now
    EXPECT_EQ(audio->getSaveStep(), puiStateOptions::Saving);
    EXPECT_EQ(boxText(), "Saving...");
    EXPECT_FLOAT_EQ(storedProfile().volumes[pgmVolumeMaster], 0.9f);
    frames(6);
    EXPECT_TRUE(audio->isOpen()) << "the saving box stays up for more than a second";
    frames(10);
    EXPECT_EQ(current(), puiStateOptions::kHelpOptionsMenu);
    EXPECT_FALSE(top->isMessageBoxOpen());
    EXPECT_EQ(storedProfile().tag, pgmGameSettingsRecord::kTag);
}

TEST_F(OptionsScreenTest, AQuestionWithoutAFreeMessageBoxIsAskedOnceOneIsFree)
{
    start();
    auto* audio = open<puiStateOutgameMenuSettingsAudio>();
    ASSERT_NE(audio, nullptr);
    frames(1, 56);
    // Every message box is taken by another screen's notices.
    for (int32_t i = 0; i < puiStateTop::kMessageBoxCount; ++i)
        ASSERT_NE(top->showSimpleMessageBox(1, "#GUI_TERM_SAVING", puiStateOptions::kHelpOptionsMenu, nullptr), 0);
    frames(2);
    ASSERT_TRUE(host.gui().click("but_outgame_menu_button_save_quit"));
    frames(2);
    EXPECT_EQ(audio->getSaveStep(), puiStateOptions::AwaitingConfirmation);
    EXPECT_EQ(boxText(), "Saving...");
    // The notices are answered; once their boxes have closed the question comes.
    frames(1, 52);
    for (int i = 0; i < 20 && boxText() != "Save the changed settings?"; ++i)
        frames(1);
    EXPECT_EQ(boxText(), "Save the changed settings?");
    ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
    frames(20);
    EXPECT_EQ(current(), puiStateOptions::kHelpOptionsMenu);
    EXPECT_FLOAT_EQ(storedProfile().volumes[pgmVolumeMaster], 0.9f);
}

TEST_F(OptionsScreenTest, AProfileThatCannotBeSavedIsToldAndTheScreenLeaves)
{
    struct Case
    {
        int32_t failure;
        const char* text;
    };
    const Case cases[] = {{1, "The settings were not saved: the save was cancelled."},
                          {2, "The settings could not be saved: the profile cannot be reached."},
                          {3, "The settings could not be saved: the profile cannot be reached."}};
    start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.failure);
        if (c.failure == 3)
        {
            host.saves().failProfileSaves(0);
            host.saves().setDevicePlugged(false);
        }
        else
            host.saves().failProfileSaves(c.failure);
        auto* audio = open<puiStateOutgameMenuSettingsAudio>();
        ASSERT_NE(audio, nullptr);
        frames(1, 105); // reset: every volume at 100, and the screen counts as changed
        EXPECT_TRUE(audio->isModified());
        frames(1, 52);
        frames(2);
        ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
        frames(3);
        EXPECT_EQ(audio->getSaveStep(), puiStateOptions::ShowingSaveError);
        EXPECT_EQ(boxText(), c.text);
        frames(1, 52); // the box answered
        frames(8);
        EXPECT_EQ(current(), puiStateOptions::kHelpOptionsMenu);
        EXPECT_FALSE(top->isMessageBoxOpen());
        EXPECT_TRUE(host.saves().savedProfile(host.platform().getCurrentUser()).empty());
    }
    // The values were handed to the manager all the same.
    EXPECT_FLOAT_EQ(settings->getSettings().volumes[pgmVolumeMaster], 1.0f);
}
} // namespace

namespace
{
class GameplaySettingsTest : public OptionsScreenTest
{
protected:
    float rowY(const puiStateOutgameMenuSettings* screen, uint32_t row)
    {
        float position[3] = {0.0f, 0.0f, 0.0f};
        host.gui().getPosition(screen->getSlot(row)->getHandle(), position);
        return position[1];
    }
    bool rowShown(const puiStateOutgameMenuSettings* screen, uint32_t row)
    {
        return host.gui().isVisible(screen->getSlot(row)->getHandle());
    }
};

TEST_F(GameplaySettingsTest, RowsAreLaidOutForThePlatformAndTheDifficultyOnlyUnderAGame)
{
    struct Case
    {
        int32_t platform;
        bool shownControlMode;
        float vibrationY;
        float panelHeight;
    };
    const Case cases[] = {{0, true, 200.0f, 275.0f}, {1, false, 150.0f, 225.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.platform);
        start(c.platform);
        auto* screen = open<puiStateOutgameMenuSettings>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(shownText("lab_outgame_menu_settings_title"), "Gameplay");
        EXPECT_EQ(rowShown(screen, 3), c.shownControlMode);
        EXPECT_FLOAT_EQ(rowY(screen, 4), c.vibrationY);
        EXPECT_FLOAT_EQ(host.gui().getHeight(host.gui().findShown("scn_panel")), c.panelHeight);
        EXPECT_FALSE(
            host.gui().isVisible(host.gui().findControlDeep("but_outgame_menu_settings_slot5", screen->getScene())))
            << "a row control the screen does not use";
        // Opened from the main menu: the difficulty is shown but cannot be focused.
        EXPECT_TRUE(rowShown(screen, 0));
        EXPECT_FALSE(screen->getSlot(0)->isEnabled());
        EXPECT_EQ(screen->focusedRow(), 1);
        frames(1, 54); // up from the tutorial wraps past the difficulty
        EXPECT_EQ(screen->focusedRow(), 4);
        frames(1, 53);
        frames(6);
        destroyInterface();
    }
    // Under a suspended game the difficulty can be chosen.
    start(0);
    top->setInGameMenu(true);
    auto* screen = open<puiStateOutgameMenuSettings>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getSlot(0)->isEnabled());
    EXPECT_FLOAT_EQ(rowY(screen, 0), 0.0f);
}

TEST_F(GameplaySettingsTest, ChoicesShowTheirTextsAndDescriptionsAndTheControlModeIsLive)
{
    host.setGameMode(4);
    profile.gameOptions[pgmGameOptionDifficulty] = 0;
    profile.gameOptions[pgmGameOptionTutorial] = 1;
    start(0);
    top->setInGameMenu(true);
    auto* screen = open<puiStateOutgameMenuSettings>();
    ASSERT_NE(screen, nullptr);
    const auto* difficulty = static_cast<const puiSettingsTextSlot*>(screen->getSlot(0));
    EXPECT_EQ(difficulty->getValueCount(), 3) << "game mode 4 offers no easy difficulty";
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(difficulty->getValueLabel().getHandle())), "Medium");
    EXPECT_FALSE(difficulty->getLeftButton().isEnabled());
    EXPECT_EQ(shownText("lab_outgame_menu_settings_description"), "How hard the fights are.");
    frames(1, 57);
    frames(1, 57);
    frames(1, 57); // no wrap at the end
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(difficulty->getValueLabel().getHandle())), "Extreme");
    EXPECT_FALSE(difficulty->getRightButton().isEnabled());
    EXPECT_EQ(screen->getEditedSettings()[pgmGameOptionDifficulty], 3);
    EXPECT_EQ(settings->getSettings().gameOptions[pgmGameOptionDifficulty], 0) << "only a save commits it";

    // The tutorial's description follows its value.
    frames(1, 55);
    EXPECT_EQ(shownText("lab_outgame_menu_settings_description"), "Tutorial boxes explain what is new.");
    frames(1, 56);
    EXPECT_EQ(shownText("lab_outgame_menu_settings_description"), "No tutorial box is shown.");

    // The control mode is applied at once and undone by back.
    frames(1, 55);
    frames(1, 55);
    ASSERT_EQ(screen->focusedRow(), 3);
    frames(1, 57);
    EXPECT_EQ(host.gui().getInputDevice(), 1);
    frames(1, 111);
    frames(6);
    EXPECT_EQ(host.gui().getInputDevice(), 0);
    EXPECT_EQ(current(), puiStateOptions::kHelpOptionsMenu);
    EXPECT_EQ(settings->getSettings().gameOptions[pgmGameOptionTutorial], 1);
}
} // namespace
