// The stand-in host's interface service: scenes read from their files (a
// malformed one refused with its reason), texts resolved from the table and
// the input bindings, lines wrapped by a fixed glyph width, animations timed
// on the host's clock, and the pointer's clicks delivered to the states.
#include "support/HostFixture.h"

#include "hostGui.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

namespace
{
using Zendel::zdiGuiHandle;

// The host member comes from the base fixture. GoogleTest builds a new fixture object for each
// test, so handles and refusals noted in one test must not be carried into another.
class GuiServiceTest : public ZendelTest::HostTest
{
protected:
    // The scene text given to the host under the file name, then loaded (0
    // when refused).
    zdiGuiHandle loadSceneText(const char* file, const char* text)
    {
        // Handing over the text gives no verdict here. A malformed text shows up only at the load,
        // as the handle 0, with its reason added to gui.refusals().
        host.gui().addSceneText(file, text);
        return host.gui().loadScene(file);
    }
};

// Keeps only the low byte of each UTF-16 unit, so comparisons are faithful for ASCII texts alone:
// U+2019 would come out as byte 0x19. A null pointer gives an empty string, because the loop
// checks the pointer before reading through it.
std::string narrowText(const char16_t* text)
{
    std::string out;
    for (; text && *text; ++text)
        out.push_back(static_cast<char>(*text));
    return out;
}

// The numbers here are relied on further down: the title's width of 100 decides where lines wrap,
// and the times 0.5 and 0.25 decide when animations end. The two buttons sit inside a group, so
// tests reach them with findControlDeep, while lab_title is at the top level.
constexpr const char* kPanelScene = R"({
  "animations": {"Open": 0.5, "Close": 0.25},
  "controls": [
    {"name": "lab_title", "kind": "label", "position": [10, 10], "size": [100, 20], "text": "#TITLE"},
    {"name": "grp_buttons", "kind": "group", "position": [10, 40], "size": [200, 100], "children": [
      {"name": "but_ok", "kind": "button", "size": [80, 30], "text": "#OK"},
      {"name": "but_hidden", "kind": "button", "position": [0, 40], "size": [80, 30], "visible": false}]}]})";

// Keeps the kind and code of each event in order of arrival and drops the handle and the last
// argument. Events of two controls could not be told apart, so a test registers one log for one
// control.
struct EventLog final : Zendel::zdiGuiEventTarget
{
    std::vector<std::pair<int32_t, int32_t>> events;
    void onControlEvent(zdiGuiHandle, const Zendel::zdiGuiControlEvent* event, int32_t) override
    {
        events.emplace_back(event->kind, event->code);
    }
};

// Every refusal must do three things: give the handle 0, start with the file's name and a colon,
// and contain the expected reason. Reasons are matched as fragments, so wording around them can
// change freely.
TEST_F(GuiServiceTest, MalformedScenesAreRefusedWithTheirFileAndReason)
{
    struct Case
    {
        const char* text;
        const char* reason;
    };
    // The cases go from the outside in: the JSON itself, the root, the list, then single fields.
    // The last one checks that the path names each level down to the faulty control, here
    // controls[0] (a).children[0] (b).
    const Case cases[] = {
        {"{", "not JSON"},
        {"[]", "a scene is a JSON object"},
        {R"({"controls": 3})", "\"controls\" must be a list of controls"},
        {R"({"controls": [{"kind": "label"}]})", "controls[0]: \"name\" must be a non-empty text"},
        {R"({"controls": [{"name": "a", "kind": "buton"}]})", "controls[0] (a): \"kind\" must be one of"},
        {R"({"controls": [{"name": "a", "kind": "label", "size": [-1, 2]}]})", "\"size\" must hold numbers from 0"},
        {R"({"controls": [{"name": "a", "kind": "label", "state": 12}]})", "\"state\" must be a control state"},
        {R"({"controls": [{"name": "a", "kind": "label", "colour": 1}]})", "unknown field \"colour\""},
        {R"({"controls": [{"name": "a", "kind": "label", "id": 7}]})", "\"id\" must be a text of 1 to 255"},
        {R"({"controls": [{"name": "a", "kind": "label", "id": ""}]})", "\"id\" must be a text of 1 to 255"},
        {R"({"controls": [{"name": "a", "kind": "label", "id": "a\nb"}]})", "printable characters"},
        {R"({"animations": {"Open": -1}, "controls": []})", "animation \"Open\" must last 0 to 3600 seconds"},
        {R"({"controls": [{"name": "a", "kind": "group", "children": [{"name": "b", "kind": "group",
            "children": 5}]}]})",
         "controls[0] (a).children[0] (b): \"children\" must be a list"},
    };
    ZendelHost::GuiService& gui = host.gui();
    int index = 0;
    for (const Case& c : cases)
    {
        // A name of its own for each case (bad0.gui, bad1.gui and so on) ties the newest refusal
        // to the text just loaded. With one shared name, a refusal left by the case before could
        // pass the prefix check.
        const std::string file = "bad" + std::to_string(index++) + ".gui";
        gui.addSceneText(file, c.text);
        EXPECT_EQ(gui.loadScene(file.c_str()), 0u) << c.text;
        // An assertion that stops the test, since calling back() on an empty list is undefined.
        // The other checks only record a failure, so the remaining cases still run.
        ASSERT_FALSE(gui.refusals().empty());
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with the file name".
        EXPECT_EQ(gui.refusals().back().rfind(file + ": ", 0), 0u) << gui.refusals().back();
        EXPECT_NE(gui.refusals().back().find(c.reason), std::string::npos) << gui.refusals().back();
    }
    // Nested too deep: refused, not a stack overflow.
    std::string deep = R"({"controls": [)";
    // Each round opens an object and a list, and each "]}" in the next loop closes that pair. The
    // final "]}" closes the controls list and the root, so the text is well-formed JSON and only
    // its depth is left to refuse.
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
    // No text was given under this name, so the host has to look in the folder, which does not
    // exist.
    EXPECT_EQ(gui.loadScene("gui_nowhere.gui"), 0u);
    EXPECT_NE(gui.refusals().back().find("gui_nowhere.gui: no such scene file"), std::string::npos);
}

