// The game state's record keepers and their saved sections: object states per
// level, reputations with the karma quests and attitudes, diary pages and
// codex entries with their marks. Saves come back as they were written; a
// damaged section is refused whole and leaves the controller as it was.
#include "PlayScript/QuestLibrarySample.h"
#include "PlayScript/ScriptWorldFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayGame/Quests/pgmGCoCodexController.h"
#include "Play/PlayGame/Quests/pgmGCoDiaryController.h"
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayGame/Quests/pgmQuest.h"
#include "Play/PlayGame/Quests/pgmQuestStep.h"
#include "Play/PlayGame/Quests/pgmQuestWay.h"
#include "Play/PlayLibrary/Fights/pliLibEAttitudeType.h"
#include "Play/PlayLibrary/Quests/pliCodexLibrary.h"
#include "Play/PlayLibrary/Quests/pliDiaryLibrary.h"
#include "hostArchive.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace ZendelGame;
using namespace ZendelTest;

namespace
{
// Writes saved sections by hand, as a damaged or older save holds them.
struct SavedSectionWriter
{
    // The writer only borrows the archive, so the archive has to outlive it. Keys repeat within a
    // section (pageID, EntryID, name), so the order of the calls is part of what gets written.
    ZendelHost::Archive& archive;
    // The key is the section name with ClassVersion appended: version("Quest", 3) writes
    // QuestClassVersion = 3, the same kind of key the controllers write for themselves.
    void version(const char* section, int32_t value)
    {
        archive.serializeInt((std::string(section) + "ClassVersion").c_str(), value);
    }
    void number(const char* key, int32_t value) { archive.serializeInt(key, value); }
    void count(const char* key, uint32_t value) { archive.serializeUInt(key, value); }
    void real(const char* key, float value) { archive.serializeFloat(key, value); }
    void flag(const char* key, bool value) { archive.serializeBool(key, value); }
    // The text passes through a C string, so it would end at a zero byte. The local copy gives
    // serializeString a named zdString to work on.
    void text(const char* key, const std::string& value)
    {
        CommonCore::zdString copy(value.c_str());
        archive.serializeString(key, copy);
    }
};

// Loads a small diary, codex and quest library over the script world and borrows the five
// controllers under test from the game state. The describe helpers turn a controller's records
// into text, so a test can compare whole controllers, order included, with one string comparison.
class SavedControllersTest : public ScriptWorldTest
{
protected:
    // The base set-up runs first because the builder, the game state and the host used below come
    // from it. A failed ASSERT here ends the set-up, and the test framework then skips the test
    // body.
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        auto* diaryLibrary = m_builder.create<pliDiaryLibrary>();
        auto* pages = m_builder.createArray<pliLibraryDiaryPage>(3);
        const char* pageNames[] = {"arrival", "wolves", "tower"};
        for (uint32_t i = 0; i < 3; ++i)
        {
            pages[i].name.setName(m_builder.text(pageNames[i]));
            // The ids become arrival 10, wolves 11 and tower 12. The diary texts expected further
            // down, such as "12 10 11", are written in these numbers.
            pages[i].id = 10 + i;
        }
        diaryLibrary->pages.getArray().set(pages, 3);
        diaryLibrary->pages.rebuild();
        ASSERT_TRUE(loadLibrary(diaryLibrary, pliDiaryLibrary::kFileName));

        // The outer index is the category number later given to categoryHasNew: 0 holds the wolf,
        // 1 holds ora and the sword, 2 holds the castle and a name of 32 characters. An entry is
        // its name, the event that unlocks it and the text that event must carry. There are five
        // entries in total, the number the room test reserves.
        const std::vector<std::vector<std::vector<std::string>>> categories = {
            {{"codex_wolf", "CHAR_FIGHT_ENGAGED", "Wolf"}},
            {{"codex_ora", "", ""}, {"codex_sword", "NEW_ITEMS", "sword"}},
            {{"codex_castle", "", ""}, {std::string(32, 'x'), "", ""}},
        };
        ASSERT_TRUE(loadCodex(categories));

        // Each karma quest gets one way and one step named after it, for example QP_KARMA_BAD,
        // QP_KARMA_BAD_W and QP_KARMA_BAD_S. Orcs is the deeper quest, with the way Hunt and its
        // steps Kill and Report, for the damaged quest sections.
        std::vector<QuestSpec> quests;
        for (const char* karma :
             {"QP_KARMA_VGOOD", "QP_KARMA_GOOD", "QP_KARMA_NEUTRAL", "QP_KARMA_BAD", "QP_KARMA_VBAD"})
            quests.push_back({karma, {{std::string(karma) + "_W", {{std::string(karma) + "_S"}}}}});
        quests.push_back({"Orcs", {{"Hunt", {{"Kill"}, {"Report"}}}}});
        ASSERT_TRUE(loadLibrary(buildQuestLibrary(m_builder, quests), pliQuestLibrary::kFileName));

        // These five are taken from the game state and are not added to made_, so TearDown does
        // not destroy them.
        objects = gameState->getObjectsStateController();
        reputations = gameState->getReputationController();
        diary = gameState->getDiaryController();
        codex = gameState->getCodexController();
        log = gameState->getQuestController();
        ASSERT_TRUE(objects && reputations && diary && codex && log);
        // Tests count posted events from zero, so whatever the loading above posted must be gone
        // before the body starts.
        host.clearPostedEvents();
    }

    // Makes a second controller of the same class, outside the game state, to load into, copy into
    // or compare with. It is remembered in made_ and destroyed by TearDown, so a test must not
    // destroy it itself.
    template <typename Controller> Controller* fresh()
    {
        auto* made = static_cast<Controller*>(Controller::createWithArg(0));
        made_.push_back(made);
        return made;
    }
    // The extra controllers go first, while the world and the host that the base class tears down
    // are still there.
    void TearDown() override
    {
        for (gcoGameObject* each : made_)
            each->destroy(gcoGameObject::kDestroyFree);
        ScriptWorldTest::TearDown();
    }

