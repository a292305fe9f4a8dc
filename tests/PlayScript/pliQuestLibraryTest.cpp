// The quest library: its types, lookups by name over quests, ways and steps,
// the counting of a step's counters and the name-uniqueness pass, over
// libraries written by the stand-in host and loaded by the module's loader.
#include "PlayScript/QuestLibrarySample.h"
#include "PlayScript/ScriptWorldFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmQuestManager.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Counter.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Quest_State.h"
#include "Play/PlayLibrary/Quests/pliQuestLibraryUniquenessChecker.h"

using namespace ZendelGame;
using namespace ZendelTest;

namespace
{
// Reads static type data alone, so it needs neither a world nor a loaded library.
TEST(QuestLibraryTypes, AreRegisteredWithTheirNamesTagsSizesAndParents)
{
    struct Row
    {
        CommonCore::zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        // Null for a type without a parent. The quest, way and step records build on the element,
        // so their sizes include its 44 bytes, and a field added to the element would shift
        // theirs.
        CommonCore::zdLibElementMetadata* parent;
    };
    CommonCore::zdLibElementMetadata* element = pliLibraryQuestElement::getStaticMetadata();
    const Row rows[] = {
        {pliQuestLibrary::getStaticMetadata(), "pliQuestLibrary", "pliQuestLibrary", 32, nullptr},
        {element, "pliLibraryQuestElement", "pliLibraryQuestElement", 44, nullptr},
        {pliLibraryQuestItem::getStaticMetadata(), "pliLibraryQuestItem", "questItem", 88, element},
        {pliLibraryQuestWay::getStaticMetadata(), "pliLibraryQuestWay", "questWay", 76, element},
        {pliLibraryQuestStep::getStaticMetadata(), "pliLibraryQuestStep", "questStep", 56, element},
        {pliLibraryQuestState::getStaticMetadata(), "pliLibraryQuestState", "state", 20, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->getParent(), row.parent);
        // Compares addresses: the lookup by name has to return the same metadata object, not an
        // equal one.
        EXPECT_EQ(CommonCore::zdLibElementMetadata::findByName(row.name), row.type);
    }
    // The element's attributes are its four fields; bytes 32 to 39 are free
    // and name none, and the flag after them keeps its place in the file.
    std::vector<std::string> attributes;
    // Name and offset are joined into one text per attribute, so a missing, extra, moved or
    // reordered attribute shows up in a single comparison.
    for (const CommonCore::zdLibAttributeMetadata* a = element->getAttributes(); a; a = a->getNext())
        attributes.push_back(std::string(a->getName()) + "@" + std::to_string(a->getOffset()));
    EXPECT_EQ(attributes,
              (std::vector<std::string>{"name@4", "instantExecute@24", "isVisible@28", "quickInfoOnSuccess@40"}));
}

// Loading the sample is left to each test, because one of them first checks what the lookups
// return with no library loaded.
class QuestLibraryTest : public ScriptWorldTest
{
protected:
    // Q1 {W1 {S1, S2}, W2 {S3}}, Q2 {W1 {S1}, X {X}}, X {}; then "x" (letter case).
    bool loadSample()
    {
        // Names repeat on purpose: W1 and S1 occur in two quests, and X is a way, a step and a
        // quest. The lookups and the uniqueness pass are tested on these repeats, so renaming an
        // element changes the expected results.
        auto* library =
            buildQuestLibrary(m_builder, {
                                             {"Q1", {{"W1", {{"S1", {}}, {"S2", {}}}}, {"W2", {{"S3", {}}}}}},
                                             {"Q2", {{"W1", {{"S1", {}}}}, {"X", {{"X", {}}}}}},
                                             {"X", {}},
                                         });
        return loadLibrary(library, pliQuestLibrary::kFileName);
    }
};

// Checks records fresh from the builder, before anything is assigned. Visibility and quick info
// start switched on, the other flags switched off.
TEST_F(QuestLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* quest = m_builder.create<pliLibraryQuestItem>();
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(quest->instantExecute);
    EXPECT_TRUE(quest->isVisible);
    EXPECT_TRUE(quest->quickInfoOnSuccess);
    EXPECT_FALSE(quest->isActiveByDefault);
    EXPECT_STREQ(quest->questDesc.get(), "");
    EXPECT_EQ(uint32_t(quest->chapter), 0u);
    EXPECT_TRUE(quest->isKindOf(pliLibraryQuestElement::getStaticMetadata()));
    auto* step = m_builder.create<pliLibraryQuestStep>();
    EXPECT_FALSE(step->isCounterVisible);
    EXPECT_TRUE(step->states.isEmpty());
    auto* state = m_builder.create<pliLibraryQuestState>();
    EXPECT_EQ(state->to.m_value, 0);
}

// Repeated names make the search order visible: the first match in library order wins within a
// kind, and across kinds a quest comes before a way and a way before a step.
TEST_F(QuestLibraryTest, FindsElementsByNameInTheirSearchOrder)
{
    EXPECT_EQ(pliQuestLibrary::findQuest("Q1"), nullptr) << "nothing before the library loads";
    ASSERT_TRUE(loadSample());
    pliQuestLibrary* library = pliQuestLibrary::getLoaded();
    ASSERT_NE(library, nullptr);
    // References into the loaded library, not copies, so the address comparisons below prove which
    // of several elements with the same name was found.
    pliLibraryQuestItem& q1 = library->quests.getArray()[0];
    pliLibraryQuestItem& q2 = library->quests.getArray()[1];
    pliLibraryQuestItem& x = library->quests.getArray()[2];

    EXPECT_EQ(pliQuestLibrary::findQuest("Q2"), &q2);
    EXPECT_EQ(pliQuestLibrary::findQuestWay("W1"), &q1.questWays.getArray()[0]) << "the earlier quest's way";
    EXPECT_EQ(pliQuestLibrary::findQuestStep("S1"), &q1.questWays.getArray()[0].questSteps.getArray()[0]);
    // S3 lies in the second way of Q1, so the search has to go on past the first way's steps.
    EXPECT_EQ(pliQuestLibrary::findQuestStep("S3"), &q1.questWays.getArray()[1].questSteps.getArray()[0]);
    EXPECT_EQ(pliQuestLibrary::findQuestElement("X"), &x) << "a quest before a way or a step";
    EXPECT_EQ(pliQuestLibrary::findQuestElement("W2"), &q1.questWays.getArray()[1]);
    EXPECT_EQ(pliQuestLibrary::findQuestElement("S2"), &q1.questWays.getArray()[0].questSteps.getArray()[1]);
    // Names match by exact letter case: "x" and "q1" find nothing although X and Q1 exist.
    for (const char* missing : {"x", "q1", "", "Nope"})
        EXPECT_EQ(pliQuestLibrary::findQuestElement(missing), nullptr) << missing;
    EXPECT_EQ(pliQuestLibrary::findQuest(nullptr), nullptr);
    EXPECT_EQ(pliQuestLibrary::findQuestWay(nullptr), nullptr);
    EXPECT_EQ(pliQuestLibrary::findQuestStep(nullptr), nullptr);
    EXPECT_EQ(pliQuestLibrary::findQuestElement(nullptr), nullptr);

    // The way named X is found when no quest is: W before step.
    EXPECT_EQ(pliQuestLibrary::findQuestWay("X"), &q2.questWays.getArray()[1]);
}

// The sample has 12 elements: six in Q1 with its ways and steps, five in Q2 and the quest X. Four
// of them repeat an earlier name (W1, S1 and X twice), which leaves 8.
TEST_F(QuestLibraryTest, TheUniquenessPassNotesEachNameOnceAndChangesNothing)
{
    ASSERT_TRUE(loadSample());
    // Q1 W1 S1 S2 W2 S3 Q2 X: the repeated W1, S1 and X are skipped.
    EXPECT_EQ(pliQuestLibrary::checkNameUniqueness(), 8u);
    EXPECT_EQ(pliQuestLibrary::findQuestStep("S1"),
              &pliQuestLibrary::getLoaded()->quests.getArray()[0].questWays.getArray()[0].questSteps.getArray()[0]);

    // A checker used directly: visit returns true for a name it notes for the first time and false
    // for a repeat or a null element, and find gives back the element noted.
    pliQuestLibraryUniquenessChecker checker;
    pliLibraryQuestItem& q1 = pliQuestLibrary::getLoaded()->quests.getArray()[0];
    EXPECT_TRUE(checker.visit(&q1));
    EXPECT_FALSE(checker.visit(&q1));
    EXPECT_FALSE(checker.visit(nullptr));
    EXPECT_EQ(checker.find("Q1"), &q1);
}

// Sends the manager library events and compares the host's block count before and after, so a
// block still held after the events fails the test.
TEST_F(QuestLibraryTest, TheQuestManagerChecksAReloadedQuestLibrary)
{
    ASSERT_TRUE(loadSample());
    auto* manager = static_cast<pgmQuestManager*>(pgmQuestManager::create());
    ASSERT_NE(manager, nullptr);
    // Taken after the manager exists, so that its own memory does not count.
    const size_t before = blocksSinceStart();
    // The quest library by plain name, the same library as a path with a backslash and another
    // extension, and a different library.
    for (const char* file : {"library_quests.zli", "data\\library_quests.zlb", "library_diary.zli"})
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::LIBRARY;
        event.code = 1;
        // The event carries the file name as an address in an integer; the literals outlive the
        // call.
        event.param0 = reinterpret_cast<intptr_t>(file);
        manager->onGameEvent(&event);
    }
    // A null event has to be accepted without effect on the block count.
    manager->onGameEvent(nullptr);
    EXPECT_EQ(blocksSinceStart(), before) << "the pass frees what it takes";
    manager->destroy(gcoGameObject::kDestroyFree);
}

