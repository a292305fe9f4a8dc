// The command action framework over command kinds of the test's own: the two
// passes of a list, nested lists, skipped entries, the look-up of a kind and
// the "Actions" dictionary.
#include "PlayScript/QuestLibrarySample.h"
#include "PlayScript/ScriptWorldFixture.h"

#include "Play/PlayGame/Quests/pgmGCoQuestController.h"

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"

#include <string>
#include <vector>

namespace
{
// Labels in the order the callbacks ran, with those of the late kind prefixed "late:". The
// variable outlives a single test, so CommandListTest::SetUp clears it, and a test that runs
// several lists has to clear it between them.
std::vector<std::string> g_ran;
// Address of the context that the latest runLog call received. It is kept for comparing identity
// and must not be dereferenced, because the context usually is a local of the test or of the code
// that ran the command.
const ZendelGame::pliCommandContext* g_context = nullptr;
} // namespace

namespace ZendelGame
{
// A command that logs its label (answering false for "fail"), one that runs
// in the late pass, one that runs a nested list, and a kind derived from the
// first without a record of its own.
#define pliComAction_TestLog_FIELDS(F) F(4, label, zdLibString, Optional, "")
ZD_LIB_DERIVED_TYPE(pliComAction_TestLog, pliCommandActionLibItem, 8);
struct pliComAction_TestLog : pliComAction_TestLog_Base
{
};
#define pliComAction_TestLate_FIELDS(F) F(4, label, zdLibString, Optional, "")
ZD_LIB_DERIVED_TYPE(pliComAction_TestLate, pliCommandActionLibItem, 8);
struct pliComAction_TestLate : pliComAction_TestLate_Base
{
};
#define pliComAction_TestGroup_FIELDS(F) F(4, commands, zdLibPtrArray<pliCommandActionLibItem>)
ZD_LIB_DERIVED_TYPE(pliComAction_TestGroup, pliCommandActionLibItem, 12);
struct pliComAction_TestGroup : pliComAction_TestGroup_Base
{
};
#define pliComAction_TestLogDerived_FIELDS(F)
// Adds no field to TestLog. It exists so that a look-up for TestLog can meet a derived kind, and
// so that a list can hold a kind whose callbacks carry no record.
ZD_LIB_DERIVED_TYPE(pliComAction_TestLogDerived, pliComAction_TestLog, 8);
struct pliComAction_TestLogDerived : pliComAction_TestLogDerived_Base
{
};

namespace
{
// The downcast relies on s_logRecord, which pairs this function with the metadata of TestLog. The
// function logs before it answers, so a "fail" command still shows up in g_ran.
bool runLog(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* log = static_cast<const pliComAction_TestLog*>(command);
    g_ran.push_back(log->label.c_str());
    g_context = &context;
    return std::string(log->label.c_str()) != "fail";
}
bool runLate(const pliCommandActionLibItem* command, const pliCommandContext&)
{
    g_ran.push_back(std::string("late:") + static_cast<const pliComAction_TestLate*>(command)->label.c_str());
    return true;
}
bool runGroup(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    // Runs the nested list to its end inside the outer list's current pass, which is why a late
    // command in a group can come before an early command that follows the group. The context is
    // handed down unchanged.
    return pliCommandActionLibItem::executeList(static_cast<const pliComAction_TestGroup*>(command)->commands, context);
}

// The last argument chooses the pass: 0 for the early one, 1 for the late one. constinit makes the
// records ready before any dynamic initialisation, so s_listed can register them whatever the
// order of the other static objects.
constinit pliCommandActionLibItemDefinition s_logRecord(&pliComAction_TestLog_Metadata::s_instance, &runLog, 0);
constinit pliCommandActionLibItemDefinition s_lateRecord(&pliComAction_TestLate_Metadata::s_instance, &runLate, 1);
constinit pliCommandActionLibItemDefinition s_groupRecord(&pliComAction_TestGroup_Metadata::s_instance, &runGroup, 0);
gliLibInstanciableEltDef s_logCallbacks(nullptr, nullptr, nullptr, nullptr, &s_logRecord);
gliLibInstanciableEltDef s_lateCallbacks(nullptr, nullptr, nullptr, nullptr, &s_lateRecord);
gliLibInstanciableEltDef s_groupCallbacks(nullptr, nullptr, nullptr, nullptr, &s_groupRecord);
// With no record in the last place the kind has nothing to run. The list test expects it to be
// skipped, not run through the record of its parent TestLog.
gliLibInstanciableEltDef s_derivedCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr);
// The comma operator evaluates the three add calls from left to right during static
// initialisation. That order is the one CommandDictionary checks, so a kind added or moved here
// changes the indexes expected there.
[[maybe_unused]] const bool s_listed = (pliCommandActionLibItemDefinition::add(s_logRecord, "TestLog"),
                                        pliCommandActionLibItemDefinition::add(s_lateRecord, "TestLate"),
                                        pliCommandActionLibItemDefinition::add(s_groupRecord, "TestGroup"), true);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_TestLog, "testLog", &s_logCallbacks)
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_TestLate, "testLate", &s_lateCallbacks)
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_TestGroup, "testGroup", &s_groupCallbacks)
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_TestLogDerived, "testLogDerived", &s_derivedCallbacks)
} // namespace ZendelGame