    // Writes each level as name{object=state }, with an "a" after the state of a game actor: state
    // 1 on an actor called gate gives "gate=1a ". Records appear in the order they are held, so
    // two equal texts also mean equal order.
    static std::string describeObjects(const pgmGCoObjectsStateController& from)
    {
        std::string text;
        for (auto* node = from.getLevelStates().getHead(); node; node = node->next)
        {
            text += std::string(static_cast<const char*>(node->value->levelName)) + "{";
            for (const pgmLevelState::ObjectState* object : node->value->getObjects())
                text += std::string(object->name.c_str()) + "=" + std::to_string(object->state) +
                        (object->isGameActor ? "a " : " ");
            text += "}";
        }
        return text;
    }
    // Reputations come first as name=value, then attitudes as name[type:value ]. std::to_string
    // prints six decimals, so 7 reads "7.000000" and a difference smaller than that does not show.
    static std::string describeReputations(const pgmGCoReputationController& from)
    {
        std::string text;
        for (const auto* record : from.getReputations())
            text += std::string(record->getName()) + "=" + std::to_string(record->value) + " ";
        for (const auto* record : from.getAttitudes())
        {
            text += std::string(record->getName()) + "[";
            for (const auto& entry : record->entries)
                text += std::to_string(entry.type) + ":" + std::to_string(entry.value) + " ";
            text += "]";
        }
        return text;
    }
    // Walks the indices until getPageId answers null, which it does at the page count. "last 1: 12
    // 10" means a last page of 1 and the pages 12 and 10 in the order they were unlocked.
    static std::string describeDiary(const pgmGCoDiaryController& from)
    {
        std::string text = "last " + std::to_string(from.getLastPage()) + ":";
        for (uint32_t i = 0; from.getPageId(i); ++i)
            text += " " + std::to_string(*from.getPageId(i));
        return text;
    }
    // A star marks an entry that is still new. The walk ends at the first index for which getEntry
    // answers null, so repeated entries are listed as often as they are held.
    static std::string describeCodex(const pgmGCoCodexController& from)
    {
        std::string text;
        for (uint32_t i = 0; from.getEntry(i); ++i)
            text += std::string(from.getEntry(i)->name) + (from.getEntry(i)->isNew ? "* " : " ");
        return text;
    }
    // Steps are listed straight under their quest. The names and states of the ways between them
    // are not part of the text, so a test that cares about a way has to ask for it separately.
    static std::string describeLog(const pgmGCoQuestController& from)
    {
        std::string text;
        for (const pgmQuest* quest : from.getQuests())
        {
            text += std::string(quest->getName()) + ":" + std::to_string(quest->getState()) + "{";
            for (const pgmQuestWay* way : quest->getWays())
                for (const pgmQuestStep* step : way->getSteps())
                    text += std::string(step->getName()) + ":" + std::to_string(step->getState()) + " ";
            text += "}";
        }
        return text;
    }

    const char* level() const { return world->getFileName(); }

    // The host blocks the call asked for, by source ("" for none).
    template <typename Call> std::string blocksOf(Call&& call)
    {
        // An ordered map keeps the sources sorted by name, so the text does not depend on which
        // source asked first.
        std::map<std::string, uint64_t> sources;
        memory().setSourceTally(&sources);
        call();
        // The tally is a local of this call. It must be taken off before the function returns, or
        // later host blocks would be counted into a map that no longer exists.
        memory().setSourceTally(nullptr);
        std::string text;
        for (const auto& [where, count] : sources)
            text += where + " x" + std::to_string(count) + " ";
        return text;
    }
    // Gives the bytes of a save, so that two controllers can be compared byte for byte. This also
    // covers what the describe texts leave out, such as version numbers and keys.
    template <typename Controller> static std::vector<uint8_t> saved(Controller& controller)
    {
        ZendelHost::Archive archive;
        EXPECT_TRUE(controller.serializeState(archive));
        return archive.toBytes();
    }

    pgmGCoObjectsStateController* objects = nullptr;
    pgmGCoReputationController* reputations = nullptr;
    pgmGCoDiaryController* diary = nullptr;
    pgmGCoCodexController* codex = nullptr;
    pgmGCoQuestController* log = nullptr;
    // Holds what fresh made, for TearDown to destroy.
    std::vector<gcoGameObject*> made_;
};

// --- objects states ------------------------------------------------------------------

TEST_F(SavedControllersTest, ObjectStatesAreKeptPerLevelAndName)
{
    const CommonCore::zdFileName castle(level());
    // The name is given in capitals and comes back from the records as dialog_level_state.zle, as
    // the description below expects.
    const CommonCore::zdFileName dialogues("DIALOG_LEVEL_STATE.zle");
    // 0 is the answer for a missing record as well as for a stored 0. The lookups below get it for
    // an unknown level, for a name known only in another level and for a null name.
    EXPECT_EQ(objects->getObjectState(castle, "gate"), 0) << "a level never visited";
    ASSERT_TRUE(objects->setObjectState(castle, "gate", 1, 1));
    ASSERT_TRUE(objects->setObjectState(castle, "gate", 1, 0));
    ASSERT_TRUE(objects->setObjectState(castle, "lever", 3, 0));
    ASSERT_TRUE(objects->setObjectState(dialogues, "gate", 2, 0));
    // The null name is refused without leaving a record: the description below lists only the
    // three objects written with names.
    EXPECT_FALSE(objects->setObjectState(castle, nullptr, 1, 0));
    EXPECT_EQ(objects->getObjectState(castle, "gate"), 1);
    EXPECT_EQ(objects->getObjectState(dialogues, "gate"), 2);
    EXPECT_EQ(objects->getObjectState(dialogues, "lever"), 0) << "recorded only in another level";
    EXPECT_EQ(objects->getObjectState(castle, nullptr), 0);
    // One record per name, and the first flag stays.
    EXPECT_EQ(describeObjects(*objects), std::string(level()) + "{gate=1a lever=3 }dialog_level_state.zle{gate=2 }");

    // A copy holds the same records, its own.
    auto* copy = fresh<pgmGCoObjectsStateController>();
    // The copy gets a record of its own first. It is gone after copyInto, so copying replaces what
    // the target held, where loading a save adds to it.
    ASSERT_TRUE(copy->setObjectState(dialogues, "old", 9, 0));
    ASSERT_TRUE(objects->copyInto(copy));
    EXPECT_EQ(describeObjects(*copy), describeObjects(*objects));
    // Writing to the copy must not reach the source: gate stays 1 there while the copy now has 5.
    // Shared records would show up here.
    ASSERT_TRUE(copy->setObjectState(castle, "gate", 5, 0));
    EXPECT_EQ(objects->getObjectState(castle, "gate"), 1);
}

