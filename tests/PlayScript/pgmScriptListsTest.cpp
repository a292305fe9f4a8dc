// The script lists of level objects (action list, condition list) over real
// game state, and the quest manager's refresh of a level's triggers.
#include "PlayScript/ScriptWorldFixture.h"

#include "hostArchive.h"

#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Actions/pgmActionList.h"
#include "Play/PlayGame/Actions/pgmEventActionsLauncher.h"
#include "Play/PlayGame/Actions/pgmEventActionsMatcher.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayGame/World/pgmNotifySpawnAndSquad.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/World/pliLibESpawnInitiator.h"
#include "Play/PlayGame/World/pgmConditionList.h"
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Play/PlayGame/Quests/pgmQuestManager.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
// One logged run of a probe command. runProbe appends these in execution order, so the position in
// the log is what the order tests compare. The two pointers are borrowed and serve only for
// comparison by address.
struct CommandRun
{
    // Held as std::string, which copies the characters, so an entry stays readable after its
    // command is relabelled or destroyed.
    std::string label;
    ZendelGame::gcoGameLevelObject* subject;
    ZendelGame::gcoGameActor* target;
};
// Global because the probe callbacks are plain functions with no access to the running test. It
// survives from one test to the next, so SetUp empties it, and tests clear it again before each
// run they want to look at alone.
std::vector<CommandRun> g_runs;
// Counts evaluations rather than results. A count that stays put shows that a list reached its
// answer without testing the probe condition.
int g_probeChecks = 0;
} // namespace

namespace ZendelGame
{
// A command that logs its label with the subject and target it ran for (in
// pass 0 or pass 1), and a condition that counts its checks and answers its
// flag.
#define pliComAction_ListProbe_FIELDS(F) F(4, label, zdLibString, Optional, "")
ZD_LIB_DERIVED_TYPE(pliComAction_ListProbe, pliCommandActionLibItem, 8);
struct pliComAction_ListProbe : pliComAction_ListProbe_Base
{
};
#define pliComAction_ListProbeLate_FIELDS(F) F(8, late, zdLibBool, Optional, true)
// Derives from the plain probe, not straight from the command base. That is what makes the
// downcast to pliComAction_ListProbe in runProbe, in probe() and in the tests valid for both
// kinds.
ZD_LIB_DERIVED_TYPE(pliComAction_ListProbeLate, pliComAction_ListProbe, 12);
struct pliComAction_ListProbeLate : pliComAction_ListProbeLate_Base
{
};
#define pliCommandCondition_ListProbe_FIELDS(F) F(12, answer, zdLibBool, Optional, true)
// The answer defaults to true, so a probe condition holds until a test sets it to false.
ZD_LIB_DERIVED_TYPE(pliCommandCondition_ListProbe, pliCommandCondition, 16);
struct pliCommandCondition_ListProbe : pliCommandCondition_ListProbe_Base
{
};

namespace
{
// Shared by both command records, so the log does not tell which record ran; tests tell them apart
// by label. The entry takes the subject and target from the context, after the list has filled in
// its defaults.
bool runProbe(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    g_runs.push_back(
        {static_cast<const pliComAction_ListProbe*>(command)->label.c_str(), context.subject, context.target});
    return true;
}
bool checkProbe(pliConditionCache*, const pliCommandCondition* condition, const pliConditionContext&)
{
    // Counted before the answer is read, so a condition that answers false leaves a trace too.
    ++g_probeChecks;
    return static_cast<const pliCommandCondition_ListProbe*>(condition)->answer;
}
// Copy callback of the probe condition. Only the answer is carried over here; it passes through a
// plain bool between the two library fields.
void copyCondition(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    static_cast<pliCommandCondition_ListProbe*>(target)->answer =
        bool(static_cast<const pliCommandCondition_ListProbe*>(source)->answer);
}
// Copy callback of the plain probe. It assigns the characters to the target's own label, which is
// how a copied list can show the same text from a different element.
void copyProbe(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    static_cast<pliComAction_ListProbe*>(target)->label.assign(
        static_cast<const pliComAction_ListProbe*>(source)->label.c_str());
}
// One function for both directions: whether the label is written or filled depends on the state of
// the archive. The key must stay the same for data written by a test to be read back by it.
bool serializeProbe(Zendel::zdiArchive& archive, gliLibInstanciableElt* record)
{
    pliCommandCondition::serializeText(archive, "label", static_cast<pliComAction_ListProbe*>(record)->label);
    return true;
}

// The last argument is the pass the command runs in: 0 for the plain probe, 1 for the late one.
// Apart from their metadata the two records are alike, so a difference in order comes from the
// pass.
constinit pliCommandActionLibItemDefinition s_probeRecord(&pliComAction_ListProbe_Metadata::s_instance, &runProbe, 0);
constinit pliCommandActionLibItemDefinition s_lateRecord(&pliComAction_ListProbeLate_Metadata::s_instance, &runProbe,
                                                         1);
constinit pliCommandConditionDefinition s_conditionRecord(&pliCommandCondition_ListProbe_Metadata::s_instance,
                                                          &checkProbe);
gliLibInstanciableEltDef s_probeCallbacks(&copyProbe, &serializeProbe, nullptr, nullptr, &s_probeRecord);
// The late probe has no copy or serialize callback of its own. Tests that copy or store one
// therefore look only at its type, not at its label.
gliLibInstanciableEltDef s_lateCallbacks(nullptr, nullptr, nullptr, nullptr, &s_lateRecord);
gliLibInstanciableEltDef s_conditionCallbacks(&copyCondition, nullptr, nullptr, nullptr, &s_conditionRecord);
// The comma expression runs both add calls during static initialisation and then yields true; the
// flag exists for that side effect. The names given here are the ones typeOf looks up. The
// condition probe is not added to a dictionary, which is why tests place it with setCondition and
// its metadata instead of a type value.
[[maybe_unused]] const bool s_listed = (pliCommandActionLibItemDefinition::add(s_probeRecord, "ListProbe"),
                                        pliCommandActionLibItemDefinition::add(s_lateRecord, "ListProbeLate"), true);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_ListProbe, "listProbe", &s_probeCallbacks)
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_ListProbeLate, "listProbeLate", &s_lateCallbacks)
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_ListProbe, "listProbe", &s_conditionCallbacks)

// A trigger that counts the game events it is handed.
class QuestRefreshTrigger : public gcoDynamicTrigger
{
    GCO_DECLARE_CLASS()

public:
    using gcoDynamicTrigger::gcoDynamicTrigger;
    // Factory in the form initWithArgFactory expects: the argument arrives as a plain integer and
    // is the id of the engine component that the new trigger belongs to.
    static gcoGameObject* createWithArg(uintptr_t id)
    {
        return CommonCore::create<QuestRefreshTrigger>("PlayScriptTest\\QuestRefreshTrigger.h", __LINE__,
                                                       static_cast<Zendel::zdiEngineId>(id));
    }
    // Counts quest state events only; a null event or one of another kind or code leaves the
    // counter alone. The quest manager test relies on this to read the counter as a number of
    // refreshes.
    void onGameEvent(const gcoGameEvent* event) override
    {
        if (event && event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::QUEST_STATE)
            ++refreshes;
    }
    int refreshes = 0;
};
gcoGameObjectDefinition QuestRefreshTrigger::s_classDefinition;
const char* QuestRefreshTrigger::getRegisteredName() { return "QuestRefreshTrigger"; }
// Registers the class under its name during static initialisation, which lets the test build it
// with createByName. The definition object must stand above this line, since initialisers in one
// source file run in the order they are written.
[[maybe_unused]] const bool s_triggerRegistered = QuestRefreshTrigger::s_classDefinition.initWithArgFactory(
    &gcoDynamicTrigger::s_classDefinition, sizeof(QuestRefreshTrigger), &QuestRefreshTrigger::getRegisteredName,
    &QuestRefreshTrigger::createWithArg);
} // namespace ZendelGame

