// The controls screen on its sample scene "gui_outgame_controls.gui" with a
// small input configuration: the keyboard and mouse pages list the actions
// bound for their device in table order, the pages turn by the arrows and
// the page commands, the keyboard list scrolls, the controller page stands
// first in gamepad mode, and the two settings reach the settings manager
// only through a confirmed save.
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiSettingsOptionSlot.h"
#include "Play/PlayGUI/puiStateOutgameMenuControls.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Nine keyboard actions, the camera and validation on the mouse.
constexpr const char* kControlsConfig = R"({"configs": {"player_config0": [
  {"name": "A", "context": 1, "command": 3, "controls": ["key_w"], "device": "keyboard"},
  {"name": "B", "context": 1, "command": 4, "controls": ["key_s"], "device": "keyboard"},
  {"name": "C", "context": 1, "command": 2, "controls": ["key_a"], "device": "keyboard"},
  {"name": "D", "context": 1, "command": 1, "controls": ["key_d"], "device": "keyboard"},
  {"name": "E", "context": 1, "command": 38, "controls": ["key_tab"], "device": "keyboard"},
  {"name": "F", "context": 3, "command": 52, "controls": ["key_enter"], "device": "keyboard"},
  {"name": "G", "context": 3, "command": 52, "controls": ["mouse_left"], "device": "mouse"},
  {"name": "H", "context": 3, "command": 53, "controls": ["key_escape"], "device": "keyboard"},
  {"name": "I", "context": 1, "command": 50, "controls": ["key_f5"], "device": "keyboard"},
  {"name": "J", "context": 1, "command": 51, "controls": ["key_f9"], "device": "keyboard"},
  {"name": "K", "context": 1, "command": 10, "controls": ["mouse_x", "mouse_y", "mouse_right"], "device": "mouse"},
  {"name": "L", "context": 1, "command": 10, "controls": ["right_x"], "device": "pad"}]}})";

// Drives the screen as a player would: SetUp() loads the bindings, start() opens the interface and
// brings the screen up, and the tests then send commands with frames(count, command) or click
// controls by name. Profile values that a test depends on have to be set before start(), because
// the interface is opened inside it.
class ControlsScreenTest : public ZendelTest::SettingsScreenTest
{
protected:
    void SetUp() override
    {
        SettingsScreenTest::SetUp();
        std::string why;
        // The bindings go in after the base fixture is up and before a test calls start(), so they
        // are in place when the pages are filled. A configuration that fails to load stops the
        // test with the loader's own reason.
        ASSERT_TRUE(host.input().loadConfigText(kControlsConfig, why)) << why;
    }
    // A fatal assertion in a helper ends only that helper, so the tests wrap this call in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with screen still null.
    void start()
    {
        profile.firstStart = 0;
        ASSERT_NO_FATAL_FAILURE(openSettingsInterface("ControlsMenuProbe"));
        frames(12);
        // Message 9 asks the top state to show the screen whose id follows. Opening takes some
        // frames, so the loop below stops as soon as the screen is main, and after 20 frames the
        // assertion fails instead of the test hanging.
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, puiStateOutgameMenuControls::kId, 0, 0);
        // The cast is unchecked and relies on kId belonging to this class. A null lookup result
        // stays null through it, so the next assertion still catches an absent child.
        screen = static_cast<puiStateOutgameMenuControls*>(top->findDirectChildById(puiStateOutgameMenuControls::kId));
        ASSERT_NE(screen, nullptr);
        for (int i = 0; i < 20 && !screen->isMain(); ++i)
            frames(1);
        ASSERT_TRUE(screen->isMain());
    }
    // The lines a page lists: "name=keys".
    std::vector<std::string> lines(const puiControlInfoPanelWithList& page)
    {
        std::vector<std::string> out;
        // Reads the page's whole list, not its slots, so lines scrolled out of view are included:
        // the keyboard page gives nine entries for eight slots. The name key goes through the
        // localization, which is why expectations hold shown wording such as "Forward=key_w".
        for (const puiControlInfoItem& line : page.getLines())
        {
            bool found = false;
            out.push_back(ZendelTest::narrowText(host.localization().getLocalizedText(line.nameKey, found)) + "=" +
                          ZendelTest::narrowText(line.bindingText.c_str()));
        }
        return out;
    }
    // Slot names repeat from page to page, so the text is taken from the control on screen:
    // but_name_slot2 reads "Validate" on the mouse page but "Backward" on the unscrolled keyboard
    // page.
    std::string shown(const std::string& name)
    {
        return ZendelTest::narrowText(host.gui().getText(host.gui().findShown(name)));
    }
    // Searches down from this screen's own scene and, unlike shown(), also serves for controls
    // that are expected to be hidden.
    bool visible(const char* name)
    {
        return host.gui().isVisible(host.gui().findControlDeep(name, screen->getScene()));
    }

    // Null until start() has found the screen among the top state's children; the fixture does not
    // delete it.
    puiStateOutgameMenuControls* screen = nullptr;
};