using namespace ZendelGame;

namespace
{
class CommandListTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        g_ran.clear();
        g_context = nullptr;
    }
    // Elements go first, while the slot arrays that groups point into still exist, then the
    // arrays. The base comes last, when nothing made by the test is left.
    void TearDown() override
    {
        for (gliLibInstanciableElt* element : m_made)
            gliLibInstanciableElt::destroy(element);
        for (auto* slots : m_slots)
            CommonCore::memoryFree(slots, "PlayScriptTest\\CommandListTest", __LINE__);
        ScriptWorldTest::TearDown();
    }

    // Creates an element through its metadata, as the library does, and keeps it in m_made for
    // TearDown. The null check is an EXPECT because the ASSERT macros need a function that returns
    // void.
    template <typename T> T* make(const char* label = nullptr)
    {
        auto* element = static_cast<T*>(gliLibInstanciableElt::create(T::getStaticMetadata()));
        EXPECT_NE(element, nullptr);
        // Lets the same helper make kinds without a label, such as TestGroup and the base type:
        // for them the assignment is not compiled at all.
        if constexpr (requires { element->label; })
            element->label.assign(label);
        m_made.push_back(element);
        return element;
    }
    pliCommandActionLibItem* log(const char* label) { return make<pliComAction_TestLog>(label); }
    pliCommandActionLibItem* late(const char* label) { return make<pliComAction_TestLate>(label); }
    pliCommandActionLibItem* group(std::initializer_list<pliCommandActionLibItem*> commands)
    {
        auto* made = make<pliComAction_TestGroup>();
        made->commands = array(commands);
        return made;
    }
    // A library array over the commands (freed at the end of the test; the
    // group that holds one does not own it).
    CommonCore::zdLibPtrArray<pliCommandActionLibItem> array(std::initializer_list<pliCommandActionLibItem*> commands)
    {
        // One slot more than needed, so that an empty list still gets a block: no commands ask for
        // 4 bytes, three commands for 16. The spare slot is not counted in the array's length
        // below.
        auto* slots = static_cast<CommonCore::zdLibPtr<pliCommandActionLibItem>*>(CommonCore::memoryAlloc(
            uint32_t(commands.size() + 1) * 4, "PlayScriptTest\\CommandListTest", __LINE__, nullptr));
        m_slots.push_back(slots);
        uint32_t i = 0;
        for (pliCommandActionLibItem* command : commands)
            slots[i++].set(command);
        CommonCore::zdLibPtrArray<pliCommandActionLibItem> result;
        result.set(slots, uint32_t(commands.size()));
        return result;
    }

    std::vector<gliLibInstanciableElt*> m_made;
    std::vector<void*> m_slots;
};

