// The stand-in host's interface service: scenes read from their files (a
// malformed one refused with its reason), texts resolved from the table and
// the input bindings, lines wrapped by a fixed glyph width, animations timed
// on the host's clock, and the pointer's clicks delivered to the states.
#include "support/HostFixture.h"

#include "hostGui.h"

#include <string>
#include <vector>

namespace
{
using GuiServiceTest = ZendelTest::HostTest;
using Zendel::zdiGuiHandle;

std::string narrowText(const char16_t* text)
{
    std::string out;
    for (; text && *text; ++text)
        out.push_back(static_cast<char>(*text));
    return out;
}

constexpr const char* kPanelScene = R"({
  "animations": {"Open": 0.5, "Close": 0.25},
  "controls": [
    {"name": "lab_title", "kind": "label", "position": [10, 10], "size": [100, 20], "text": "#TITLE"},
    {"name": "grp_buttons", "kind": "group", "position": [10, 40], "size": [200, 100], "children": [
      {"name": "but_ok", "kind": "button", "size": [80, 30], "text": "#OK"},
      {"name": "but_hidden", "kind": "button", "position": [0, 40], "size": [80, 30], "visible": false}]}]})";

struct EventLog final : Zendel::zdiGuiEventTarget
{
    std::vector<std::pair<int32_t, int32_t>> events;
    void onControlEvent(zdiGuiHandle, const Zendel::zdiGuiControlEvent* event, int32_t) override
    {
        events.emplace_back(event->kind, event->code);
    }
};

TEST_F(GuiServiceTest, MalformedScenesAreRefusedWithTheirFileAndReason)
{
    struct Case
    {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"{", "not JSON"},
        {"[]", "a scene is a JSON object"},
        {R"({"controls": 3})", "\"controls\" must be a list of controls"},
        {R"({"controls": [{"kind": "label"}]})", "controls[0]: \"name\" must be a non-empty text"},
        {R"({"controls": [{"name": "a", "kind": "buton"}]})", "controls[0] (a): \"kind\" must be one of"},
        {R"({"controls": [{"name": "a", "kind": "label", "size": [-1, 2]}]})", "\"size\" must hold numbers from 0"},
        {R"({"controls": [{"name": "a", "kind": "label", "state": 12}]})", "\"state\" must be a control state"},
        {R"({"controls": [{"name": "a", "kind": "label", "colour": 1}]})", "unknown field \"colour\""},
        {R"({"animations": {"Open": -1}, "controls": []})", "animation \"Open\" must last 0 to 3600 seconds"},
        {R"({"controls": [{"name": "a", "kind": "group", "children": [{"name": "b", "kind": "group",
            "children": 5}]}]})",
         "controls[0] (a).children[0] (b): \"children\" must be a list"},
    };
    ZendelHost::GuiService& gui = host.gui();
    int index = 0;
    for (const Case& c : cases)
    {
        const std::string file = "bad" + std::to_string(index++) + ".gui";
        gui.addSceneText(file, c.text);
        EXPECT_EQ(gui.loadScene(file.c_str()), 0u) << c.text;
        ASSERT_FALSE(gui.refusals().empty());
        EXPECT_EQ(gui.refusals().back().rfind(file + ": ", 0), 0u) << gui.refusals().back();
        EXPECT_NE(gui.refusals().back().find(c.reason), std::string::npos) << gui.refusals().back();
    }
    // Nested too deep: refused, not a stack overflow.
    std::string deep = R"({"controls": [)";
    for (int i = 0; i < 100; ++i)
        deep += R"({"name": "g", "kind": "group", "children": [)";
    for (int i = 0; i < 100; ++i)
        deep += "]}";
    deep += "]}";
    gui.addSceneText("deep.gui", deep);
    EXPECT_EQ(gui.loadScene("deep.gui"), 0u);
    EXPECT_NE(gui.refusals().back().find("nest deeper"), std::string::npos);
    // A missing file is refused too.
    gui.setFolder("/nonexistent");
    EXPECT_EQ(gui.loadScene("gui_nowhere.gui"), 0u);
    EXPECT_NE(gui.refusals().back().find("gui_nowhere.gui: no such scene file"), std::string::npos);
}

TEST_F(GuiServiceTest, KeysResolveFromTheTableAndMissingOnesShowLocMiss)
{
    ZendelHost::GuiService& gui = host.gui();
    host.localization().setText("#TITLE", "Warning");
    std::string why;
    ASSERT_TRUE(host.input().loadConfigText(
        R"({"configs": {"c": [{"name": "MENU MENU_VALIDATE", "context": 3, "command": 52, "controls": ["key_enter"],
            "device": "keyboard"}, {"name": "MENU MENU_VALIDATE", "context": 3, "command": 52, "controls": ["a"],
            "device": "pad"}]}})",
        why))
        << why;
    gui.addSceneText("panel.gui", kPanelScene);
    const zdiGuiHandle scene = gui.loadScene("panel.gui");
    ASSERT_NE(scene, 0u);
    const zdiGuiHandle title = gui.findControl("lab_title", scene);
    const zdiGuiHandle ok = gui.findControlDeep("but_ok", scene);
    EXPECT_EQ(narrowText(gui.getText(title)), "Warning");
    EXPECT_EQ(narrowText(gui.getText(ok)), "LOC MISS : OK");
    gui.setText(title, "Press @KEY(MENU_VALIDATE) now", 0);
    EXPECT_EQ(narrowText(gui.getText(title)), "Press ENTER now");
    gui.setInputDevice(1);
    gui.setText(title, "Press @KEY(MENU_VALIDATE) now", 0);
    EXPECT_EQ(narrowText(gui.getText(title)), "Press A now");
    gui.setText(title, "@KEY(NO_SUCH_COMMAND)", 0);
    EXPECT_EQ(narrowText(gui.getText(title)), "[NO_SUCH_COMMAND]");
}

