// Experience and levels: the level curve with its points, the experience
// controller's debug properties, and experience given to the party: level-ups
// with their quick infos, events and points, intermediate experience, and the
// leaderboard.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoPropertyInterface.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGCoExperienceController.h"
#include "Play/PlayGame/Characters/pgmLevelTable.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Reads the default curve in both directions, from experience to level and from level to its
// starting experience, then the points a level has granted in total. The two directions must
// agree: level 3 begins at exactly 400, and 400 gives level 3.
TEST(LevelTableTest, TheGameCurveGivesLevelsStartsAndPoints)
{
    const pgmLevelTable table = pgmGetDefaultLevelTable();
    struct Row
    {
        float experience;
        int32_t level;
        float start;
    };
    // Most thresholds are tried just below and exactly on the step, because a level begins on its
    // start value, not after it: 399 is still level 2 while 400 is level 3. Negative experience is
    // level 0, with a start of 0.
    const Row rows[] = {
        {-1.0f, 0, 0.0f},           {0.0f, 1, 0.0f},
        {99.9f, 1, 0.0f},           {100.0f, 2, 100.0f},
        {399.0f, 2, 100.0f},        {400.0f, 3, 400.0f},
        {1000.0f, 4, 1000.0f},      {2000.0f, 5, 2000.0f},
        {496000.0f, 31, 496000.0f}, {542499.0f, 31, 496000.0f},
        {542500.0f, 32, 542500.0f},
    };
    for (const Row& row : rows)
    {
        // Preset to a value no row expects, so a call that leaves the start unwritten fails the
        // check, even for the level 0 row.
        float start = -5.0f;
        EXPECT_EQ(table.getLevelForExperience(row.experience, &start), row.level) << row.experience;
        EXPECT_EQ(start, row.start) << row.experience;
    }
    // Far beyond the table the levels are counted, not walked.
    EXPECT_GT(table.getLevelForExperience(1.0e30f), 1000000);
    // Infinity is held at the largest int32_t instead of overflowing the conversion, and a value
    // that is not a number falls to level 0, the same answer as for negative experience.
    EXPECT_EQ(table.getLevelForExperience(INFINITY), INT32_MAX);
    EXPECT_EQ(table.getLevelForExperience(NAN), 0);

    for (int32_t level : {-3, 0, 1})
        EXPECT_EQ(table.getExperienceForLevel(level), 0.0f) << level;
    EXPECT_EQ(table.getExperienceForLevel(3), 400.0f);
    // Past the last record its span repeats. Level 31 starts at 496000, so level 32 starts at
    // 496000 + 46500 = 542500, which matches the last row above.
    EXPECT_EQ(table.getExperienceForLevel(32), table.getExperienceForLevel(31) + 46500.0f);
    // Progress is the share of the current level already covered: 250 lies in level 2, which runs
    // from 100 to 400, so (250 - 100) / 300 = 0.5.
    EXPECT_EQ(table.getLevelProgress(250.0f), 0.5f);
    EXPECT_EQ(table.getLevelProgress(-1.0f), -1.0f) << "level 0 spans nothing";

    EXPECT_EQ(table.getSkillPointsAtLevel(0), 0);
    EXPECT_EQ(table.getSkillPointsAtLevel(1), 0);
    // Points are running totals up to the level, not the grant of that level alone. Level 1 grants
    // nothing here and each later one gives 1 perk point, hence 30 at level 31.
    EXPECT_EQ(table.getSkillPointsAtLevel(2), 2);
    EXPECT_EQ(table.getPerkPointsAtLevel(31), 30);
    // Beyond the table every level grants what the last record grants.
    EXPECT_EQ(table.getSkillPointsAtLevel(41) - table.getSkillPointsAtLevel(40), 2);
    EXPECT_EQ(table.getPerkPointsAtLevel(41) - table.getPerkPointsAtLevel(40), 1);
    EXPECT_EQ(table.getAttributePointsAtLevel(40), 0);
    // Two points for each level up to INT32_MAX would overflow an int32_t, so the total stops at
    // the largest value instead of wrapping to a negative one.
    EXPECT_EQ(table.getSkillPointsAtLevel(INT32_MAX), INT32_MAX) << "kept in range";
    EXPECT_EQ(table.getRecord(-1).span, 46500.0f) << "out of range reads the last record";
}

