// The script lists of level objects (action list, condition list) over real
// game state, and the quest manager's refresh of a level's triggers.
#include "PlayScript/ScriptWorldFixture.h"

#include "hostArchive.h"

#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayGame/Actions/pgmActionList.h"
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
struct CommandRun
{
    std::string label;
    ZendelGame::gcoGameLevelObject* subject;
    ZendelGame::gcoGameActor* target;
};
std::vector<CommandRun> g_runs;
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
ZD_LIB_DERIVED_TYPE(pliComAction_ListProbeLate, pliComAction_ListProbe, 12);
struct pliComAction_ListProbeLate : pliComAction_ListProbeLate_Base
{
};
#define pliCommandCondition_ListProbe_FIELDS(F) F(12, answer, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_ListProbe, pliCommandCondition, 16);
struct pliCommandCondition_ListProbe : pliCommandCondition_ListProbe_Base
{
};

namespace
{
bool runProbe(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    g_runs.push_back(
        {static_cast<const pliComAction_ListProbe*>(command)->label.c_str(), context.subject, context.target});
    return true;
}
bool checkProbe(pliConditionCache*, const pliCommandCondition* condition, const pliConditionContext&)
{
    ++g_probeChecks;
    return static_cast<const pliCommandCondition_ListProbe*>(condition)->answer;
}
void copyCondition(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    static_cast<pliCommandCondition_ListProbe*>(target)->answer =
        bool(static_cast<const pliCommandCondition_ListProbe*>(source)->answer);
}
void copyProbe(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    static_cast<pliComAction_ListProbe*>(target)->label.assign(
        static_cast<const pliComAction_ListProbe*>(source)->label.c_str());
}
bool serializeProbe(Zendel::zdiArchive& archive, gliLibInstanciableElt* record)
{
    pliCommandCondition::serializeText(archive, "label", static_cast<pliComAction_ListProbe*>(record)->label);
    return true;
}

constinit pliCommandActionLibItemDefinition s_probeRecord(&pliComAction_ListProbe_Metadata::s_instance, &runProbe, 0);
constinit pliCommandActionLibItemDefinition s_lateRecord(&pliComAction_ListProbeLate_Metadata::s_instance, &runProbe,
                                                         1);
constinit pliCommandConditionDefinition s_conditionRecord(&pliCommandCondition_ListProbe_Metadata::s_instance,
                                                          &checkProbe);
gliLibInstanciableEltDef s_probeCallbacks(&copyProbe, &serializeProbe, nullptr, nullptr, &s_probeRecord);
gliLibInstanciableEltDef s_lateCallbacks(nullptr, nullptr, nullptr, nullptr, &s_lateRecord);
gliLibInstanciableEltDef s_conditionCallbacks(&copyCondition, nullptr, nullptr, nullptr, &s_conditionRecord);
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
    static gcoGameObject* createWithArg(uintptr_t id)
    {
        return CommonCore::create<QuestRefreshTrigger>("PlayScriptTest\\QuestRefreshTrigger.h", __LINE__,
                                                       static_cast<Zendel::zdiEngineId>(id));
    }
    void onGameEvent(const gcoGameEvent* event) override
    {
        if (event && event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::QUEST_STATE)
            ++refreshes;
    }
    int refreshes = 0;
};
gcoGameObjectDefinition QuestRefreshTrigger::s_classDefinition;
const char* QuestRefreshTrigger::getRegisteredName() { return "QuestRefreshTrigger"; }
[[maybe_unused]] const bool s_triggerRegistered = QuestRefreshTrigger::s_classDefinition.initWithArgFactory(
    &gcoDynamicTrigger::s_classDefinition, sizeof(QuestRefreshTrigger), &QuestRefreshTrigger::getRegisteredName,
    &QuestRefreshTrigger::createWithArg);
} // namespace ZendelGame

using namespace ZendelGame;

namespace
{
class ScriptListTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        g_runs.clear();
        g_probeChecks = 0;
        pliCommandActionLibItemDefinition::getList().refresh(true);
        pliCommandConditionDefinition::getList().refresh(true);
        owner = spawnCharacter("lever");
        hero = spawnCharacter("hero");
        gameState->addPlayerCharacter(hero);
        gameState->setControlledIndex(0);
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
        for (gliLibInstanciableElt* element : m_made)
            gliLibInstanciableElt::destroy(element);
        ScriptWorldTest::TearDown();
    }
    template <typename T> T* make()
    {
        auto* element = static_cast<T*>(gliLibInstanciableElt::create(T::getStaticMetadata()));
        EXPECT_NE(element, nullptr);
        m_made.push_back(element);
        return element;
    }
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
    static int32_t typeOf(const char* name) { return pliCommandActionLibItemDefinition::getList().getTypeValue(name); }
    std::vector<std::string> labels() const
    {
        std::vector<std::string> result;
        for (const CommandRun& run : g_runs)
            result.push_back(run.label);
        return result;
    }

    gcoGameActor* owner = nullptr;
    pgmGAcCharacter* hero = nullptr;
    pgmActionList& actions() { return *m_actions; }
    pgmConditionList& conditions() { return *m_conditions; }
    std::optional<pgmActionList> m_actions;
    std::optional<pgmConditionList> m_conditions;
    std::vector<gliLibInstanciableElt*> m_made;
};