TEST_F(SavedControllersTest, ObjectStatesComeBackFromASave)
{
    const CommonCore::zdFileName castle(level());
    // The first letters pick the values: gate is 1, lever is 4, chest is 1 and the only game actor
    // of the three. Each of state and flag thus differs on some record, and a load that mixed them
    // up would be seen.
    for (const char* name : {"gate", "lever", "chest"})
        ASSERT_TRUE(objects->setObjectState(castle, name, name[0] == 'l' ? 4 : 1, name[0] == 'c'));
    ASSERT_TRUE(objects->setObjectState(CommonCore::zdFileName("DIALOG_LEVEL_STATE.zle"), "n1", 1, 0));
    ZendelHost::Archive archive;
    ASSERT_TRUE(objects->serializeState(archive));
    EXPECT_EQ(archive.findValue("ObjectsStateControllerClassVersion")->integer, 1);

    auto* loaded = fresh<pgmGCoObjectsStateController>();
    // serializeState serves both directions. After startReading the same call on the same archive
    // reads what was written instead of adding to it.
    archive.startReading();
    ASSERT_TRUE(loaded->serializeState(archive));
    // The reader asked for no key that the writer had not written, so both directions agree on the
    // section's layout.
    EXPECT_TRUE(archive.missingKeys().empty());
    EXPECT_EQ(describeObjects(*loaded), describeObjects(*objects));
    EXPECT_EQ(loaded->getObjectState(castle, "lever"), 4);

    // A save holding one name twice keeps both records; lookups see the first.
    ZendelHost::Archive twice;
    // The section is written in the order the controller expects: its version and level count,
    // then per level the version, name and object count, then the objects.
    SavedSectionWriter save{twice};
    save.version("ObjectsStateController", 1);
    save.number("objectsStateListSize", 1);
    save.version("pgmLevelState", 1);
    save.text("levelName", "town.zle");
    save.number("objectsStateSize", 2);
    for (int32_t state : {6, 7})
    {
        save.version("pgmObjectState", 1);
        save.text("name", "door");
        save.number("state", state);
        save.flag("isGameActor", false);
    }
    // The version of the base part follows the controller's own data. Sections written by hand
    // that are meant to load end with it too.
    save.version("GameLevelObject", 1);
    twice.startReading();
    ASSERT_TRUE(loaded->serializeState(twice));
    EXPECT_EQ(loaded->getObjectState(CommonCore::zdFileName("town.zle"), "door"), 6);
    EXPECT_EQ(describeObjects(*loaded), describeObjects(*objects) + "town.zle{door=6 door=7 }")
        << "a load appends to what is there";
}

// The records made ahead for play (as a level's loading makes them) against
// a controller without them: the same writes, past what was made ahead, give
// the same records and save the same bytes, and those made ahead ask the
// host for nothing.
TEST_F(SavedControllersTest, ObjectStatesWrittenIntoRecordsMadeAheadSaveAsNewOnes)
{
    // Only this controller gets records made ahead. The plain one below starts with none and
    // serves as the measure for the same writes.
    ASSERT_TRUE(objects->makePlayRoom());
    auto* plain = fresh<pgmGCoObjectsStateController>();
    EXPECT_EQ(plain->getSpareObjectCount(), 0);
    const CommonCore::zdFileName castle(level());
    const CommonCore::zdFileName dialogues("DIALOG_LEVEL_STATE.zle");
    const CommonCore::zdFileName town("town.zle");
    // There must be more names than spare objects, which is asserted below. Otherwise nothing
    // would be written past the room made ahead.
    const std::vector<std::string> names = {"gate", "lever", "chest", "well", "door", "bell", "cart", "tomb", "arch"};
    // Odd indices go to the dialogue level and even ones to the level passed in. The state is the
    // index, and each third object is an actor: index 3, well, is an actor with state 3 in the
    // dialogue level. An ASSERT that fails in here leaves only the lambda, not the test.
    auto write = [&](pgmGCoObjectsStateController& to, size_t from, size_t end, const CommonCore::zdFileName& at)
    {
        for (size_t i = from; i < end; ++i)
            ASSERT_TRUE(to.setObjectState(i % 2 ? dialogues : at, names[i].c_str(), int32_t(i), i % 3 == 0));
    };
    const size_t ahead = size_t(pgmGCoObjectsStateController::kSpareObjects);
    ASSERT_LT(ahead, names.size());
    // Uses exactly as many new names as there are spare objects, spread over two levels. The
    // spares must be used up afterwards without a single block having been asked of the host.
    EXPECT_EQ(blocksOf([&] { write(*objects, 0, ahead, castle); }), "");
    EXPECT_EQ(objects->getSpareObjectCount(), 0);
    EXPECT_EQ(objects->getSpareLevelCount(), 0);
    // The last name, arch, has the even index 8, so it goes to town, a third level for which no
    // spare is left. From here on levels and objects are made the ordinary way.
    write(*objects, ahead, names.size(), town);
    // gate already has a record in this level, so the write changes its state to 7 and adds
    // nothing.
    ASSERT_TRUE(objects->setObjectState(castle, "gate", 7, 0));
    // The same calls in the same order and with the same levels, because the order of the records
    // is part of both the description and the save.
    write(*plain, 0, ahead, castle);
    write(*plain, ahead, names.size(), town);
    ASSERT_TRUE(plain->setObjectState(castle, "gate", 7, 0));
    EXPECT_EQ(describeObjects(*objects), describeObjects(*plain));
    EXPECT_EQ(saved(*objects), saved(*plain));

    // A save read gives the records read their room and tops the spares up.
    ZendelHost::Archive archive;
    ASSERT_TRUE(plain->serializeState(archive));
    archive.startReading();
    // The controller had used up its spares. Reading adds records to it and still leaves both
    // spare counts full, so the records read do not eat into the room meant for play.
    ASSERT_TRUE(objects->serializeState(archive));
    EXPECT_EQ(objects->getSpareObjectCount(), pgmGCoObjectsStateController::kSpareObjects);
    EXPECT_EQ(objects->getSpareLevelCount(), pgmGCoObjectsStateController::kSpareLevels);
}

// --- reputations --------------------------------------------------------------------

TEST_F(SavedControllersTest, KarmaRatesTheKarmaQuestsThePlayerHasMet)
{
    // Four of the five karma quests are put into the log. QP_KARMA_VBAD is left out to see what
    // the rating does with a quest the player has not met.
    for (const char* karma : {"QP_KARMA_VGOOD", "QP_KARMA_GOOD", "QP_KARMA_NEUTRAL", "QP_KARMA_BAD"})
        ASSERT_TRUE(log->setQuestState(karma, pliLibEQuestState_ACTIVE));
    // One digit per quest, from very good to very bad: 2 is active, 3 is success and 1 is the
    // answer for the quest that is not in the log. "23221" therefore says that only GOOD has
    // succeeded.
    auto states = [&]
    {
        std::string out;
        for (const char* karma :
             {"QP_KARMA_VGOOD", "QP_KARMA_GOOD", "QP_KARMA_NEUTRAL", "QP_KARMA_BAD", "QP_KARMA_VBAD"})
            out += std::to_string(log->getQuestState(karma));
        return out;
    };
    // Karma starts at 0, so this makes it 12: at least 10, which is good, but below the 20 that
    // very good needs.
    ASSERT_TRUE(reputations->addReputation("Karma", 12.0f));
    EXPECT_EQ(states(), "23221") << "GOOD succeeds; the quest not met stays out of the log";
    EXPECT_STREQ(reputations->getKarmaText(), "#GUI_KARMA_GOOD");
    ASSERT_TRUE(reputations->addReputation("Karma", 13.0f));
    EXPECT_EQ(states(), "33221") << "25 is very good and good";
    // Reputation names are told apart by case. "karma" is a separate record that falls to -100,
    // while "Karma" stays at 25.
    ASSERT_TRUE(reputations->addReputation("karma", -100.0f));
    EXPECT_EQ(states(), "33221") << "another reputation moves no quest";
    EXPECT_FLOAT_EQ(reputations->getReputation("Karma"), 25.0f);

    struct Band
    {
        float karma;
        const char* text;
    };
    // The values sit on and beside the borders: 20 and 10 already belong to the better band, -10
    // is still neutral and -10.5 is bad. At -30 the text remains the one for bad, although the
    // quests count that value as very bad too.
    const Band bands[] = {{20.0f, "#GUI_KARMA_VGOOD"},    {10.0f, "#GUI_KARMA_GOOD"}, {9.5f, "#GUI_KARMA_NEUTRAL"},
                          {-10.0f, "#GUI_KARMA_NEUTRAL"}, {-10.5f, "#GUI_KARMA_BAD"}, {-30.0f, "#GUI_KARMA_BAD"}};
    for (const Band& band : bands)
    {
        // addReputation adds to the value, so each step gives the difference to the wanted karma.
        // The first one adds 20 - 25 = -5.
        ASSERT_TRUE(reputations->addReputation("Karma", band.karma - reputations->getReputation("Karma")));
        EXPECT_STREQ(reputations->getKarmaText(), band.text) << band.karma;
    }
    // The two good quests have gone back from success to active, so the rating follows the karma
    // both ways and is not a one-time success.
    EXPECT_EQ(states(), "22231") << "-30 is bad (and very bad, not met)";
}