TEST(LevelTableTest, AnEmptyTableOrAFlatTailEndsTheWalk)
{
    // With no records there is no span to walk, so zero or more experience is level 1 and negative
    // experience level 0. Progress gives -1, and starts, points and spans read as 0.
    const pgmLevelTable empty(nullptr, 0);
    EXPECT_EQ(empty.getLevelForExperience(0.0f), 1);
    EXPECT_EQ(empty.getLevelForExperience(1.0e9f), 1);
    EXPECT_EQ(empty.getLevelForExperience(-1.0f), 0);
    EXPECT_EQ(empty.getLevelProgress(10.0f), -1.0f);
    EXPECT_EQ(empty.getExperienceForLevel(5), 0.0f);
    EXPECT_EQ(empty.getSkillPointsAtLevel(5), 0);
    EXPECT_EQ(empty.getRecord(3).span, 0.0f);

    // A last span of 0 stops at the first level past the table.
    const pgmLevelRecord flat[] = {{0, 0, 0, 0.0f}, {1, 1, 1, 100.0f}, {1, 1, 1, 0.0f}};
    // The record at index 1 leads from level 1 to level 2 at 100 experience. The next span is 0,
    // so a walk that went on would gain levels without using up any experience.
    const pgmLevelTable table(flat, 3);
    EXPECT_EQ(table.getLevelForExperience(50.0f), 1);
    EXPECT_EQ(table.getLevelForExperience(1.0e9f), 2);
    // The step to the next level spans 0, so there is no share to compute and the result is -1, as
    // for level 0.
    EXPECT_EQ(table.getLevelProgress(1.0e9f), -1.0f);
    // Points still add up beyond the records: levels 1 to 4 give 0 + 1 + 1 + 1 = 3, the last
    // record counting again for level 4.
    EXPECT_EQ(table.getSkillPointsAtLevel(4), 3);
}

// A party of two players in a level, the controlled hero first, with the
// quick-info messages the experience announces and the GUI message pool.

// The fight bars' screen as far as these tests need it: it notes every
// message delivered to it, open or not.
class ExperienceBarsProbe : public guiState
{
public:
    // The number 80 is the state id that messages are addressed to. barMessages filters on the
    // same number, so the two must change together.
    ExperienceBarsProbe() : guiState("ExperienceBarsProbe", 80) {}
    void updateOpening(const gcoFrameData*) override {}
    void updateOpen(const gcoFrameData*) override {}
    void updateClosing(const gcoFrameData*) override {}
    void onMessage(const guiMessage& message) override { record(message); }
    void onMessageWhileClosed(const guiMessage& message) override { record(message); }
    // A static list lets the tests read what arrived without holding a pointer to the probe. It
    // outlives each test, so SetUp and barMessages have to empty it.
    static std::vector<guiMessage>& messages()
    {
        static std::vector<guiMessage> all;
        return all;
    }

private:
    static void record(const guiMessage& message) { messages().push_back(message); }
};