TEST_F(ControlsScreenTest, EachListShowsTheActionsBoundForItsDeviceInTableOrder)
{
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(host.gui().topScene(), "gui_outgame_controls.gui");
    puiControlInfoPanelWithList& keyboard = screen->getKeyboardPage();
    // The configuration binds the mouse's Validate (G) before the camera (K), yet the page has the
    // camera first: the order comes from the screen's table, not from the configuration. The pad
    // binding of the same camera command (L) appears on neither list.
    puiControlInfoPanelWithList& mouse = screen->getMousePage();
    EXPECT_EQ(lines(keyboard),
              (std::vector<std::string>{"Forward=key_w", "Backward=key_s", "Left=key_a", "Right=key_d",
                                        "Switch target=key_tab", "Validate=key_enter", "Cancel=key_escape",
                                        "Quick save=key_f5", "Quick load=key_f9"}));
    // The camera's line on the mouse page names the mouse's movement too.
    EXPECT_EQ(lines(mouse),
              (std::vector<std::string>{"Move the camera=mouse_x / mouse_y / mouse_right", "Validate=mouse_left"}));

    // The keyboard page: nine lines in eight slots, names right-aligned.
    EXPECT_EQ(screen->getCurrentPage(), puiStateOutgameMenuControls::kKeyboardPage);
    EXPECT_EQ(shown("lab_outgame_menu_controls_subtitle"), "Keyboard");
    EXPECT_EQ(shown("but_name_slot1"), "Forward");
    EXPECT_EQ(shown("but_conf1_slot1"), "key_w");
    EXPECT_EQ(shown("but_sep1"), ":");
    EXPECT_TRUE(host.gui().isVisible(keyboard.getScrollUpButton().getHandle()));
    EXPECT_TRUE(host.gui().isVisible(keyboard.getScrollDownButton().getHandle()));
    EXPECT_GT(keyboard.getNameColumnWidth(), 0.0f);
    float position[3] = {};
    host.gui().getPosition(keyboard.getLineSlot(3).getNameLabel().getHandle(), position);
    // The name column ends at x = 465, so a label starts one column width to the left of it: a
    // width of 100 would put it at 365.
    EXPECT_FLOAT_EQ(position[0], 465.0f - keyboard.getNameColumnWidth());

    // The mouse page: two lines; the other slots hidden and disabled, no scrolling.
    frames(1, 67);
    EXPECT_EQ(screen->getCurrentPage(), puiStateOutgameMenuControls::kMousePage);
    EXPECT_EQ(shown("lab_outgame_menu_controls_subtitle"), "Mouse");
    EXPECT_EQ(shown("but_name_slot2"), "Validate");
    // getLineSlot() counts from 0 while the control names count from 1. Index 1 is but_name_slot2,
    // so index 2 is the first slot left without a line.
    EXPECT_FALSE(host.gui().isVisible(mouse.getLineSlot(2).getNameLabel().getHandle()));
    EXPECT_FALSE(mouse.getLineSlot(2).isEnabled());
    EXPECT_FALSE(host.gui().isVisible(mouse.getScrollDownButton().getHandle()));
}