TEST_F(SavedControllersTest, TheDominantAttitudeIsTheLastGreatest)
{
    struct Case
    {
        std::vector<std::pair<int32_t, float>> entries;
        int32_t dominant;
    };
    // The answers are those of a search that starts with NEUTRAL at 0 and takes each entry that is
    // not below the best so far. With 5 and 5 the second entry wins, with 4 and 2 the first stays.
    // A lone -3 never reaches 0 and leaves NEUTRAL, while a lone 0 is enough to win.
    const Case cases[] = {
        {{{pliLibEAttitudeType_FRIENDLY, 5.0f}, {pliLibEAttitudeType_CYNICAL, 5.0f}}, pliLibEAttitudeType_CYNICAL},
        {{{pliLibEAttitudeType_AGGRESSIVE, -3.0f}}, pliLibEAttitudeType_NEUTRAL},
        {{{pliLibEAttitudeType_CYNICAL, 4.0f}, {pliLibEAttitudeType_FRIENDLY, 2.0f}}, pliLibEAttitudeType_CYNICAL},
        {{{pliLibEAttitudeType_AGGRESSIVE, 0.0f}}, pliLibEAttitudeType_AGGRESSIVE},
    };
    for (size_t c = 0; c < std::size(cases); ++c)
    {
        // Each case has a character of its own, char0 to char3, so the attitudes of one case
        // cannot add to those of the next.
        const std::string name = "char" + std::to_string(c);
        for (const auto& [type, value] : cases[c].entries)
            ASSERT_TRUE(reputations->addAttitude(name.c_str(), type, value));
        EXPECT_EQ(reputations->getDominantAttitude(name.c_str()), cases[c].dominant) << name;
        EXPECT_TRUE(reputations->isDominantAttitude(name.c_str(), cases[c].dominant)) << name;
    }
    // A character without a record counts as NEUTRAL, in agreement with the starting point of the
    // search.
    EXPECT_TRUE(reputations->isDominantAttitude("stranger", pliLibEAttitudeType_NEUTRAL));
    EXPECT_FALSE(reputations->isDominantAttitude("stranger", pliLibEAttitudeType_FRIENDLY));
    EXPECT_FALSE(reputations->addAttitude(nullptr, pliLibEAttitudeType_FRIENDLY, 1.0f));
}

TEST_F(SavedControllersTest, ReputationsAndAttitudesComeBackFromASave)
{
    ASSERT_TRUE(reputations->addReputation("guild", 2.5f));
    ASSERT_TRUE(reputations->addReputation("Karma", -4.0f));
    ASSERT_TRUE(reputations->addAttitude("smith", pliLibEAttitudeType_AGGRESSIVE, 3.0f));
    ASSERT_TRUE(reputations->addAttitude("smith", pliLibEAttitudeType_FRIENDLY, 1.0f));
    ASSERT_TRUE(reputations->addAttitude("ora", pliLibEAttitudeType_CYNICAL, -2.0f));
    ZendelHost::Archive archive;
    ASSERT_TRUE(reputations->serializeState(archive));
    // The first attitude saved is the smith's AGGRESSIVE. Because the name is stored, changing the
    // names of the types would make existing saves unreadable for them.
    EXPECT_EQ(archive.findValue("AttitudeType")->text, "AGGRESSIVE") << "types are saved by name";

    auto* loaded = fresh<pgmGCoReputationController>();
    archive.startReading();
    ASSERT_TRUE(loaded->serializeState(archive));
    EXPECT_TRUE(archive.missingKeys().empty());
    EXPECT_EQ(describeReputations(*loaded), describeReputations(*reputations));
    EXPECT_FLOAT_EQ(loaded->getReputation("Karma"), -4.0f);
    EXPECT_EQ(loaded->getDominantAttitude("smith"), pliLibEAttitudeType_AGGRESSIVE);
    // Reputations are not copied with the component.
    auto* copy = fresh<pgmGCoReputationController>();
    // copyInto still answers true here, so its result does not tell that the records were left
    // behind.
    ASSERT_TRUE(reputations->copyInto(copy));
    EXPECT_EQ(describeReputations(*copy), "");
}

// Reads a property through the class definition's descriptor, as an editor would, and not through
// the controller's methods. Value must be the property's own type, since the getter is cast to
// that signature and writes through the pointer. If the name is unknown the getter is not called
// and the zero value is returned with a failed expectation.
template <typename Value> Value reputationProperty(pgmGCoReputationController* controller, const char* name)
{
    Value value{};
    // The getter takes the address of a gcoGameObject pointer. The address of the controller
    // pointer has another type, so the pointer is converted into a local first.
    gcoGameObject* object = controller;
    gcoPropertyDescriptor* property =
        gcoGameObjectDefinition::findProperty(&pgmGCoReputationController::s_classDefinition, name);
    EXPECT_TRUE(property &&
                gcoPropertyEnumInfo::callbackAs<gcoPropertyGetter<Value>>(property->value.getter)(&value, &object, 0))
        << name;
    return value;
}
// The counterpart that writes a property. The same demand on Value holds, so callers name it
// outright: const char* for names, int32_t for types, float for values.
template <typename Value>
void setReputationProperty(pgmGCoReputationController* controller, const char* name, Value value)
{
    gcoGameObject* object = controller;
    gcoPropertyDescriptor* property =
        gcoGameObjectDefinition::findProperty(&pgmGCoReputationController::s_classDefinition, name);
    // Stops before calling a setter that does not exist. It leaves only this helper, so the
    // calling test goes on after the failure.
    ASSERT_TRUE(property && property->value.setter) << name;
    EXPECT_TRUE(gcoPropertyEnumInfo::callbackAs<gcoPropertySetter<Value>>(property->value.setter)(&object, &value, 0));
}