// Builds a session with two spawned players and keeps pointers to their character states. Tests
// change the experience through these states, then read the results from the game state's
// quick-info queue, the probe's messages and the host's leaderboard.
class ExperienceTest : public ZendelTest::GameStateTest
{
protected:
    // The order matters: players and info messages are loaded before the session state is made and
    // its characters spawned, and the message pool and top state are installed before a test gives
    // any experience.
    void SetUp() override
    {
        GameStateTest::SetUp();
        loadPlayers({"hero", "mage"});
        auto* library = m_builder.create<pliInfoMessageLibrary>();
        // These are the three ids the tests expect in the queue, in the order a level-up announces
        // them.
        const char* ids[] = {"quickinfo_xp_gained", "quickinfo_level_up", "quickinfo_level_up_skills"};
        auto* messages = m_builder.createArray<pliInfoMessage>(3);
        for (uint32_t i = 0; i < 3; ++i)
        {
            messages[i].id.setName(m_builder.text(ids[i]));
            messages[i].type = pliLibEInfoMessageType_QUICK_INFO;
            EXPECT_TRUE(messages[i].title.assign("#TITLE"));
        }
        library->infoMessages.getArray().set(messages, 3);
        // The entries go in first and are rebuilt afterwards, so the library is complete before it
        // is loaded.
        ASSERT_TRUE(library->infoMessages.rebuild());
        ASSERT_TRUE(load(library, "library_infomessage.zli"));

        gameState = newSessionState();
        ASSERT_NE(gameState, nullptr);
        gameState->spawnSessionCharacters(session, level);
        ASSERT_EQ(gameState->getPlayerCharacterCount(), 2u);
        // Index 0 is the controlled character and index 1 the other player. The tests on who gets
        // quick infos rest on this order.
        hero = gameState->getPlayerCharacter(0)->getCharacterState();
        mage = gameState->getPlayerCharacter(1)->getCharacterState();
        ASSERT_TRUE(hero && mage);
        guiMessagesPool::setInstance(guiMessagesPool::create());
        // The fight bars (state 80) stand under a top state and note what reaches them.
        guiStateTop::setInstance(CommonCore::create<guiStateTop>("Test\\top", 1));
        guiStateTop::getInstance()->addChild(CommonCore::create<ExperienceBarsProbe>("Test\\bars", 2));
        // Drops whatever an earlier test left in the static list, so counts start at zero.
        experienceGuiMessages().clear();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the state tree that receives messages goes first, then the
        // pool, then the game state of the base fixture.
        guiStateTop::destroyInstance();
        guiMessagesPool::destroyInstance();
        GameStateTest::TearDown();
    }
    static std::vector<guiMessage>& experienceGuiMessages() { return ExperienceBarsProbe::messages(); }
    // The quick infos queued in the game state, as id and parameters, and empties it.
    std::vector<std::vector<int32_t>> takeQuickInfos(std::vector<std::string>& ids)
    {
        std::vector<std::vector<int32_t>> params;
        while (gameState->getQuickInfoCount() > 0)
        {
            // This refers into the head of the queue, so the id and parameters are copied out
            // before popQuickInfo removes that entry.
            const pgmQuickInfo& info = gameState->getQuickInfos().getHead()->value;
            ids.push_back(info.infoMessageId.c_str());
            params.emplace_back(info.intParams.getItems(), info.intParams.getItems() + info.intParams.getCount());
            gameState->popQuickInfo();
        }
        return params;
    }
    // Level-up events the fight-bars screen received.
    size_t barMessages()
    {
        // Messages wait in the pool until it is updated; without this call the probe would have
        // received nothing yet.
        guiMessagesPool::getInstance()->update();
        size_t count = 0;
        for (const guiMessage& message : experienceGuiMessages())
            count += message.targetId == 80 && message.kind == 78;
        // Emptying the list makes each call count only what arrived since the previous one.
        experienceGuiMessages().clear();
        return count;
    }

    pgmGAcGameState* gameState = nullptr;
    pgmCharacterState* hero = nullptr;
    pgmCharacterState* mage = nullptr;
};

TEST_F(ExperienceTest, PlayersCarryAControllerWithTheGameCurve)
{
    auto* controller = hero->getExperienceController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->getTable().getRecordCount(), 31);
    EXPECT_EQ(controller->getLevelRecord(30).span, 46500.0f);

    gcoPropertyInterface properties;
    gcoGameObject* object = controller;
    // Writing 250 through the property moves the controller to level 2 at half of its span, and
    // the other debug properties are then derived from that value.
    EXPECT_TRUE(properties.setFloat(object, "EXPERIENCE\\DebugXp", 250.0f));
    EXPECT_EQ(properties.getFloat(object, "EXPERIENCE\\DebugLevelPercent"), 0.5f);
    EXPECT_EQ(properties.getInt(object, "EXPERIENCE\\DebugLevel"), 2);
    EXPECT_EQ(properties.getInt(object, "EXPERIENCE\\DebugSkillPoints"), 2);
    EXPECT_EQ(properties.getInt(object, "EXPERIENCE\\DebugAttributePoints"), 0);
    EXPECT_FALSE(properties.setInt(object, "EXPERIENCE\\DebugLevel", 7)) << "read only";
}