TEST_F(ScriptListTest, OwnCommandsOfBothPassesRunBeforeExternalOnes)
{
    actions().executeDefault();
    EXPECT_TRUE(g_runs.empty());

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
    actions().execute(pliCommandContext(world, other, other));
    EXPECT_EQ(g_runs.front().subject, other);
    EXPECT_EQ(g_runs.front().target, other);
    g_runs.clear();
    actions().execute(pliCommandContext(emptyWorld, nullptr, nullptr));
    EXPECT_EQ(g_runs.front().target, nullptr);
}

TEST_F(ScriptListTest, ActionSlotsAreSetByTypeAndGrowToTheSlot)
{
    EXPECT_NE(actions().setActionType(5, typeOf("ListProbe")), nullptr);
    EXPECT_EQ(actions().getOwnCount(), 6);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(actions().getOwnAction(i), nullptr);
    EXPECT_EQ(actions().getActionType(5), typeOf("ListProbe"));
    EXPECT_EQ(actions().getActionType(4), 0);
    EXPECT_EQ(actions().getActionType(9), 0);
    EXPECT_EQ(actions().getOwnAction(9), nullptr);

    // "None" and values outside the dictionary leave the slot empty.
    EXPECT_EQ(actions().setActionType(5, 0), nullptr);
    EXPECT_EQ(actions().getOwnAction(5), nullptr);
    actions().setActionType(5, typeOf("ListProbe"));
    EXPECT_EQ(actions().setActionType(5, 49), nullptr);
    EXPECT_EQ(actions().getOwnAction(5), nullptr);

    // A type that is not a command changes nothing.
    actions().setActionType(1, typeOf("ListProbe"));
    EXPECT_EQ(actions().setAction(1, pliCommandCondition_Never::getStaticMetadata()), nullptr);
    EXPECT_NE(actions().getOwnAction(1), nullptr);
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
    EXPECT_NE(copy.getOwnAction(0), actions().getOwnAction(0));
    EXPECT_STREQ(static_cast<pliComAction_ListProbe*>(copy.getOwnAction(0))->label, "first");
    EXPECT_EQ(copy.getOwnAction(1), nullptr);
    EXPECT_EQ(copy.getExternalCount(), 1);

    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(actions().serialize(archive));
    ASSERT_NE(archive.findValue("ActionListClassVersion"), nullptr);
    EXPECT_EQ(archive.countValues("ObjectType"), 3u);
    archive.startReading();
    pgmActionList read;
    read.setOwner(owner);
    read.setActionType(7, typeOf("ListProbe")); // replaced by what is read
    ASSERT_TRUE(read.serialize(archive));
    ASSERT_EQ(read.getOwnCount(), 3);
    EXPECT_STREQ(static_cast<pliComAction_ListProbe*>(read.getOwnAction(0))->label, "first");
    EXPECT_EQ(read.getOwnAction(1), nullptr);
    EXPECT_EQ(read.getActionType(2), typeOf("ListProbeLate"));
    EXPECT_EQ(read.getExternalCount(), 0) << "external commands are never stored";

    // An unknown stored type gives an empty slot.
    archive.startWriting();
    uint32_t version = 5;
    uint32_t count = 1;
    CommonCore::zdString unknown("pliComAction_NoSuchKind");
    archive.serializeUInt("ActionListClassVersion", version);
    archive.serializeUInt("LibActions", count);
    archive.serializeString("ObjectType", unknown);
    archive.startReading();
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
        GTEST_SKIP() << "the dialogue and assassination commands are not built";
    for (int32_t actionType : {1, 0})
    {
        ZendelHost::Archive archive;
        archive.startWriting();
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
    EXPECT_EQ(g_probeChecks, 1);

    // Under AT_LEAST_ONE the own true decides: the external entry is not tested.
    conditions().setValidationType(pgmConditionList::AT_LEAST_ONE);
    conditions().evaluateDefault();
    EXPECT_TRUE(conditions().getLastResult());
    EXPECT_EQ(g_probeChecks, 1);

    // Own entries that fail under ALL decide without the external ones.
    conditions().setValidationType(pgmConditionList::ALL);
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
    ASSERT_NE(conditions().setConditionType(7, once), nullptr);
    EXPECT_EQ(conditions().getOwnCount(), 8);
    EXPECT_EQ(conditions().getConditionType(1), never);
    EXPECT_EQ(conditions().getConditionType(7), once);
    EXPECT_EQ(conditions().getConditionType(6), 0);
    EXPECT_EQ(conditions().getConditionType(20), 0);
    EXPECT_EQ(conditions().setCondition(0, pliComAction_ListProbe::getStaticMetadata()), nullptr);
    EXPECT_EQ(conditions().setConditionType(1, 0), nullptr);
    EXPECT_EQ(conditions().getOwnCondition(1), nullptr);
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

    conditions().recordOnceConditions(true, world, owner->getName(), 1);
    conditions().evaluateDefault();
    EXPECT_FALSE(conditions().getLastResult());
    pgmGCoObjectsStateController* states = gameState->getObjectsStateController();
    EXPECT_EQ(states->getObjectState(CommonCore::zdFileName("levels\\castle.zle"), "lever"), 1);

    // Another level keeps its own record: the same name there still holds.
    world->setFileName("levels\\forest.zle");
    conditions().evaluateDefault();
    EXPECT_TRUE(conditions().getLastResult());
    world->setFileName("levels\\castle.zle");

    // The editor's reset records for the owner; a false switch does nothing.
    pgmConditionList other;
    other.setOwner(spawnCharacter("door"));
    other.setConditionType(0, pliCommandConditionDefinition::getList().getTypeValue("Once"));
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
    pgmQuestManager::setInstance(manager);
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
    manager->onGameEvent(&questState);
    manager->onGameEvent(&questState);
    manager->update(emptyWorld);
    EXPECT_TRUE(manager->isUpdateRequested()) << "a world without GameState keeps the request";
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
    EXPECT_EQ(trigger->refreshes, 3);

    // Other events and reloads of other libraries ask for nothing.
    gcoGameEvent other;
    other.kind = gcoGameEventKind::LIBRARY;
    other.code = 2;
    other.param0 = reinterpret_cast<intptr_t>("library_quests.zli");
    manager->onGameEvent(&other);
    other.kind = gcoGameEventKind::GAMEPLAY;
    other.code = gcoGameplayEventCode::GENERIC;
    manager->onGameEvent(&other);
    EXPECT_FALSE(manager->isUpdateRequested());

    pgmQuestManager::setInstance(nullptr);
    manager->destroy(gcoGameObject::kDestroyFree);
}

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
    setProperty<int32_t>(actionsRecord, "ACTIONS\\ActionType3", list, typeOf("ListProbe"));
    EXPECT_EQ(getProperty<int32_t>(actionsRecord, "ACTIONS\\ActionType3", list), typeOf("ListProbe"));
    EXPECT_EQ(getProperty<void*>(actionsRecord, "ACTIONS\\ActionLib3", list), actions().getOwnAction(2));
    actions().addExternalAction(probe("external"));
    EXPECT_EQ(getProperty<void*>(actionsRecord, "ACTIONS\\ExternalActionLib1", list), actions().getExternalAction(0));
    EXPECT_EQ(getProperty<void*>(actionsRecord, "ACTIONS\\ExternalActionLib2", list), nullptr);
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
    setProperty(conditionsRecord, "CONDITIONS\\RefreshConditions", list, true);
    EXPECT_FALSE(getProperty<bool>(conditionsRecord, "CONDITIONS\\LastConditionCheck", list));
    setProperty<int32_t>(conditionsRecord, "CONDITIONS\\ValidationType", list, pgmConditionList::AT_LEAST_ONE);
    EXPECT_EQ(getProperty<int32_t>(conditionsRecord, "CONDITIONS\\ValidationType", list),
              pgmConditionList::AT_LEAST_ONE);
    conditions().setConditionType(1, never);
    conditions().getOwnCondition(1)->isFalse = true;
    setProperty(conditionsRecord, "CONDITIONS\\RefreshConditions", list, true);
    EXPECT_TRUE(getProperty<bool>(conditionsRecord, "CONDITIONS\\LastConditionCheck", list));
    EXPECT_EQ(gcoGameObjectDefinition::findProperty(conditionsRecord, "CONDITIONS\\LastConditionCheck")->value.setter,
              nullptr);
}
} // namespace