TEST_F(CommandListTest, ListsRunEveryEarlyCommandInOrderThenTheLateOnes)
{
    pliCommandContext context(world, gameState, nullptr);
    struct Case
    {
        CommonCore::zdLibPtrArray<pliCommandActionLibItem> list;
        std::vector<std::string> ran;
    };
    // In the second case the early pass goes over "checkpoint" and runs "quest" and "event"; the
    // late pass then runs "checkpoint", although it stands first in the list.
    const Case cases[] = {
        {array({}), {}},
        {array({late("checkpoint"), log("quest"), log("event")}), {"quest", "event", "late:checkpoint"}},
        // A nested list runs both its passes when the outer list reaches it.
        {array({group({late("checkpoint"), log("event")}), log("quest")}), {"event", "late:checkpoint", "quest"}},
        // A failing command does not stop the list; the base type and a kind
        // without record of its own are skipped, and so are null entries.
        {array({log("fail"), make<pliCommandActionLibItem>(), nullptr, make<pliComAction_TestLogDerived>("derived"),
                log("after")}),
         {"fail", "after"}},
    };
    for (const Case& each : cases)
    {
        g_ran.clear();
        // The answer is true for the list with "fail" as well, so a command's own false does not
        // reach the caller of executeList.
        EXPECT_TRUE(pliCommandActionLibItem::executeList(each.list, context));
        EXPECT_EQ(g_ran, each.ran);
    }
    EXPECT_EQ(g_context, &context) << "every command sees the context it was given";
}

TEST_F(CommandListTest, VectorsRunTheSamePassesAndSkipNullEntries)
{
    // Nulls stand before both commands, so each pass has to step over them to reach its command.
    pliCommandActionLibItem::Vector list;
    list.pushBack(nullptr);
    list.pushBack(late("last"));
    list.pushBack(nullptr);
    list.pushBack(log("first"));
    pliCommandContext context(world, nullptr, nullptr);
    EXPECT_TRUE(pliCommandActionLibItem::executeVector(list, context));
    EXPECT_EQ(g_ran, (std::vector<std::string>{"first", "late:last"}));
    EXPECT_TRUE(pliCommandActionLibItem::executeVector(pliCommandActionLibItem::Vector(), context));
}

TEST_F(CommandListTest, FindFirstOfKindAcceptsDerivedKinds)
{
    pliCommandActionLibItem* derived = make<pliComAction_TestLogDerived>("derived");
    pliCommandActionLibItem* plain = log("plain");
    pliCommandActionLibItem* other = late("other");
    CommonCore::zdLibPtrArray<pliCommandActionLibItem> commands = array({other, nullptr, derived, plain});
    // The range carries a cursor. The search for TestLog passes the late command at 0 and the null
    // at 1, and stops on the derived one at 2.
    pliCommandActionLibItem::Range range = pliCommandActionLibItem::Range::of(commands);
    EXPECT_EQ(pliCommandActionLibItem::findFirstOfKind(range, pliComAction_TestLog::getStaticMetadata()), derived);
    EXPECT_EQ(range.current, 2u);
    // The cursor stays on the match, so the caller has to step past it; otherwise the next search
    // would find the same command again.
    ++range.current;
    EXPECT_EQ(pliCommandActionLibItem::findFirstOfKind(range, pliComAction_TestLog::getStaticMetadata()), plain);
    pliCommandActionLibItem::Range all = pliCommandActionLibItem::Range::of(commands);
    EXPECT_EQ(pliCommandActionLibItem::findFirstOfKind(all, pliComAction_TestGroup::getStaticMetadata()), nullptr);
    // A search without a match uses up the range, which tells the caller to stop.
    EXPECT_EQ(all.current, all.end);

    pliCommandActionLibItem::Vector list;
    list.pushBack(nullptr);
    list.pushBack(other);
    list.pushBack(derived);
    EXPECT_EQ(pliCommandActionLibItem::findFirstOfKind(list, pliComAction_TestLog::getStaticMetadata()), derived);
    EXPECT_EQ(pliCommandActionLibItem::findFirstOfKind(list, pliComAction_TestGroup::getStaticMetadata()), nullptr);
}