TEST_F(ExperienceTest, ALevelUpIsAnnouncedToTheControlledCharacterOnly)
{
    // The raw setter changes the value without a quick info, event or score, which gives the
    // checks below a silent starting point.
    hero->setExperienceRaw(90.0f);
    mage->setExperienceRaw(90.0f);
    hero->setExperience(450.0f, true);
    std::vector<std::string> ids;
    auto params = takeQuickInfos(ids);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"quickinfo_xp_gained", "quickinfo_level_up", "quickinfo_level_up_skills"}));
    // The gain is 450 - 90 = 360. The jump from level 1 to level 3 is announced once with the
    // level reached, then with the points of both levels together: 4 skill points and 2 perk
    // points.
    EXPECT_EQ(params, (std::vector<std::vector<int32_t>>{{360}, {3}, {4, 2}}));
    EXPECT_EQ(hero->getLevel(), 3);
    EXPECT_TRUE(hero->hasNewSkillPoints());
    EXPECT_TRUE(hero->hasNewPerksPoints());
    EXPECT_EQ(barMessages(), 1u);
    // The score published is the total experience, not the gain, and it goes out once although two
    // levels were passed.
    ASSERT_EQ(host.leaderboards().scores().size(), 1u);
    EXPECT_EQ(host.leaderboards().scores()[0].board, 0);
    EXPECT_EQ(host.leaderboards().scores()[0].user, host.platform().getCurrentUser());
    EXPECT_EQ(host.leaderboards().scores()[0].score, 450.0);

    // The other player still gets its new-point flags, a fight-bars event and a leaderboard entry;
    // only the quick infos are kept for the controlled character.
    mage->setExperience(450.0f, true);
    ids.clear();
    EXPECT_TRUE(takeQuickInfos(ids).empty()) << "not the controlled character";
    EXPECT_EQ(barMessages(), 1u);
    EXPECT_TRUE(mage->hasNewSkillPoints());

    // The same value again sends and publishes nothing; a gain within the
    // level announces the gain only.
    mage->setExperience(450.0f, true);
    EXPECT_EQ(host.leaderboards().scores().size(), 2u);
    hero->addExperience(0.0f, true);
    // From 450 to 460.5 the hero stays in level 3, which ends at 1000. The parameter is an
    // integer, so the gain of 10.5 is announced as 10.
    hero->addExperience(10.5f, true);
    ids.clear();
    params = takeQuickInfos(ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"quickinfo_xp_gained"}));
    EXPECT_EQ(params, (std::vector<std::vector<int32_t>>{{10}}));
    EXPECT_EQ(barMessages(), 0u);
    EXPECT_EQ(host.leaderboards().scores().size(), 3u);

    // The editor's write notifies; setLevel goes to the level's start.
    gcoPropertyInterface properties;
    gcoGameObject* object = hero;
    EXPECT_TRUE(properties.setFloat(object, "JAUGES\\ExperiencePoint", 1000.0f));
    EXPECT_EQ(hero->getLevel(), 4);
    // Level 40 lies nine levels past the table: 496000 + 9 * 46500 = 914500. The 39 levels after
    // the first give 39 * 2 = 78 skill points and 39 perk points.
    hero->setLevel(40);
    EXPECT_EQ(hero->getExperience(), hero->getLevelTable().getExperienceForLevel(40));
    EXPECT_EQ(hero->getLevel(), 40);
    EXPECT_EQ(hero->getSkillPointsLeft(), 78);
    EXPECT_EQ(hero->getUnspentPerkPoints(), 39);
}

TEST_F(ExperienceTest, TheGainAndLevelUpMessagesAreWrittenInTheRoomMadeWithTheGameState)
{
    // The messages' texts and parameters go through the game state's kept
    // records: a level up in play asks for no string or parameter block.
    hero->setExperienceRaw(90.0f);
    std::map<std::string, uint64_t> sources;
    // The tally is attached for this one call only, so the strings and vectors the test builds
    // itself are not counted.
    memory().setSourceTally(&sources);
    hero->setExperience(450.0f, true);
    memory().setSourceTally(nullptr);
    // A search with rfind from position 0 tests for a prefix. Any source starting with one of the
    // two names fails, and the failure prints the source with its count.
    for (const auto& [where, count] : sources)
        EXPECT_TRUE(where.rfind("CommonCore\\zdString", 0) != 0 && where.rfind("commoncore\\zdVector", 0) != 0)
            << where << ": " << count;
    std::vector<std::string> ids;
    EXPECT_EQ(takeQuickInfos(ids), (std::vector<std::vector<int32_t>>{{360}, {3}, {4, 2}}));
    EXPECT_EQ(ids,
              (std::vector<std::string>{"quickinfo_xp_gained", "quickinfo_level_up", "quickinfo_level_up_skills"}));
}