// Counts over all state records of a step, whatever state a record leads to, and by condition
// type: the quest condition shares a record with a counter and is left out.
TEST_F(QuestLibraryTest, StepsCountTheirCounterConditions)
{
    auto* a = m_builder.create<pliCommandCondition_Counter>();
    auto* b = m_builder.create<pliCommandCondition_Counter>();
    auto* c = m_builder.create<pliCommandCondition_Counter>();
    auto* quest = m_builder.create<pliCommandCondition_Quest_State>();
    // Step S has three records with two, one and no counters, so 2 + 1 + 0 = 3. Two of them lead
    // to SUCCESS, which the lookup at the end needs.
    auto* library = buildQuestLibrary(m_builder, {{"Q",
                                                   {{"W",
                                                     {{"S",
                                                       {{pliLibEQuestState_SUCCESS, {a, b}},
                                                        {pliLibEQuestState_SUCCESS, {quest, c}},
                                                        {pliLibEQuestState_FAIL, {}}}},
                                                      {"Empty", {}}}}}}});
    ASSERT_TRUE(loadLibrary(library, pliQuestLibrary::kFileName));
    pliLibraryQuestStep* step = pliQuestLibrary::findQuestStep("S");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(pliLibraryQuestStep::countCounterConditions(step), 3u);
    EXPECT_EQ(pliLibraryQuestStep::countCounterConditions(pliQuestLibrary::findQuestStep("Empty")), 0u);
    EXPECT_EQ(pliLibraryQuestStep::countCounterConditions(nullptr), 0u);
    // A null entry (a condition whose type was unknown) is not counted.
    step->states[0].conditions.get()[1].set(nullptr);
    // The slot cleared above held b, the second condition of the first record, so a and c remain.
    EXPECT_EQ(pliLibraryQuestStep::countCounterConditions(step), 2u);
    // Entering SUCCESS runs the first record that leads there.
    EXPECT_EQ(step->findStateRecord(pliLibEQuestState_SUCCESS), &step->states[0]);
    // No record of this step leads to ACTIVE, and the lookup says so with null.
    EXPECT_EQ(step->findStateRecord(pliLibEQuestState_ACTIVE), nullptr);
}

