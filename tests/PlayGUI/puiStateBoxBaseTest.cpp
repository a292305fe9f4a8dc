// The box screen base on the sample tutorial message and its scene: the
// message's texts (the "_PC" variant in the PC mouse mode), the key labels
// bound to the keys in use, and the labels sized to their key names.
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiStateTop.h"
#include "Play/PlayGUI/puiStateBoxBase.h"
#include "Play/PlayLibrary/Quests/pliInfoMessage.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"
#include "hostLibraryService.h"
#include "hostLibrarySource.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <string>

using namespace ZendelGame;

namespace
{
// A concrete box for the tests. Its opening and closing updates do nothing but step to the next
// transition phase, so no animation has to be waited for.
class SampleBox : public puiStateBoxBase
{
public:
    explicit SampleBox(const pliInfoMessage* message) : puiStateBoxBase(message, "SampleBox", 102) {}
    void updateOpening(const gcoFrameData*) override { nextTransitionPhase(); }
    void updateClosing(const gcoFrameData*) override { nextTransitionPhase(); }
};

// Narrows the control's text by cutting each UTF-16 unit to one char, which is enough for the
// plain ASCII texts compared here. The control must have a text, since the pointer is read at
// once.
std::string shown(ZendelHost::GuiService& gui, Zendel::zdiGuiHandle control)
{
    std::string out;
    for (const char16_t* c = gui.getText(control); *c; ++c)
        out.push_back(static_cast<char>(*c));
    return out;
}

class BoxBaseTest : public ZendelTest::GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
        std::string why;
        // Only the validate command has both a keyboard and a pad control, so its label can turn
        // from "ENTER" to "A". The other two game keys give one long name and one short one for
        // the label widths.
        ASSERT_TRUE(host.input().loadConfigText(
            R"({"configs": {"c": [
                {"name": "MENU MENU_VALIDATE", "context": 3, "command": 52, "controls": ["key_enter"], "device": "keyboard"},
                {"name": "MENU MENU_CANCEL", "context": 3, "command": 53, "controls": ["key_escape"], "device": "keyboard"},
                {"name": "MENU MENU_VALIDATE", "context": 3, "command": 52, "controls": ["a"], "device": "pad"},
                {"name": "DEFAULT SWITCH_CHARACTER", "context": 0, "command": 80, "controls": ["key_backspace"], "device": "keyboard"},
                {"name": "DEFAULT TOGGLE_STEALTH", "context": 0, "command": 48, "controls": ["key_c"], "device": "keyboard"}]}})",
            why))
            << why;
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        std::ifstream in(std::string(ZENDEL_DATA_SOURCES) + "/library_infomessage.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        // The JSON source is compiled in memory to the binary image that the library manager
        // loads, and the message can be looked up only after that.
        ASSERT_TRUE(source.compile(text.str(), "library_infomessage.json", file)) << source.error();
        ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
        createInterface(CommonCore::create<guiStateTop>("Test\\top", 1), false);
        message = pliInfoMessageLibrary::findInfoMessage("tutorial_craft");
        ASSERT_NE(message, nullptr);
        // The box joins the state tree but stays unloaded, so a test can change the library before
        // it calls load().
        box = CommonCore::create<SampleBox>("Test\\box", 1, message);
        guiStateTop::getInstance()->addChild(box);
    }
    // Takes things down in reverse: the interface first, because its box was built on a message of
    // the library, then the library, then the manager, which was built on the host's libraries.
    void TearDown() override
    {
        destroyInterface();
        libraries->unloadAll();
        libraries.reset();
        HostTest::TearDown();
    }
    // Looks only inside the box's own scene, so it needs load() to have run.
    Zendel::zdiGuiHandle find(const char* name) { return host.gui().findControlDeep(name, box->getScene()); }
    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
    const pliInfoMessage* message = nullptr;
    SampleBox* box = nullptr;
};

TEST_F(BoxBaseTest, TheMessageTextsAndKeyLabelsFollowTheInputDevice)
{
    // Loading alone fills the title, the text and the game key labels; the checks down to open()
    // rely on that.
    box->load();
    ASSERT_NE(box->getScene(), 0u) << (host.gui().refusals().empty() ? "" : host.gui().refusals().back());
    EXPECT_EQ(box->getMessageType(), 2);
    ZendelHost::GuiService& gui = host.gui();
    EXPECT_EQ(shown(gui, box->getTitleLabel().getHandle()), "Crafting");
    EXPECT_EQ(shown(gui, box->getTextLabel().getHandle()),
              "Open the craft page with the inventory key and fit components to your equipment.")
        << "the PC variant in keyboard-and-mouse mode";
    // "BACKSPACE" (9 characters) doubles the label around its centre; "C" keeps it.
    EXPECT_EQ(gui.getWidth(find("lab_key_switch_character")), 120.0f);
    float at[3];
    gui.getPosition(find("lab_key_switch_character"), at);
    // Growing from 60 to 120 about the centre moves the left edge 30 to the left, from 40 to 10.
    EXPECT_EQ(at[0], 10.0f);
    EXPECT_EQ(gui.getWidth(find("lab_key_stealth")), 60.0f);

    box->open();
    EXPECT_EQ(shown(gui, find("key_menu_validate")), "ENTER");
    EXPECT_EQ(shown(gui, find("lab_close")), "OK") << "not a key label";
    // "ENTER" is 50 units wide: the key's background grows by the excess over 22.
    const Zendel::zdiGuiHandle background = gui.findControlDeep("img_generic", find("key_menu_validate"));
    // The excess is 50 - 22 = 28, added to the authored width of 30.
    EXPECT_EQ(gui.getWidth(background), 58.0f);
    gui.getPosition(background, at);
    // Half the excess, 14, goes to each side, so the left edge moves from 0 to -14.
    EXPECT_EQ(at[0], -14.0f);

    // The pad: the plain text, the pad's buttons; binding twice changes nothing more.
    gui.setInputDevice(1);
    gcoGameEvent changed;
    changed.kind = 3;
    changed.code = 9;
    // The message carries the event's address as an integer, so the event must live through the
    // call. No frame is played before the checks: the box has to rebind while the message is being
    // sent.
    for (int i = 0; i < 2; ++i)
        guiMessagesPool::getInstance()->sendMessageToAll(1, 0, reinterpret_cast<intptr_t>(&changed), 0);
    EXPECT_EQ(shown(gui, box->getTextLabel().getHandle()), "Fit components to your equipment at the craft page.");
    EXPECT_EQ(shown(gui, find("key_menu_validate")), "A");
    EXPECT_EQ(gui.getWidth(background), 30.0f) << "a short key name keeps the authored width";
    gui.getPosition(background, at);
    // Width and position return from 58 and -14 to the authored 30 and 0, which fails if sizes are
    // worked out from the last binding instead of the authored ones.
    EXPECT_EQ(at[0], 0.0f);
}

TEST_F(BoxBaseTest, AMessageMissingFromTheLibraryLeavesTheBoxUnloaded)
{
    // The box was built while the message existed, so load() has to notice that it is gone since.
    libraries->unloadAll();
    box->load();
    EXPECT_NE(box->getScene(), 0u) << "the scene is loaded and hidden";
    EXPECT_FALSE(box->isLoaded());
    EXPECT_FALSE(host.gui().isVisible(box->getScene()));
}
} // namespace
