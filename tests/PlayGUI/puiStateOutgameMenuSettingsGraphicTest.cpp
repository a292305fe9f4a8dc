// The graphic settings, the brightness screen and the start-up brightness
// calibration on their sample scenes: the host's display modes listed in
// order with their aspect, every change previewed on the host, back
// previewing the opening values again, the restart warning of a texture
// change, the display configuration written on a save, the brightness
// mapping, and the calibration that saves the profile itself and leads to
// the main menu.
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiSettingsTextSlot.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettingsBrightness.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettingsGraphic.h"
#include "Play/PlayGUI/puiStateOutgameMenuSettingsGraphicStart.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

#include <cstring>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// A test sets fields of profile, calls start(), opens a screen, then sends one command per frame
// and compares what the host was shown (previewed), what it was given for good (applied, current)
// and what the save service stored. The calibration tests skip open(), since a first start leads
// there by itself.
class GraphicSettingsTest : public ZendelTest::SettingsScreenTest
{
protected:
    void SetUp() override
    {
        SettingsScreenTest::SetUp();
        host.graphicSettings().setCurrentMode(1280, 720, false);
    }
    // The interface up; a returning player (first start: the calibration is due).
    void start(bool firstStart = false)
    {
        // firstStart is written here, so a value set by a test is overwritten; the other profile
        // fields must be set before this call opens the interface.
        profile.firstStart = firstStart ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(openSettingsInterface("GraphicMenuProbe"));
        frames(12);
    }
    template <typename T> T* open()
    {
        // The change is posted, so the screen opens over the next frames. The loop stops as soon
        // as it is usable, after 20 frames at most; a missing child skips the loop and comes back
        // as null, which is why callers assert before using it.
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, T::kId, 0, 0);
        T* screen = static_cast<T*>(top->findDirectChildById(T::kId));
        for (int i = 0; i < 20 && screen && !screen->isMain(); ++i)
            frames(1);
        EXPECT_TRUE(screen && screen->isMain());
        return screen;
    }
    int32_t current() const
    {
        const guiState* screen = top->getScreenQueue().current();
        return screen ? screen->getId() : 0;
    }
    std::string boxText()
    {
        // The box on top: the last one open.
        for (int32_t i = puiStateTop::kMessageBoxCount - 1; i >= 0; --i)
        {
            // Several boxes can be open together and share one label name, so the text is looked
            // up inside the scene of the box found. A box that is closing is passed over.
            const puiStateMessageBox* box = top->getMessageBox(i);
            if (box && box->isOpen() && !box->isClosing())
                return ZendelTest::narrowText(
                    host.gui().getText(host.gui().findControlDeep("lab_message_box_text", box->getScene())));
        }
        return "";
    }
    const Zendel::zdiGraphicSettings& lastPreview() { return host.graphicSettings().previewed().back(); }
    // Focus down n rows.
    void down(int n)
    {
        for (int i = 0; i < n; ++i)
            frames(1, 55);
    }
};

TEST_F(GraphicSettingsTest, ResolutionLabelsCarryTheAspectTheIntegerDivisionFinds)
{
    struct Case
    {
        int32_t width, height;
        const char* label;
    };
    // 1366x768 is a little wider than 16/9, as 768 * 16 / 9 is about 1365.3, so an exact
    // comparison would miss it. 1280x1024 is 5/4 and gets no aspect.
    const Case cases[] = {{1366, 768, "1366x768 (16/9)"},
                          {1680, 1050, "1680x1050 (16/10)"},
                          {1024, 768, "1024x768 (4/3)"},
                          {1280, 1024, "1280x1024"},
                          {800, 0, "800x0"}}; // a mode without a height: no aspect, no division by zero
    for (const Case& c : cases)
        EXPECT_STREQ(puiResolution(c.width, c.height).getLabel(), c.label);
}