TEST_F(CommandListTest, AStepEnteringAStateRunsTheCommandsOfItsFirstRecordForIt)
{
    auto* library = ZendelTest::buildQuestLibrary(
        m_builder,
        {{"Q",
          {{"W",
            {{"S",
              {{pliLibEQuestState_SUCCESS, {}}, {pliLibEQuestState_SUCCESS, {}}, {pliLibEQuestState_FAIL, {}}}}}}}}});
    // The commands of each record, made with the builder so that they are
    // written into the library.
    pliLibraryQuestState* records =
        library->quests.getArray()[0].questWays.getArray()[0].questSteps.getArray()[0].states.get();
    // Label i goes to record i: 0 and 1 both lead to SUCCESS, 2 to FAIL. The log therefore shows
    // which of the two equal records was used.
    const char* labels[] = {"first success", "second success", "failure"};
    for (int i = 0; i < 3; ++i)
    {
        auto* command = m_builder.create<pliComAction_TestLog>();
        command->label.assign(labels[i]);
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliCommandActionLibItem>>(1);
        slots[0].set(command);
        records[i].actions.set(slots, 1);
    }
    ASSERT_TRUE(loadLibrary(library, pliQuestLibrary::kFileName));
    // This local hides the fixture's log() helper for the rest of the test.
    pgmGCoQuestController* log = gameState->getQuestController();
    // The quest and its way are made active before the step is set, and each result is asserted
    // because the step's check builds on them.
    ASSERT_TRUE(log->setQuestState("Q", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("W", pliLibEQuestState_ACTIVE));
    EXPECT_TRUE(log->setQuestState("S", pliLibEQuestState_SUCCESS));
    EXPECT_EQ(g_ran, std::vector<std::string>{"first success"});
    // The controller makes this context itself, so the test can tell that there was one but has no
    // address to compare it with.
    ASSERT_NE(g_context, nullptr);
    EXPECT_TRUE(log->setQuestState("S", pliLibEQuestState_ACTIVE));
    EXPECT_EQ(g_ran.size(), 1u) << "no record leads to ACTIVE, and ways have none";
}

TEST(CommandDictionary, ListsTheKindsInRegistrationOrderOnceBuilt)
{
    pliCommandActionLibItemDefinition::List& list = pliCommandActionLibItemDefinition::getList();
    EXPECT_STREQ(list.getName(), "Actions");
    list.refresh(true);
    ASSERT_TRUE(list.isBuilt());
    const CommonCore::zdEnumDictionaryEntry* entries = list.getEntries();
    EXPECT_STREQ(entries[0].name, "None");
    // The kinds of this test register after the module's own, in order, and
    // the dictionary ends after them.
    const int32_t first = list.getTypeValue("TestLog");
    // Index 0 belongs to "None", so a registered kind must lie above it. The check also guards the
    // indexing below.
    ASSERT_GT(first, 0);
    EXPECT_STREQ(entries[first + 1].name, "TestLate");
    EXPECT_STREQ(entries[first + 2].name, "TestGroup");
    // A null name marks the end of the entries. One more kind in s_listed would move it.
    EXPECT_EQ(entries[first + 3].name, nullptr);
    for (int32_t i = 0; i <= first + 2; ++i)
        EXPECT_EQ(entries[i].value, i);
    list.refresh(false);
    // The entries are fetched again instead of using the earlier pointer, and the order must be
    // the same after the second refresh.
    EXPECT_STREQ(list.getEntries()[first + 1].name, "TestLate");
}
} // namespace