// The log holds less than the library: a step can be found in it once its way is started, not
// merely because the library names it.
TEST_F(QuestLibraryTest, TheQuestLogFindsItsElementsByTheLibrarysNames)
{
    ASSERT_TRUE(loadSample());
    pgmGCoQuestController* log = gameState->getQuestController();
    ASSERT_NE(log, nullptr);
    // The quest is started before its way W2. W1 is left alone, so its step S1 stays out of the
    // log.
    ASSERT_TRUE(log->setQuestState("Q1", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("W2", pliLibEQuestState_ACTIVE));
    EXPECT_EQ(log->findQuest("W2")->getKind(), pgmQuestElement::WAY);
    // S3 was not set by the test; starting W2 brought it in.
    EXPECT_EQ(log->findQuest("S3")->getKind(), pgmQuestElement::STEP);
    EXPECT_EQ(log->findQuest("S1"), nullptr) << "W1 is not started";
    EXPECT_TRUE(log->setQuestState("S3", pliLibEQuestState_SUCCESS));
    EXPECT_EQ(log->getQuestState("S3"), pliLibEQuestState_SUCCESS);
    EXPECT_EQ(log->getQuestState("Q2"), pliLibEQuestState_INACTIVE) << "a quest the log does not hold";
    // A null name gives NONE, while a name the log does not hold gives INACTIVE; callers can tell
    // the two apart.
    EXPECT_EQ(log->getQuestState(nullptr), pliLibEQuestState_NONE);
}
} // namespace