TEST_F(GraphicSettingsTest, TheHostsModesAreListedInOrderWithTheirAspect)
{
    // The modes are given out of order. They are expected sorted by width and then by height,
    // which puts 1280x720 before 1280x1024.
    host.graphicSettings().setModes({{1280, 720}, {1680, 1050}, {1024, 768}, {1366, 768}, {1280, 1024}});
    profile.resolution = {1366, 768};
    start();
    auto* screen = open<puiStateOutgameMenuSettingsGraphic>();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> labels;
    for (const puiResolution& mode : screen->getResolutions())
        labels.push_back(mode.getLabel());
    EXPECT_EQ(labels, (std::vector<std::string>{"1024x768 (4/3)", "1280x720 (16/9)", "1280x1024", "1366x768 (16/9)",
                                                "1680x1050 (16/10)"}));
    const auto* row = static_cast<const puiSettingsTextSlot*>(screen->getSlot(2));
    // The value is the index in the sorted list: 1366x768 comes after 1024x768 and the two 1280
    // modes, so 3.
    EXPECT_EQ(row->getValue(), 3);
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(row->getValueLabel().getHandle())), "1366x768 (16/9)");
    down(2);
    frames(1, 57);
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(row->getValueLabel().getHandle())), "1680x1050 (16/10)");
    EXPECT_EQ(lastPreview().resolution.first, 1680);
    EXPECT_EQ(lastPreview().resolution.second, 1050);
    frames(1, 57); // the last mode: no further
    EXPECT_EQ(row->getValue(), 4);
    EXPECT_FALSE(row->getRightButton().isEnabled());
}

TEST_F(GraphicSettingsTest, ChangesArePreviewedAndBackPreviewsTheOpeningValuesAgain)
{
    profile.resolution = {1280, 720};
    start();
    const size_t appliedBefore = host.graphicSettings().applied().size();
    auto* screen = open<puiStateOutgameMenuSettingsGraphic>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getEditedSettings().fullscreen, 0u);
    frames(1, 57); // full screen
    EXPECT_EQ(lastPreview().fullscreen, 1u);
    down(2);
    frames(1, 57); // 1600 x 900
    EXPECT_EQ(lastPreview().resolution.first, 1600);
    frames(1, 53);
    frames(6);
    EXPECT_EQ(current(), puiStateOptions::kHelpOptionsMenu);
    EXPECT_EQ(lastPreview().resolution.first, 1280);
    EXPECT_EQ(lastPreview().resolution.second, 720);
    EXPECT_EQ(lastPreview().fullscreen, 0u);
    EXPECT_EQ(host.graphicSettings().applied().size(), appliedBefore) << "nothing applied for good";
    EXPECT_EQ(host.saves().displayConfig(), "");
}

TEST_F(GraphicSettingsTest, ATextureChangeWarnsOfARestartAndASaveWritesTheDisplayConfiguration)
{
    profile.resolution = {1280, 720};
    start();
    auto* screen = open<puiStateOutgameMenuSettingsGraphic>();
    ASSERT_NE(screen, nullptr);
    down(7);
    frames(1, 57); // high textures
    frames(1, 52);
    frames(2);
    EXPECT_EQ(boxText(), "Save the changed settings? The new texture quality takes effect after a restart.");
    frames(1, 53); // cancel
    frames(3);
    // With the texture back at its opening value the warning goes, though the question itself
    // remains: the warning depends on the value, not on whether the row was touched.
    frames(1, 56); // back to normal textures
    frames(1, 52);
    frames(2);
    EXPECT_EQ(boxText(), "Save the changed settings?");
    frames(1, 53);
    frames(3);
    frames(1, 57); // high textures again
    // Four rows up from row 7 is row 3. Changing a second setting shows that one save carries
    // both, shadows and textures.
    for (int i = 0; i < 4; ++i)
        frames(1, 54); // up to the shadows
    frames(1, 56);
    frames(1, 52);
    frames(2);
    ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
    frames(20);
    EXPECT_EQ(current(), puiStateOptions::kHelpOptionsMenu);
    // A confirmed save reaches the host, the settings manager and the save service; the checks go
    // through them in turn, and the profile is stored as one whole record.
    EXPECT_EQ(host.graphicSettings().current().textureQuality, 1);
    EXPECT_EQ(settings->getSettings().textureQuality, 1);
    EXPECT_EQ(settings->getSettings().shadowQuality, 1);
    EXPECT_EQ(host.saves().displayConfig(), "1280 720 1 1");
    EXPECT_EQ(host.saves().savedProfile(host.platform().getCurrentUser()).size(), sizeof(pgmGameSettingsRecord));
}