TEST_F(SavedControllersTest, ReputationsAndAttitudesWrittenIntoRecordsMadeAheadSaveAsNewOnes)
{
    ASSERT_TRUE(reputations->makePlayRoom());
    auto* plain = fresh<pgmGCoReputationController>();
    EXPECT_EQ(plain->getSpareReputationCount(), 0);
    // One name past what is made ahead, for groups and for characters.
    auto write = [](pgmGCoReputationController& to, int32_t from, int32_t end)
    {
        for (int32_t i = from; i < end; ++i)
        {
            const std::string name = "name" + std::to_string(i);
            ASSERT_TRUE(to.addReputation(("group_" + name).c_str(), float(i)));
            for (int32_t type = pgmGCoReputationController::kAttitudeTypes - 1; type >= 0; --type)
                ASSERT_TRUE(to.addAttitude(name.c_str(), type, float(i + type)));
        }
    };
    // One count, ahead, is used below for both groups and characters. If the two constants ever
    // differ, the build stops here and the test needs two counts.
    static_assert(pgmGCoReputationController::kSpareReputations == pgmGCoReputationController::kSpareAttitudes);
    const int32_t ahead = pgmGCoReputationController::kSpareReputations;
    // The first writes fit the spares exactly: no host block is asked for, and both spare counts
    // end at 0.
    EXPECT_EQ(blocksOf([&] { write(*reputations, 0, ahead); }), "");
    EXPECT_EQ(reputations->getSpareReputationCount(), 0);
    EXPECT_EQ(reputations->getSpareAttitudeCount(), 0);
    // One more group and one more character than was made ahead, so the ordinary way of making
    // records is compared as well.
    write(*reputations, ahead, ahead + 1);
    write(*plain, 0, ahead + 1);
    EXPECT_EQ(describeReputations(*reputations), describeReputations(*plain));
    EXPECT_EQ(saved(*reputations), saved(*plain));
    // The value is 2 + type, so the greatest one belongs to the highest type, which was also
    // written first. The later, smaller entries must not displace it.
    EXPECT_EQ(reputations->getDominantAttitude("name2"), pliLibEAttitudeType_AGGRESSIVE);
}

TEST_F(SavedControllersTest, TheEditorWatchesAndSetsReputationsAndAttitudes)
{
    // -1 is what the value property answers while no name is being watched. It is distinct from
    // the 0 of a record just made.
    EXPECT_EQ(reputationProperty<float>(reputations, "REPUTATION\\ReputationValue"), -1.0f) << "nothing watched";
    setReputationProperty<const char*>(reputations, "REPUTATION\\ReputationObjectName", "guild");
    EXPECT_FLOAT_EQ(reputationProperty<float>(reputations, "REPUTATION\\ReputationValue"), 0.0f) << "made at 0";
    // Writing the value goes through to the watched record, here guild, which the controller then
    // answers for by name.
    setReputationProperty<float>(reputations, "REPUTATION\\ReputationValue", 7.0f);
    EXPECT_FLOAT_EQ(reputations->getReputation("guild"), 7.0f);

    setReputationProperty<const char*>(reputations, "ATTITUDE\\AttitudeObjectName", "smith");
    // The order matters: first the character, then the type, then the value, which lands on the
    // type chosen for the character being watched.
    setReputationProperty<int32_t>(reputations, "ATTITUDE\\AttitudeType", pliLibEAttitudeType_FRIENDLY);
    setReputationProperty<float>(reputations, "ATTITUDE\\AttitudeValue", 2.0f);
    EXPECT_EQ(reputationProperty<int32_t>(reputations, "ATTITUDE\\MainAttitude"), pliLibEAttitudeType_FRIENDLY);
    EXPECT_EQ(describeReputations(*reputations), "guild=7.000000 smith[1:2.000000 ]");
    setReputationProperty<const char*>(reputations, "ATTITUDE\\AttitudeObjectName", "");
    EXPECT_EQ(reputationProperty<float>(reputations, "ATTITUDE\\AttitudeValue"), -1.0f);
}

TEST_F(SavedControllersTest, TheDebugPageListsReputationsAndAttitudes)
{
    ASSERT_TRUE(reputations->addReputation("guild", 1.5f));
    ASSERT_TRUE(reputations->addAttitude("smith", pliLibEAttitudeType_AGGRESSIVE, 3.0f));
    // Type 9 has no name in the attitude enumeration. The controller takes it all the same, and
    // the debug page lists it as UNKNOWN.
    ASSERT_TRUE(reputations->addAttitude("smith", 9, 1.0f));
    // Anything drawn earlier would otherwise be among the lines compared below.
    host.debugDraw().clear();
    reputations->drawDebug();
    std::vector<std::string> lines;
    // Each text becomes "x,y text" with the position cut to whole numbers, so one comparison
    // covers the layout, the order and the wording.
    for (const auto& text : host.debugDraw().screenTexts())
        lines.push_back(std::to_string(int(text.x)) + "," + std::to_string(int(text.y)) + " " + text.text);
    // The indentation shows the nesting: headings at x 20, names at 40 and a character's attitudes
    // at 60. Values are printed with two decimals.
    EXPECT_EQ(lines, (std::vector<std::string>{"20,20 DEBUG DRAW Reputation Controller", "20,40 - Reputations",
                                               "40,60 guild = 1.50", "20,95 - Attitudes", "40,115 - smith",
                                               "60,130 AGGRESSIVE = 3.00", "60,145 UNKNOWN = 1.00"}));
    // The next line reads index 5, the AGGRESSIVE row, so the test must stop here if there are
    // fewer texts.
    ASSERT_EQ(host.debugDraw().screenTexts().size(), 7u);
    EXPECT_NEAR(host.debugDraw().screenTexts()[5].red, 175.0f / 255.0f, 1e-6);
}

// --- diary and codex ------------------------------------------------------------------