using namespace ZendelGame;

namespace
{
// Fixture with two characters and one list of each kind. The lever owns both lists and is the
// default subject; the hero is the controlled character and thus the default target. Elements
// handed to the lists from outside are collected in m_made and destroyed after them.
class ScriptListTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the characters spawned below need the world and game state
        // it sets up.
        ScriptWorldTest::SetUp();
        g_runs.clear();
        g_probeChecks = 0;
        // Both dictionaries are refreshed before a test turns a name into a type value, so the
        // probes registered at static initialisation can be found.
        pliCommandActionLibItemDefinition::getList().refresh(true);
        pliCommandConditionDefinition::getList().refresh(true);
        owner = spawnCharacter("lever");
        hero = spawnCharacter("hero");
        // The hero has to be in the player list before index 0 can select it. This selection is
        // what makes the hero the target of a command run without one.
        gameState->addPlayerCharacter(hero);
        gameState->setControlledIndex(0);
        // The lists are optionals so that they are built after the base SetUp and can be taken
        // down before the base TearDown, which plain members could not do.
        m_actions.emplace();
        m_conditions.emplace();
        actions().setOwner(owner);
        conditions().setOwner(owner);
    }
    void TearDown() override
    {
        // The lists give their blocks back before the fixture counts them.
        m_actions.reset();
        m_conditions.reset();
        // Only after the lists are gone, so that no list still refers to an element that has been
        // destroyed.
        for (gliLibInstanciableElt* element : m_made)
            gliLibInstanciableElt::destroy(element);
        ScriptWorldTest::TearDown();
    }
    // Creates an element from its type metadata and keeps it for TearDown, so callers must not
    // destroy it. The check is an EXPECT because an ASSERT returns without a value and cannot
    // stand in a function that returns one.
    template <typename T> T* make()
    {
        auto* element = static_cast<T*>(gliLibInstanciableElt::create(T::getStaticMetadata()));
        EXPECT_NE(element, nullptr);
        m_made.push_back(element);
        return element;
    }
    // Makes a labelled command for use as an external entry. Both kinds come back as the plain
    // probe type, so a test sets and reads labels the same way.
    pliComAction_ListProbe* probe(const char* label, bool late = false)
    {
        pliComAction_ListProbe* made = late ? make<pliComAction_ListProbeLate>() : make<pliComAction_ListProbe>();
        made->label.assign(label);
        return made;
    }
    pliCommandCondition_ListProbe* condition(bool answer)
    {
        auto* made = make<pliCommandCondition_ListProbe>();
        made->answer = answer;
        return made;
    }
    // Turns the name a command was registered under into the number that setActionType takes and
    // getActionType returns. The number comes from the refreshed dictionary, so tests look it up
    // instead of writing it down.
    static int32_t typeOf(const char* name) { return pliCommandActionLibItemDefinition::getList().getTypeValue(name); }
    // Reduces the log to its labels in run order, which lets a test compare a whole sequence with
    // one vector.
    std::vector<std::string> labels() const
    {
        std::vector<std::string> result;
        for (const CommandRun& run : g_runs)
            result.push_back(run.label);
        return result;
    }

    gcoGameActor* owner = nullptr;
    pgmGAcCharacter* hero = nullptr;
    // Dereferences the optional, so it may be used only between the emplace in SetUp and the reset
    // in TearDown.
    pgmActionList& actions() { return *m_actions; }
    pgmConditionList& conditions() { return *m_conditions; }
    std::optional<pgmActionList> m_actions;
    std::optional<pgmConditionList> m_conditions;
    std::vector<gliLibInstanciableElt*> m_made;
};

TEST_F(ScriptListTest, OwnCommandsOfBothPassesRunBeforeExternalOnes)
{
    // Lists with no commands run without effect; this also shows that the log starts empty.
    actions().executeDefault();
    EXPECT_TRUE(g_runs.empty());

    // The late command goes in the lower slot on purpose. If the list simply ran slot by slot, it
    // would come first and the expected order below would fail. Slot 1 stays empty and has to be
    // skipped.
    ASSERT_NE(actions().setActionType(0, typeOf("ListProbeLate")), nullptr);
    static_cast<pliComAction_ListProbe*>(actions().getOwnAction(0))->label.assign("own late");
    ASSERT_NE(actions().setActionType(2, typeOf("ListProbe")), nullptr);
    static_cast<pliComAction_ListProbe*>(actions().getOwnAction(2))->label.assign("own");
    ASSERT_TRUE(actions().addExternalAction(probe("external")));
    ASSERT_TRUE(actions().addExternalAction(probe("external late", true)));
    ASSERT_TRUE(actions().addExternalAction(make<pliCommandCondition_Never>())) << "a null entry stands for it";
    EXPECT_EQ(actions().getExternalCount(), 3);
    EXPECT_EQ(actions().getExternalAction(2), nullptr);

    actions().executeDefault();
    // Own slots come first: pass 0 finds "own" in slot 2, pass 1 then finds "own late" in slot 0.
    // The external entries follow with their own two passes. The null entry adds nothing, so five
    // places give four runs.
    EXPECT_EQ(labels(), (std::vector<std::string>{"own", "own late", "external", "external late"}));
    // The subject defaults to the owner, the target to the controlled character.
    for (const CommandRun& run : g_runs)
    {
        EXPECT_EQ(run.subject, owner);
        EXPECT_EQ(run.target, hero);
    }

    // A context's own subject and target are kept; a world without GameState
    // leaves the target null.
    gcoGameActor* other = spawnCharacter("other");
    g_runs.clear();
    // The context already names a subject and target, so neither the owner nor the hero may
    // replace them.
    actions().execute(pliCommandContext(world, other, other));
    EXPECT_EQ(g_runs.front().subject, other);
    EXPECT_EQ(g_runs.front().target, other);
    g_runs.clear();
    actions().execute(pliCommandContext(emptyWorld, nullptr, nullptr));
    EXPECT_EQ(g_runs.front().target, nullptr);
}

