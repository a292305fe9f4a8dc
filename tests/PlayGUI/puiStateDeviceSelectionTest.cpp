// The device selection on the stand-in host's storage device: a declined
// choice, a full or unreachable device reach the player as their boxes; the
// autosave warning is asked and Cancel runs the choice again; the screen
// closes by itself once done and the device's status tells the caller.
#include "PlayGUI/GuiFixture.h"

#include "Play/PlayGUI/puiStateDeviceSelection.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

#include <string>

using namespace ZendelGame;

namespace
{
// Gives the text of the message box now on screen, or an empty string when none is shown, so a
// missing box fails a comparison rather than crashing. Each UTF-16 unit is cut to one char, which
// is exact only for plain ASCII texts such as the ones compared here.
std::string deviceBoxText(ZendelHost::Host& host)
{
    const Zendel::zdiGuiHandle text = host.gui().findShown("lab_message_box_text");
    std::string out;
    for (const char16_t* c = text ? host.gui().getText(text) : nullptr; c && *c; ++c)
        out.push_back(static_cast<char>(*c));
    return out;
}

class DeviceSelectionTest : public ZendelTest::GuiTest
{
protected:
    void SetUp() override
    {
        ZendelTest::GuiTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
        // The settings manager exists before the interface is created, and TearDown takes them
        // down in the opposite order.
        pgmGameSettingsManager::setInstance(pgmGameSettingsManager::create());
        createInterface();
        ASSERT_NO_FATAL_FAILURE(openInterface());
        frames(12);
        screen = gcoInstanceAs<puiStateDeviceSelection>(
            puiStateTop::getInstance()->findDirectChildById(puiStateDeviceSelection::kId));
        // A missing child or one of another type both end here, before a test can use the pointer.
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        destroyInterface();
        pgmGameSettingsManager::destroyInstance();
        ZendelTest::GuiTest::TearDown();
    }
    puiStateDeviceSelection* screen = nullptr;
};

TEST_F(DeviceSelectionTest, EachDeviceProblemReachesThePlayerAsItsBox)
{
    struct Case
    {
        const char* name;
        bool declined;
        bool change;
        bool plugged;
        int32_t capacity;
        // Compared by content with what deviceBoxText returns.
        const char* box; // null: the screen closes without one
    };
    // The two declined rows differ only in the change flag: declining a first choice brings the
    // box, declining a change closes the screen silently.
    const Case cases[] = {
        {"declined", true, false, true, 64,
         "No storage device was chosen. You will not be able to save your progress."},
        {"declined change", true, true, true, 64, nullptr},
        {"full", false, false, true, 0, "The storage device is full. You will not be able to save your progress."},
        {"unplugged", false, false, false, 64,
         "No storage device was chosen. You will not be able to save your progress."},
        {"fine", false, false, true, 64, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The host keeps these settings from one round to the next, so each row sets all three.
        host.saves().setSelectionDeclined(c.declined);
        host.saves().setDevicePlugged(c.plugged);
        host.saves().setDeviceCapacity(c.capacity);
        // Set again before every start, so the check below proves that this start cleared the flag
        // and not an earlier round.
        pgmGameSettingsManager::getInstance()->setAutosaveFailureIgnored(true);
        puiStateDeviceSelection::start(true, c.change, true, false, 0);
        ASSERT_TRUE(screen->isOpen());
        EXPECT_FALSE(pgmGameSettingsManager::getInstance()->isAutosaveFailureIgnored())
            << "choosing a device lets autosave failures be reported again";
        frames(6);
        if (c.box)
        {
            EXPECT_EQ(deviceBoxText(host), c.box);
            EXPECT_TRUE(screen->isOpen()) << "waits for the answer";
            ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
            frames(6);
        }
        // Reached with no click when the row has no box: six frames must then be enough for the
        // screen to close by itself.
        EXPECT_FALSE(screen->isOpen());
    }
}

TEST_F(DeviceSelectionTest, AutosavesOnTheDeviceAreOverwrittenOnlyAfterOk)
{
    // Any bytes in the current user's autosave slot make the device one that already holds
    // autosaves, which is what brings up the question.
    host.saves().setSlotBytes(host.platform().getCurrentUser(), Zendel::kSaveSlotAutosave, {1, 2, 3});
    puiStateDeviceSelection::start(false, true, true, true, 0);
    frames(6);
    EXPECT_EQ(deviceBoxText(host), "The autosaves on this device will be overwritten. Continue?");
    EXPECT_EQ(screen->getStep(), 4);
    // Cancel: the player chooses again, and is asked again.
    ASSERT_TRUE(host.gui().click("but_message_box_button_cancel"));
    frames(8);
    EXPECT_TRUE(screen->isOpen());
    // Being at step 4 again, with the screen still open, shows that Cancel went back through the
    // choice and did not end it.
    EXPECT_EQ(screen->getStep(), 4);
    ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
    frames(6);
    EXPECT_FALSE(screen->isOpen());
    EXPECT_EQ(host.saves().getDeviceStatus(), Zendel::zdiSaveDeviceReady);
}
} // namespace
