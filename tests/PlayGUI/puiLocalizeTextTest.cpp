// The interface's text and sound helpers on controls of the stand-in host:
// the "_PC" variant of a key, a key or a literal, the PC mouse mode and the
// interface cues of the "bk_ui.pgz" bank.
#include "support/HostFixture.h"

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "hostSound.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
class LocalizeTextTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        host.gui().addSceneText("label.gui", R"({"controls": [
            {"name": "lab_text", "kind": "label", "size": [400, 20], "text": "before"}]})");
        label = guiControlItem(host.gui().findControl("lab_text", host.gui().loadScene("label.gui")));
        host.localization().setText("#GUI_SAVE", "Save");
        host.localization().setText("#GUI_SAVE_PC", "Save (PC)");
        host.localization().setText("#GUI_BACK", "Back");
    }

    std::string labelText()
    {
        std::string out;
        for (const char16_t* c = host.gui().getText(label.getHandle()); *c; ++c)
            out.push_back(static_cast<char>(*c));
        return out;
    }

    guiControlItem label;
};

TEST_F(LocalizeTextTest, KeysTakeTheirPcVariantAndOtherTextsShowAsTheyAre)
{
    struct Case
    {
        void (*set)(guiControlItem&, const char*);
        const char* given;
        const char* shown;
    };
    const Case cases[] = {
        {&puiSetTextPcVariant, "#GUI_SAVE", "Save (PC)"},
        {&puiSetTextPcVariant, "#GUI_BACK", "Back"},
        {&puiSetTextPcVariant, "#GUI_NONE", "LOC MISS : GUI_NONE"},
        {&puiSetKeyOrLiteral, "#GUI_BACK", "Back"},
        {&puiSetKeyOrLiteral, "#GUI_NONE", "#GUI_NONE"}, // no text: shown as written
        {&puiSetKeyOrLiteral, "Level 3", "Level 3"},
        {&puiSetKeyOrLiteral, "", "Level 3"}, // nothing for an empty text
        {&puiSetKeyOrLiteral, nullptr, "Level 3"},
    };
    for (const Case& c : cases)
    {
        c.set(label, c.given);
        EXPECT_EQ(labelText(), c.shown) << (c.given ? c.given : "(null)");
    }
}

TEST_F(LocalizeTextTest, LongTextsComposeWholeAndATextLeftAsItWasKeepsItsBlock)
{
    const auto wide = [](const std::string& narrow) { return std::u16string(narrow.begin(), narrow.end()); };
    host.localization().setText("#GUI_LOAD", "Load");
    // Longer than the room composing has on the stack.
    std::string keys, localized, tagged, named;
    for (int i = 0; i < 300; ++i)
    {
        keys += "#GUI_LOAD, #GUI_BACK. ";
        localized += "Load, Back. ";
        tagged += "@ACTOR waits. ";
        named += "Mira waits. ";
    }
    CommonCore::zdUniString text(wide(keys).c_str());
    puiLocalizeText(text);
    EXPECT_EQ(std::u16string(text.c_str()), wide(localized));
    text.set(wide(tagged).c_str());
    EXPECT_EQ(puiReplaceActorTag(text, CommonCore::zdUniString(u"Mira")), named.size());
    EXPECT_EQ(std::u16string(text.c_str()), wide(named));

    // A text left as it was keeps its block; one within composing's room
    // costs no block at all.
    const char16_t* block = text.c_str();
    puiLocalizeText(text);
    puiReplaceActorTag(text, CommonCore::zdUniString());
    EXPECT_EQ(text.c_str(), block);
    CommonCore::zdUniString line(u"Mira waits.");
    block = line.c_str();
    const uint64_t allocations = memory().allocationCount();
    puiLocalizeText(line);
    puiReplaceActorTag(line, CommonCore::zdUniString());
    EXPECT_EQ(line.c_str(), block);
    EXPECT_EQ(memory().allocationCount(), allocations);
}

// Composing reads the host's texts where it keeps them and numbers and
// narrow texts unit by unit; a part of a text ends where it is told to; the
// result goes into the room a held text has, or a new block when it is longer.
TEST_F(LocalizeTextTest, ComposedTextsStoreIntoTheRoomTheyFitWithoutABlock)
{
    host.localization().setText("#GUI_GOLD", "Gold");
    CommonCore::zdUniString held(u"a longer text held before");
    const char16_t* block = held.c_str();
    const uint64_t allocations = memory().allocationCount();
    puiComposedText text;
    EXPECT_TRUE(text.addHostText("#GUI_GOLD"));
    text.add(u' ');
    text.addInt(-42);
    text.addNarrow(" x");
    text.storeIn(held);
    EXPECT_EQ(std::u16string(held.c_str()), u"Gold -42 x");

    // Up to the bar only; a key the host lacks stays as written.
    text.clear();
    const char16_t* answer = u"#GUI_BACK, #GUI_NONE|#GUI_GOLD";
    puiComposeLocalized(text, answer, 20);
    text.showOn(label);
    EXPECT_EQ(labelText(), "Back, #GUI_NONE");
    text.storeIn(held);
    EXPECT_EQ(held.c_str(), block);
    EXPECT_EQ(memory().allocationCount(), allocations);

    // A missing key adds the host's placeholder; a longer text takes a block.
    text.clear();
    EXPECT_FALSE(text.addHostText("#GUI_NONE"));
    text.add(u" and a text longer than any held before");
    text.storeIn(held);
    EXPECT_EQ(std::u16string(held.c_str()), u"@NULL and a text longer than any held before");
    EXPECT_GT(memory().allocationCount(), allocations);
}

TEST_F(LocalizeTextTest, ThePcMouseModeNeedsThePcAndTheKeyboard)
{
    struct Case
    {
        int32_t platform;
        int32_t device;
        bool mouse;
    };
    for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, false}, Case{2, 0, false}})
    {
        host.gui().setPlatform(c.platform);
        host.gui().setInputDevice(c.device);
        EXPECT_EQ(puiIsPcMouseMode(), c.mouse) << c.platform << " " << c.device;
    }
}

TEST_F(LocalizeTextTest, InterfaceSoundsPlayFromTheUiBankWithoutAnEmitter)
{
    puiPlayBackSound();
    puiPlayBookOutSound();
    puiPlayBookBackSound();
    puiPlayUISound("ui_outgame_focus");
    puiPlayUISound(""); // no cue: nothing
    std::vector<std::string> played;
    for (const ZendelHost::SoundService::Sound& sound : host.sound().sounds())
    {
        EXPECT_EQ(sound.bank, "bk_ui.pgz");
        EXPECT_EQ(sound.emitter, 0u);
        EXPECT_EQ(sound.flags, 0u);
        played.push_back(sound.event);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"ui_outgame_back", "ui_ingame_book_out", "ui_ingame_book_back",
                                                "ui_outgame_focus"}));
}
} // namespace