TEST_F(ScriptListTest, ActionSlotsAreSetByTypeAndGrowToTheSlot)
{
    // Setting slot 5 makes the list six long; slots 0 to 4 are created empty along the way.
    EXPECT_NE(actions().setActionType(5, typeOf("ListProbe")), nullptr);
    EXPECT_EQ(actions().getOwnCount(), 6);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(actions().getOwnAction(i), nullptr);
    EXPECT_EQ(actions().getActionType(5), typeOf("ListProbe"));
    EXPECT_EQ(actions().getActionType(4), 0);
    // Reading past the end gives type 0 and a null action, the same answers as for an empty slot.
    // It does not grow the list, as the count of six further down confirms.
    EXPECT_EQ(actions().getActionType(9), 0);
    EXPECT_EQ(actions().getOwnAction(9), nullptr);

    // "None" and values outside the dictionary leave the slot empty.
    EXPECT_EQ(actions().setActionType(5, 0), nullptr);
    EXPECT_EQ(actions().getOwnAction(5), nullptr);
    // The slot is filled again first, so that the null afterwards shows that the out-of-range
    // value emptied it and not that it was empty before.
    actions().setActionType(5, typeOf("ListProbe"));
    EXPECT_EQ(actions().setActionType(5, 49), nullptr);
    EXPECT_EQ(actions().getOwnAction(5), nullptr);

    // A type that is not a command changes nothing.
    actions().setActionType(1, typeOf("ListProbe"));
    // Unlike a type value of 0, metadata of the wrong kind is refused before the slot is touched:
    // the call returns null, yet the command set just above is still there.
    EXPECT_EQ(actions().setAction(1, pliCommandCondition_Never::getStaticMetadata()), nullptr);
    EXPECT_NE(actions().getOwnAction(1), nullptr);
    // A negative index is refused even though the type is a valid command.
    EXPECT_EQ(actions().setAction(-1, pliComAction_ListProbe::getStaticMetadata()), nullptr);

    // Clearing empties the slots and keeps their number.
    actions().addExternalAction(probe("x"));
    actions().clear();
    EXPECT_EQ(actions().getOwnCount(), 6);
    EXPECT_EQ(actions().getOwnAction(1), nullptr);
    EXPECT_EQ(actions().getExternalCount(), 0);
}

TEST_F(ScriptListTest, ActionListsCopyAndRoundTripTheirOwnSlots)
{
    actions().setActionType(0, typeOf("ListProbe"));
    static_cast<pliComAction_ListProbe*>(actions().getOwnAction(0))->label.assign("first");
    actions().setActionType(2, typeOf("ListProbeLate"));
    actions().addExternalAction(probe("external"));

    pgmActionList copy;
    copy.setOwner(owner);
    ASSERT_TRUE(actions().copyInto(&copy));
    ASSERT_EQ(copy.getOwnCount(), 3);
    // The copy holds an element of its own with the same label, so changing or clearing one list
    // does not touch the commands of the other.
    EXPECT_NE(copy.getOwnAction(0), actions().getOwnAction(0));
    EXPECT_STREQ(static_cast<pliComAction_ListProbe*>(copy.getOwnAction(0))->label, "first");
    EXPECT_EQ(copy.getOwnAction(1), nullptr);
    // External entries do travel with copyInto. Storing is different: the list read from the
    // archive below has none.
    EXPECT_EQ(copy.getExternalCount(), 1);

    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(actions().serialize(archive));
    ASSERT_NE(archive.findValue("ActionListClassVersion"), nullptr);
    // Three slots give three type entries, because the empty slot 1 is written as well. Without it
    // the command in slot 2 would come back in slot 1.
    EXPECT_EQ(archive.countValues("ObjectType"), 3u);
    archive.startReading();
    pgmActionList read;
    read.setOwner(owner);
    // Puts eight slots into the reader first. Ending with three shows that reading sets the count
    // from the data instead of adding to what was there.
    read.setActionType(7, typeOf("ListProbe")); // replaced by what is read
    ASSERT_TRUE(read.serialize(archive));
    ASSERT_EQ(read.getOwnCount(), 3);
    EXPECT_STREQ(static_cast<pliComAction_ListProbe*>(read.getOwnAction(0))->label, "first");
    EXPECT_EQ(read.getOwnAction(1), nullptr);
    EXPECT_EQ(read.getActionType(2), typeOf("ListProbeLate"));
    EXPECT_EQ(read.getExternalCount(), 0) << "external commands are never stored";

    // An unknown stored type gives an empty slot.
    archive.startWriting();
    // A section written by hand: version, slot count, then one type name per slot. It follows the
    // order in which the list reads its values.
    uint32_t version = 5;
    uint32_t count = 1;
    CommonCore::zdString unknown("pliComAction_NoSuchKind");
    archive.serializeUInt("ActionListClassVersion", version);
    archive.serializeUInt("LibActions", count);
    archive.serializeString("ObjectType", unknown);
    archive.startReading();
    // Reading still succeeds, so one type that cannot be found does not cost the rest of the
    // level's data. The slot is kept, which preserves the positions of later ones.
    ASSERT_TRUE(read.serialize(archive));
    ASSERT_EQ(read.getOwnCount(), 1);
    EXPECT_EQ(read.getOwnAction(0), nullptr);
}

// Level data from before command kinds: the assassination and the dialogue
// become commands when their kinds exist.
TEST_F(ScriptListTest, OldActionListsBecomeCommands)
{
    if (!CommonCore::zdLibElementMetadata::findByName("pliComAction_LaunchDialog") ||
        !CommonCore::zdLibElementMetadata::findByName("pliComAction_Assassinate"))
    {
        GTEST_SKIP() << "the dialogue and assassination commands are not built";
    }
    // Both values carry a dialogue name. With 1 the assassination takes slot 0 and the dialogue
    // slot 1, so two slots are expected; with 0 the dialogue alone takes slot 0 and the count is
    // one.
    for (int32_t actionType : {1, 0})
    {
        ZendelHost::Archive archive;
        archive.startWriting();
        // Version 3 stored fixed fields instead of a list of commands. The quest, cutscene and
        // parameter strings are left empty here, so only the action type and the dialogue name can
        // produce commands.
        uint32_t version = 3;
        int32_t state = 0;
        CommonCore::zdString empty;
        CommonCore::zdString speakTo("Intro");
        archive.serializeUInt("ActionListClassVersion", version);
        archive.serializeString("questName", empty);
        archive.serializeInt("questState", state);
        archive.serializeString("cutSceneName", empty);
        archive.serializeInt("actionType", actionType);
        archive.serializeString("actionParams", empty);
        archive.serializeString("speakTo", speakTo);
        archive.startReading();
        pgmActionList read;
        read.setOwner(owner);
        ASSERT_TRUE(read.serialize(archive));
        // Doubles as the index of the last slot, which is why the expected count is this value
        // plus one.
        const int32_t dialogSlot = actionType == 1 ? 1 : 0;
        if (actionType == 1)
        {
            EXPECT_STREQ(read.getOwnAction(0)->getMetadata()->getTypeName(), "pliComAction_Assassinate");
        }
        ASSERT_NE(read.getOwnAction(dialogSlot), nullptr);
        EXPECT_STREQ(read.getOwnAction(dialogSlot)->getMetadata()->getTypeName(), "pliComAction_LaunchDialog");
        EXPECT_EQ(read.getOwnCount(), dialogSlot + 1);
        read.clear();
    }
}