TEST_F(SavedControllersTest, DiaryPagesKeepTheirOrderAndTheLastPageShown)
{
    // A diary without pages has no header; the first page unlocked makes it.
    EXPECT_EQ(diary->getHeader(), nullptr);
    ASSERT_TRUE(diary->unlockPage("tower"));
    ASSERT_TRUE(diary->unlockPage("arrival"));
    EXPECT_FALSE(diary->unlockPage("tower")) << "once";
    EXPECT_FALSE(diary->unlockPage("nowhere"));
    // Only the two unlocks that succeeded posted an event. The repeated page and the unknown name
    // were refused silently.
    ASSERT_EQ(host.postedEvents().size(), 2u);
    EXPECT_EQ(host.postedEvents()[0].code, gcoGameplayEventCode::DIARY_ENTRY);
    ASSERT_NE(diary->getHeader(), nullptr);
    EXPECT_EQ(diary->getHeader()[0], 2);
    // Null at the page count is what ends the walk in describeDiary.
    EXPECT_EQ(diary->getPageId(diary->getPageCount()), nullptr);
    diary->setLastPage(1);
    EXPECT_EQ(describeDiary(*diary), "last 1: 12 10");

    ZendelHost::Archive archive;
    ASSERT_TRUE(diary->serializeState(archive));
    auto* loaded = fresh<pgmGCoDiaryController>();
    archive.startReading();
    ASSERT_TRUE(loaded->serializeState(archive));
    EXPECT_EQ(describeDiary(*loaded), "last 1: 12 10");
    EXPECT_EQ(loaded->getHeader(), nullptr) << "the header is made again with the next page";
    ASSERT_TRUE(loaded->unlockPage("wolves"));
    EXPECT_NE(loaded->getHeader(), nullptr);
    // The page unlocked after the load, wolves with id 11, goes behind the two that were read, and
    // the last page stays 1.
    EXPECT_EQ(describeDiary(*loaded), "last 1: 12 10 11");

    // A version 1 save has no last page: the diary keeps its own.
    ZendelHost::Archive old;
    SavedSectionWriter save{old};
    save.version("DiaryController", 1);
    save.count("diary", 1);
    save.count("pageID", 11);
    save.version("GameLevelObject", 1);
    auto* older = fresh<pgmGCoDiaryController>();
    // Set before the load on purpose of the check below: the value must still be 3 once a section
    // without that key has been read.
    older->setLastPage(3);
    old.startReading();
    ASSERT_TRUE(older->serializeState(old));
    EXPECT_EQ(describeDiary(*older), "last 3: 11");

    auto* copy = fresh<pgmGCoDiaryController>();
    ASSERT_TRUE(loaded->copyInto(copy));
    EXPECT_EQ(describeDiary(*copy), describeDiary(*loaded));
    // A copy has its header at once, where a loaded diary waits for its next page.
    EXPECT_NE(copy->getHeader(), nullptr);
}

TEST_F(SavedControllersTest, CodexEntriesKeepTheirNewMarks)
{
    ASSERT_TRUE(codex->unlockEntry("codex_castle"));
    EXPECT_FALSE(codex->unlockEntry("codex_castle")) << "once by name";
    // The library does hold an entry of this name, so it is the 32 characters that cause the
    // refusal and not a failed lookup.
    EXPECT_FALSE(codex->unlockEntry(std::string(32, 'x').c_str())) << "too long for the record";
    gcoGameEvent fight;
    fight.kind = gcoGameEventKind::GAMEPLAY;
    fight.code = gcoGameplayEventCode::CHAR_FIGHT_ENGAGED;
    // The event carries only the address of the text. A literal lives long enough for both calls.
    fight.param0 = reinterpret_cast<intptr_t>("Wolf");
    codex->onGameEvent(&fight);
    codex->onGameEvent(&fight);
    // This event carries the address of a list of names, which must stay alive until the event has
    // been handled. No entry asks for shield, so only sword adds a record.
    CommonCore::zdVector<CommonCore::zdString> items;
    ASSERT_TRUE(items.pushBack(CommonCore::zdString("shield")));
    ASSERT_TRUE(items.pushBack(CommonCore::zdString("sword")));
    gcoGameEvent found = fight;
    found.code = gcoGameplayEventCode::NEW_ITEMS;
    found.param0 = reinterpret_cast<intptr_t>(&items);
    codex->onGameEvent(&found);
    EXPECT_EQ(describeCodex(*codex), "codex_castle* codex_wolf* codex_wolf* codex_sword* ")
        << "events add without a test for repeats";
    ASSERT_EQ(host.postedEvents().size(), 1u) << "only the unlock by name is told";
    EXPECT_EQ(host.postedEvents()[0].code, gcoGameplayEventCode::CODEX_ENTRY);

    const pliLibraryCodexEntry* castle = pliCodexLibrary::findEntry("codex_castle");
    const pliLibraryCodexEntry* sword = pliCodexLibrary::findEntry("codex_sword");
    EXPECT_TRUE(codex->isNew(castle));
    // markRead answers true only when it took a mark away: the second call finds none, and ora is
    // in the library but not in the codex.
    EXPECT_TRUE(codex->markRead(castle));
    EXPECT_FALSE(codex->markRead(castle)) << "read already";
    EXPECT_FALSE(codex->markRead(pliCodexLibrary::findEntry("codex_ora"))) << "not held";
    // Of category 2 only the castle is held, and it has just been read. Category 1 still has the
    // sword, until that is read too.
    EXPECT_FALSE(codex->categoryHasNew(2));
    EXPECT_TRUE(codex->categoryHasNew(1));
    EXPECT_TRUE(codex->markRead(sword));
    EXPECT_FALSE(codex->categoryHasNew(1));
    EXPECT_TRUE(codex->anyNew()) << "the wolf";
    ASSERT_NE(codex->getHeader(), nullptr);
    // The count is one of records and not of different entries: castle, two wolves and sword make
    // 4.
    EXPECT_EQ(codex->getHeader()[2], 4) << "the header follows the count";

    ZendelHost::Archive archive;
    ASSERT_TRUE(codex->serializeState(archive));
    auto* loaded = fresh<pgmGCoCodexController>();
    archive.startReading();
    ASSERT_TRUE(loaded->serializeState(archive));
    EXPECT_EQ(describeCodex(*loaded), "codex_castle codex_wolf* codex_wolf* codex_sword ");
    EXPECT_EQ(loaded->getHeader(), nullptr);

    // Version 1 saved no marks: every record loads as new.
    ZendelHost::Archive old;
    SavedSectionWriter save{old};
    save.version("CodexController", 1);
    save.count("Codex", 2);
    save.text("EntryID", "codex_castle");
    save.text("EntryID", "codex_ora");
    save.version("GameLevelObject", 1);
    old.startReading();
    // The controller still held the four records of the load before. Only the two of this save
    // remain, so loading a codex replaces its records, unlike loading object states.
    ASSERT_TRUE(loaded->serializeState(old));
    EXPECT_EQ(describeCodex(*loaded), "codex_castle* codex_ora* ");

    auto* copy = fresh<pgmGCoCodexController>();
    ASSERT_TRUE(codex->copyInto(copy));
    EXPECT_EQ(describeCodex(*copy), describeCodex(*codex));
}