// Covers two kinds of lookup: a text starting with # goes to the text table, and @KEY(...) inside
// a text goes to the input bindings for the current device.
TEST_F(GuiServiceTest, KeysResolveFromTheTableAndMissingOnesShowLocMiss)
{
    ZendelHost::GuiService& gui = host.gui();
    host.localization().setText("#TITLE", "Warning");
    std::string why;
    // One command is bound twice, to Enter on the keyboard and to A on the pad, so that the device
    // alone decides which name the text shows. The parser's reason is printed if the bindings are
    // refused.
    ASSERT_TRUE(host.input().loadConfigText(
        R"({"configs": {"c": [{"name": "MENU MENU_VALIDATE", "context": 3, "command": 52, "controls": ["key_enter"],
            "device": "keyboard"}, {"name": "MENU MENU_VALIDATE", "context": 3, "command": 52, "controls": ["a"],
            "device": "pad"}]}})",
        why))
        << why;
    const zdiGuiHandle scene = loadSceneText("panel.gui", kPanelScene);
    ASSERT_NE(scene, 0u);
    const zdiGuiHandle title = gui.findControl("lab_title", scene);
    const zdiGuiHandle ok = gui.findControlDeep("but_ok", scene);
    EXPECT_EQ(narrowText(gui.getText(title)), "Warning");
    // No entry was set for #OK, so the button shows the miss marker followed by the key without
    // its #. The gap stays visible on screen instead of leaving a blank button.
    EXPECT_EQ(narrowText(gui.getText(ok)), "LOC MISS : OK");
    gui.setText(title, "Press @KEY(MENU_VALIDATE) now", 0);
    EXPECT_EQ(narrowText(gui.getText(title)), "Press ENTER now");
    // Device 1 selects the pad binding. The text is set again afterwards, so the check covers
    // texts set after the switch and says nothing about one that was already resolved.
    gui.setInputDevice(1);
    gui.setText(title, "Press @KEY(MENU_VALIDATE) now", 0);
    EXPECT_EQ(narrowText(gui.getText(title)), "Press A now");
    gui.setText(title, "@KEY(NO_SUCH_COMMAND)", 0);
    // A command without a binding appears by name in square brackets, so the player's text still
    // reads and the missing binding can be found.
    EXPECT_EQ(narrowText(gui.getText(title)), "[NO_SUCH_COMMAND]");
}

TEST_F(GuiServiceTest, LinesWrapByTheGlyphWidth)
{
    ZendelHost::GuiService& gui = host.gui();
    const zdiGuiHandle title = gui.findControl("lab_title", loadSceneText("panel.gui", kPanelScene));
    // 100 units wide: ten glyphs a line.
    gui.setTextWide(title, u"one two three four");
    // Adding "three" to the first line would need 13 glyphs, so it breaks there. "three four" is
    // exactly ten glyphs, or 100 units, and stays whole: a line may fill the width completely.
    EXPECT_EQ(gui.getTextLineCount(title), 2); // "one two" (7), "three four" (10)
    EXPECT_EQ(gui.getTextLineWidth(title, 1), 100.0f);
    EXPECT_EQ(gui.getTextLineHeight(title, 0), ZendelHost::GuiService::kLineHeight);
    // The first word has 16 letters and is not split although only ten fit. The line break then
    // starts the second line, which gives two.
    gui.setTextWide(title, u"abcdefghijklmnop\nx");
    EXPECT_EQ(gui.getTextLineCount(title), 2) << "a long word stands alone";
    gui.setTextWide(title, u"");
    // An empty text has no lines at all, not one empty line.
    EXPECT_EQ(gui.getTextLineCount(title), 0);
}