TEST_F(ScriptListTest, ConditionListsCombineOwnAndExternalEntries)
{
    conditions().evaluateDefault();
    EXPECT_TRUE(conditions().getLastResult()) << "five empty slots hold";
    EXPECT_EQ(conditions().getOwnCount(), 5);

    // Own slots all empty: they give true, and under ALL the external entry decides.
    conditions().addExternalCondition(condition(false));
    conditions().evaluateDefault();
    EXPECT_FALSE(conditions().getLastResult());
    // One check: the five empty own slots did not settle the result under ALL, so the external
    // entry had to be asked.
    EXPECT_EQ(g_probeChecks, 1);

    // Under AT_LEAST_ONE the own true decides: the external entry is not tested.
    conditions().setValidationType(pgmConditionList::AT_LEAST_ONE);
    conditions().evaluateDefault();
    EXPECT_TRUE(conditions().getLastResult());
    EXPECT_EQ(g_probeChecks, 1);

    // Own entries that fail under ALL decide without the external ones.
    conditions().setValidationType(pgmConditionList::ALL);
    // Never in slot 0 makes the own result false. Under ALL nothing external can turn that around,
    // so the check count stays at 1.
    conditions().setConditionType(0, pliCommandConditionDefinition::getList().getTypeValue("Never"));
    conditions().evaluateDefault();
    EXPECT_FALSE(conditions().getLastResult());
    EXPECT_EQ(g_probeChecks, 1);

    // Without own slots the external array alone decides.
    pgmConditionList read;
    read.setOwner(owner);
    ZendelHost::Archive archive;
    archive.startWriting();
    uint32_t version = 4;
    uint32_t none = 0;
    int32_t type = 0;
    archive.serializeUInt("ConditionListClassVersion", version);
    archive.serializeUInt("LibConditions", none);
    archive.serializeInt("validationType", type);
    archive.startReading();
    ASSERT_TRUE(read.serialize(archive));
    EXPECT_EQ(read.getOwnCount(), 0);
    read.evaluateDefault();
    EXPECT_TRUE(read.getLastResult()) << "both arrays empty";
    // With one true and one false external entry the two validation types must differ: ALL gives
    // false, AT_LEAST_ONE gives true.
    read.addExternalCondition(condition(true));
    read.addExternalCondition(condition(false));
    read.evaluateDefault();
    EXPECT_FALSE(read.getLastResult());
    read.setValidationType(pgmConditionList::AT_LEAST_ONE);
    read.evaluateDefault();
    EXPECT_TRUE(read.getLastResult());
}

TEST_F(ScriptListTest, ConditionSlotsAreSetByTypeAndStoredWithTheValidationType)
{
    const int32_t never = pliCommandConditionDefinition::getList().getTypeValue("Never");
    const int32_t once = pliCommandConditionDefinition::getList().getTypeValue("Once");
    ASSERT_NE(conditions().setConditionType(1, never), nullptr);
    // Slot 7 lies past the five a fresh list has, so the list grows to eight. Slot 6 is created
    // empty and reports type 0.
    ASSERT_NE(conditions().setConditionType(7, once), nullptr);
    EXPECT_EQ(conditions().getOwnCount(), 8);
    EXPECT_EQ(conditions().getConditionType(1), never);
    EXPECT_EQ(conditions().getConditionType(7), once);
    EXPECT_EQ(conditions().getConditionType(6), 0);
    EXPECT_EQ(conditions().getConditionType(20), 0);
    // An action type is not a condition, so the call returns null, like a wrong type in the action
    // list.
    EXPECT_EQ(conditions().setCondition(0, pliComAction_ListProbe::getStaticMetadata()), nullptr);
    EXPECT_EQ(conditions().setConditionType(1, 0), nullptr);
    EXPECT_EQ(conditions().getOwnCondition(1), nullptr);
    // The slot was just emptied through type 0; it is filled again so that the stored data holds
    // two conditions with empty slots around them.
    conditions().setConditionType(1, never);
    conditions().setValidationType(pgmConditionList::AT_LEAST_ONE);

    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(conditions().serialize(archive));
    archive.startReading();
    pgmConditionList read;
    read.setOwner(owner);
    ASSERT_TRUE(read.serialize(archive));
    EXPECT_EQ(read.getOwnCount(), 8);
    EXPECT_EQ(read.getConditionType(1), never);
    EXPECT_EQ(read.getConditionType(7), once);
    EXPECT_EQ(read.getOwnCondition(0), nullptr);
    EXPECT_EQ(read.getValidationType(), pgmConditionList::AT_LEAST_ONE);

    pgmConditionList copy;
    copy.setOwner(owner);
    ASSERT_TRUE(conditions().copyInto(&copy));
    EXPECT_EQ(copy.getConditionType(7), once);
    EXPECT_EQ(copy.getValidationType(), pgmConditionList::AT_LEAST_ONE);

    // Level data of version 3 keeps its validation type and leaves the slots.
    archive.startWriting();
    // Writes 0, which is ALL, over a reader that still holds AT_LEAST_ONE and the two conditions
    // from the read above. Afterwards the type has changed while slot 7 still says Once, so the
    // old layout touches only the former.
    uint32_t version = 3;
    int32_t all = 0;
    archive.serializeUInt("ConditionListClassVersion", version);
    archive.serializeInt("validationType", all);
    archive.startReading();
    ASSERT_TRUE(read.serialize(archive));
    EXPECT_EQ(read.getValidationType(), pgmConditionList::ALL);
    EXPECT_EQ(read.getConditionType(7), once);
}

TEST_F(ScriptListTest, AOnceListHoldsUntilItsOwnerActedInThatLevel)
{
    conditions().setConditionType(0, pliCommandConditionDefinition::getList().getTypeValue("Once"));
    conditions().evaluateDefault();
    EXPECT_TRUE(conditions().getLastResult());

    // Recording is a separate step: evaluating the list above did not use up the condition. The
    // state 1 is filed under the level's file name and the owner's name, which is where the Once
    // condition finds it on the next evaluation.
    conditions().recordOnceConditions(true, world, owner->getName(), 1);
    conditions().evaluateDefault();
    EXPECT_FALSE(conditions().getLastResult());
    pgmGCoObjectsStateController* states = gameState->getObjectsStateController();
    EXPECT_EQ(states->getObjectState(CommonCore::zdFileName("levels\\castle.zle"), "lever"), 1);

    // Another level keeps its own record: the same name there still holds.
    world->setFileName("levels\\forest.zle");
    conditions().evaluateDefault();
    EXPECT_TRUE(conditions().getLastResult());
    // Back to the first level, because the checks below look for the door's record under that file
    // name.
    world->setFileName("levels\\castle.zle");

    // The editor's reset records for the owner; a false switch does nothing.
    pgmConditionList other;
    other.setOwner(spawnCharacter("door"));
    other.setConditionType(0, pliCommandConditionDefinition::getList().getTypeValue("Once"));
    // The state stays 0 for the door although the lever already has 1 in the same level, so
    // records are kept per owner name.
    other.resetOnceConditions(false);
    EXPECT_EQ(states->getObjectState(CommonCore::zdFileName("levels\\castle.zle"), "door"), 0);
    other.resetOnceConditions(true);
    EXPECT_EQ(states->getObjectState(CommonCore::zdFileName("levels\\castle.zle"), "door"), 1);
    other.clear();
}