// The codex and the diary make room for every entry and page of their
// libraries: unlocks write into it, and the blocks, headers and saves are
// those of a codex and a diary that grow by one each time.
TEST_F(SavedControllersTest, CodexAndDiaryUnlockIntoTheRoomMadeAhead)
{
    // The numbers are those of the libraries built in SetUp: five codex entries and three diary
    // pages.
    ASSERT_TRUE(codex->reserveEntries(5));
    ASSERT_TRUE(diary->reservePages(3));
    auto* plainCodex = fresh<pgmGCoCodexController>();
    auto* plainDiary = fresh<pgmGCoDiaryController>();
    gcoGameEvent fight;
    fight.kind = gcoGameEventKind::GAMEPLAY;
    fight.code = gcoGameplayEventCode::CHAR_FIGHT_ENGAGED;
    fight.param0 = reinterpret_cast<intptr_t>("Wolf");
    // Repeated fights add past the room: the block then grows by one.
    auto unlock = [&](pgmGCoCodexController& entries, pgmGCoDiaryController& pages, int32_t fights)
    {
        EXPECT_TRUE(entries.unlockEntry("codex_castle"));
        EXPECT_TRUE(pages.unlockPage("wolves"));
        for (int32_t i = 0; i < fights; ++i)
            entries.onGameEvent(&fight);
        EXPECT_TRUE(entries.unlockEntry("codex_ora"));
        EXPECT_TRUE(pages.unlockPage("arrival"));
    };
    EXPECT_EQ(blocksOf([&] { unlock(*codex, *diary, 2); }), "");
    EXPECT_EQ(codex->getRoom(), 5u);
    unlock(*plainCodex, *plainDiary, 2);
    // Each codex gets two more wolves and goes from four records to six. The fifth fills the
    // reserved room and the sixth makes it grow to 6, not to a multiple.
    for (pgmGCoCodexController* each : {codex, plainCodex, codex, plainCodex})
        each->onGameEvent(&fight);
    EXPECT_EQ(codex->getRoom(), 6u);
    EXPECT_EQ(describeCodex(*codex), describeCodex(*plainCodex));
    EXPECT_EQ(describeDiary(*diary), describeDiary(*plainDiary));
    ASSERT_TRUE(codex->getHeader() && plainCodex->getHeader() && diary->getHeader() && plainDiary->getHeader());
    // The header is a bare pointer to kHeaderSize bytes. Comparing the pointers would say nothing,
    // so the bytes are copied out and compared.
    EXPECT_EQ(
        std::vector<uint8_t>(codex->getHeader(), codex->getHeader() + pgmGCoCodexController::kHeaderSize),
        std::vector<uint8_t>(plainCodex->getHeader(), plainCodex->getHeader() + pgmGCoCodexController::kHeaderSize));
    EXPECT_EQ(
        std::vector<uint8_t>(diary->getHeader(), diary->getHeader() + pgmGCoDiaryController::kHeaderSize),
        std::vector<uint8_t>(plainDiary->getHeader(), plainDiary->getHeader() + pgmGCoDiaryController::kHeaderSize));
    // The room is not part of a save: the controllers reserved differently and still write the
    // same bytes.
    EXPECT_EQ(saved(*codex), saved(*plainCodex));
    EXPECT_EQ(saved(*diary), saved(*plainDiary));

    // A save read into them keeps the room asked; a copy holds what is written.
    ZendelHost::Archive codexSave;
    ZendelHost::Archive diarySave;
    // Two controllers without records provide saves that are valid but hold nothing.
    auto* empty = fresh<pgmGCoCodexController>();
    auto* emptyDiary = fresh<pgmGCoDiaryController>();
    ASSERT_TRUE(empty->serializeState(codexSave));
    ASSERT_TRUE(emptyDiary->serializeState(diarySave));
    codexSave.startReading();
    diarySave.startReading();
    ASSERT_TRUE(codex->serializeState(codexSave));
    ASSERT_TRUE(diary->serializeState(diarySave));
    // The codex had grown to 6 and is back at the 5 that were asked for. Its records are gone, and
    // the header with them.
    EXPECT_EQ(codex->getRoom(), 5u);
    EXPECT_EQ(diary->getRoom(), 3u);
    EXPECT_EQ(codex->getHeader(), nullptr);
    // The targets still hold entries and pages here, so this also shows that copying from an empty
    // controller empties them.
    ASSERT_TRUE(codex->copyInto(plainCodex));
    ASSERT_TRUE(diary->copyInto(plainDiary));
    EXPECT_EQ(describeCodex(*plainCodex), "");
    EXPECT_EQ(plainDiary->getHeader(), nullptr);
    // The room kept through the load is usable: the next unlock again needs no block from the
    // host.
    EXPECT_EQ(blocksOf([&] { EXPECT_TRUE(diary->unlockPage("tower")); }), "");
}

// --- damaged sections -------------------------------------------------------------------