TEST_F(GuiServiceTest, AnimationsLastTheirAuthoredTimeOnTheHostClock)
{
    ZendelHost::GuiService& gui = host.gui();
    const zdiGuiHandle scene = loadSceneText("panel.gui", kPanelScene);
    // The clock is set by hand, so the test never waits. An animation started at 10.0 that lasts
    // 0.5 s still runs at 10.49 and is over at 10.5 exactly: the end time itself no longer counts
    // as playing.
    host.setTime(10.0);
    gui.playAnimation(scene, "Open", 1.0f);
    EXPECT_TRUE(gui.isAnimationPlaying(scene));
    host.setTime(10.49);
    EXPECT_TRUE(gui.isAnimationPlaying(scene));
    host.setTime(10.5);
    EXPECT_FALSE(gui.isAnimationPlaying(scene));
    // The speed divides the authored time: 0.25 / 2 = 0.125 s from 10.5, which ends at 10.625. The
    // two probes at 10.6 and 10.63 lie on either side of it.
    gui.playAnimation(scene, "Close", 2.0f); // 0.25 s at double speed
    host.setTime(10.6);
    EXPECT_TRUE(gui.isAnimationPlaying(scene));
    host.setTime(10.63);
    EXPECT_FALSE(gui.isAnimationPlaying(scene));
    // A name the scene does not define has no time to run, so nothing counts as playing even at
    // the moment it is started.
    gui.playAnimation(scene, "NoSuchAnimation", 1.0f);
    EXPECT_FALSE(gui.isAnimationPlaying(scene));
}

TEST_F(GuiServiceTest, ClicksReachTheRegisteredTargetsOfShownControlsOnly)
{
    ZendelHost::GuiService& gui = host.gui();
    const zdiGuiHandle scene = loadSceneText("panel.gui", kPanelScene);
    const zdiGuiHandle ok = gui.findControlDeep("but_ok", scene);
    EventLog log;
    gui.registerState(&log, ok);
    EXPECT_FALSE(gui.click("but_ok")) << "the scene is not shown";
    gui.showScene(scene, true);
    EXPECT_TRUE(gui.click("but_ok"));
    // One click on a fresh control delivers two events: {0, 0} as the pointer enters, then {4, 34}
    // for the click itself. The order matters to states that prepare themselves on entry.
    EXPECT_EQ(log.events, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {4, 34}}));
    EXPECT_FALSE(gui.click("but_hidden")) << "a hidden control cannot be clicked";
    // The click still succeeds without a listener, because its result tells whether the control
    // could be clicked, not whether anyone heard it. The log staying at two events shows that the
    // target was dropped.
    gui.unregisterState(&log, ok);
    EXPECT_TRUE(gui.click("but_ok"));
    EXPECT_EQ(log.events.size(), 2u);
    EXPECT_EQ(gui.topScene(), "panel.gui");
    const std::string dump = gui.dump();
    EXPECT_NE(dump.find("scene panel.gui"), std::string::npos);
    EXPECT_NE(dump.find("but_ok [button] \"LOC MISS : OK\""), std::string::npos) << dump;
    // The dump leaves out hidden controls, so searching it for a name is a test of what is shown,
    // not of what exists.
    EXPECT_EQ(dump.find("but_hidden"), std::string::npos) << dump;
    EXPECT_NE(gui.svg().find("<svg"), std::string::npos);
}

TEST_F(GuiServiceTest, TheSampleScenesAreRead)
{
    ZendelHost::GuiService& gui = host.gui();
    gui.setFolder(ZENDEL_GUI_SOURCES);
    // The message picks the newest refusal only if there is one, as it must not call back() on an
    // empty list.
    for (const char* file : {"gui_message_box.gui", "gui_outgame_start.gui"})
        EXPECT_NE(gui.loadScene(file), 0u) << (gui.refusals().empty() ? "" : gui.refusals().back());
    std::string why;
    EXPECT_TRUE(host.localization().loadFile(std::string(ZENDEL_TEXT_SOURCES) + "/english.json", why)) << why;
    EXPECT_FALSE(host.localization().loadText(R"({"texts": {"#A": 3}})", why));
    // An ordinary literal is used here because a raw one would hold the four characters \xff
    // instead of the single byte 0xFF, which can never occur in UTF-8.
    EXPECT_FALSE(host.localization().loadText("{\"texts\": {\"#A\": \"\xff\"}}", why)) << "not UTF-8";
}
// A scene with a named sub-scene, visuals and picture sizes, a slider, a bar
// and a view.
constexpr const char* kBookScene = R"({
  "visuals": {"XuiVisual_map_marker_npc": {"size": [24, 32], "image": "marker_npc"},
              "XuiVisual_highlight": {"size": [10, 10]}},
  "images": {"map_camp": [2048, 1024]},
  "controls": [
    {"name": "grp_map", "kind": "group", "position": [100, 50], "size": [400, 200], "image": "map_camp", "children": [
      {"name": "img_icon", "kind": "image", "position": [10, 20], "size": [40, 20]}]},
    {"name": "sld_setting", "kind": "slider", "size": [200, 20]},
    {"name": "prg_life", "kind": "progress", "size": [200, 20]},
    {"name": "lab_page", "kind": "label", "size": [100, 200]},
    {"name": "grp_side", "kind": "group", "children": [
      {"name": "scn_dialog", "kind": "scene", "position": [5, 6], "size": [300, 100],
       "animations": {"Open": 0.2}, "children": [
         {"name": "view_character", "kind": "image", "size": [100, 100]},
         {"name": "but_answer", "kind": "button", "size": [100, 30]}]}]}]})";