TEST_F(ScriptListTest, TheQuestManagerRefreshesTriggersOncePerFrame)
{
    auto* manager = static_cast<pgmQuestManager*>(pgmQuestManager::create());
    ASSERT_NE(manager, nullptr);
    // The manager has to be installed as the instance, since the static requestQuestUpdate and the
    // list's editValidationType have no manager passed to them.
    pgmQuestManager::setInstance(manager);
    // The trigger needs an engine component before it can be created. That object is made under
    // the lever's engine object, and the trigger is then attached to the lever's actor.
    ZendelHost::EngineObject* carrier = scene().object(owner->getEngineId());
    ZendelHost::EngineObject& object = scene().createObject(*world, "refresh", carrier);
    scene().makeComponent(object);
    auto* trigger =
        static_cast<QuestRefreshTrigger*>(gcoGameComponent::createByName("QuestRefreshTrigger", object.getId()));
    ASSERT_NE(trigger, nullptr);
    trigger->attachToEngineActor(carrier->getHandle(), 0);

    gcoGameEvent questState;
    questState.kind = gcoGameEventKind::GAMEPLAY;
    questState.code = gcoGameplayEventCode::QUEST_STATE;
    // Two events before an update leave a single pending request, so they cost one refresh and not
    // two.
    manager->onGameEvent(&questState);
    manager->onGameEvent(&questState);
    manager->update(emptyWorld);
    EXPECT_TRUE(manager->isUpdateRequested()) << "a world without GameState keeps the request";
    // The first update serves the request and clears it; the second finds nothing to do. The
    // counter therefore stands at 1 after two events and three updates.
    manager->update(world);
    manager->update(world);
    EXPECT_EQ(trigger->refreshes, 1);
    EXPECT_FALSE(manager->isUpdateRequested());

    // The editor's validation type and direct requests ask for the same refresh.
    conditions().editValidationType(pgmConditionList::AT_LEAST_ONE);
    EXPECT_TRUE(manager->isUpdateRequested());
    manager->update(world);
    pgmQuestManager::requestQuestUpdate();
    manager->update(world);
    // One refresh from before, one for the edited validation type and one for the direct request:
    // 1 + 1 + 1. Each has its own update, since requests made in the same frame would merge.
    EXPECT_EQ(trigger->refreshes, 3);

    // Other events and reloads of other libraries ask for nothing.
    gcoGameEvent other;
    other.kind = gcoGameEventKind::LIBRARY;
    other.code = 2;
    // The event carries the library name as the address of its characters, stored in an integer
    // parameter.
    other.param0 = reinterpret_cast<intptr_t>("library_quests.zli");
    manager->onGameEvent(&other);
    other.kind = gcoGameEventKind::GAMEPLAY;
    other.code = gcoGameplayEventCode::GENERIC;
    manager->onGameEvent(&other);
    EXPECT_FALSE(manager->isUpdateRequested());

    // The manager is one per game: it is not copied, not even into another one.
    auto* second = static_cast<pgmQuestManager*>(pgmQuestManager::create());
    ASSERT_NE(second, nullptr);
    // Leaves a request pending in the first manager, so that a copy that went through would show
    // up as a request in the second.
    manager->onGameEvent(&questState);
    EXPECT_FALSE(manager->copyInto(second));
    EXPECT_FALSE(second->isUpdateRequested());
    second->destroy(gcoGameObject::kDestroyFree);

    // The instance is cleared before the manager is destroyed, so the static pointer does not
    // outlive the object.
    pgmQuestManager::setInstance(nullptr);
    manager->destroy(gcoGameObject::kDestroyFree);
}

// Reads a property the way the editor does, through the descriptor's getter callback, which
// receives the address of the object pointer. If the name is unknown or the getter fails, the test
// is marked failed and a zero value comes back. The lookup is checked first, so a null descriptor
// is not followed.
template <typename Value>
Value getProperty(const gcoGameObjectDefinition* record, const char* name, gcoGameObject* object)
{
    gcoPropertyDescriptor* property = gcoGameObjectDefinition::findProperty(record, name);
    Value value{};
    EXPECT_TRUE(property &&
                gcoPropertyEnumInfo::callbackAs<gcoPropertyGetter<Value>>(property->value.getter)(&value, &object, 0))
        << name;
    return value;
}
// Counterpart of getProperty for writing. It asserts that a setter exists before calling it, as a
// read-only property has none. Value should be named where the argument's own type differs from
// the property's, as the callers do for enum constants.
template <typename Value>
void setProperty(const gcoGameObjectDefinition* record, const char* name, gcoGameObject* object, Value value)
{
    gcoPropertyDescriptor* property = gcoGameObjectDefinition::findProperty(record, name);
    ASSERT_TRUE(property && property->value.setter) << name;
    EXPECT_TRUE(gcoPropertyEnumInfo::callbackAs<gcoPropertySetter<Value>>(property->value.setter)(&object, &value, 0));
}

TEST_F(ScriptListTest, TheEditorSetsSlotsAndRunsTheListsThroughTheirProperties)
{
    gcoGameObjectDefinition* actionsRecord = &pgmActionList::s_classDefinition;
    gcoGameObject* list = &actions();
    // Property names count from 1 and slots from 0, so ActionType3 is slot 2. The same shift makes
    // ExternalActionLib1 the external entry 0.
    setProperty<int32_t>(actionsRecord, "ACTIONS\\ActionType3", list, typeOf("ListProbe"));
    EXPECT_EQ(getProperty<int32_t>(actionsRecord, "ACTIONS\\ActionType3", list), typeOf("ListProbe"));
    EXPECT_EQ(getProperty<void*>(actionsRecord, "ACTIONS\\ActionLib3", list), actions().getOwnAction(2));
    actions().addExternalAction(probe("external"));
    EXPECT_EQ(getProperty<void*>(actionsRecord, "ACTIONS\\ExternalActionLib1", list), actions().getExternalAction(0));
    EXPECT_EQ(getProperty<void*>(actionsRecord, "ACTIONS\\ExternalActionLib2", list), nullptr);
    // Setting DoAction to true runs the list. The probe in slot 2 was never labelled and logs an
    // empty string, followed by the external one. The property reads back as false, so it acts as
    // a button and keeps no state.
    setProperty(actionsRecord, "ACTIONS\\DoAction", list, true);
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "external"}));
    EXPECT_FALSE(getProperty<bool>(actionsRecord, "ACTIONS\\DoAction", list));

    gcoGameObjectDefinition* conditionsRecord = &pgmConditionList::s_classDefinition;
    list = &conditions();
    const int32_t never = pliCommandConditionDefinition::getList().getTypeValue("Never");
    setProperty<int32_t>(conditionsRecord, "CONDITIONS\\ConditionType2", list, never);
    EXPECT_EQ(getProperty<int32_t>(conditionsRecord, "CONDITIONS\\ConditionType2", list), never);
    EXPECT_NE(getProperty<void*>(conditionsRecord, "CONDITIONS\\ConditionLib2", list), nullptr);
    EXPECT_EQ(getProperty<void*>(conditionsRecord, "CONDITIONS\\ExternalConditionsLib1", list), nullptr);
    // Evaluates the list at once, and LastConditionCheck then gives the stored result: false, as
    // Never sits in slot 1 under ALL.
    setProperty(conditionsRecord, "CONDITIONS\\RefreshConditions", list, true);
    EXPECT_FALSE(getProperty<bool>(conditionsRecord, "CONDITIONS\\LastConditionCheck", list));
    setProperty<int32_t>(conditionsRecord, "CONDITIONS\\ValidationType", list, pgmConditionList::AT_LEAST_ONE);
    EXPECT_EQ(getProperty<int32_t>(conditionsRecord, "CONDITIONS\\ValidationType", list),
              pgmConditionList::AT_LEAST_ONE);
    conditions().setConditionType(1, never);
    // Inverts the entry, so Never now counts as holding and the next refresh gives true.
    conditions().getOwnCondition(1)->isFalse = true;
    setProperty(conditionsRecord, "CONDITIONS\\RefreshConditions", list, true);
    EXPECT_TRUE(getProperty<bool>(conditionsRecord, "CONDITIONS\\LastConditionCheck", list));
    // The last result has no setter: the editor can show it but not change it.
    EXPECT_EQ(gcoGameObjectDefinition::findProperty(conditionsRecord, "CONDITIONS\\LastConditionCheck")->value.setter,
              nullptr);
}
} // namespace