TEST_F(GuiServiceTest, LinesWrapByTheGlyphWidth)
{
    ZendelHost::GuiService& gui = host.gui();
    gui.addSceneText("panel.gui", kPanelScene);
    const zdiGuiHandle title = gui.findControl("lab_title", gui.loadScene("panel.gui"));
    // 100 units wide: ten glyphs a line.
    gui.setTextWide(title, u"one two three four");
    EXPECT_EQ(gui.getTextLineCount(title), 2); // "one two" (7), "three four" (10)
    EXPECT_EQ(gui.getTextLineWidth(title, 1), 100.0f);
    EXPECT_EQ(gui.getTextLineHeight(title, 0), ZendelHost::GuiService::kLineHeight);
    gui.setTextWide(title, u"abcdefghijklmnop\nx");
    EXPECT_EQ(gui.getTextLineCount(title), 2) << "a long word stands alone";
    gui.setTextWide(title, u"");
    EXPECT_EQ(gui.getTextLineCount(title), 0);
}

TEST_F(GuiServiceTest, AnimationsLastTheirAuthoredTimeOnTheHostClock)
{
    ZendelHost::GuiService& gui = host.gui();
    gui.addSceneText("panel.gui", kPanelScene);
    const zdiGuiHandle scene = gui.loadScene("panel.gui");
    host.setTime(10.0);
    gui.playAnimation(scene, "Open", 1.0f);
    EXPECT_TRUE(gui.isAnimationPlaying(scene));
    host.setTime(10.49);
    EXPECT_TRUE(gui.isAnimationPlaying(scene));
    host.setTime(10.5);
    EXPECT_FALSE(gui.isAnimationPlaying(scene));
    gui.playAnimation(scene, "Close", 2.0f); // 0.25 s at double speed
    host.setTime(10.6);
    EXPECT_TRUE(gui.isAnimationPlaying(scene));
    host.setTime(10.63);
    EXPECT_FALSE(gui.isAnimationPlaying(scene));
    gui.playAnimation(scene, "NoSuchAnimation", 1.0f);
    EXPECT_FALSE(gui.isAnimationPlaying(scene));
}

TEST_F(GuiServiceTest, ClicksReachTheRegisteredTargetsOfShownControlsOnly)
{
    ZendelHost::GuiService& gui = host.gui();
    gui.addSceneText("panel.gui", kPanelScene);
    const zdiGuiHandle scene = gui.loadScene("panel.gui");
    const zdiGuiHandle ok = gui.findControlDeep("but_ok", scene);
    EventLog log;
    gui.registerState(&log, ok);
    EXPECT_FALSE(gui.click("but_ok")) << "the scene is not shown";
    gui.showScene(scene, true);
    EXPECT_TRUE(gui.click("but_ok"));
    EXPECT_EQ(log.events, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {4, 34}}));
    EXPECT_FALSE(gui.click("but_hidden")) << "a hidden control cannot be clicked";
    gui.unregisterState(&log, ok);
    EXPECT_TRUE(gui.click("but_ok"));
    EXPECT_EQ(log.events.size(), 2u);
    EXPECT_EQ(gui.topScene(), "panel.gui");
    const std::string dump = gui.dump();
    EXPECT_NE(dump.find("scene panel.gui"), std::string::npos);
    EXPECT_NE(dump.find("but_ok [button] \"LOC MISS : OK\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("but_hidden"), std::string::npos) << dump;
    EXPECT_NE(gui.svg().find("<svg"), std::string::npos);
}

TEST_F(GuiServiceTest, TheSampleScenesAreRead)
{
    ZendelHost::GuiService& gui = host.gui();
    gui.setFolder(ZENDEL_GUI_SOURCES);
    for (const char* file : {"gui_message_box.gui", "gui_outgame_start.gui"})
        EXPECT_NE(gui.loadScene(file), 0u) << (gui.refusals().empty() ? "" : gui.refusals().back());
    std::string why;
    EXPECT_TRUE(host.localization().loadFile(std::string(ZENDEL_TEXT_SOURCES) + "/english.json", why)) << why;
    EXPECT_FALSE(host.localization().loadText(R"({"texts": {"#A": 3}})", why));
    EXPECT_FALSE(host.localization().loadText("{\"texts\": {\"#A\": \"\xff\"}}", why)) << "not UTF-8";
}
} // namespace