// A control's identifier is what its file says it stands for; the name
// stands in for it when the file gives none, and a sub-scene keeps both.
TEST_F(GuiServiceTest, IdentifiersComeFromTheSceneFile)
{
    ZendelHost::GuiService& gui = host.gui();
    gui.addSceneText("wheel.gui", R"({"controls": [
      {"name": "scn_wheel", "kind": "scene", "children": [
        {"name": "but_slot_0", "kind": "button", "id": "skill_heal$1"},
        {"name": "but_slot_1", "kind": "button"}]}]})");
    const zdiGuiHandle scene = gui.loadScene("wheel.gui");
    ASSERT_NE(scene, 0u);
    const zdiGuiHandle first = gui.findControlDeep("but_slot_0", scene);
    EXPECT_STREQ(gui.getControlIdentifier(first), "skill_heal$1");
    EXPECT_STREQ(gui.getControlName(first), "but_slot_0");
    EXPECT_STREQ(gui.getControlIdentifier(gui.findControlDeep("but_slot_1", scene)), "but_slot_1");
    // The handle 0 gives an empty string and not null. EXPECT_STREQ tells the two apart, so
    // callers that use the result without a check are covered.
    EXPECT_STREQ(gui.getControlIdentifier(0), "");
    const zdiGuiHandle sub = gui.loadSubScene("wheel.gui", "scn_wheel");
    EXPECT_STREQ(gui.getControlIdentifier(gui.findControl("but_slot_0", sub)), "skill_heal$1");
}

TEST_F(GuiServiceTest, SubScenesAndTheSecondLoaderMakeFreshScenes)
{
    ZendelHost::GuiService& gui = host.gui();
    // With no folder to read from, every scene in this test must come from a text handed to the
    // host.
    gui.setFolder("/nonexistent");
    gui.addSceneText("book.gui", kBookScene);
    const zdiGuiHandle dialog = gui.loadSubScene("book.gui", "scn_dialog");
    ASSERT_NE(dialog, 0u);
    // In its file scn_dialog lies inside grp_side. Loaded on its own it has no parent, and its
    // children are found directly below it.
    EXPECT_EQ(gui.getParentControl(dialog), 0u) << "a sub-scene stands as a scene of its own";
    EXPECT_STREQ(gui.getControlName(dialog), "scn_dialog");
    EXPECT_NE(gui.findControl("but_answer", dialog), 0u);
    EXPECT_TRUE(gui.hasAnimation(dialog, "Open"));
    const zdiGuiHandle again = gui.loadSubScene("book.gui", "scn_dialog");
    EXPECT_NE(again, dialog) << "each load is a fresh copy";
    gui.showScene(again, true);
    EXPECT_EQ(gui.topScene(), "book.gui/scn_dialog");
    // Only scenes can be taken out; a missing one is refused with its file.
    for (const char* name : {"grp_map", "scn_nowhere", ""})
        EXPECT_EQ(gui.loadSubScene("book.gui", name), 0u) << name;
    // The empty name was tried last, yet the newest refusal is still the one for scn_nowhere: an
    // empty name gives 0 without a refusal of its own.
    EXPECT_NE(gui.refusals().back().find("book.gui: no sub-scene \"scn_nowhere\""), std::string::npos);

    // The second loader never reads a file: a scene not yet held gives 0
    // (and no refusal) so the caller falls back to the ordinary loader.
    const size_t refusals = gui.refusals().size();
    // The count taken just before makes the silence testable. A recorded refusal would make the
    // ordinary fallback look like an error.
    EXPECT_EQ(gui.loadSceneAlt("gui_map_l01.gui"), 0u);
    EXPECT_EQ(gui.refusals().size(), refusals);
    EXPECT_NE(gui.loadSceneAlt("book.gui"), 0u) << "given to the host";
    gui.addSceneText("bad.gui", "{");
    EXPECT_EQ(gui.loadSceneAlt("bad.gui"), 0u);
    // Asked twice on purpose: the first call meets the malformed text unread, the second meets it
    // already refused, and both must give 0.
    EXPECT_EQ(gui.loadSceneAlt("bad.gui"), 0u) << "a refused file stays refused";
}