// Event actions of spawn points and squads on real actors: what each fight
// outcome, death and damage runs, editing by index, conditions and Once,
// and the saved sections (current and the old squad format).
namespace
{
// Adds helpers for spawn points, probes in matchers and gameplay events. It inherits the hero as
// controlled character and the cleared log from the list fixture.
class EventActionsTest : public ScriptListTest
{
protected:
    // Spawns an actor of the spawn point class and checks its type on the way, so a wrong class is
    // reported here and not in the middle of a test.
    pgmGAcSpawnCharacter* spawnPoint(const char* name)
    {
        auto* point = gcoInstanceAs<pgmGAcSpawnCharacter>(spawn(name, "SpawnCharacter"));
        EXPECT_NE(point, nullptr);
        return point;
    }
    // Appends a probe command with that label to the matcher's actions.
    static void addProbe(pgmEventActionsMatcher* matcher, const char* label)
    {
        ASSERT_NE(matcher, nullptr);
        pgmActionList& list = matcher->getActions();
        // Using the current count as the index appends: a list with n slots grows to n + 1 and the
        // probe lands in the new last one. Earlier commands keep their places.
        auto* made = static_cast<pliComAction_ListProbe*>(list.setActionType(list.getOwnCount(), typeOf("ListProbe")));
        ASSERT_NE(made, nullptr);
        made->label.assign(label);
    }
    // Builds a gameplay event. The fight outcome travels in param1; codes without an outcome leave
    // it 0.
    static gcoGameEvent gameplay(int32_t code, intptr_t outcome = 0)
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = code;
        event.param1 = outcome;
        return event;
    }
};

TEST_F(EventActionsTest, EachFightOutcomeDeathAndDamageRunsItsMatchersInOrder)
{
    pgmGAcSpawnCharacter* point = spawnPoint("camp");
    pgmEventActionsLauncher& launcher = point->getEventActionsLauncher();
    // Whatever the index, a new matcher goes to the end.
    ASSERT_EQ(launcher.setEventType(0, pgmEventActionsKind_FIGHT_WON), 0);
    ASSERT_EQ(launcher.setEventType(5, pgmEventActionsKind_FIGHT_LOST), 1);
    ASSERT_EQ(launcher.setEventType(9, pgmEventActionsKind_FIGHT_CANCELLED), 2);
    ASSERT_EQ(launcher.setEventType(7, pgmEventActionsKind_FIGHT_LOST), 3);
    ASSERT_EQ(launcher.setEventType(4, pgmEventActionsKind_CHARACTER_DEAD), 4);
    const char* names[] = {"won", "lost", "cancelled", "lost again", "dead"};
    for (int32_t i = 0; i < 5; ++i)
        addProbe(launcher.getMatcher(i), names[i]);

    struct Row
    {
        gcoGameEvent event;
        std::vector<std::string> runs;
    };
    // Same code and outcome as a won fight, but of another kind. It must run nothing, which shows
    // that the kind is checked before the code.
    gcoGameEvent frame = gameplay(gcoGameplayEventCode::FIGHT_END, 1);
    frame.kind = gcoGameEventKind::GAMEPLAY + 1;
    // Outcome 1 runs the won matcher, 2 and 3 both run the two lost ones in list order, 0 runs the
    // cancelled one, and 4 matches nothing. Damage has no matcher here and runs nothing either.
    const Row rows[] = {
        {gameplay(gcoGameplayEventCode::FIGHT_END, 1), {"won"}},
        {gameplay(gcoGameplayEventCode::FIGHT_END, 2), {"lost", "lost again"}},
        {gameplay(gcoGameplayEventCode::FIGHT_END, 3), {"lost", "lost again"}},
        {gameplay(gcoGameplayEventCode::FIGHT_END, 0), {"cancelled"}},
        {gameplay(gcoGameplayEventCode::FIGHT_END, 4), {}},
        {gameplay(gcoGameplayEventCode::CHARACTER_DEAD), {"dead"}},
        {gameplay(gcoGameplayEventCode::CHARACTER_TOOK_DAMAGE), {}},
        {frame, {}},
    };
    for (const Row& row : rows)
    {
        // Names the row in a failure message by code and outcome. The last row shows the same
        // number as the first, because the kind is not part of it.
        SCOPED_TRACE(row.event.code * 10 + row.event.param1);
        g_runs.clear();
        point->onGameEvent(&row.event);
        EXPECT_EQ(labels(), row.runs);
    }
    // The actions run for the spawn, aimed at the controlled character.
    g_runs.clear();
    const gcoGameEvent won = gameplay(gcoGameplayEventCode::FIGHT_END, 1);
    point->onGameEvent(&won);
    // An ASSERT, because the next lines index the log and must not be reached with an empty one.
    ASSERT_EQ(g_runs.size(), 1u);
    EXPECT_EQ(g_runs[0].subject, point);
    EXPECT_EQ(g_runs[0].target, hero);
    EXPECT_TRUE(launcher.hasFightWonActions());
    EXPECT_TRUE(launcher.hasFightLostActions());

    // Five matchers are more than the editor reaches: every edit is refused.
    EXPECT_EQ(launcher.setEventType(0, pgmEventActionsKind_SQUAD_DEAD), -1);
    EXPECT_EQ(launcher.setEventType(7, pgmEventActionsKind_SQUAD_DEAD), -1);
    EXPECT_EQ(launcher.setEventType(0, pgmEventActionsKind_NONE), -1);
    EXPECT_EQ(launcher.getMatcherCount(), 5);
    EXPECT_EQ(launcher.getEventType(0), pgmEventActionsKind_FIGHT_WON);
}

