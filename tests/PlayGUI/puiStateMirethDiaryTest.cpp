// The journal's diary: the sample's pages and a diary of five pages made
// for the spreads.

#include "PlayGUI/JournalFixture.h"

#include "Play/PlayGame/Quests/pgmGCoDiaryController.h"
#include "Play/PlayGUI/puiStateInGameBookMireth.h"
#include "Play/PlayGUI/puiStateMirethDiary.h"

#include <algorithm>

using namespace ZendelGame;

namespace ZendelTest
{
namespace
{
constexpr int32_t kSpreadRightKey = 57;
// Pages p1 and p5 share one text, as do p2 and p4. Only p3 has the Mira text, so finding that text
// on the left proves which page is there.
const char* const kFivePages = R"({"library": "library_diary.zli", "pliDiaryLibrary": {"pages": {
  "p1": {"id": 11, "desc": "#DIARY_ARRIVAL", "picture": "d1.png"},
  "p2": {"id": 12, "desc": "#DIARY_ORCS", "picture": "d2.png"},
  "p3": {"id": 13, "desc": "#DIARY_MIRA", "picture": ""},
  "p4": {"id": 14, "desc": "#DIARY_ORCS", "picture": "d4.png"},
  "p5": {"id": 15, "desc": "#DIARY_ARRIVAL", "picture": "d5.png"}}}})";
} // namespace

class JournalDiaryTest : public JournalTest
{
protected:
    // Pages have to be unlocked before this call, as it ends with the diary tab already on screen.
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void openDiary()
    {
        ASSERT_NO_FATAL_FAILURE(startJournal());
        ASSERT_NO_FATAL_FAILURE(openJournal());
        ASSERT_TRUE(host.gui().click("but_mireth_diary"));
        frames(4);
    }
    // Both sides name their controls alike, so the search starts from the scene of the given side.
    std::string pageText(const char* side) { return textOf(host.gui().findControlDeep("ctl_page", shown(side))); }
    std::string pageNumber(const char* side) { return textOf(below(side, "lab_page_number")); }
    bool pageShown(const char* side) { return visible(host.gui().findControlDeep("ctl_page", shown(side))); }
};

TEST_F(JournalDiaryTest, ReopensOnTheFurthestSpreadAndReadingOnClearsTheUnreadMark)
{
    ASSERT_NO_FATAL_FAILURE(loadLibraryText(kFivePages, "journal_diary.json"));
    // Set before the sample libraries load; the checks below count on the five pages made here, as
    // in "3/5".
    diaryLoaded = true;
    ASSERT_NO_FATAL_FAILURE(loadSampleJournalLibraries());
    for (const char* name : {"p1", "p2", "p3", "p4", "p5"})
        ASSERT_TRUE(diary()->unlockPage(name));
    // The player had reached the fourth page.
    diary()->setLastPage(3);
    ASSERT_NO_FATAL_FAILURE(startJournal());
    ASSERT_NO_FATAL_FAILURE(openJournal());
    // Checked before the tab is clicked, which is why this test does not use openDiary().
    EXPECT_EQ(host.gui().highlight(shown("but_mireth_diary")), "XuiVisual_highlight");
    ASSERT_TRUE(host.gui().click("but_mireth_diary"));
    frames(4);

    // Indices count from zero and a spread starts on an even one: last page 3 gives the spread of
    // 2 and 3, labelled "3/5" and "4/5".
    EXPECT_EQ(page->getDiary()->getFirstPage(), 2);
    EXPECT_EQ(pageText("scn_page_left").rfind("Mira knew my name", 0), 0u);
    EXPECT_EQ(pageNumber("scn_page_left"), "3/5");
    EXPECT_EQ(pageNumber("scn_page_right"), "4/5");
    EXPECT_TRUE(enabled(below("scn_diary", "btn_scrollLeft")));
    EXPECT_TRUE(enabled(below("scn_diary", "btn_scrollRight")));
    // The third page has no picture; the fourth's shows on the right.
    const auto& loads = host.resources().loads();
    const auto count = [&](const char* file)
    { return std::count_if(loads.begin(), loads.end(), [&](const auto& load) { return load.second == file; }); };
    EXPECT_EQ(count("d4.png"), 1);
    EXPECT_EQ(page->getDiary()->getPicture(1).state, puiJournalPicture::kShown);
    EXPECT_EQ(page->getDiary()->getPicture(1).shownSide, 1);
    EXPECT_EQ(page->getDiary()->getPicture(0).state, puiJournalPicture::kIdle);
    // The fifth page is still ahead, so opening this spread leaves the mark on.
    EXPECT_EQ(host.gui().highlight(shown("but_mireth_diary")), "XuiVisual_highlight");

    // One press turns a whole spread, so the first page goes from 2 to 4.
    framesHolding(1, {kSpreadRightKey});
    EXPECT_EQ(page->getDiary()->getFirstPage(), 4);
    EXPECT_EQ(pageNumber("scn_page_left"), "5/5");
    EXPECT_FALSE(pageShown("scn_page_right"));
    EXPECT_FALSE(enabled(below("scn_diary", "btn_scrollRight")));
    // The stored value is the right-hand index of the spread, 4 + 1 = 5, even though no page
    // stands there.
    EXPECT_EQ(diary()->getLastPage(), 5);
    EXPECT_EQ(host.gui().highlight(shown("but_mireth_diary")), "");
}

TEST_F(JournalDiaryTest, ASinglePageShowsOnTheLeftWithoutArrows)
{
    ASSERT_NO_FATAL_FAILURE(loadSampleJournalLibraries());
    ASSERT_TRUE(diary()->unlockPage("diary_mira"));
    ASSERT_NO_FATAL_FAILURE(openDiary());
    EXPECT_EQ(pageText("scn_page_left").rfind("Mira knew my name", 0), 0u);
    EXPECT_EQ(pageNumber("scn_page_left"), "1/1");
    EXPECT_FALSE(pageShown("scn_page_right"));
    EXPECT_FALSE(enabled(below("scn_diary", "btn_scrollLeft")));
    EXPECT_FALSE(enabled(below("scn_diary", "btn_scrollRight")));
    EXPECT_EQ(page->getDiary()->getPicture(0).state, puiJournalPicture::kShown);
    // The state above is the diary's own record; the dump shows that the image control really
    // received the resource.
    EXPECT_NE(host.gui().dump().find("ctl_image [image] image resource"), std::string::npos);
}

TEST_F(JournalDiaryTest, WithoutPagesBothPagesHide)
{
    ASSERT_NO_FATAL_FAILURE(loadSampleJournalLibraries());
    ASSERT_NO_FATAL_FAILURE(openDiary());
    EXPECT_FALSE(pageShown("scn_page_left"));
    EXPECT_FALSE(pageShown("scn_page_right"));
    // An empty diary must not count as unread.
    EXPECT_FALSE(page->getDiary()->hasNew());
}
} // namespace ZendelTest