// A scene file is read once per process and every load makes a copy of
// its own: another host loading the same file shows the same controls, a
// change to one host's scene shows nowhere else, and a file whose text
// differs under the same name is read as it now stands.
TEST_F(GuiServiceTest, AnotherHostLoadingTheSameFileGetsItsOwnCopyOfTheSameScene)
{
    ZendelHost::Host other;
    host.gui().setFolder(ZENDEL_GUI_SOURCES);
    other.gui().setFolder(ZENDEL_GUI_SOURCES);
    for (const char* file : {"gui_message_box.gui", "gui_outgame_start.gui"})
    {
        const zdiGuiHandle mine = host.gui().loadScene(file);
        const zdiGuiHandle theirs = other.gui().loadScene(file);
        ASSERT_NE(mine, 0u) << file;
        ASSERT_NE(theirs, 0u) << file;
        // A scene must be shown before the dump describes its controls. Both are hidden again
        // after the comparison, so the next file's dumps are not mixed with this one.
        host.gui().showScene(mine, true);
        other.gui().showScene(theirs, true);
        EXPECT_EQ(host.gui().dump(), other.gui().dump()) << file;
        host.gui().showScene(mine, false);
        other.gui().showScene(theirs, false);
    }

    host.gui().addSceneText("panel.gui", kPanelScene);
    const zdiGuiHandle mine = host.gui().loadScene("panel.gui");
    const zdiGuiHandle title = host.gui().findControlDeep("lab_title", mine);
    // The text is taken from the first copy before it is changed, so the later comparisons need
    // not know what the text table makes of #TITLE.
    const std::string authored = narrowText(host.gui().getText(title));
    host.gui().setText(title, "changed", 0);
    host.gui().setVisible(host.gui().findControlDeep("but_ok", mine), false);
    // Loaded by the same host after the change, this copy must show the authored text. That fails
    // if the change had reached the shared template.
    const zdiGuiHandle again = host.gui().loadScene("panel.gui");
    EXPECT_EQ(narrowText(host.gui().getText(host.gui().findControlDeep("lab_title", again))), authored);
    other.gui().addSceneText("panel.gui", kPanelScene);
    const zdiGuiHandle theirs = other.gui().loadScene("panel.gui");
    EXPECT_EQ(narrowText(other.gui().getText(other.gui().findControlDeep("lab_title", theirs))), authored);
    other.gui().showScene(theirs, true);
    // but_ok was hidden in the first host only. The dump lists shown controls alone, so finding
    // the name here proves that visibility is not shared either.
    EXPECT_NE(other.gui().dump().find("but_ok"), std::string::npos);

    ZendelHost::Host third;
    // The same file name with other contents: the new control must be found and the old title must
    // not, so a template cannot be reused by name alone.
    third.gui().addSceneText("panel.gui", R"({"controls": [{"name": "but_new", "kind": "button"}]})");
    const zdiGuiHandle changed = third.gui().loadScene("panel.gui");
    EXPECT_NE(third.gui().findControlDeep("but_new", changed), 0u);
    EXPECT_EQ(third.gui().findControlDeep("lab_title", changed), 0u);

    // One template a file name however often its bytes change, and the
    // first bytes read as before when they come back.
    const size_t cached = ZendelHost::GuiService::cachedSceneFiles();
    // The count belongs to the whole process and may include files of other tests, so it is
    // compared with its value before the loop, not with a fixed number. Fifty texts under one name
    // must not add to it.
    for (int i = 0; i < 50; ++i)
    {
        ZendelHost::Host each;
        each.gui().addSceneText("panel.gui",
                                R"({"controls": [{"name": "but_)" + std::to_string(i) + R"(", "kind": "button"}]})");
        EXPECT_NE(each.gui().findControlDeep(("but_" + std::to_string(i)).c_str(), each.gui().loadScene("panel.gui")),
                  0u);
    }
    EXPECT_EQ(ZendelHost::GuiService::cachedSceneFiles(), cached);
    ZendelHost::Host fourth;
    // The template last held the text with but_49, so finding lab_title shows that the earlier
    // text is read again when it returns.
    fourth.gui().addSceneText("panel.gui", kPanelScene);
    EXPECT_NE(fourth.gui().findControlDeep("lab_title", fourth.gui().loadScene("panel.gui")), 0u);
}

