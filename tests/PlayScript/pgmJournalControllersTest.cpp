// The diary and codex controllers of the game state: pages and entries
// unlocked by name from the loaded libraries, once each, with the host
// events that tell the screens; codex entries unlocked by the game events
// they name.
#include "PlayScript/ScriptWorldFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Quests/pgmGCoCodexController.h"
#include "Play/PlayGame/Quests/pgmGCoDiaryController.h"
#include "Play/PlayLibrary/Quests/pliCodexLibrary.h"
#include "Play/PlayLibrary/Quests/pliDiaryLibrary.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Loads a small diary and a small codex before each test and turns the events the host received
// into pairs that can be compared. The controllers under test belong to the game state of the base
// fixture.
class JournalTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        auto* diary = m_builder.create<pliDiaryLibrary>();
        auto* pages = m_builder.createArray<pliLibraryDiaryPage>(2);
        pages[0].name.setName(m_builder.text("arrival"));
        pages[0].id = 1;
        pages[1].name.setName(m_builder.text("wolves"));
        pages[1].id = 2;
        diary->pages.getArray().set(pages, 2);
        // Comes after the pages are named, numbered and handed over, because it works on the array
        // the library holds at that moment.
        diary->pages.rebuild();
        ASSERT_TRUE(loadLibrary(diary, pliDiaryLibrary::kFileName));

        // The nesting is category, entry, fields. The fields are the entry's name, the game event
        // that unlocks it and the parameter this event must carry: codex_fireball opens on
        // SKILL_UNLOCKED with "fireball".
        const std::vector<std::vector<std::vector<std::string>>> categories = {
            {{"codex_wolf", "CHAR_FIGHT_ENGAGED", "Wolf"}},
            {{"codex_ora", "", ""}, {"codex_fireball", "SKILL_UNLOCKED", "fireball"}},
            {{"codex_castle", "", ""}},
        };
        ASSERT_TRUE(loadCodex(categories));
        // Done last, so that the tests see just the events they cause themselves.
        host.clearPostedEvents();
    }

    // Reads param0 as a C string, so it suits events that carry a name there. Copying the text
    // lets an expectation compare contents instead of addresses.
    std::vector<std::pair<int32_t, std::string>> posted() const
    {
        std::vector<std::pair<int32_t, std::string>> out;
        for (const gcoGameEvent& event : host.postedEvents())
            out.emplace_back(event.code, reinterpret_cast<const char*>(event.param0));
        return out;
    }
};

TEST_F(JournalTest, DiaryPagesUnlockOnceByName)
{
    pgmGCoDiaryController* diary = gameState->getDiaryController();
    ASSERT_NE(diary, nullptr);
    // Kept in a variable because the last check compares pointers: the event must carry the very
    // address given to unlockPage, not a copy of the text.
    const char* wolves = "wolves";
    EXPECT_TRUE(diary->unlockPage(wolves));
    EXPECT_FALSE(diary->unlockPage(wolves));
    EXPECT_FALSE(diary->unlockPage("Wolves"));
    EXPECT_FALSE(diary->unlockPage(nullptr));
    EXPECT_TRUE(diary->unlockPage("arrival"));
    ASSERT_EQ(diary->getPageCount(), 2);
    // Pages are listed in the order they were unlocked, not in library order: wolves (id 2) comes
    // before arrival (id 1).
    EXPECT_EQ(*diary->getPageId(0), 2);
    EXPECT_EQ(pliDiaryLibrary::findPageById(*diary->getPageId(1))->getName(), std::string("arrival"));
    // Two of the five requests succeeded. The repeat, the wrong case and the null name post
    // nothing.
    ASSERT_EQ(host.postedEvents().size(), 2u);
    EXPECT_EQ(host.postedEvents()[0].kind, gcoGameEventKind::GAMEPLAY);
    EXPECT_EQ(host.postedEvents()[0].code, gcoGameplayEventCode::DIARY_ENTRY);
    EXPECT_EQ(reinterpret_cast<const char*>(host.postedEvents()[0].param0), wolves);
}

TEST_F(JournalTest, CodexEntriesUnlockByNameAndByTheirEvents)
{
    pgmGCoCodexController* codex = gameState->getCodexController();
    ASSERT_NE(codex, nullptr);
    EXPECT_TRUE(codex->unlockEntry("codex_castle"));
    EXPECT_FALSE(codex->unlockEntry("codex_castle"));
    EXPECT_FALSE(codex->unlockEntry("codex_nowhere"));
    EXPECT_FALSE(codex->unlockEntry(nullptr));

    gcoGameEvent skill;
    skill.kind = gcoGameEventKind::GAMEPLAY;
    skill.code = gcoGameplayEventCode::SKILL_UNLOCKED;
    skill.param0 = reinterpret_cast<intptr_t>("fireball");
    codex->onGameEvent(&skill);
    // The copies keep the kind and vary the rest. This one names Orc where codex_wolf waits for
    // Wolf; the next keeps "fireball" but has a code that no entry names. Neither may unlock
    // anything.
    gcoGameEvent fight = skill;
    fight.code = gcoGameplayEventCode::CHAR_FIGHT_ENGAGED;
    fight.param0 = reinterpret_cast<intptr_t>("Orc");
    codex->onGameEvent(&fight);
    gcoGameEvent other = skill;
    other.code = gcoGameplayEventCode::FIGHT_END;
    codex->onGameEvent(&other);

    EXPECT_TRUE(codex->isUnlocked("codex_fireball"));
    EXPECT_FALSE(codex->isUnlocked("codex_wolf"));
    // Entries that events unlock are not announced: only the unlock by name is.
    EXPECT_EQ(posted(),
              (std::vector<std::pair<int32_t, std::string>>{{gcoGameplayEventCode::CODEX_ENTRY, "codex_castle"}}));
    // The castle entry came by name and the fireball entry by its event, in that order, so index 1
    // is the fireball. Its isNew starts at 1 and markRead sets it to 0.
    ASSERT_EQ(codex->getEntryCount(), 2);
    EXPECT_EQ(codex->getEntry(1)->isNew, 1);
    EXPECT_TRUE(codex->markRead(pliCodexLibrary::findEntry("codex_fireball")));
    EXPECT_EQ(codex->getEntry(1)->isNew, 0);
}
} // namespace