TEST_F(ControlsScreenTest, ArrowsStopAtTheEndsWhileThePageCommandsWrap)
{
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_FALSE(visible("but_arrow_left"));
    EXPECT_TRUE(visible("but_arrow_right"));
    // Two clicks lead from the keyboard over the mouse to the controller page. No frame runs
    // between them, so a click has to turn the page at once.
    ASSERT_TRUE(host.gui().click("but_arrow_right"));
    ASSERT_TRUE(host.gui().click("but_arrow_right"));
    EXPECT_EQ(screen->getCurrentPage(), puiStateOutgameMenuControls::kControllerPage);
    EXPECT_EQ(shown("lab_outgame_menu_controls_subtitle"), "Controller");
    EXPECT_TRUE(visible("grp_outgame_menu_controls_controller"));
    EXPECT_FALSE(visible("grp_outgame_menu_controls_list_1col"));
    EXPECT_FALSE(visible("but_arrow_right"));
    frames(1, 67); // next wraps to the keyboard
    EXPECT_EQ(screen->getCurrentPage(), puiStateOutgameMenuControls::kKeyboardPage);
    frames(1, 66); // previous wraps to the controller
    EXPECT_EQ(screen->getCurrentPage(), puiStateOutgameMenuControls::kControllerPage);
    ASSERT_TRUE(host.gui().click("but_arrow_left"));
    EXPECT_EQ(screen->getCurrentPage(), puiStateOutgameMenuControls::kMousePage);
}

TEST_F(ControlsScreenTest, TheKeyboardListScrollsByItsButtonsAndTheSecondaryCommands)
{
    ASSERT_NO_FATAL_FAILURE(start());
    frames(1, 59);
    EXPECT_EQ(shown("but_name_slot1"), "Backward");
    EXPECT_EQ(shown("but_name_slot8"), "Quick load");
    frames(1, 59); // at the end
    EXPECT_EQ(shown("but_name_slot1"), "Backward");
    ASSERT_TRUE(host.gui().click("but_scrollup"));
    EXPECT_EQ(shown("but_name_slot1"), "Forward");
    ASSERT_TRUE(host.gui().click("but_scrolldown"));
    EXPECT_EQ(shown("but_name_slot1"), "Backward");
    // The secondary commands scroll only the keyboard page.
    frames(1, 67);
    frames(1, 58);
    EXPECT_EQ(shown("but_name_slot1"), "Move the camera");
}

TEST_F(ControlsScreenTest, InGamepadModeThePadPageComesFirstWithThePadHints)
{
    // The player drives the menus with a pad on the PC.
    profile.gameOptions[pgmGameOptionControlMode] = 1;
    ASSERT_NO_FATAL_FAILURE(start());
    // Checked with a fatal assertion because the page and hint checks below mean nothing unless
    // the profile's control mode has reached the host.
    ASSERT_EQ(host.gui().getInputDevice(), 1);
    EXPECT_EQ(screen->getCurrentPage(), puiStateOutgameMenuControls::kControllerPage);
    EXPECT_TRUE(visible("grp_pad"));
    EXPECT_FALSE(visible("grp_arrows"));
    EXPECT_TRUE(visible("scn_outgame_menu_controls_pcbis"));
    EXPECT_FALSE(visible("scn_outgame_menu_controls_ps3"));
}

TEST_F(ControlsScreenTest, TheAxisAndTheSensitivityAreTakenOnlyOnASave)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The slot shows the sensitivity times 50: 1.0 gives 50, and the 70 reached below stands for
    // 1.4.
    EXPECT_EQ(screen->getSlot(1)->getValue(), 50) << "sensitivity 1.0";
    frames(1, 57); // inverted
    // Command 55 moves from the axis line down to the sensitivity line, so the same 57 that
    // inverted the axis now adds 10 each time: 50, 60, 70.
    frames(1, 55);
    frames(1, 57);
    frames(1, 57);
    EXPECT_EQ(screen->getSlot(1)->getValue(), 70);
    EXPECT_FLOAT_EQ(screen->getEditedControls().cameraSensitivity, 1.4f);
    EXPECT_EQ(screen->getEditedControls().yAxis, 1);
    // The edited copy already holds 1.4 here, while the settings manager has to keep the old value
    // until the save.
    EXPECT_FLOAT_EQ(settings->getSettings().sensitivity, 1.0f);
    // Command 52 only brings up the confirmation box. The frames after it let the box open before
    // its button is clicked by name, and those after the click let the save go through.
    frames(1, 52);
    frames(2);
    ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
    frames(3);
    EXPECT_FLOAT_EQ(settings->getSettings().sensitivity, 1.4f);
    EXPECT_EQ(settings->getSettings().yAxis, 1);
}
} // namespace
