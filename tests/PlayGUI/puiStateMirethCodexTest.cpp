// The journal's codex: the sample entries (orcs, tusks, Mira, healing, the
// castle) and a long category made for the opening scroll.

#include "PlayGUI/JournalFixture.h"

#include "Play/PlayGame/Quests/pgmGCoCodexController.h"
#include "Play/PlayGUI/puiStateInGameBookMireth.h"
#include "Play/PlayGUI/puiStateMirethCodex.h"
#include "Play/PlayLibrary/Quests/pliCodexLibrary.h"

#include <algorithm>

using namespace ZendelGame;

namespace ZendelTest
{
namespace
{
constexpr int32_t kEntryUpKey = 54;
constexpr int32_t kEntryDownKey = 55;
constexpr int32_t kPageRightKey = 61;
const char* const kGlow = "XuiVisual_highlight";
} // namespace

class JournalCodexTest : public JournalTest
{
protected:
    void startWithEntries(std::initializer_list<const char*> names)
    {
        ASSERT_NO_FATAL_FAILURE(loadSampleJournalLibraries());
        for (const char* name : names)
            ASSERT_TRUE(codex()->unlockEntry(name)) << name;
        ASSERT_NO_FATAL_FAILURE(startJournal());
        ASSERT_NO_FATAL_FAILURE(openJournal());
    }
    void showTab(const char* button)
    {
        ASSERT_TRUE(host.gui().click(button)) << button;
        frames(2);
    }
    std::string glowOf(const std::string& name) { return host.gui().highlight(shown(name)); }
    bool isNew(const char* name) { return codex()->isNew(pliCodexLibrary::findEntry(name)); }
};

TEST_F(JournalCodexTest, NewEntriesAreMarkedUntilViewedAndTheirTabsUntilNoneIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(startWithEntries({"codex_orc", "codex_orc_tusk", "codex_heal"}));
    EXPECT_EQ(glowOf("but_mireth_creatures"), kGlow);
    EXPECT_EQ(glowOf("but_mireth_characters"), kGlow);
    EXPECT_EQ(glowOf("but_mireth_places"), "");
    EXPECT_EQ(glowOf("but_mireth_quests"), "");

    ASSERT_NO_FATAL_FAILURE(showTab("but_mireth_creatures"));
    // The list opens on the first new entry and shows it: read now.
    EXPECT_EQ(shownText("but_codex1"), "Orcs");
    EXPECT_EQ(shownText("but_codex2"), "Orc tusks");
    EXPECT_FALSE(isNew("codex_orc"));
    EXPECT_EQ(glowOf("but_codex1"), "");
    EXPECT_EQ(glowOf("but_codex2"), kGlow);
    EXPECT_EQ(glowOf("but_mireth_creatures"), kGlow);

    // The tusks viewed, the last new creature: the tab's mark goes at the
    // list's next move.
    framesHolding(1, {kEntryDownKey});
    EXPECT_FALSE(isNew("codex_orc_tusk"));
    EXPECT_EQ(glowOf("but_codex2"), "");
    framesHolding(1, {kEntryUpKey});
    EXPECT_EQ(glowOf("but_mireth_creatures"), "");
    EXPECT_EQ(glowOf("but_mireth_characters"), kGlow);
    EXPECT_TRUE(isNew("codex_heal"));
}

TEST_F(JournalCodexTest, UndiscoveredEntriesKeepTheirPlaceOnlyAmongCreatures)
{
    struct Case
    {
        const char* entry;
        const char* tab;
        const char* row1;
        const char* row2;
        const char* row3; // null: no third row
        bool read;
    };
    // A short list opens on its first row: the creature stays unread.
    const Case cases[] = {
        {"codex_orc_tusk", "but_mireth_creatures", "( Undiscovered )", "Orc tusks", nullptr, false},
        {"codex_heal", "but_mireth_characters", "Healing", "( Undiscovered )", "( Undiscovered )", true},
    };
    ASSERT_NO_FATAL_FAILURE(startWithEntries({"codex_orc_tusk", "codex_heal"}));
    for (const Case& c : cases)
    {
        ASSERT_NO_FATAL_FAILURE(showTab(c.tab));
        EXPECT_EQ(shownText("but_codex1"), c.row1) << c.tab;
        EXPECT_EQ(shownText("but_codex2"), c.row2) << c.tab;
        if (c.row3)
        {
            EXPECT_EQ(shownText("but_codex3"), c.row3) << c.tab;
        }
        else
            EXPECT_EQ(shown("but_codex3"), 0u) << c.tab;
        const char* empty = c.row1[0] == '(' ? "but_codex1" : "but_codex2";
        EXPECT_FALSE(enabled(shown(empty))) << c.tab;
        EXPECT_EQ(isNew(c.entry), !c.read) << c.tab;
    }
    // An undiscovered entry chosen shows the unknown text, not a description.
    ASSERT_TRUE(host.gui().click("but_codex2"));
    frames(1);
    EXPECT_TRUE(visible(below("scn_codex_desc", "lab_unknown")));
    EXPECT_FALSE(visible(below("scn_codex_desc", "lab_main_text")));
}

TEST_F(JournalCodexTest, ALongDescriptionIsPagedByTheHeightsOfThePageLabels)
{
    ASSERT_NO_FATAL_FAILURE(startWithEntries({"codex_orc"}));
    ASSERT_NO_FATAL_FAILURE(showTab("but_mireth_creatures"));
    const Zendel::zdiGuiHandle text = below("scn_codex_desc", "ctl_page");
    const Zendel::zdiGuiHandle number = below("scn_codex_desc", "lab_page_number");
    // Nine lines at 56 glyphs: seven beside the picture, two on the next page.
    ASSERT_EQ(page->getCodex()->getPages().getCount(), 2);
    EXPECT_EQ(textOf(number), "1/2");
    EXPECT_EQ(host.gui().animation(text), "Image");
    EXPECT_EQ(textOf(text).rfind("Orcs roam the hills", 0), 0u) << textOf(text);
    const std::string first = textOf(text);
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 7);
    EXPECT_FALSE(enabled(below("scn_codex", "btn_scrollLeft")));
    EXPECT_TRUE(enabled(below("scn_codex", "btn_scrollRight")));