TEST_F(EventActionsTest, MatchersFireOnlyWhenTheirConditionsHoldAndOnceOnlyOnce)
{
    pgmGAcSpawnCharacter* point = spawnPoint("camp");
    pgmEventActionsLauncher& launcher = point->getEventActionsLauncher();
    ASSERT_EQ(launcher.setEventType(2, pgmEventActionsKind_SQUAD_DEAD), 0);
    ASSERT_EQ(launcher.setEventType(1, pgmEventActionsKind_SQUAD_DEAD), 1);
    ASSERT_EQ(launcher.setEventType(2, pgmEventActionsKind_FIGHT_WON), 2);
    addProbe(launcher.getMatcher(0), "refused");
    addProbe(launcher.getMatcher(1), "once");
    addProbe(launcher.getMatcher(2), "won");
    // Set through metadata because the probe condition has no dictionary entry. The pointer
    // returned belongs to the matcher's list and is used only to change the answer.
    auto* refusal = static_cast<pliCommandCondition_ListProbe*>(
        launcher.getMatcher(0)->getConditions().setCondition(0, pliCommandCondition_ListProbe::getStaticMetadata()));
    ASSERT_NE(refusal, nullptr);
    refusal->answer = false;
    launcher.getMatcher(1)->getConditions().setConditionType(
        0, pliCommandConditionDefinition::getList().getTypeValue("Once"));

    // A kind whose matcher's conditions fail still counts as handled.
    EXPECT_TRUE(launcher.launch(pgmEventActionsKind_SQUAD_DEAD));
    EXPECT_EQ(labels(), std::vector<std::string>{"once"});
    EXPECT_TRUE(launcher.launch(pgmEventActionsKind_SQUAD_DEAD));
    EXPECT_EQ(labels(), std::vector<std::string>{"once"}) << "Once holds a single time per level and owner";
    // Both launches asked the refusing condition: one check each. A matcher that fails does not
    // stop the one after it, as "once" ran in the first launch.
    EXPECT_EQ(g_probeChecks, 2);
    // False means that no matcher has this kind, which is different from a matcher whose
    // conditions fail.
    EXPECT_FALSE(launcher.launch(pgmEventActionsKind_CHARACTER_TOOK_DAMAGE));
    EXPECT_FALSE(launcher.launch(pgmEventActionsKind_NONE));

    // Kind NONE on an existing matcher removes it; the next ones move down.
    EXPECT_EQ(launcher.setEventType(1, pgmEventActionsKind_NONE), -1);
    EXPECT_EQ(launcher.getMatcherCount(), 2);
    EXPECT_EQ(launcher.getEventType(1), pgmEventActionsKind_FIGHT_WON);
    // Index 0 exists, so its matcher changes kind in place and the count stays at two.
    EXPECT_EQ(launcher.setEventType(0, pgmEventActionsKind_FIGHT_LOST), 0);
    EXPECT_EQ(launcher.getEventType(0), pgmEventActionsKind_FIGHT_LOST);
    EXPECT_EQ(launcher.getEventType(6), pgmEventActionsKind_NONE);
    g_runs.clear();
    EXPECT_TRUE(launcher.launch(pgmEventActionsKind_FIGHT_WON));
    EXPECT_EQ(labels(), std::vector<std::string>{"won"});

    // The editor reaches the kinds and the matchers by property.
    gcoPropertyInterface properties;
    // Looks a reference property up by name and returns the object it leads to, or null for an
    // empty one. The call itself must succeed in both cases.
    const auto reference = [&properties](gcoGameObject* object, const gcoGameObjectDefinition* type, const char* name)
    {
        gcoGameObject* found = nullptr;
        EXPECT_TRUE(
            properties.getObjectReference(&found, object, gcoGameObjectDefinition::findProperty(type, name), 0));
        return found;
    };
    gcoGameObject* held = reference(point, &pgmGAcSpawnCharacter::s_classDefinition, "ACTIONS\\EventActionsLauncher");
    ASSERT_EQ(held, &launcher);
    // EventType properties count from 1, so EventType3 is index 2. Two matchers exist at this
    // point, and setting the third appends it.
    EXPECT_TRUE(properties.setEnum(held, "EVENTACTIONS\\EventType3", pgmEventActionsKind_CHARACTER_DEAD));
    ASSERT_EQ(launcher.getMatcherCount(), 3);
    EXPECT_EQ(launcher.getEventType(2), pgmEventActionsKind_CHARACTER_DEAD);
    pgmEventActionsMatcher* third = launcher.getMatcher(2);
    // Unlike the EventType properties, the Matcher ones count from 0: Matcher2 is index 2, the
    // third matcher, and Matcher3 is already past the end.
    EXPECT_EQ(reference(held, &pgmEventActionsLauncher::s_classDefinition, "EVENTACTIONS\\Matcher2"), third);
    EXPECT_EQ(reference(held, &pgmEventActionsLauncher::s_classDefinition, "EVENTACTIONS\\Matcher3"), nullptr);
    EXPECT_EQ(reference(third, &pgmEventActionsMatcher::s_classDefinition, "MATCHER\\ActionList"),
              &third->getActions());
    EXPECT_EQ(reference(third, &pgmEventActionsMatcher::s_classDefinition, "MATCHER\\ConditionList"),
              &third->getConditions());
}

TEST_F(EventActionsTest, SavedSectionsCopiesAndOldSquadFightActionsKeepTheMatchers)
{
    pgmGAcSpawnCharacter* point = spawnPoint("camp");
    pgmEventActionsLauncher& launcher = point->getEventActionsLauncher();
    launcher.setEventType(0, pgmEventActionsKind_SQUAD_DEAD);
    launcher.setEventType(1, pgmEventActionsKind_FIGHT_LOST);
    addProbe(launcher.getMatcher(0), "wiped");
    addProbe(launcher.getMatcher(1), "lost");
    const int32_t never = pliCommandConditionDefinition::getList().getTypeValue("Never");
    // Never on the lost matcher has to survive storing. If it were dropped, the launch after
    // reading would log "lost" as well as "wiped".
    launcher.getMatcher(1)->getConditions().setConditionType(2, never);

    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(launcher.serialize(archive));
    pgmGAcSpawnCharacter* reader = spawnPoint("camp2");
    pgmEventActionsLauncher& read = reader->getEventActionsLauncher();
    read.setEventType(0, pgmEventActionsKind_CHARACTER_DEAD); // replaced by what is read
    archive.startReading();
    ASSERT_TRUE(read.serialize(archive));
    ASSERT_EQ(read.getMatcherCount(), 2);
    EXPECT_EQ(read.getEventType(0), pgmEventActionsKind_SQUAD_DEAD);
    EXPECT_EQ(read.getEventType(1), pgmEventActionsKind_FIGHT_LOST);
    EXPECT_EQ(read.getMatcher(1)->getConditions().getConditionType(2), never);
    g_runs.clear();
    read.launch(pgmEventActionsKind_SQUAD_DEAD);
    read.launch(pgmEventActionsKind_FIGHT_LOST);
    ASSERT_EQ(labels(), std::vector<std::string>{"wiped"});
    EXPECT_EQ(g_runs[0].subject, reader) << "the matchers read belong to the reader";

    // A copy belongs to its own owner.
    pgmGAcSpawnCharacter* copied = spawnPoint("camp3");
    ASSERT_TRUE(launcher.copyInto(&copied->getEventActionsLauncher()));
    g_runs.clear();
    // The commands run with the new spawn point as subject, although the launcher was copied from
    // another one.
    copied->getEventActionsLauncher().launch(pgmEventActionsKind_SQUAD_DEAD);
    ASSERT_EQ(g_runs.size(), 1u);
    EXPECT_EQ(g_runs[0].subject, copied);

    // A count past the matchers present ends at the first one missing.
    archive.setIntegers("NbMatchers", 252736370);
    archive.startReading();
    EXPECT_FALSE(read.serialize(archive));
    ASSERT_EQ(read.getMatcherCount(), 2);
    EXPECT_EQ(read.getEventType(1), pgmEventActionsKind_FIGHT_LOST);

    // A damaged count reads as a failure and leaves no matcher.
    archive.startWriting();
    uint32_t version = 1;
    int32_t negative = -4;
    archive.serializeUInt("EventActionsLauncherClassVersion", version);
    archive.serializeInt("NbMatchers", negative);
    archive.startReading();
    EXPECT_FALSE(read.serialize(archive));
    EXPECT_EQ(read.getMatcherCount(), 0);

    // Squad data of version 4 kept a won and a lost action list: the won
    // one becomes a matcher, the empty lost one none.
    auto* writer = gcoInstanceAs<pgmGAcSquad>(spawn("band", "PlaySquad"));
    ASSERT_NE(writer, nullptr);
    // A list that stands outside any launcher, used to write the old section. It needs an owner
    // and one labelled command, so that the matcher made from it can be recognised when it runs.
    pgmActionList wonList;
    wonList.setOwner(writer);
    static_cast<pliComAction_ListProbe*>(wonList.setActionType(0, typeOf("ListProbe")))->label.assign("old won");
    pgmActionList lostList;
    archive.startWriting();
    uint32_t squadVersion = 4;
    int32_t names = 0;
    bool patch = false;
    // The old order: version, number of spawn names, the patch flag, the won list, the lost list,
    // then the base section. The squad reads in this order, so the calls must not be rearranged.
    archive.serializeUInt("PlaySquadClassVersion", squadVersion);
    archive.serializeInt("spawnNamesCount", names);
    archive.serializeBool("PatchNeeded", patch);
    ASSERT_TRUE(wonList.serialize(archive));
    ASSERT_TRUE(lostList.serialize(archive));
    // The qualified call writes the base class part alone. A plain serialize would write the
    // squad's current section instead.
    ASSERT_TRUE(writer->pgmGAcDummy::serialize(archive));
    auto* old = gcoInstanceAs<pgmGAcSquad>(spawn("oldband", "PlaySquad"));
    archive.startReading();
    ASSERT_TRUE(old->serialize(archive));
    pgmEventActionsLauncher& oldLauncher = old->getEventActionsLauncher();
    ASSERT_EQ(oldLauncher.getMatcherCount(), 1);
    EXPECT_EQ(oldLauncher.getEventType(0), pgmEventActionsKind_FIGHT_WON);
    EXPECT_TRUE(old->hasFightWonActions());
    g_runs.clear();
    const gcoGameEvent won = gameplay(gcoGameplayEventCode::FIGHT_END, 1);
    // The event goes to the squad itself, which shows that the converted matcher both reacts to a
    // won fight and runs for the squad that was read.
    old->onGameEvent(&won);
    ASSERT_EQ(labels(), std::vector<std::string>{"old won"});
    EXPECT_EQ(g_runs[0].subject, old);

    // The current squad section keeps the launcher after the respawn time.
    archive.startWriting();
    ASSERT_TRUE(old->serialize(archive));
    auto* current = gcoInstanceAs<pgmGAcSquad>(spawn("newband", "PlaySquad"));
    archive.startReading();
    ASSERT_TRUE(current->serialize(archive));
    EXPECT_TRUE(current->hasFightWonActions());
    // The empty lost list did not turn into a matcher on the way, neither when the old data was
    // read nor when it was stored again.
    EXPECT_FALSE(current->getEventActionsLauncher().hasFightLostActions());
}
} // namespace