TEST_F(GuiServiceTest, VisualsImagesAndRectanglesComeFromTheSceneFile)
{
    ZendelHost::GuiService& gui = host.gui();
    gui.addSceneText("book.gui", kBookScene);
    // Handing the text over does not read it. The visuals of a file become known only when a scene
    // is loaded from it.
    EXPECT_EQ(gui.findVisual("XuiVisual_map_marker_npc"), 0u) << "unknown before its file is read";
    const zdiGuiHandle scene = gui.loadScene("book.gui");
    const zdiGuiHandle map = gui.findControl("grp_map", scene);
    const zdiGuiHandle icon = gui.findControlDeep("img_icon", scene);
    EXPECT_EQ(gui.getImagePixelWidth(map), 2048u);
    EXPECT_EQ(gui.getImagePixelHeight(map), 1024u);
    EXPECT_EQ(gui.getImagePixelWidth(icon), 0u) << "no picture, no size";

    const zdiGuiHandle marker = gui.findVisual("XuiVisual_map_marker_npc");
    ASSERT_NE(marker, 0u);
    EXPECT_EQ(gui.findVisual("XuiVisual_map_marker_npc"), marker);
    EXPECT_EQ(gui.getWidth(marker), 24.0f);
    EXPECT_EQ(gui.getHeight(marker), 32.0f);
    EXPECT_EQ(gui.findVisual("XuiVisual_map_marker_boss"), 0u);
    gui.showScene(marker, true);
    EXPECT_EQ(gui.topScene(), "") << "a visual is never drawn as a scene";
    gui.setTextureFromHandle(icon, marker);
    EXPECT_EQ(gui.visual(icon), "XuiVisual_map_marker_npc");
    // A handle of the wrong kind is ignored and leaves the earlier visual in place instead of
    // clearing it.
    gui.setTextureFromHandle(icon, map); // a control is not a visual
    EXPECT_EQ(gui.visual(icon), "XuiVisual_map_marker_npc");

    // Rectangles on screen: the parents' positions add up; a turned control
    // covers the box around it, about its centre.
    float origin[3] = {};
    gui.getControlRect(icon, origin);
    // The group stands at (100, 50) and the icon at (10, 20) within it, which makes (110, 70) on
    // screen.
    EXPECT_FLOAT_EQ(origin[0], 110.0f);
    EXPECT_FLOAT_EQ(origin[1], 70.0f);
    EXPECT_FLOAT_EQ(gui.getRectWidth(icon), 40.0f);
    // A quarter turn swaps the sides, 40 by 20 becoming 20 by 40. The centre stays at (130, 80),
    // so the corner moves to (130 - 10, 80 - 20) = (120, 60). The sine and cosine are not exact in
    // floating point, hence the tolerance.
    gui.setRotation(icon, std::numbers::pi_v<float> / 2.0f);
    EXPECT_NEAR(gui.getRectWidth(icon), 20.0f, 1e-4);
    EXPECT_NEAR(gui.getRectHeight(icon), 40.0f, 1e-4);
    gui.getControlRect(icon, origin);
    EXPECT_NEAR(origin[0], 120.0f, 1e-4);
    EXPECT_NEAR(origin[1], 60.0f, 1e-4);
    EXPECT_EQ(gui.getWidth(icon), 40.0f) << "the control's own size is kept";
    int32_t area[4] = {};
    gui.setScreenArea(64, 36, 1152, 648);
    gui.getScreenArea(area);
    // Copied into vectors because comparing the array itself would compare addresses, not the four
    // values.
    EXPECT_EQ((std::vector<int32_t>(area, area + 4)), (std::vector<int32_t>{64, 36, 1152, 648}));

    // Malformed visuals and picture sizes refuse the file.
    const char* bad[] = {
        R"({"visuals": {"v": {"size": [-1, 2]}}, "controls": []})",
        R"({"visuals": {"v": {"colour": 1}}, "controls": []})", R"({"images": {"p": [0, 10]}, "controls": []})",
        R"({"images": {"p": [10.5, 10]}, "controls": []})", R"({"images": {"p": [10]}, "controls": []})"};
    for (const char* text : bad)
    {
        gui.addSceneText("bad.gui", text);
        ZendelHost::GuiSceneTemplate read;
        std::string why;
        // The parser is called directly, so the reason comes back through its argument. The texts
        // each break one rule: a negative size, an unknown field, a zero, a fraction and a missing
        // second number.
        EXPECT_FALSE(ZendelHost::parseGuiScene(text, read, why)) << text;
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(GuiServiceTest, DisplayChangesShowInTheDumpAndTheDrawing)
{
    ZendelHost::GuiService& gui = host.gui();
    const zdiGuiHandle scene = loadSceneText("book.gui", kBookScene);
    gui.showScene(scene, true);
    const zdiGuiHandle map = gui.findControl("grp_map", scene);
    const zdiGuiHandle icon = gui.findControlDeep("img_icon", scene);
    const zdiGuiHandle life = gui.findControl("prg_life", scene);
    gui.setVisual(icon, "XuiLabel_normal_center_center_enable");
    gui.setHighlight(map, "XuiVisual_highlight", true);
    gui.setOpacity(icon, 0.25f);
    gui.setOpacity(map, 7.0f); // clamped
    gui.setControlImage(icon, 42);
    gui.setProgressPercent(life, 60.0f);
    gui.setProgressPercentSecondary(life, 80.0f);
    gui.setLoadingScreenActive(1);
    std::string dump = gui.dump();
    EXPECT_EQ(dump.rfind("loading screen shown\n", 0), 0u) << dump;
    // The line break in the expected text matters: no opacity follows the picture, so 7.0 was
    // brought down to full opacity, which the dump does not mention.
    EXPECT_NE(dump.find("grp_map [group] highlight(XuiVisual_highlight) image map_camp\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("img_icon [image] image resource 42 visual XuiLabel_normal_center_center_enable "
                        "opacity 0.25"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("prg_life [progress] progress 60"), std::string::npos) << dump;
    const std::string svg = gui.svg();
    EXPECT_NE(svg.find("opacity=\"0.25\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos) << "the highlight is drawn";
    EXPECT_NE(svg.find("[resource 42 {XuiLabel_normal_center_center_enable}]"), std::string::npos) << svg;

    // Both values of the bar go back to 0, the main one at index 0 and the secondary one at index
    // 1.
    gui.resetBar(life);
    EXPECT_EQ(gui.progress(life, 0), 0.0f);
    EXPECT_EQ(gui.progress(life, 1), 0.0f);
    // A control holds one picture at a time: the texture takes the place of resource 42 set
    // earlier.
    gui.setImageTexture(icon, 7);
    gui.setHighlight(map, "XuiVisual_highlight", false);
    gui.setLoadingScreenActive(0);
    dump = gui.dump();
    EXPECT_EQ(dump.find("loading screen"), std::string::npos);
    EXPECT_NE(dump.find("img_icon [image] image texture 7 "), std::string::npos) << dump;
    EXPECT_EQ(dump.find("highlight("), std::string::npos) << dump;
    gui.clearImage(icon);
    gui.clearImage(map);
    dump = gui.dump();
    // The space after the word is needed: the kind is written as [image], which would otherwise
    // match for every picture control. Clearing removes the map's picture as well, although that
    // came from the scene file.
    EXPECT_EQ(dump.find("image "), std::string::npos) << dump;
}

TEST_F(GuiServiceTest, ControlsWithoutInputOrInactiveTakeNoClicks)
{
    ZendelHost::GuiService& gui = host.gui();
    const zdiGuiHandle scene = loadSceneText("book.gui", kBookScene);
    gui.showScene(scene, true);
    const zdiGuiHandle map = gui.findControl("grp_map", scene);
    const zdiGuiHandle icon = gui.findControlDeep("img_icon", scene);
    EventLog log;
    gui.registerState(&log, icon);
    struct Case
    {
        void (ZendelHost::GuiService::*set)(zdiGuiHandle, int32_t);
        const char* shown;
    };
    // The two setters share a signature, so one loop can switch each off and on through a member
    // pointer. Both are applied to the group while the clicks go to the icon inside it.
    for (const Case& c : {Case{&ZendelHost::GuiService::setSceneInput, "no input"},
                          Case{&ZendelHost::GuiService::setSceneValue, "inactive"}})
    {
        (gui.*c.set)(map, 0);
        EXPECT_FALSE(gui.click("img_icon")) << c.shown << ": the parent's setting holds below it";
        EXPECT_NE(gui.dump().find(std::string("grp_map [group] image map_camp ") + c.shown), std::string::npos)
            << gui.dump();
        (gui.*c.set)(map, 1);
        EXPECT_TRUE(gui.click("img_icon")) << c.shown;
    }
    // The first accepted click brings entry and click, the second only a click because the pointer
    // never left the icon. The two refused clicks delivered nothing.
    EXPECT_EQ(log.events.size(), 3u) << "entry, click, click";

    // Releasing a control forgets the pointer's hold on it (the next pass
    // over it enters again) and an animation that is over.
    host.setTime(1.0);
    gui.playAnimation(scene, "NoSuch", 1.0f);
    gui.releaseControl(icon);
    EXPECT_TRUE(gui.hover("img_icon"));
    // The last event before this was a click, so finding {0, 0} at the end proves that a new entry
    // was sent.
    EXPECT_EQ(log.events.back(), (std::pair<int32_t, int32_t>{0, 0}));
    const zdiGuiHandle dialog = gui.loadSubScene("book.gui", "scn_dialog");
    gui.playAnimation(dialog, "Open", 1.0f);
    gui.releaseControl(dialog);
    EXPECT_TRUE(gui.isAnimationPlaying(dialog)) << "a running animation runs on";
    // Open lasts 0.2 s and began at 1.0, so it is over by now. Its name is still recorded until
    // the control is released, which is why the release is repeated.
    host.setTime(2.0);
    EXPECT_EQ(gui.animation(dialog), "Open");
    gui.releaseControl(dialog);
    EXPECT_EQ(gui.animation(dialog), "");
}

TEST_F(GuiServiceTest, TextLinesAndTextOptions)
{
    ZendelHost::GuiService& gui = host.gui();
    const zdiGuiHandle page = gui.findControl("lab_page", loadSceneText("book.gui", kBookScene));
    char16_t lines[Zendel::zdiGuiService::kMaxTextLines][Zendel::zdiGuiService::kMaxTextLineLength];
    // Every cell is filled with a mark first, so that the checks can tell a line that was emptied
    // from one that was never written.
    for (auto& line : lines)
        std::fill(std::begin(line), std::end(line), u'x');
    // 100 units: ten glyphs a line, as the line count wraps.
    gui.setTextWide(page, u"one two three four\nfive");
    ASSERT_EQ(gui.getTextLines(page, lines, 4), 3);
    EXPECT_EQ(std::u16string(lines[0]), u"one two");
    EXPECT_EQ(std::u16string(lines[1]), u"three four");
    EXPECT_EQ(std::u16string(lines[2]), u"five");
    EXPECT_EQ(lines[3][0], u'\0') << "lines past the text are emptied";
    EXPECT_EQ(lines[4][0], u'x') << "nothing written past the lines asked for";
    EXPECT_EQ(gui.getTextLines(page, lines, 0), 0);

    // More than 64 lines, and a line longer than 511 characters, are cut.
    std::u16string many;
    for (int i = 0; i < 70; ++i)
        many += u"a\n";
    many += std::u16string(600, u'w');
    gui.setTextWide(page, many.c_str());
    // 70 short lines and the long last one make 71. The count reports them all, while copying
    // stops at 64 even though 1000 were asked for.
    EXPECT_EQ(gui.getTextLineCount(page), 71);
    EXPECT_EQ(gui.getTextLines(page, lines, 1000), 64);
    gui.setTextWide(page, std::u16string(600, u'w').c_str());
    EXPECT_EQ(gui.getTextLines(page, lines, 64), 1);
    // Each row has room for 512 characters, and the last place is kept for the terminator.
    EXPECT_EQ(std::u16string(lines[0]).size(), 511u);

    // Options: one line a paragraph, cut with "..." at the width.
    gui.setTextWide(page, u"one two three four\nfive");
    gui.setTextOptions(page, 1, 0);
    EXPECT_EQ(gui.getTextLineCount(page), 2);
    gui.setTextOptions(page, 1, 0x10000);
    ASSERT_EQ(gui.getTextLines(page, lines, 64), 2);
    // Three of the ten glyphs go to the dots, which leaves seven for the text: "one two". The
    // second paragraph fits and stays as it is.
    EXPECT_EQ(std::u16string(lines[0]), u"one two...");
    EXPECT_EQ(std::u16string(lines[1]), u"five");
}

TEST_F(GuiServiceTest, SlidersMoveTowardsTheirValueOnTheClock)
{
    ZendelHost::GuiService& gui = host.gui();
    const zdiGuiHandle scene = loadSceneText("book.gui", kBookScene);
    gui.showScene(scene, true);
    const zdiGuiHandle slider = gui.findControl("sld_setting", scene);
    gui.configureSlider(slider, 10);
    host.setTime(5.0);
    gui.setSliderValueAtOnce(slider, 40);
    EXPECT_EQ(gui.sliderPosition(slider), 40.0f);
    gui.setSliderValue(slider, 100);
    // The clock has not moved since the new value was set, so the slider still stands at its old
    // position while its target is already 100.
    EXPECT_EQ(gui.sliderPosition(slider), 40.0f);
    EXPECT_NE(gui.dump().find("sld_setting [slider] slider 40 -> 100"), std::string::npos) << gui.dump();
    // 0.1 s at 200 units a second is 20 units, from 40 to 60. Turning back starts from 60, so
    // another 0.1 s gives 40, and by 9.0 it has stopped at 20 without passing it.
    host.setTime(5.1); // 200 units a second
    EXPECT_FLOAT_EQ(gui.sliderPosition(slider), 60.0f);
    gui.setSliderValue(slider, 20); // turns back from where it is
    host.setTime(5.2);
    EXPECT_FLOAT_EQ(gui.sliderPosition(slider), 40.0f);
    host.setTime(9.0);
    EXPECT_FLOAT_EQ(gui.sliderPosition(slider), 20.0f);
    // A slider at rest shows one number, and the arrow appears only while position and target
    // differ.
    EXPECT_NE(gui.dump().find("sld_setting [slider] slider 20\n"), std::string::npos) << gui.dump();
    // Values rest on steps; the ends are always reachable.
    const std::pair<int32_t, int32_t> cases[] = {{44, 40}, {45, 50}, {95, 100}, {-5, 0}, {250, 100}, {100, 100}};
    for (const auto& [given, kept] : cases)
    {
        gui.setSliderValueAtOnce(slider, given);
        EXPECT_EQ(gui.sliderTarget(slider), kept) << given;
    }
}

TEST_F(GuiServiceTest, ViewsAndSceneResourcesAreHostRecords)
{
    ZendelHost::GuiService& gui = host.gui();
    gui.addSceneText("book.gui", kBookScene);
    const zdiGuiHandle dialog = gui.loadSubScene("book.gui", "scn_dialog");
    gui.showScene(dialog, true);
    EXPECT_EQ(gui.createView(dialog, "view_nowhere"), 0u);
    const uint32_t view = gui.createView(dialog, "view_character");
    ASSERT_NE(view, 0u);
    EXPECT_NE(gui.dump().find("view_character [image] view empty"), std::string::npos) << gui.dump();
    gui.setViewWorld(view, 0x77, 0, 0);
    EXPECT_EQ(gui.view(view)->world, 0x77u);
    // The dump writes the world in decimal: 0x77 is 7 * 16 + 7 = 119.
    EXPECT_NE(gui.dump().find("view_character [image] view of world 119"), std::string::npos) << gui.dump();
    gui.clearViewWorld(view);
    EXPECT_EQ(gui.view(view)->world, 0u);
    gui.releaseView(view);
    // The record outlives the release, so it can still be asked about. Only its flag changes, and
    // later attempts to give it a world have no effect.
    EXPECT_TRUE(gui.view(view)->released);
    gui.setViewWorld(view, 0x77, 0, 0);
    EXPECT_EQ(gui.view(view)->world, 0u) << "a released view shows nothing";
    EXPECT_EQ(gui.dump().find("view_character [image] view"), std::string::npos);
    gui.releaseView(view + 5); // unknown: nothing

    const zdiGuiHandle scene = gui.loadScene("book.gui");
    EXPECT_EQ(gui.sceneResources(scene), nullptr);
    gui.addSceneResources(scene, 1, 3, 9);
    const ZendelHost::GuiSceneResources* resources = gui.sceneResources(scene);
    ASSERT_NE(resources, nullptr);
    // The scene's own file comes first, then the picture its controls use. The picture named only
    // by a visual, marker_npc, is not listed.
    EXPECT_EQ(resources->files, (std::vector<std::string>{"book.gui", "map_camp"}));
    EXPECT_EQ(resources->context, 3u);
    EXPECT_EQ(resources->load, 9u);
    EXPECT_EQ(resources->state, "loading");
    gui.setSceneResourcesLoaded(scene, 1, 3);
    // The record is looked up afresh after each change as its state goes from loading to loaded to
    // unloading.
    EXPECT_EQ(gui.sceneResources(scene)->state, "loaded");
    gui.setSceneResourcesUnloading(scene, 1, 3);
    EXPECT_EQ(gui.sceneResources(scene)->state, "unloading");
}
} // namespace