    framesHolding(1, {kPageRightKey});
    EXPECT_EQ(textOf(number), "2/2");
    EXPECT_EQ(host.gui().animation(text), "NoImage");
    EXPECT_EQ(textOf(below("scn_codex_desc", "lab_sec_text")).rfind("land do so at noon", 0), 0u);
    EXPECT_TRUE(enabled(below("scn_codex", "btn_scrollLeft")));
    EXPECT_FALSE(enabled(below("scn_codex", "btn_scrollRight")));
    // No third page.
    framesHolding(1, {kPageRightKey});
    EXPECT_EQ(textOf(number), "2/2");

    // Labels lower than a line still take one line a page, so that a scene
    // drawn that way cannot page without end.
    for (const char* label : {"lab_main_text", "lab_sec_text"})
        host.gui().setSize(below("scn_codex_desc", label), 560.0f, 10.0f);
    host.gui().setSize(text, 560.0f, 471.0f);
    frames(1);
    EXPECT_EQ(page->getCodex()->getPages().getCount(), 9);
    EXPECT_EQ(textOf(number), "1/9");
}

TEST_F(JournalCodexTest, OnlyTheSelectedEntrysPictureIsHeld)
{
    ASSERT_NO_FATAL_FAILURE(startWithEntries({"codex_orc", "codex_orc_tusk"}));
    ASSERT_NO_FATAL_FAILURE(showTab("but_mireth_creatures"));
    frames(3);
    const auto loaded = [&](const std::string& file)
    {
        const auto& loads = host.resources().loads();
        return std::count_if(loads.begin(), loads.end(), [&](const auto& load) { return load.second == file; });
    };
    EXPECT_EQ(loaded("ui/codex/codex_orc.png"), 1);
    EXPECT_EQ(loaded("ui/codex/codex_orc_tusk.png"), 0);
    const std::string shownPicture = "ctl_image [image] image resource";
    EXPECT_NE(host.gui().dump().find(shownPicture), std::string::npos);

    // The next entry: the orc picture goes before the tusk's comes.
    framesHolding(1, {kEntryDownKey});
    EXPECT_EQ(host.gui().dump().find(shownPicture), std::string::npos);
    frames(5);
    EXPECT_EQ(loaded("ui/codex/codex_orc_tusk.png"), 1);
    EXPECT_NE(host.gui().dump().find(shownPicture), std::string::npos);

    // Leaving the codex lets the picture go; coming back loads it again.
    ASSERT_NO_FATAL_FAILURE(showTab("but_mireth_diary"));
    const puiJournalPicture& picture = page->getCodex()->getPicture();
    EXPECT_EQ(picture.state, puiJournalPicture::kWaitIdle);
    EXPECT_EQ(picture.pendingIndex, -1);
    EXPECT_EQ(picture.resource.getState(), 2);
    ASSERT_NO_FATAL_FAILURE(showTab("but_mireth_creatures"));
    frames(5);
    EXPECT_EQ(loaded("ui/codex/codex_orc.png"), 2);
    EXPECT_NE(host.gui().dump().find(shownPicture), std::string::npos);
}

TEST_F(JournalCodexTest, AListLongerThanTheRowsOpensWithTheFirstNewEntryInView)
{
    std::string source =
        R"({"library": "library_codex.zli", "pliCodexLibrary": {"types": [{"category": "FIGHTS", "entries": {)";
    for (int i = 0; i < 20; ++i)
        source += (i ? ", " : "") + std::string("\"e") + char('a' + i) + R"(": {"desc": "#E", "picture": "e.png"})";
    source += R"(}}, {"category": "CHARACTERS", "entries": {}}, {"category": "PLACES", "entries": {}}]}})";
    ASSERT_NO_FATAL_FAILURE(loadLibraryText(source, "journal_codex.json"));
    codexLoaded = true;
    ASSERT_NO_FATAL_FAILURE(loadSampleJournalLibraries());
    ASSERT_NO_FATAL_FAILURE(startJournal());
    struct Case
    {
        int32_t firstNew;
        int32_t offset;
        int32_t focus;
    };
    // Twenty creatures, undiscovered ones in their places: the new one sits
    // on the seventh row, unless the list's top or end comes first.
    const Case cases[] = {{3, 0, 3}, {5, 0, 5}, {14, 8, 6}, {17, 8, 9}};
    pgmGCoCodexController* entries = codex();
    for (const Case& c : cases)
    {
        for (uint16_t i = 0; i < entries->getEntryCount(); ++i)
            entries->markRead(pliCodexLibrary::findEntry(entries->getEntry(i)->name));
        const std::string name = std::string("e") + char('a' + c.firstNew);
        ASSERT_TRUE(entries->unlockEntry(name.c_str()));
        page->getCodex()->setCategory(puiStateInGameBookMireth::kCreatures);
        ASSERT_EQ(page->getCodex()->getEntries().getCount(), 20);
        EXPECT_EQ(page->getCodex()->getListOffset(), c.offset) << c.firstNew;
        EXPECT_EQ(page->getCodex()->getEntryList().getFocusIndex(), c.focus) << c.firstNew;
    }
}
} // namespace ZendelTest