TEST_F(ExperienceTest, IntermediateExperienceArrivesWithoutTheGainMessage)
{
    host.setTime(10.0);
    // An age of -1 means nothing is banked. Once there is an amount, the age is the current time
    // minus the stamp, here 12.5 - 10 = 2.5.
    EXPECT_EQ(hero->getIntermediateExperienceAge(), -1.0);
    hero->setIntermediateExperience(120.0f);
    host.setTime(12.5);
    EXPECT_EQ(hero->getIntermediateExperienceAge(), 2.5);

    // A transfer above the banked amount is refused whole; it does not move the 120 that are
    // there.
    hero->transferIntermediateExperience(200.0f);
    EXPECT_EQ(hero->getIntermediateExperience(), 120.0f) << "more than banked: refused";
    EXPECT_EQ(hero->getExperience(), 0.0f);

    hero->transferIntermediateExperience(120.0f);
    EXPECT_EQ(hero->getExperience(), 120.0f);
    EXPECT_EQ(hero->getIntermediateExperience(), 0.0f);
    EXPECT_EQ(hero->getIntermediateStamp(), -1.0) << "emptied: no stamp";
    std::vector<std::string> ids;
    takeQuickInfos(ids);
    // The 120 points pass the 100 needed for level 2, so the level-up is announced, but the gain
    // itself is not.
    EXPECT_EQ(ids, (std::vector<std::string>{"quickinfo_level_up", "quickinfo_level_up_skills"}));
}

TEST_F(ExperienceTest, PointsAreSpentWithinWhatTheLevelsGrant)
{
    // Even without notification the new-point flags are set, so they do not depend on the second
    // argument.
    hero->setExperience(400.0f, false); // level 3: 4 skill points, 2 perk points
    ASSERT_TRUE(hero->hasNewSkillPoints());
    for (int i = 0; i < 3; ++i)
        hero->spendSkillPoint();
    EXPECT_EQ(hero->getSkillPointsLeft(), 1);
    EXPECT_TRUE(hero->hasNewSkillPoints());
    hero->spendSkillPoint();
    // This is the fifth spend against 4 points. It must change nothing, or the count left would go
    // below zero.
    hero->spendSkillPoint();
    EXPECT_EQ(hero->getSkillPointsLeft(), 0) << "none left: nothing spent";
    EXPECT_FALSE(hero->hasNewSkillPoints());
    hero->resetSkillPoints();
    EXPECT_EQ(hero->getSkillPointsLeft(), 4);

    EXPECT_TRUE(hero->hasPerkPoints(2));
    EXPECT_FALSE(hero->hasPerkPoints(3));
    hero->spendPerkPoints(2);
    EXPECT_FALSE(hero->hasNewPerksPoints());

    // Attribute points: a table that grants 2 per level.
    pgmGCoExperienceController* controller = hero->getExperienceController();
    controller->clearLevelRecords();
    // The second field is the attribute grant. The hero keeps 400 experience, below the 1000
    // needed for level 2, so only the first record counts and gives 2 points.
    ASSERT_TRUE(controller->addLevelRecord({0, 2, 0, 0.0f}));
    ASSERT_TRUE(controller->addLevelRecord({0, 2, 0, 1000.0f}));
    EXPECT_EQ(hero->getLevel(), 1);
    EXPECT_EQ(hero->getAttributePointsLeft(), 2);
    hero->addPendingAttributePoint(pliLibECharacterAttribute_STRENGTH);
    hero->addPendingAttributePoint(pliLibECharacterAttribute_MIND);
    // Pending points already count as taken: one on strength and one on mind use up both, so this
    // second one on mind is refused.
    hero->addPendingAttributePoint(pliLibECharacterAttribute_MIND);
    hero->addPendingAttributePoint(0);
    EXPECT_EQ(hero->getPendingPoints(0), 1u);
    EXPECT_EQ(hero->getPendingPoints(3), 1u) << "no point left for the second";
    // Nothing is pending on endurance, so the removal has to leave the unsigned count at 0 instead
    // of wrapping it.
    hero->removePendingAttributePoint(pliLibECharacterAttribute_ENDURANCE);
    EXPECT_EQ(hero->getPendingPoints(1), 0u);
    EXPECT_TRUE(hero->hasPendingAttributePoints());
    // Committing turns pending points into used ones. Neither returns to the pool, so 2 - 1 - 1 =
    // 0 are left until the used points are cleared.
    hero->commitPendingAttributePoints();
    EXPECT_FALSE(hero->hasPendingAttributePoints());
    EXPECT_EQ(hero->getUsedPoints(3), 1u);
    EXPECT_EQ(hero->getAttributePointsLeft(), 0);
    hero->clearUsedAttributePoints();
    EXPECT_EQ(hero->getAttributePointsLeft(), 2);

    // An emptied table: defined levels, no points, no endless walk.
    controller->clearLevelRecords();
    hero->setExperience(5000.0f, true);
    EXPECT_EQ(hero->getLevel(), 1);
    EXPECT_EQ(hero->getLevelProgress(), -1.0f);
    EXPECT_EQ(hero->getSkillPointsLeft(), 0);
}
} // namespace