// Each row writes one damaged section; reading it must answer false and leave
// every controller as it was (the host fixture fails the test on a leak).
TEST_F(SavedControllersTest, ADamagedSectionIsRefusedWhole)
{
    // Each controller is given something to lose first. Were they empty, a load that cleared its
    // records before failing would go unnoticed.
    const CommonCore::zdFileName castle(level());
    ASSERT_TRUE(objects->setObjectState(castle, "gate", 1, 1));
    ASSERT_TRUE(reputations->addReputation("guild", 1.0f));
    ASSERT_TRUE(reputations->addAttitude("smith", pliLibEAttitudeType_FRIENDLY, 2.0f));
    ASSERT_TRUE(diary->unlockPage("wolves"));
    diary->setLastPage(2);
    ASSERT_TRUE(codex->unlockEntry("codex_ora"));
    // A quest, its way and its step are activated by name, in that order. This gives the log nodes
    // on all three levels, which the last checks look up again.
    for (const char* name : {"Orcs", "Hunt", "Kill"})
        ASSERT_TRUE(log->setQuestState(name, pliLibEQuestState_ACTIVE));
    ASSERT_EQ(log->getQuestState("Kill"), pliLibEQuestState_ACTIVE);

    using Write = std::function<void(SavedSectionWriter&)>;
    // The counts are only what the section claims; one level and the given object rows are what it
    // really holds. The returned lambda copies its arguments because it runs after this builder
    // has returned.
    auto objectsSection = [](int32_t levels, int32_t objectCount, std::vector<Write> objectRows)
    {
        return [=](SavedSectionWriter& save)
        {
            save.version("ObjectsStateController", 1);
            save.number("objectsStateListSize", levels);
            save.version("pgmLevelState", 1);
            save.text("levelName", "town.zle");
            save.number("objectsStateSize", objectCount);
            for (const Write& row : objectRows)
                row(save);
        };
    };
    auto objectRow = [](const char* name)
    {
        return [=](SavedSectionWriter& save)
        {
            save.version("pgmObjectState", 1);
            save.text("name", name);
            save.number("state", 1);
            save.flag("isGameActor", false);
        };
    };
    // One reputation and one attitude are written whatever the counts say, and entry is called
    // once. With a reputation count of 5 the reader runs out after the first.
    auto reputationSection = [](uint32_t reputationCount, uint32_t attitudeCount, uint32_t entries, Write entry)
    {
        return [=](SavedSectionWriter& save)
        {
            save.version("ReputationController", 1);
            save.count("ReputationSize", reputationCount);
            save.version("pgmReputationInfo", 1);
            save.text("name", "thieves");
            save.real("ReputationValue", 3.0f);
            save.count("AttitudeSize", attitudeCount);
            save.version("pgmAttitudeInfo", 1);
            save.text("name", "ora");
            save.count("AttitudeArr", entries);
            entry(save);
        };
    };
    // The type is written by a function so that a row can store it as text or as a number under
    // the same key.
    auto attitudeEntry = [](std::function<void(SavedSectionWriter&)> type)
    {
        return [=](SavedSectionWriter& save)
        {
            save.version("pgmAttitudeInfoIt", 1);
            type(save);
            save.real("AttitudeValue", 1.0f);
        };
    };
    // The last page stands before the page ids, as version 2 has it. A row may leave it at 0 when
    // its damage lies elsewhere.
    auto diarySection = [](uint32_t count, std::vector<uint32_t> ids, uint32_t lastPage = 0)
    {
        return [=](SavedSectionWriter& save)
        {
            save.version("DiaryController", 2);
            save.count("diary", count);
            save.count("lastPage", lastPage);
            for (uint32_t id : ids)
                save.count("pageID", id);
        };
    };
    // Each name is followed by its new mark, as version 2 has it. The count is given separately so
    // that it can claim more than the names written.
    auto codexSection = [](uint32_t count, std::vector<std::string> names)
    {
        return [=](SavedSectionWriter& save)
        {
            save.version("CodexController", 2);
            save.count("Codex", count);
            for (const std::string& name : names)
            {
                save.text("EntryID", name);
                save.flag("EntryIsNew", true);
            }
        };
    };
    // The arguments 1, 2, 1, 2, 0 match what is written: one quest with state 2, one way, a step
    // with state 2 and no counters. Each quest row departs from them in a single argument, so it
    // is that value which is refused. The step is Report while the log has Kill active, so a
    // partial load would show.
    auto questSection = [](uint32_t quests, int32_t questState, uint32_t ways, int32_t stepState, uint32_t counters)
    {
        return [=](SavedSectionWriter& save)
        {
            save.version("QuestController", 3);
            save.count("quests", quests);
            save.version("Quest", 3);
            save.number("questState", questState);
            save.text("libraryLink", "Orcs");
            save.count("ways", ways);
            save.version("QuestWay", 2);
            save.number("wayState", pliLibEQuestState_ACTIVE);
            save.text("libraryLink", "Hunt");
            save.count("steps", 1);
            save.text("stepName", "Report");
            save.version("QuestStep", 2);
            save.number("stepState", stepState);
            save.count("counters", counters);
        };
    };

    struct Row
    {
        const char* what;
        // The base pointer lets controllers of different classes share one table.
        gcoGameObject* controller;
        Write write;
    };
    // 0x7FFFFFFF is the greatest signed count, which a reader must not use to make room before
    // finding the data. 0x10000 is 65536, the first number that 16 bits cannot hold: cut to 16
    // bits it would become 0, so it has to be refused before it is narrowed.
    const Row rows[] = {
        {"levels past those present", objects, objectsSection(0x7FFFFFFF, 1, {objectRow("door")})},
        {"objects past those present", objects, objectsSection(1, 0x7FFFFFFF, {objectRow("door")})},
        {"a negative level count", objects, objectsSection(-1, 0, {})},
        {"an object without its name", objects,
         objectsSection(1, 1, {[](SavedSectionWriter& save) { save.version("pgmObjectState", 1); }})},
        {"reputations past those present", reputations,
         reputationSection(5, 1, 1, attitudeEntry([](SavedSectionWriter& s) { s.text("AttitudeType", "CYNICAL"); }))},
        {"a reputation count above 16 bits", reputations, reputationSection(0x10000, 1, 0, [](SavedSectionWriter&) {})},
        {"attitude entries past those present", reputations,
         reputationSection(1, 1, 0xFFFFFFFF,
                           attitudeEntry([](SavedSectionWriter& s) { s.text("AttitudeType", "CYNICAL"); }))},
        {"an unknown attitude type", reputations,
         reputationSection(1, 1, 1, attitudeEntry([](SavedSectionWriter& s) { s.text("AttitudeType", "JEALOUS"); }))},
        {"an attitude type out of range", reputations,
         reputationSection(1, 1, 1, attitudeEntry([](SavedSectionWriter& s) { s.number("AttitudeType", 7); }))},
        {"pages past those present", diary, diarySection(0xFFFF, {10, 12})},
        {"a page count above 16 bits", diary, diarySection(0x10000, {10})},
        {"a page id above 16 bits", diary, diarySection(1, {0x10000})},
        {"a page saved twice", diary, diarySection(2, {12, 12})},
        {"a last page above 16 bits", diary, diarySection(1, {10}, 0x10000)},
        {"codex records past those present", codex, codexSection(0xFFFF, {"codex_wolf"})},
        {"a codex count above 16 bits", codex, codexSection(0x10000, {"codex_wolf"})},
        {"a codex name too long for its record", codex, codexSection(1, {std::string(32, 'x')})},
        {"an empty codex name", codex, codexSection(1, {""})},
        {"quests past those present", log, questSection(0x7FFFFFFF, 2, 1, 2, 0)},
        {"ways past those present", log, questSection(1, 2, 0xFFFFFFFF, 2, 0)},
        {"counters past those present", log, questSection(1, 2, 1, 2, 3)},
        {"a quest state above FAIL", log, questSection(1, 9, 1, 2, 0)},
        {"a step state below NONE", log, questSection(1, 2, 1, -1, 0)},
    };
    // The text covers all five controllers, not just the one being read, so a section that
    // disturbs a neighbour is noticed too.
    const std::string before = describeObjects(*objects) + "|" + describeReputations(*reputations) + "|" +
                               describeDiary(*diary) + "|" + describeCodex(*codex) + "|" + describeLog(*log);
    for (const Row& row : rows)
    {
        // Names the row in the message of any check that fails below; the rows share the same
        // lines.
        SCOPED_TRACE(row.what);
        ZendelHost::Archive archive;
        SavedSectionWriter save{archive};
        row.write(save);
        // The closing base version is present in each row, so a refusal comes from the damage and
        // not from a section that lacks its end.
        save.version("GameLevelObject", 1);
        archive.startReading();
        // serializeState is called through gcoGameLevelObject, so the controllers in the table
        // must derive from it; static_cast does not check that.
        EXPECT_FALSE(static_cast<gcoGameLevelObject*>(row.controller)->serializeState(archive));
        // The rows run one after another on the same controllers and are compared with the same
        // text, so a change left by one row also fails those after it.
        EXPECT_EQ(describeObjects(*objects) + "|" + describeReputations(*reputations) + "|" + describeDiary(*diary) +
                      "|" + describeCodex(*codex) + "|" + describeLog(*log),
                  before);
    }
    // The log still works as it was: its map found the nodes again.
    EXPECT_EQ(log->getQuestState("Kill"), pliLibEQuestState_ACTIVE);
    ASSERT_NE(log->findQuest("Kill"), nullptr);
    // findQuest finds a step by its name as well, and findQuestNode leads from there up to the
    // quest that contains it. Comparing the addresses shows that Kill still hangs under the very
    // Orcs node the log finds by name.
    EXPECT_EQ(log->findQuest("Kill")->findQuestNode(), log->findQuest("Orcs"));
}
} // namespace