TEST_F(GraphicSettingsTest, BrightnessMapsTheSliderOntoTheGamma)
{
    struct Case
    {
        float fraction;
        float gamma;
    };
    // The cases fit a gamma of 0.7 + 0.6 * fraction, with the fraction held between 0 and 1, so
    // -0.5 gives 0.7 and 2 gives 1.3.
    const Case cases[] = {{0.0f, 0.7f}, {1.0f, 1.3f}, {0.5f, 1.0f}, {-0.5f, 0.7f}, {2.0f, 1.3f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(puiStateOutgameMenuSettingsBrightness::gammaFromFraction(c.fraction), c.gamma) << c.fraction;
    // EXPECT_FLOAT_EQ tolerates a few units in the last place; the middle of the slider has to
    // give 1 without that tolerance.
    EXPECT_EQ(puiStateOutgameMenuSettingsBrightness::gammaFromFraction(0.5f), 1.0f) << "exactly";
    // The way back is clamped too: 1.5 would be about 1.33 and 0.2 would be negative, so they end
    // at 1 and 0.
    EXPECT_FLOAT_EQ(puiStateOutgameMenuSettingsBrightness::fractionFromGamma(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(puiStateOutgameMenuSettingsBrightness::fractionFromGamma(0.2f), 0.0f);

    profile.gamma = 1.0f;
    start();
    auto* screen = open<puiStateOutgameMenuSettingsBrightness>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getSlot(0)->getValue(), 50);
    // Each step is 10 on the slider, from 50 to 70, and 0.7 + 0.6 * 0.7 is 1.12.
    frames(1, 57);
    frames(1, 57);
    EXPECT_EQ(screen->getSlot(0)->getValue(), 70);
    EXPECT_FLOAT_EQ(lastPreview().gamma, 1.12f);
    EXPECT_FLOAT_EQ(settings->getSettings().gamma, 1.0f) << "only a save hands it over";
    frames(1, 111);
    frames(6);
    EXPECT_FLOAT_EQ(lastPreview().gamma, 1.0f);
    EXPECT_EQ(current(), puiStateOptions::kHelpOptionsMenu);
}

TEST_F(GraphicSettingsTest, TheFirstStartCalibratesTheBrightnessSavesTheProfileAndGoesToTheMainMenu)
{
    profile.gamma = 1.0f;
    start(true);
    EXPECT_EQ(current(), puiStateOutgameMenuSettingsGraphicStart::kId);
    auto* screen = static_cast<puiStateOutgameMenuSettingsGraphicStart*>(
        top->findDirectChildById(puiStateOutgameMenuSettingsGraphicStart::kId));
    ASSERT_TRUE(screen && screen->isMain());
    EXPECT_EQ(host.gui().topScene(), "gui_outgame_settings_graphic_start.gui");
    EXPECT_EQ(screen->getRow().getValue(), 50);
    // Back and reset do nothing here.
    for (int32_t command : {53, 111, 105})
        frames(1, command);
    EXPECT_TRUE(screen->isMain());
    EXPECT_EQ(screen->getRow().getValue(), 50);
    frames(1, 56);
    EXPECT_FLOAT_EQ(lastPreview().gamma, 0.94f);
    ASSERT_TRUE(host.gui().click("but_outgame_menu_button_validate"));
    // Two frames catch the save while it is still running; the 18 further down let it finish and
    // the main menu come up.
    frames(2);
    EXPECT_EQ(screen->getStep(), puiStateOutgameMenuSettingsGraphicStart::Saving);
    EXPECT_EQ(boxText(), "Saving...");
    frames(18);
    EXPECT_EQ(current(), 12);
    EXPECT_FLOAT_EQ(settings->getSettings().gamma, 0.94f);
    // The stored profile is a plain byte image of the record. The size is asserted before the
    // copy, as memcpy would otherwise read past shorter data.
    pgmGameSettingsRecord stored;
    const std::vector<uint8_t> bytes = host.saves().savedProfile(host.platform().getCurrentUser());
    ASSERT_EQ(bytes.size(), sizeof(stored));
    std::memcpy(&stored, bytes.data(), sizeof(stored));
    EXPECT_EQ(stored.firstStart, 0) << "the next start goes to the main menu";
    EXPECT_FLOAT_EQ(stored.gamma, 0.94f);
}

TEST_F(GraphicSettingsTest, ACalibrationWhoseProfileCannotBeSavedStillLeadsToTheMainMenu)
{
    // The argument chooses the failure: 1 gives the cancelled text below, while 2 in the last test
    // gives the text for a profile that cannot be reached.
    host.saves().failProfileSaves(1);
    start(true);
    ASSERT_EQ(current(), puiStateOutgameMenuSettingsGraphicStart::kId);
    frames(1, 57);
    frames(1, 52);
    frames(3);
    EXPECT_EQ(boxText(), "The settings were not saved: the save was cancelled.");
    EXPECT_EQ(current(), puiStateOutgameMenuSettingsGraphicStart::kId);
    frames(1, 52);
    frames(10);
    EXPECT_EQ(current(), 12);
    EXPECT_FALSE(top->isMessageBoxOpen());
    EXPECT_FLOAT_EQ(settings->getSettings().gamma, 1.06f) << "the brightness chosen stays in force";
    EXPECT_TRUE(host.saves().savedProfile(host.platform().getCurrentUser()).empty());
}
} // namespace

namespace
{
TEST_F(GraphicSettingsTest, ACalibrationErrorWithoutAFreeBoxIsShownOnceOneIsFree)
{
    host.saves().failProfileSaves(2);
    start(true);
    ASSERT_EQ(current(), puiStateOutgameMenuSettingsGraphicStart::kId);
    auto* screen = static_cast<puiStateOutgameMenuSettingsGraphicStart*>(
        top->findDirectChildById(puiStateOutgameMenuSettingsGraphicStart::kId));
    // Every message box is taken by other notices.
    for (int32_t i = 0; i < puiStateTop::kMessageBoxCount; ++i)
        ASSERT_NE(top->showSimpleMessageBox(1, "#GUI_TERM_SAVING", puiStateOptions::kHelpOptionsMenu, nullptr), 0);
    frames(2);
    ASSERT_TRUE(host.gui().click("but_outgame_menu_button_validate"));
    frames(3);
    // The step says that the error is due, not that it can be seen: at this point the boxes still
    // hold the notices.
    EXPECT_EQ(screen->getStep(), puiStateOutgameMenuSettingsGraphicStart::ErrorShown);
    frames(1, 52); // the notices are answered
    const std::string error = "The settings could not be saved: the profile cannot be reached.";
    // Waits until the error has got a freed box, for at most 20 frames. Running out is not
    // reported by the loop; the check after it does that.
    for (int i = 0; i < 20 && boxText() != error; ++i)
        frames(1);
    EXPECT_EQ(boxText(), error);
    frames(1, 52);
    for (int i = 0; i < 20 && current() != 12; ++i)
        frames(1);
    EXPECT_EQ(current(), 12);
}
} // namespace