namespace
{
TEST_F(EventActionsTest, EachDeathRunsTheSpawnsActionsAndTheLastOneTheSquadsOnce)
{
    auto* squad = gcoInstanceAs<pgmGAcSquad>(spawn("band", "PlaySquad"));
    ASSERT_NE(squad, nullptr);
    std::vector<pgmGAcCharacter*> guards;
    for (const char* name : {"g1", "g2"})
    {
        pgmGAcSpawnCharacter* point = spawnPoint((std::string("camp_") + name).c_str());
        pgmGAcCharacter* guard = spawnCharacter(name);
        // The components come before everything that asks the guard for its state or interactions,
        // as both are asserted to exist below.
        addComponents(guard, {"CharacterState", "InteractionController"});
        ASSERT_NE(guard->getCharacterState(), nullptr);
        guard->getCharacterState()->setGodModeAllowed(false);
        guard->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 100.0f);
        // The guard starts alive with 10 of 100 life, so only the explicit setLife(0.0f) further
        // down makes it count as dead.
        guard->getCharacterState()->setLife(10.0f);
        ASSERT_FALSE(guard->getCharacterState()->isDead());
        // The guards offer a fight on the enemy side.
        pgmGCoInteractionController* offers = guard->getInteractionController();
        ASSERT_NE(offers, nullptr);
        pgmInteraction* fight = offers->getInteraction(offers->addInteraction());
        ASSERT_NE(fight, nullptr);
        fight->setInteractionType(1);
        fight->setFightTeam(pgmGAcSquad::kEnemySide);
        // Links the guard and the spawn point in both directions, the guard by the spawn's name
        // and the spawn by pointer. The conditions are evaluated before the initiator is set, and
        // only then is the point expected to count as spawned.
        point->setEnabled(true);
        guard->setSpawnName(point->getName());
        point->setSpawnedCharacter(guard);
        point->evaluateConditions();
        point->setInitiator(pliLibESpawnInitiator_TRIGGER, 1u, true);
        ASSERT_TRUE(point->isSpawned());
        // The squad knows its members by spawn name. The two asserts that follow check that a
        // death can be traced from guard to spawn point and from there to the squad.
        ASSERT_TRUE(squad->addSpawnName(point->getName()));
        ASSERT_EQ(point->findSquad(), squad);
        ASSERT_EQ(guard->getSpawnCharacter(), point);
        pgmEventActionsLauncher& own = point->getEventActionsLauncher();
        own.setEventType(0, pgmEventActionsKind_CHARACTER_DEAD);
        addProbe(own.getMatcher(0), (std::string(name) + " dead").c_str());
        guards.push_back(guard);
    }
    pgmEventActionsLauncher& actions = squad->getEventActionsLauncher();
    // The squad's death matcher gets index 0 and the member one index 1, the reverse of the order
    // in which they should run.
    actions.setEventType(0, pgmEventActionsKind_SQUAD_DEAD);
    addProbe(actions.getMatcher(0), "squad dead");
    actions.setEventType(1, pgmEventActionsKind_CHARACTER_DEAD);
    addProbe(actions.getMatcher(1), "member dead");

    g_runs.clear();
    // Life drops to zero before the notice is sent. The notice reports the death, while whether
    // the squad still has someone standing depends on the state of its guards.
    guards[0]->getCharacterState()->setLife(0.0f);
    pgmNotifySpawnAndSquad(guards[0], pgmNotifySpawnAndSquad_CHARACTER_DEAD);
    EXPECT_EQ(labels(), (std::vector<std::string>{"g1 dead", "member dead"})) << "one guard still stands";

    g_runs.clear();
    guards[1]->getCharacterState()->setLife(0.0f);
    pgmNotifySpawnAndSquad(guards[1], pgmNotifySpawnAndSquad_CHARACTER_DEAD);
    // The spawn's own actions come first, then the squad's actions for a member, and last those
    // for the whole squad. The order follows the events and not the matcher index, as "squad dead"
    // sits in front of "member dead" in the list.
    EXPECT_EQ(labels(), (std::vector<std::string>{"g2 dead", "member dead", "squad dead"}));

    // Damage runs no death actions.
    g_runs.clear();
    // Both guards are dead by now, so a squad that looked only at its members would fire "squad
    // dead" again. The empty log shows that it takes a death notice to do so.
    pgmNotifySpawnAndSquad(guards[1], pgmNotifySpawnAndSquad_CHARACTER_TOOK_DAMAGE);
    EXPECT_TRUE(g_runs.empty());
}
} // namespace
