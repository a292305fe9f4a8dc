// The command kinds: their registration and names, the fields a new command
// starts with, the archive round trip and old sections, the editor's sets,
// and what each kind does to the game when it runs.
#include "PlayScript/QuestLibrarySample.h"
#include "support/GuiRecorder.h"
#include "PlayScript/ScriptWorldFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayCore/pcoSessionLoadLevelRequest.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Skills/pgmConditionChecker.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMusicManager.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayGame/Quests/pgmGCoCodexController.h"
#include "Play/PlayGame/Quests/pgmGCoDiaryController.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayLibrary/Quests/pliCodexLibrary.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddAttitude.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddExtraAttributePoints.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddReputation.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddToFight.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddToTeam.h"
#include "Play/PlayLibrary/Commands/pliComAction_AutoFollow.h"
#include "Play/PlayLibrary/Commands/pliComAction_CanBeControlled.h"
#include "Play/PlayLibrary/Commands/pliComAction_ChangeLevel.h"
#include "Play/PlayLibrary/Commands/pliComAction_EndGame.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchSoundCue.h"
#include "Play/PlayLibrary/Commands/pliComAction_ChangeQuestState.h"
#include "Play/PlayLibrary/Commands/pliComAction_ConditionalChangeQuestState.h"
#include "Play/PlayLibrary/Commands/pliComAction_FadeInOut.h"
#include "Play/PlayLibrary/Commands/pliComAction_GiveReward.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchAction.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCutscene.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchDialog.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchEvent.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchTrade.h"
#include "Play/PlayLibrary/Commands/pliComAction_RemoveObject.h"
#include "Play/PlayLibrary/Commands/pliComAction_RemoveFromTeam.h"
#include "Play/PlayLibrary/Commands/pliComAction_Set.h"
#include "Play/PlayLibrary/Commands/pliComAction_SetCurrentMap.h"
#include "Play/PlayLibrary/Commands/pliComAction_SetLastCheckpoint.h"
#include "Play/PlayLibrary/Commands/pliComAction_SpawnActor.h"
#include "Play/PlayLibrary/Commands/pliComAction_StreamingFinish.h"
#include "Play/PlayLibrary/Commands/pliComAction_StreamingLaunch.h"
#include "Play/PlayLibrary/Commands/pliComAction_StreamingTargetEnable.h"
#include "Play/PlayLibrary/Commands/pliComAction_StreamingTargetSync.h"
#include "Play/PlayLibrary/Commands/pliComAction_UnlockAchievement.h"
#include "Play/PlayLibrary/Commands/pliComAction_UnlockCodexEntry.h"
#include "Play/PlayLibrary/Commands/pliComAction_UnlockDiaryPage.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Quests/pliDiaryLibrary.h"
#include "Play/PlayLibrary/Skills/pliSkillTree.h"
#include "Play/PlayLibrary/Conditions/pliNestingPath.h"
#include "hostArchive.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// One expected registration. The row's position carries its dictionary value: row i is compared
// with list entry i + 1, so ChangeQuestState, the first row, must have the value 1 and Set, the
// thirty-third, the value 33.
struct KindRow
{
    // Lookups by findMetadataByTag and getTypeValue go by this name.
    // EveryKindRoundTripsThroughTheArchiveAndTheClone also uses it to pick the code that fills the
    // command's fields.
    const char* name; // the record name, "pliComAction_" + name is the type
    // Compared with the type's own tag. It differs from the record name in one row, Set, whose tag
    // is "ActionSet"; looking that tag up must find nothing.
    const char* tag;
    // The instance size that the type's metadata reports. ConditionalChangeQuestState has 16
    // against the 12 of ChangeQuestState, the type it derives from. A field added to a command has
    // to be followed here if it changes that size.
    uint32_t size;
    // Compared with the pass value of the kind's definition record. SetLastCheckpoint is the one
    // row with 1.
    uint32_t pass;
};
// The order is part of the test: a kind inserted in the middle moves the expected value of each
// kind after it. The round trip test sizes its array of fillers by this table, so a new row is
// written, read and cloned there with its default fields until it gets a filler.
const KindRow kKinds[] = {
    {"ChangeQuestState", "ChangeQuestState", 12, 0},
    {"ConditionalChangeQuestState", "ConditionalChangeQuestState", 16, 0},
    {"LaunchEvent", "LaunchEvent", 8, 0},
    {"LaunchCutscene", "LaunchCutscene", 12, 0},
    {"LaunchDialog", "LaunchDialog", 24, 0},
    {"LaunchSequence2d", "LaunchSequence2d", 8, 0},
    {"SetSkipAllowed", "SetSkipAllowed", 8, 0},
    {"LaunchTrade", "LaunchTrade", 16, 0},
    {"GiveReward", "GiveReward", 12, 0},
    {"Assassinate", "Assassinate", 4, 0},
    {"AddToFight", "AddToFight", 16, 0},
    {"SpawnActor", "SpawnActor", 16, 0},
    {"ScriptCommand", "ScriptCommand", 8, 0},
    {"LaunchAction", "LaunchAction", 16, 0},
    {"AutoFollow", "AutoFollow", 8, 0},
    {"CanBeControlled", "CanBeControlled", 12, 0},
    {"LaunchInfoMessage", "LaunchInfoMessage", 8, 0},
    {"StreamingTargetEnable", "StreamingTargetEnable", 12, 0},
    {"StreamingTargetSync", "StreamingTargetSync", 12, 0},
    {"StreamingLaunch", "StreamingLaunch", 8, 0},
    {"StreamingFinish", "StreamingFinish", 4, 0},
    {"ChangeLevel", "ChangeLevel", 12, 0},
    {"LaunchSoundCue", "LaunchSoundCue", 8, 0},
    {"SetLastCheckpoint", "SetLastCheckpoint", 8, 1},
    {"SetCurrentMap", "SetCurrentMap", 8, 0},
    {"AddExtraAttributePoints", "AddExtraAttributePoints", 16, 0},
    {"UnlockAchievement", "UnlockAchievement", 8, 0},
    {"IncrementCounter", "IncrementCounter", 8, 0},
    {"AddReputation", "AddReputation", 12, 0},
    {"AddAttitude", "AddAttitude", 16, 0},
    {"LaunchCredits", "LaunchCredits", 4, 0},
    {"EndGame", "EndGame", 4, 0},
    {"Set", "ActionSet", 12, 0},
    {"AddToTeam", "AddToTeam", 12, 0},
    {"RemoveFromTeam", "RemoveFromTeam", 8, 0},
    {"LaunchSkill", "LaunchSkill", 20, 0},
    {"LaunchCrossSkill", "LaunchCrossSkill", 20, 0},
    {"UnlockDiaryPage", "UnlockDiaryPage", 8, 0},
    {"UnlockCodexEntry", "UnlockCodexEntry", 8, 0},
    {"RemoveObject", "RemoveObject", 12, 0},
    {"FadeInOut", "FadeInOut", 16, 0},
    {"UnbindSkill", "UnbindSkill", 8, 0},
};

// Calls a property's getter as the property table stores it: the address of the result, the
// address of a pointer to the element, and index 0. The stored callback is cast to a signature
// built from Value, so the caller has to pass a variable of the property's own value type. Without
// a descriptor the answer is false and the result is left alone.
template <typename Value> bool getProperty(const gcoPropertyDescriptor* descriptor, void* element, Value& out)
{
    // The element arrives as void*, so this cast only supplies the pointer type that the
    // callback's signature asks for. The callback receives the address of this local pointer, not
    // the element's address itself.
    auto* holder = static_cast<gcoGameObject*>(element);
    return descriptor && gcoPropertyEnumInfo::callbackAs<bool (*)(Value*, gcoGameObject**, int32_t)>(
                             descriptor->value.getter)(&out, &holder, 0);
}
// The counterpart of getProperty. A path that was not found or a property without a setter gives
// false before anything is called. The setter is handed the address of this function's own
// parameter, which ends with the call, so it can be used only while the setter runs.
template <typename Value> bool setProperty(const gcoPropertyDescriptor* descriptor, void* element, Value value)
{
    auto* holder = static_cast<gcoGameObject*>(element);
    return descriptor && descriptor->value.setter &&
           gcoPropertyEnumInfo::callbackAs<bool (*)(gcoGameObject**, const Value*, int32_t)>(descriptor->value.setter)(
               &holder, &value, 0);
}

// Fixture that creates commands and conditions and runs commands through their definition records.
// Whatever make and makeByName return belongs to m_made, so the tests work with plain pointers and
// never destroy those elements themselves.
class CommandKindsTest : public ZendelTest::ScriptWorldTest
{
protected:
    // The elements go first, while everything that the base fixture set up still stands; only then
    // is the base taken down.
    void TearDown() override
    {
        for (gliLibInstanciableElt* element : m_made)
            gliLibInstanciableElt::destroy(element);
        m_made.clear();
        ScriptWorldTest::TearDown();
    }
    // Creation goes by T's own metadata, which is what makes the cast to T valid. The element is
    // destroyed in TearDown, so a test may use the result as a temporary, as in reading a single
    // default.
    template <typename T> T* make()
    {
        auto* element = static_cast<T*>(gliLibInstanciableElt::create(T::getStaticMetadata()));
        EXPECT_NE(element, nullptr);
        m_made.push_back(element);
        return element;
    }
    // Looks the type up by record name, so a set is made with "Set" and not with its tag. It
    // returns the base type because the caller picks the kind at run time; a filler casts it to
    // the type it knows.
    gliLibInstanciableElt* makeByName(const char* name)
    {
        gliLibInstanciableElt* element =
            gliLibInstanciableElt::create(pliCommandActionLibItem::findMetadataByTag(name));
        EXPECT_NE(element, nullptr) << name;
        m_made.push_back(element);
        return element;
    }
    // Runs a command through the execute callback of its definition record. False also stands for
    // a command without a record or without that callback, so a true result proves that the kind
    // is wired up and that it reported the command as handled.
    bool run(const pliCommandActionLibItem* command, const pliCommandContext& context)
    {
        const pliCommandActionLibItemDefinition* record = pliCommandActionLibItem::getDefinition(command);
        return record && record->execute && record->execute(command, context);
    }
    // Owns the elements made directly by a test. Entries that a set creates for itself through
    // setActionType are not listed here; an element that a test puts in by hand from elsewhere has
    // to be taken out of the set again before TearDown.
    std::vector<gliLibInstanciableElt*> m_made;
};

// Checks each row against the dictionary, the type metadata, the definition record and creation by
// value, then the lookups that have to fail.
TEST_F(CommandKindsTest, EveryKindIsRegisteredUnderItsRecordNameInDictionaryOrder)
{
    pliCommandActionLibItemDefinition::List& list = pliCommandActionLibItemDefinition::getList();
    list.refresh(true);
    // Taken after the refresh, so that the pointer shows the refreshed dictionary.
    const CommonCore::zdEnumDictionaryEntry* entries = list.getEntries();
    for (int32_t i = 0; i < int32_t(std::size(kKinds)); ++i)
    {
        const KindRow& row = kKinds[i];
        SCOPED_TRACE(row.name);
        // Entry 0 is not one of the rows, hence the shift by one: row 0 is found at entry 1, and
        // the value stored there is 1 as well.
        EXPECT_STREQ(entries[i + 1].name, row.name);
        EXPECT_EQ(entries[i + 1].value, i + 1);
        CommonCore::zdLibElementMetadata* type = pliCommandActionLibItem::findMetadataByTag(row.name);
        // An ASSERT, because the type is dereferenced on the next lines. It ends the whole test,
        // so the rows after a kind that is not registered go unchecked.
        ASSERT_NE(type, nullptr);
        // The type name is built from the record name and not from the tag: the set is
        // pliComAction_Set although its tag is "ActionSet".
        EXPECT_EQ(std::string(type->getTypeName()), std::string("pliComAction_") + row.name);
        EXPECT_STREQ(type->getTag(), row.tag);
        EXPECT_EQ(type->getSize(), row.size);
        const gliLibInstanciableEltDef* callbacks = gliLibInstanciableElt::getDef(type);
        ASSERT_NE(callbacks, nullptr);
        // The general callbacks carry the command's definition as an extra pointer without its
        // type. The cast relies on the type being a command, which the lookup through
        // pliCommandActionLibItem has given.
        const auto* record = static_cast<const pliCommandActionLibItemDefinition*>(callbacks->getExtra());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->pass, row.pass);
        EXPECT_EQ(record->metadata, type);
        // The editor's kind list creates it through the dictionary value.
        gliLibInstanciableElt* made = list.createByValue("pliComAction_%s", i + 1);
        // The list turns the value into a record name and puts it into the pattern: 33 becomes
        // "Set" and so pliComAction_Set. The metadata of the result must be the same object that
        // the lookup by name returned.
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getMetadata(), type);
        // Made past the fixture's helpers, so it is not in m_made and has to be destroyed here.
        gliLibInstanciableElt::destroy(made);
    }
    EXPECT_EQ(pliCommandActionLibItem::findMetadataByTag("ActionSet"), nullptr) << "the set is found as \"Set\"";
    // Starts as true so that the check below fails if the lookup does not write the flag at all.
    bool found = true;
    list.getTypeValue("ActionSet", &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(pliCommandActionLibItem::findMetadataByTag(nullptr), nullptr);
    // Two hundred characters, far longer than any name in the table: an overlong name has to end
    // as not found, just as an unknown or a null one does.
    EXPECT_EQ(pliCommandActionLibItem::findMetadataByTag(std::string(200, 'x').c_str()), nullptr);
    // The inheritance has to be visible in the metadata and not only in the C++ classes, since
    // isKindOf is what the type checks on commands go by.
    EXPECT_TRUE(pliComAction_ConditionalChangeQuestState::getStaticMetadata()->isKindOf(
        pliComAction_ChangeQuestState::getStaticMetadata()));
}

// These values matter beyond new commands: an archive section that lacks a flag or a number leaves
// the field as it was created, so a changed default also changes what old data means.
TEST_F(CommandKindsTest, NewCommandsStartWithTheirDefaults)
{
    auto* dialog = make<pliComAction_LaunchDialog>();
    EXPECT_EQ(dialog->charName.get(), nullptr);
    EXPECT_EQ(dialog->dialogName.get(), nullptr);
    EXPECT_FALSE(dialog->isLeftOnFight);
    EXPECT_FALSE(dialog->allowChangeOrientation);
    // The fields are compared through explicit conversions to plain numbers, here and below.
    EXPECT_EQ(float(dialog->maxDistance), -1.0f);
    auto* fade = make<pliComAction_FadeInOut>();
    EXPECT_EQ(float(fade->inLenght), 0.25f);
    EXPECT_EQ(float(fade->stayLenght), 0.01f);
    EXPECT_EQ(float(fade->outLenght), 0.25f);
    auto* remove = make<pliComAction_RemoveObject>();
    // With -1, RemoveObject takes every item of that name which the inventory holds, so a new
    // command removes all of them until a count is set.
    EXPECT_EQ(int32_t(remove->count), -1);
    EXPECT_EQ(remove->itemId.get(), nullptr);
    EXPECT_EQ(int32_t(make<pliComAction_AddExtraAttributePoints>()->points), 1);
    EXPECT_EQ(float(make<pliComAction_AddReputation>()->value), 1.0f);
    EXPECT_EQ(float(make<pliComAction_AddAttitude>()->value), 1.0f);
    auto* trade = make<pliComAction_LaunchTrade>();
    EXPECT_EQ(trade->traderName.get(), nullptr);
    // The follow-up names start as an empty text, while traderName above starts as null. The test
    // keeps the two apart, as the setter test for "DIALOG\\NextCharName" does.
    ASSERT_NE(trade->nextCharName.get(), nullptr);
    EXPECT_STREQ(trade->nextCharName.get(), "");
    EXPECT_STREQ(trade->nextDialogName.get(), "");
    EXPECT_TRUE(make<pliComAction_GiveReward>()->isVisible);
    auto* spawn = make<pliComAction_SpawnActor>();
    EXPECT_TRUE(spawn->spawn);
    EXPECT_EQ(spawn->initiator.m_value, pliLibESpawnInitiator_TRIGGER);
    auto* set = make<pliComAction_Set>();
    // A new set has neither entries nor an array; the first setActionType brings both.
    EXPECT_EQ(set->actions.getCount(), 0u);
    EXPECT_EQ(set->actions.get(), nullptr);
    // There is no condition set until setUseConditionSet switches it on, so code that edits the
    // conditions has to do that first.
    EXPECT_EQ(make<pliComAction_ConditionalChangeQuestState>()->conditionSet.get(), nullptr);
}

// Every kind written with fields set, read back into a new command: the
// same keys and values come out again, and the clone agrees but for the
// trade's follow-up names, which are neither copied nor stored.
TEST_F(CommandKindsTest, EveryKindRoundTripsThroughTheArchiveAndTheClone)
{
    pliCommandActionLibItemDefinition::getList().refresh(true);
    pliCommandConditionDefinition::getList().refresh(true);
    // One filler for each row of kKinds, at the same index. They all start out doing nothing, so a
    // kind without a filler of its own makes the round trip with its defaults.
    std::function<void(gliLibInstanciableElt*)> fill[std::size(kKinds)];
    for (auto& each : fill)
        each = [](gliLibInstanciableElt*) {};
    // Returns the filler slot by reference, so that assigning to the result replaces the filler of
    // that kind. The name has to match a row exactly, since a name without a match ends at slot 0,
    // the filler of ChangeQuestState.
    auto at = [&](const char* name) -> std::function<void(gliLibInstanciableElt*)>&
    {
        for (size_t i = 0; i < std::size(kKinds); ++i)
            if (std::strcmp(kKinds[i].name, name) == 0)
                return fill[i];
        return fill[0];
    };
    // Each kind's fields through its metadata attributes would hide a field
    // the serialiser leaves out; the values are set by name instead.
    at("ChangeQuestState") = [](auto* e)
    {
        auto* c = static_cast<pliComAction_ChangeQuestState*>(e);
        c->quest.assign("Q");
        c->state = pliLibEValidQuestState_FAIL;
    };
    // The set must be switched on before a condition can be put into it. With a Never inside, the
    // round trip covers a nested section two levels deep: the command, its condition set and the
    // set's condition.
    at("ConditionalChangeQuestState") = [](auto* e)
    {
        auto* c = static_cast<pliComAction_ConditionalChangeQuestState*>(e);
        c->quest.assign("Q2");
        c->state = pliLibEValidQuestState_SUCCESS;
        pliComAction_ConditionalChangeQuestState::setUseConditionSet(c, true);
        pliCommandCondition_Set::setConditionKind(c->conditionSet.get(), 0,
                                                  pliCommandConditionDefinition::getList().getTypeValue("Never"));
    };
    // Each field gets a value other than its default: names instead of null, true instead of false
    // and 7.5 instead of -1. A field that the serialiser or the clone skipped would fall back to
    // its default and show up.
    at("LaunchDialog") = [](auto* e)
    {
        auto* c = static_cast<pliComAction_LaunchDialog*>(e);
        c->charName.assign("group");
        c->dialogName.assign("hello");
        c->isLeftOnFight = true;
        c->allowChangeOrientation = true;
        c->maxDistance = 7.5f;
    };
    at("LaunchCutscene") = [](auto* e)
    {
        static_cast<pliComAction_LaunchCutscene*>(e)->name.assign("intro.cut");
        static_cast<pliComAction_LaunchCutscene*>(e)->loop = true;
    };
    // The follow-up names are left at their defaults, because they are neither stored nor copied
    // and so could not be compared.
    at("LaunchTrade") = [](auto* e) { static_cast<pliComAction_LaunchTrade*>(e)->traderName.assign("merchant"); };
    at("AddToFight") = [](auto* e)
    {
        auto* c = static_cast<pliComAction_AddToFight*>(e);
        c->actorName.assign("wolf");
        c->onTarget = true;
    };
    // False and SQUAD stand against the defaults true and TRIGGER, so both fields have to travel
    // for the comparison to pass.
    at("SpawnActor") = [](auto* e)
    {
        auto* c = static_cast<pliComAction_SpawnActor*>(e);
        c->spawn = false;
        c->initiator = pliLibESpawnInitiator_SQUAD;
        c->actorName.assign("spawn1");
    };
    // ACTOR is chosen because a new command starts with TARGET. The action type is set from a bare
    // number, which only has to differ from the starting value 0.
    at("LaunchAction") = [](auto* e)
    {
        auto* c = static_cast<pliComAction_LaunchAction*>(e);
        c->actionName.assign("wave");
        c->actionType = static_cast<pliLibEActionType>(4);
        c->onObject = pliEActionEffectLauncherTarget_ACTOR;
    };
    at("CanBeControlled") = [](auto* e)
    {
        static_cast<pliComAction_CanBeControlled*>(e)->name.assign("hero");
        static_cast<pliComAction_CanBeControlled*>(e)->enabled = true;
    };
    // A negative number of points, so that the sign has to survive the archive.
    at("AddExtraAttributePoints") = [](auto* e)
    {
        auto* c = static_cast<pliComAction_AddExtraAttributePoints*>(e);
        c->charName.assign("hero");
        c->attribute = static_cast<pliLibECharacterAttribute>(3);
        c->points = -2;
    };
    at("UnlockAchievement") = [](auto* e)
    { static_cast<pliComAction_UnlockAchievement*>(e)->achievement = pliLibEAchievement_MENTOR; };
    at("AddAttitude") = [](auto* e)
    {
        auto* c = static_cast<pliComAction_AddAttitude*>(e);
        c->charName.assign("smith");
        c->type = pliLibEAttitudeType_CYNICAL;
        c->value = -3.0f;
    };
    // Builds a set of two entries in place. Slot 1 has just been given the LaunchEvent kind, which
    // is what allows the cast. The entries belong to the set and are written inside its section.
    at("Set") = [](auto* e)
    {
        auto* c = static_cast<pliComAction_Set*>(e);
        pliCommandActionLibItemDefinition::List& list = pliCommandActionLibItemDefinition::getList();
        pliComAction_Set::setActionType(c, 0, list.getTypeValue("FadeInOut"));
        pliComAction_Set::setActionType(c, 1, list.getTypeValue("LaunchEvent"));
        static_cast<pliComAction_LaunchEvent*>(c->actions[1])->eventTag.assign("ring");
    };
    // A count of 2 against the default of -1, which would otherwise hide a count that was never
    // stored.
    at("RemoveObject") = [](auto* e)
    {
        static_cast<pliComAction_RemoveObject*>(e)->itemId.assign("sword");
        static_cast<pliComAction_RemoveObject*>(e)->count = 2;
    };
    // Only the middle time is changed, from 0.01 to 2; the fade times keep their 0.25 and are
    // compared all the same.
    at("FadeInOut") = [](auto* e) { static_cast<pliComAction_FadeInOut*>(e)->stayLenght = 2.0f; };

    for (size_t i = 0; i < std::size(kKinds); ++i)
    {
        SCOPED_TRACE(kKinds[i].name);
        gliLibInstanciableElt* original = makeByName(kKinds[i].name);
        fill[i](original);
        ZendelHost::Archive first;
        first.startWriting();
        // The serialiser takes the slot by reference because it may fill it when reading. A
        // separate variable keeps original as it is for the clone below.
        gliLibInstanciableElt* slot = original;
        // The last argument names the family that the slot accepts. When reading, a stored type
        // outside that family is not created, as the test of damaged archives shows.
        gliLibInstanciableElt::serializeObjectType(first, slot, pliCommandActionLibItem::getStaticMetadata());
        // The version key is made from the type name, so finding it shows that the kind wrote a
        // section of its own.
        EXPECT_NE(first.findValue(std::string("pliComAction_") + kKinds[i].name + "ClassVersion"), nullptr);
        first.startReading();
        // Starts as null, so whatever is there after the read was created from the stored type
        // name.
        gliLibInstanciableElt* read = nullptr;
        gliLibInstanciableElt::serializeObjectType(first, read, pliCommandActionLibItem::getStaticMetadata());
        ASSERT_NE(read, nullptr);
        m_made.push_back(read);
        // If this list is empty, the reading side asked for no key that the writing side had left
        // out. The comparison of values alone would not notice that, because a missing key can
        // fall back to a default.
        EXPECT_TRUE(first.missingKeys().empty());
        gliLibInstanciableElt* copy = gliLibInstanciableElt::clone(original);
        ASSERT_NE(copy, nullptr);
        m_made.push_back(copy);
        // The read command and the clone are both written once more and compared with the first
        // archive entry by entry. This checks every stored value without naming the fields, and
        // the order of the keys too.
        for (gliLibInstanciableElt* again : {read, copy})
        {
            ZendelHost::Archive second;
            second.startWriting();
            gliLibInstanciableElt::serializeObjectType(second, again, pliCommandActionLibItem::getStaticMetadata());
            // An ASSERT, because the loop uses the first archive's indices on the second.
            ASSERT_EQ(second.entries().size(), first.entries().size());
            for (size_t e = 0; e < first.entries().size(); ++e)
            {
                EXPECT_EQ(second.entries()[e].key, first.entries()[e].key);
                // Numbers are compared as the integers in the archive. This covers floats stored
                // as bit patterns as well, as LaunchDialog's MaxDistance is.
                EXPECT_EQ(second.entries()[e].integer, first.entries()[e].integer) << first.entries()[e].key;
                EXPECT_EQ(second.entries()[e].text, first.entries()[e].text) << first.entries()[e].key;
            }
        }
    }
}

// Each section is written by hand with the keys that its version used and then read into a command
// through the current serialiser.
TEST_F(CommandKindsTest, OldSectionsReadWithTheirOwnKeys)
{
    ZendelHost::Archive archive(21);
    // The helper below holds this by reference, so the version has to be set before begin is
    // called for the next section.
    uint32_t version = 1;
    // Starts a new section with the two version words that precede a command's fields: first that
    // of the shared helper, then that of the type. The caller adds the old field keys after it,
    // then switches the archive to reading.
    auto begin = [&](const char* type)
    {
        archive.startWriting();
        uint32_t one = 1;
        archive.serializeUInt("gliLibInstanciableEltHelperClassVersion", one);
        archive.serializeUInt((std::string(type) + "ClassVersion").c_str(), version);
    };
    // LaunchAction: version 1 keeps the name under "EventTag" and nothing else.
    begin("pliComAction_LaunchAction");
    CommonCore::zdString name("wave");
    archive.serializeString("EventTag", name);
    auto* action = make<pliComAction_LaunchAction>();
    archive.startReading();
    // Reads into an existing command. No "ObjectType" key was written, so this is the call that
    // goes with the section, and not serializeObjectType.
    gliLibInstanciableElt::serialize(archive, action);
    EXPECT_STREQ(action->actionName.get(), "wave");
    // Version 1 has no key for the target or the action type, so both keep the values of a new
    // command.
    EXPECT_EQ(action->onObject.m_value, pliEActionEffectLauncherTarget_TARGET);
    EXPECT_EQ(action->actionType.m_value, 0);
    // Version 2 in a format-21 archive stores the target by name, version 3 as a word.
    for (uint32_t stored : {2u, 3u})
    {
        version = stored;
        begin("pliComAction_LaunchAction");
        archive.serializeString("ActionName", name);
        if (stored == 2)
        {
            CommonCore::zdString actor("ACTOR");
            archive.serializeString("OnObject", actor);
        }
        else
        {
            uint32_t actor = 1;
            archive.serializeUInt("OnObject", actor);
        }
        // A new command for each version, so that the second pass cannot pass on the value read in
        // the first.
        auto* read = make<pliComAction_LaunchAction>();
        archive.startReading();
        gliLibInstanciableElt::serialize(archive, read);
        EXPECT_EQ(read->onObject.m_value, pliEActionEffectLauncherTarget_ACTOR) << stored;
    }
    // CanBeControlled: version 1 drops the stored number and ends with an empty name.
    version = 1;
    begin("pliComAction_CanBeControlled");
    // In version 1 the "Name" key holds a number and not a text.
    uint32_t number = 12;
    int32_t on = 1;
    archive.serializeUInt("Name", number);
    archive.serializeInt("Enabled", on);
    auto* controlled = make<pliComAction_CanBeControlled>();
    // Given a name beforehand, so that the empty text found below has to come from the read and
    // cannot be a leftover.
    controlled->name.assign("old");
    archive.startReading();
    gliLibInstanciableElt::serialize(archive, controlled);
    ASSERT_NE(controlled->name.get(), nullptr);
    EXPECT_STREQ(controlled->name.get(), "");
    EXPECT_TRUE(controlled->enabled);
    // Version 2 stores the flag first and keeps the name as text under "EventTag". The same
    // command is read again; its name is empty at this point, so "hero" can only come from this
    // section.
    version = 2;
    begin("pliComAction_CanBeControlled");
    CommonCore::zdString hero("hero");
    archive.serializeInt("Enabled", on);
    archive.serializeString("EventTag", hero);
    archive.startReading();
    gliLibInstanciableElt::serialize(archive, controlled);
    EXPECT_STREQ(controlled->name.get(), "hero");
    // Absent flag and integer keys keep the new command's defaults; an absent text is null.
    version = 1;
    begin("pliComAction_GiveReward");
    auto* reward = make<pliComAction_GiveReward>();
    // The section holds no fields at all. The tag set here must still go, because an absent text
    // is read as null, while the visible flag keeps the true it started with.
    reward->lootTag.assign("old");
    archive.startReading();
    gliLibInstanciableElt::serialize(archive, reward);
    EXPECT_TRUE(reward->isVisible);
    EXPECT_EQ(reward->lootTag.get(), nullptr);
    // A LaunchDialog's -1 travels as its bit pattern.
    ZendelHost::Archive bits;
    bits.startWriting();
    gliLibInstanciableElt::serialize(bits, make<pliComAction_LaunchDialog>());
    ASSERT_NE(bits.findValue("MaxDistance"), nullptr);
    // 0xBF800000 is -1.0 as a 32-bit float: the sign bit set, the exponent field at 127 and a
    // fraction of zero. The stored integer is cut to 32 bits before the comparison so that its own
    // width and sign do not matter.
    EXPECT_EQ(uint32_t(bits.findValue("MaxDistance")->integer), 0xBF800000u);
}

// Archives are outside input: a damaged count reads nothing, and a slot that
// names a type of another family is not taken for a command or a set.
TEST_F(CommandKindsTest, DamagedArchivesAreRefusedWithoutHarm)
{
    uint32_t one = 1;
    ZendelHost::Archive archive;
    archive.startWriting();
    archive.serializeUInt("gliLibInstanciableEltHelperClassVersion", one);
    archive.serializeUInt("pliComAction_SetClassVersion", one);
    // Claims 1,073,741,824 entries with none behind them. The set must come out empty instead of
    // making room for that count.
    uint32_t huge = 0x40000000u;
    archive.serializeUInt("ActionsLibPtrArray", huge);
    archive.startReading();
    auto* set = make<pliComAction_Set>();
    gliLibInstanciableElt::serialize(archive, set);
    EXPECT_EQ(set->actions.getCount(), 0u);

    // A set whose one entry names a condition type keeps a null entry.
    archive.startWriting();
    archive.serializeUInt("gliLibInstanciableEltHelperClassVersion", one);
    archive.serializeUInt("pliComAction_SetClassVersion", one);
    archive.serializeUInt("ActionsLibPtrArray", one);
    // A registered type of the condition family. The name by itself can be resolved, so it is the
    // family check on the set's slot that has to turn it down.
    CommonCore::zdString never("pliCommandCondition_Never");
    archive.serializeString("ObjectType", never);
    archive.startReading();
    gliLibInstanciableElt::serialize(archive, set);
    // The count still follows the archive and the refused entry stays as a null, so code that
    // walks a set has to expect null entries.
    ASSERT_EQ(set->actions.getCount(), 1u);
    EXPECT_EQ(set->actions.at(0), nullptr);
    // The three arguments are the world, the dialogue player and the target. The last two may be
    // null: outside a dialogue there is no player, and many commands need no target.
    const pliCommandContext here(world, nullptr, nullptr);
    EXPECT_TRUE(run(set, here)) << "the null entry is skipped";

    // A conditional change whose slot names another condition kind has no set.
    archive.startWriting();
    archive.serializeUInt("gliLibInstanciableEltHelperClassVersion", one);
    archive.serializeUInt("pliComAction_ConditionalChangeQuestStateClassVersion", one);
    // Never is a condition but not a condition set. The slot of the conditional change accepts
    // only a set, so the pointer stays null, which is the same state as having conditions switched
    // off.
    archive.serializeString("ObjectType", never);
    archive.startReading();
    auto* change = make<pliComAction_ConditionalChangeQuestState>();
    gliLibInstanciableElt::serialize(archive, change);
    EXPECT_EQ(change->conditionSet.get(), nullptr);
}

// Library data may list a set inside itself: it runs and copies only as far
// as the repeat. A save that nests sets past the bound reads as far as the
// bound.
TEST_F(CommandKindsTest, SetsThatHoldThemselvesOrNestWithoutBoundStop)
{
    pliCommandActionLibItemDefinition::List& kinds = pliCommandActionLibItemDefinition::getList();
    kinds.refresh(true);
    auto* set = make<pliComAction_Set>();
    // The kind does not matter here; the call only gives the set a first slot, which is then
    // pointed elsewhere.
    ASSERT_TRUE(pliComAction_Set::setActionType(set, 0, kinds.getTypeValue("SetSkipAllowed")));
    pliCommandActionLibItem* kept = set->actions[0];
    // The set is now its own first entry. The command that was there is remembered in kept,
    // because the slot was its only holder.
    set->actions.get()[0].set(set);
    // The repeat is passed over and not counted as a failure, so the run still reports true.
    EXPECT_TRUE(run(set, pliCommandContext(world, nullptr, nullptr)));
    auto* copy = static_cast<pliComAction_Set*>(gliLibInstanciableElt::clone(set));
    // Put back before any ASSERT can leave the test. Otherwise TearDown would destroy a set that
    // holds itself, and nothing would hold the original entry any more.
    set->actions.get()[0].set(kept);
    ASSERT_NE(copy, nullptr);
    m_made.push_back(copy);
    ASSERT_EQ(copy->actions.getCount(), 1u);
    ASSERT_TRUE(copy->actions[0]->isKindOf(pliComAction_Set::getStaticMetadata()));
    // The copy is a set with one entry, and that entry is an empty set: the clone followed the
    // loop once and stopped when it met the same set again.
    EXPECT_EQ(static_cast<pliComAction_Set*>(copy->actions[0])->actions.getCount(), 0u);

    // 200 sets, each holding the next.
    uint32_t one = 1;
    uint32_t none = 0;
    CommonCore::zdString type("pliComAction_Set");
    ZendelHost::Archive archive;
    archive.startWriting();
    // Writes 201 sections, one inside the other. Those with i from 0 to 199 announce one entry and
    // name its type; the last announces none and closes the chain.
    for (int32_t i = 0; i <= 200; ++i)
    {
        archive.serializeUInt("gliLibInstanciableEltHelperClassVersion", one);
        archive.serializeUInt("pliComAction_SetClassVersion", one);
        archive.serializeUInt("ActionsLibPtrArray", i < 200 ? one : none);
        if (i < 200)
            archive.serializeString("ObjectType", type);
    }
    archive.startReading();
    auto* nested = make<pliComAction_Set>();
    gliLibInstanciableElt::serialize(archive, nested);
    // Counts sets and not steps, so the outermost one is already included. The archive offers 201,
    // and the reader is expected to stop at kMaxDepth + 1.
    uint32_t levels = 1;
    for (const pliComAction_Set* level = nested; level->actions.getCount() > 0; ++levels)
    {
        // Checked before the cast, and with an ASSERT because the next pass of the loop reads
        // through the result.
        ASSERT_TRUE(level->actions[0] && level->actions[0]->isKindOf(pliComAction_Set::getStaticMetadata()));
        level = static_cast<const pliComAction_Set*>(level->actions[0]);
    }
    EXPECT_GT(levels, 10u);
    // The sets within the bound, and the one past it left empty.
    EXPECT_EQ(levels, pliNestingPath::kMaxDepth + 1);
}

// Writes the same command for three archive formats. What changes is whether the parent's fields
// are written at all and which version key their section carries.
TEST_F(CommandKindsTest, AConditionalChangeIsArchivedInTwoSectionsKeyedByFormat)
{
    auto* change = make<pliComAction_ConditionalChangeQuestState>();
    change->quest.assign("Q");
    pliComAction_ConditionalChangeQuestState::setUseConditionSet(change, true);
    struct Case
    {
        uint32_t format;
        bool parentSection;    // the ChangeQuestState keys are there
        const char* parentKey; // the version key of the second section
    };
    // Format 14 leaves out the parent's fields. Format 19 writes them, but puts the derived type's
    // version key on both sections. Format 20 gives the parent's section a version key of its own.
    const Case cases[] = {
        {14, false, nullptr},
        {19, true, "pliComAction_ConditionalChangeQuestStateClassVersion"},
        {20, true, "pliComAction_ChangeQuestStateClassVersion"},
    };
    for (const Case& each : cases)
    {
        ZendelHost::Archive archive(each.format);
        archive.startWriting();
        gliLibInstanciableElt::serialize(archive, change);
        EXPECT_EQ(archive.findValue("Quest") != nullptr, each.parentSection) << each.format;
        // Format 14 has no second section, so there is no key to count.
        if (each.parentKey)
        {
            // At 19 both sections share one key, which therefore occurs twice. At 20 the key
            // looked for is the parent's, and it occurs once.
            EXPECT_EQ(archive.countValues(each.parentKey), each.format < 20 ? 2u : 1u) << each.format;
        }
        // The condition set is written in all three formats, with or without the parent's fields.
        EXPECT_NE(archive.findValue("pliCommandCondition_SetClassVersion"), nullptr);
    }
}

TEST_F(CommandKindsTest, TheEditorEditsSetsAndConditionSetsInPlace)
{
    pliCommandActionLibItemDefinition::List& list = pliCommandActionLibItemDefinition::getList();
    list.refresh(true);
    // The values are looked up by name, so the test does not depend on the order of the kinds.
    const int32_t dialog = list.getTypeValue("LaunchDialog");
    const int32_t fade = list.getTypeValue("FadeInOut");
    const int32_t none = list.getTypeValue("None");
    auto* set = make<pliComAction_Set>();
    // Slot 3 of a set of one appends as the second entry.
    EXPECT_TRUE(pliComAction_Set::setActionType(set, 0, dialog));
    EXPECT_TRUE(pliComAction_Set::setActionType(set, 3, fade));
    ASSERT_EQ(set->actions.getCount(), 2u);
    EXPECT_EQ(pliComAction_Set::getActionType(set, 0), dialog);
    EXPECT_EQ(pliComAction_Set::getActionType(set, 1), fade);
    // Asking for a slot past the end is answered with 0 and is not an error.
    EXPECT_EQ(pliComAction_Set::getActionType(set, 2), 0);
    EXPECT_TRUE(pliComAction_Set::setActionType(set, 2, dialog));
    // "None" on slot 1 of three closes the gap.
    pliCommandActionLibItem* third = set->actions[2];
    // The set held dialog, fade and dialog. Taking out the middle one has to move the third entry
    // down.
    EXPECT_TRUE(pliComAction_Set::setActionType(set, 1, none));
    ASSERT_EQ(set->actions.getCount(), 2u);
    // The same object as before, and not a new command of the same kind, so the fields edited in
    // it survive the move.
    EXPECT_EQ(set->actions[1], third);
    EXPECT_TRUE(pliComAction_Set::setActionType(set, 4, none)) << "nothing to remove";
    EXPECT_EQ(set->actions.getCount(), 2u);
    // A value naming no kind fails and keeps what was there.
    pliCommandActionLibItem* first = set->actions[0];
    // 4000 is not the value of any kind. The old entry has to stay in place, by its pointer as
    // well as by its kind, so a wrong value cannot empty a slot.
    EXPECT_FALSE(pliComAction_Set::setActionType(set, 0, 4000));
    EXPECT_EQ(set->actions.at(0), first);
    EXPECT_EQ(pliComAction_Set::getActionType(set, 0), dialog);
    // So does a condition set asked for a kind it does not know.
    pliCommandConditionDefinition::List& conditionKinds = pliCommandConditionDefinition::getList();
    conditionKinds.refresh(true);
    const int32_t never = conditionKinds.getTypeValue("Never");
    auto* conditions = make<pliCommandCondition_Set>();
    EXPECT_TRUE(pliCommandCondition_Set::setConditionKind(conditions, 0, never));
    pliCommandCondition* kept = conditions->conditions[0];
    EXPECT_FALSE(pliCommandCondition_Set::setConditionKind(conditions, 0, 4000));
    ASSERT_EQ(conditions->conditions.getCount(), 1u);
    EXPECT_EQ(conditions->conditions.at(0), kept);
    EXPECT_EQ(pliCommandCondition_Set::getConditionKind(conditions, 0), never);
    // Slot 2 is the first one past the two entries, so the three calls append and bring the set to
    // five.
    for (uint32_t i = 2; i < 5; ++i)
        EXPECT_TRUE(pliComAction_Set::setActionType(set, i, fade));
    // Even a removal is refused at five entries, although it would make the set smaller.
    EXPECT_FALSE(pliComAction_Set::setActionType(set, 0, none)) << "a set of five takes no change";
    // The editor's paths.
    CommonCore::zdLibElementMetadata* type = pliComAction_Set::getStaticMetadata();
    void* action = nullptr;
    // The number in the path is the slot counted from 0: "Action1" is the second entry, the one
    // that moved down from slot 2.
    EXPECT_TRUE(getProperty(gcoLibPropertyTable::findForElement(type, "SET\\Action1"), set, action));
    EXPECT_EQ(action, set->actions[1]);
    int32_t kind = -1;
    EXPECT_TRUE(getProperty(gcoLibPropertyTable::findForElement(type, "SET\\ActionType1"), set, kind));
    // The entry in slot 1 is the LaunchDialog that was first appended as the third, so its kind is
    // dialog and not fade.
    EXPECT_EQ(kind, dialog);

    // The conditional change shows its parent's properties and switches its set.
    auto* change = make<pliComAction_ConditionalChangeQuestState>();
    CommonCore::zdLibElementMetadata* changeType = pliComAction_ConditionalChangeQuestState::getStaticMetadata();
    const gcoPropertyDescriptor* use =
        gcoLibPropertyTable::findForElement(changeType, "CONDITONQUEST\\UseConditionSet");
    // Looked up on the derived type although the property is the parent's, so the search has to go
    // on into the parent's properties.
    EXPECT_NE(gcoLibPropertyTable::findForElement(changeType, "QUEST\\QuestName"), nullptr);
    EXPECT_TRUE(setProperty(use, change, true));
    pliCommandCondition_Set* created = change->conditionSet.get();
    ASSERT_NE(created, nullptr);
    // Switching on what is already on must keep the set; a new one would lose the conditions
    // entered so far.
    EXPECT_TRUE(setProperty(use, change, true));
    EXPECT_EQ(change->conditionSet.get(), created) << "switched on twice, one set";
    bool on = false;
    EXPECT_TRUE(getProperty(use, change, on));
    EXPECT_TRUE(on);
    EXPECT_TRUE(setProperty(use, change, false));
    // Switching off leaves a null pointer and not an empty set, the same state as that of a new
    // command.
    EXPECT_EQ(change->conditionSet.get(), nullptr);

    // Text properties keep owned copies: "" stays an empty text, null null.
    auto* trade = make<pliComAction_LaunchTrade>();
    const gcoPropertyDescriptor* next =
        gcoLibPropertyTable::findForElement(pliComAction_LaunchTrade::getStaticMetadata(), "DIALOG\\NextCharName");
    // The value type is spelled out because nullptr on its own would be deduced as std::nullptr_t,
    // and the setter would then be called through the wrong signature.
    EXPECT_TRUE(setProperty<const char*>(next, trade, nullptr));
    EXPECT_EQ(trade->nextCharName.get(), nullptr);
    EXPECT_TRUE(setProperty<const char*>(next, trade, ""));
    ASSERT_NE(trade->nextCharName.get(), nullptr);
    EXPECT_STREQ(trade->nextCharName.get(), "");
}

// Adds the game data that the commands act on: a quest tree, one diary page, one codex entry and
// one item. The effects are read back from the game state or from the host's records.
class CommandEffectsTest : public CommandKindsTest
{
protected:
    // Runs after the base has set up the world. The ASSERTs matter: when SetUp fails with one, the
    // test framework does not run the test body, so no test works on half-loaded libraries.
    void SetUp() override
    {
        CommandKindsTest::SetUp();
        // Q contains W, and W contains S; R stands beside Q with nothing in it. The reward test
        // needs both: S as a step deep in one quest and R as an unrelated quest.
        auto* quests = ZendelTest::buildQuestLibrary(m_builder, {{"Q", {{"W", {{"S", {}}}}}}, {"R", {}}});
        ASSERT_TRUE(loadLibrary(quests, pliQuestLibrary::kFileName));
        auto* diary = m_builder.create<pliDiaryLibrary>();
        auto* pages = m_builder.createArray<pliLibraryDiaryPage>(1);
        pages[0].name.setName(m_builder.text("arrival"));
        pages[0].id = 1;
        diary->pages.getArray().set(pages, 1);
        // Done after the array is set, since the rebuild has to work on the pages just put in. The
        // codex entries below follow the same order.
        diary->pages.rebuild();
        ASSERT_TRUE(loadLibrary(diary, pliDiaryLibrary::kFileName));
        auto* codex = m_builder.create<pliCodexLibrary>();
        auto* types = m_builder.createArray<pliLibraryCodexType>(1);
        auto* entries = m_builder.createArray<pliLibraryCodexEntry>(1);
        entries[0].name.setName(m_builder.text("codex_ora"));
        types[0].entries.getArray().set(entries, 1);
        types[0].entries.rebuild();
        codex->types.set(types, 1);
        ASSERT_TRUE(loadLibrary(codex, pliCodexLibrary::kFileName));
        ASSERT_TRUE(loadItems({"tusk"}));
        // Drops what loading and spawning have posted, so lastEvent is null until the test itself
        // causes an event.
        host.clearPostedEvents();
    }
    // Spawns an actor and attaches a streaming target to its engine object. Commands then find the
    // target by the actor's name. The reference belongs to the scene, and a test may hold two at
    // once, as with door and gate.
    ZendelHost::StreamingTarget& streamingTarget(const char* name)
    {
        gcoGameActor* actor = spawn(name, "PlayCharacter");
        return scene().addStreamingTarget(*scene().object(actor->getEngineId()));
    }
    // Null when nothing has been posted. The pointer leads into the host's own list, so it is
    // fetched anew for each check and not kept across another command or a clear.
    const gcoGameEvent* lastEvent() const
    {
        return host.postedEvents().empty() ? nullptr : &host.postedEvents().back();
    }
};

TEST_F(CommandEffectsTest, QuestJournalAndWorldStateCommandsChangeTheGameState)
{
    // The second world has no game state. Running the same command in both separates a command
    // that could not act, which gives false, from one that was handled.
    const pliCommandContext here(world, nullptr, nullptr);
    const pliCommandContext nowhere(emptyWorld, nullptr, nullptr);
    pgmGCoQuestController* log = gameState->getQuestController();

    auto* change = make<pliComAction_ChangeQuestState>();
    change->quest.assign("Q");
    change->state = pliLibEValidQuestState_FAIL;
    EXPECT_FALSE(run(change, nowhere)) << "no GameState in that world";
    EXPECT_EQ(log->getQuestState("Q"), pliLibEQuestState_INACTIVE);
    EXPECT_TRUE(run(change, here));
    EXPECT_EQ(log->getQuestState("Q"), pliLibEQuestState_FAIL);
    change->quest.assign("unknown");
    // The result tells whether the command found a game state to work on, not whether a quest has
    // changed.
    EXPECT_TRUE(run(change, here)) << "the log ignores names it does not know";

    // The conditional change: a failing set leaves the quest and still counts as handled.
    auto* conditional = make<pliComAction_ConditionalChangeQuestState>();
    conditional->quest.assign("R");
    conditional->state = pliLibEValidQuestState_ACTIVE;
    pliComAction_ConditionalChangeQuestState::setUseConditionSet(conditional, true);
    pliCommandConditionDefinition::getList().refresh(true);
    pliCommandCondition_Set::setConditionKind(conditional->conditionSet.get(), 0,
                                              pliCommandConditionDefinition::getList().getTypeValue("Never"));
    EXPECT_TRUE(run(conditional, here));
    EXPECT_EQ(log->getQuestState("R"), pliLibEQuestState_INACTIVE);
    // Removes the condition set from the very same command, so the change that follows can only be
    // due to the missing condition.
    pliComAction_ConditionalChangeQuestState::setUseConditionSet(conditional, false);
    EXPECT_TRUE(run(conditional, here));
    EXPECT_EQ(log->getQuestState("R"), pliLibEQuestState_ACTIVE);

    auto* page = make<pliComAction_UnlockDiaryPage>();
    page->page.assign("arrival");
    EXPECT_FALSE(run(page, nowhere));
    EXPECT_TRUE(run(page, here));
    // A second unlock of the same page succeeds but must not add it again: the count below stays
    // at 1.
    EXPECT_TRUE(run(page, here));
    EXPECT_TRUE(gameState->getDiaryController()->isUnlocked(1));
    EXPECT_EQ(gameState->getDiaryController()->getPageCount(), 1);
    auto* entry = make<pliComAction_UnlockCodexEntry>();
    entry->entry.assign("codex_ora");
    EXPECT_TRUE(run(entry, here));
    EXPECT_TRUE(gameState->getCodexController()->isUnlocked("codex_ora"));

    auto* map = make<pliComAction_SetCurrentMap>();
    EXPECT_FALSE(run(map, here)) << "an empty name changes nothing";
    map->mapName.assign("north");
    EXPECT_FALSE(run(map, nowhere));
    EXPECT_TRUE(run(map, here));
    EXPECT_STREQ(gameState->getCurrentBookMapName().c_str(), "north");

    auto* follow = make<pliComAction_AutoFollow>();
    follow->enabled = true;
    EXPECT_TRUE(run(follow, here));
    EXPECT_TRUE(gameState->getCompanionAutoFollow());
    EXPECT_FALSE(run(follow, nowhere));

    auto* reputation = make<pliComAction_AddReputation>();
    reputation->groupName.assign("guild");
    EXPECT_TRUE(run(reputation, here));
    // Run twice with the default value of 1, so the group ends at 2: reputation is added up and
    // not overwritten.
    EXPECT_TRUE(run(reputation, here));
    EXPECT_EQ(gameState->getReputationController()->getReputation("guild"), 2.0f);
    auto* attitude = make<pliComAction_AddAttitude>();
    attitude->charName.assign("smith");
    attitude->type = pliLibEAttitudeType_AGGRESSIVE;
    EXPECT_TRUE(run(attitude, here));
    EXPECT_EQ(gameState->getReputationController()->getDominantAttitude("smith"), pliLibEAttitudeType_AGGRESSIVE);
    EXPECT_FALSE(run(attitude, nowhere));

    // RemoveObject takes a number of items, or with its default every one held.
    pgmGCoInventory* inventory = gameState->getInventory();
    // Three plain tusks and two upgraded ones. Removing 2 of the plain leaves 1, and the count of
    // -1 then takes that last one, while the upgraded pair stays because its key differs.
    ASSERT_TRUE(inventory->addItem(pgmInventoryEntry(pgmItemKey("tusk"), 3, true), 0));
    ASSERT_TRUE(inventory->addItem(pgmInventoryEntry(pgmItemKey("tusk", true), 2, true), 0));
    auto* remove = make<pliComAction_RemoveObject>();
    EXPECT_FALSE(run(remove, here)) << "no item named";
    remove->itemId.assign("tusk");
    remove->count = 2;
    EXPECT_FALSE(run(remove, nowhere));
    EXPECT_TRUE(run(remove, here));
    EXPECT_EQ(inventory->getItemCount(pgmItemKey("tusk")), 1);
    remove->count = -1;
    EXPECT_TRUE(run(remove, here));
    EXPECT_EQ(inventory->getItemCount(pgmItemKey("tusk")), 0);
    EXPECT_EQ(inventory->getItemCount(pgmItemKey("tusk", true)), 2) << "upgraded items are other items";
}

TEST_F(CommandEffectsTest, EventFadeAndStreamingCommandsReachTheHost)
{
    const pliCommandContext here(world, nullptr, nullptr);
    auto* event = make<pliComAction_LaunchEvent>();
    event->eventTag.assign("bell");
    EXPECT_TRUE(run(event, here));
    ASSERT_NE(lastEvent(), nullptr);
    EXPECT_EQ(lastEvent()->kind, gcoGameEventKind::GAMEPLAY);
    EXPECT_EQ(lastEvent()->code, gcoGameplayEventCode::GENERIC);

    auto* trade = make<pliComAction_LaunchTrade>();
    // The event from the bell command would otherwise still be the last one, and the check that
    // nothing was posted could not work.
    host.clearPostedEvents();
    EXPECT_FALSE(run(trade, here)) << "no trader";
    EXPECT_EQ(lastEvent(), nullptr);
    trade->traderName.assign("merchant");
    EXPECT_TRUE(run(trade, here));
    ASSERT_NE(lastEvent(), nullptr);
    EXPECT_EQ(lastEvent()->code, gcoGameplayEventCode::TRADE_LAUNCHED);
    // The event carries the address of the command itself, so the command has to stay alive for as
    // long as anything may still read that event. Here m_made keeps it until TearDown.
    EXPECT_EQ(lastEvent()->param0, reinterpret_cast<intptr_t>(trade));

    // A set runs its commands in place: an event, and a fade with the defaults.
    auto* set = make<pliComAction_Set>();
    pliCommandActionLibItemDefinition::List& list = pliCommandActionLibItemDefinition::getList();
    list.refresh(true);
    pliComAction_Set::setActionType(set, 0, list.getTypeValue("FadeInOut"));
    pliComAction_Set::setActionType(set, 1, list.getTypeValue("LaunchEvent"));
    host.clearPostedEvents();
    EXPECT_TRUE(run(set, here));
    ASSERT_EQ(host.fades().size(), 1u);
    EXPECT_EQ(host.fades()[0].fadeIn, 0.25f);
    EXPECT_EQ(host.fades()[0].stay, 0.01f);
    EXPECT_EQ(host.fades()[0].fadeOut, 0.25f);
    // Exactly one event, posted by the second entry: the fade before it did not end the set's run,
    // and it posted no event of its own.
    EXPECT_EQ(host.postedEvents().size(), 1u);

    ZendelHost::StreamingTarget& door = streamingTarget("door");
    ZendelHost::StreamingTarget& gate = streamingTarget("gate");
    auto* enable = make<pliComAction_StreamingTargetEnable>();
    enable->name.assign("door");
    EXPECT_TRUE(run(enable, here));
    // A new command has its flag off, so running it without further settings disables the target.
    EXPECT_TRUE(door.isDisabled());
    enable->enabled = true;
    EXPECT_TRUE(run(enable, here));
    EXPECT_FALSE(door.isDisabled());
    enable->name.assign("nobody");
    EXPECT_FALSE(run(enable, here));
    auto* sync = make<pliComAction_StreamingTargetSync>();
    sync->synchronize.assign("door");
    sync->synchronizeTo.assign("nobody");
    // Both names have to lead to a target; a known first one alone is not enough.
    EXPECT_FALSE(run(sync, here));
    sync->synchronizeTo.assign("gate");
    EXPECT_TRUE(run(sync, here));
    // The direction matters: the target named in synchronize follows the one named in
    // synchronizeTo.
    EXPECT_EQ(door.followed(), &gate);

    // Outside a dialogue the scheduler runs on its own; a dialogue holds its
    // scheduler, lets the previous one go, and StreamingFinish releases it.
    auto* launch = make<pliComAction_StreamingLaunch>();
    launch->id.assign("court");
    auto* finish = make<pliComAction_StreamingFinish>();
    EXPECT_TRUE(run(launch, here));
    EXPECT_TRUE(run(finish, here));
    ASSERT_EQ(host.resources().schedulers().size(), 1u);
    // Finishing without a dialogue is handled but releases nothing, since no player holds the
    // scheduler.
    EXPECT_FALSE(host.resources().schedulers()[0].released);
    auto* player = pciGacDialogPlayer::fromObject(spawn("dialogue", "DialogPlayer"));
    ASSERT_NE(player, nullptr);
    // A player in the second argument is what places the command in a dialogue.
    const pliCommandContext inDialogue(world, player, nullptr);
    EXPECT_TRUE(run(launch, inDialogue));
    EXPECT_TRUE(run(launch, inDialogue));
    // The host's list also keeps released schedulers. Entry 0 is the one from outside the
    // dialogue; entries 1 and 2 come from the two launches inside it.
    ASSERT_EQ(host.resources().schedulers().size(), 3u);
    // The second launch let go of the first one's scheduler, so the player holds one at a time,
    // the latest.
    EXPECT_TRUE(host.resources().schedulers()[1].released);
    EXPECT_EQ(player->getHeldResource(), host.resources().schedulers()[2].handle);
    EXPECT_TRUE(run(finish, inDialogue));
    EXPECT_TRUE(host.resources().schedulers()[2].released);
    // A handle of 0 means that the player holds nothing.
    EXPECT_EQ(player->getHeldResource(), 0u);
    EXPECT_TRUE(host.resources().badSchedulerReleases().empty());

    auto* spawnCommand = make<pliComAction_SpawnActor>();
    EXPECT_TRUE(run(spawnCommand, here)) << "no actor named: nothing to tell";
    spawnCommand->actorName.assign("nobody");
    // An actor that cannot be found is not counted as a failure here, unlike the unknown streaming
    // target above.
    EXPECT_TRUE(run(spawnCommand, here));
}

// The session commands reach the managers, which exist only while the game
// data does: here they are made for the test, and gone again at its end.
class SessionCommandsTest : public CommandEffectsTest
{
protected:
    // Takes down all the managers although each test creates only some of them, so a test need not
    // tidy up after itself. The recorder goes first and the base fixture last, so no manager
    // outlives the test or the world it worked with.
    void TearDown() override
    {
        ZendelTest::removeGuiRecorder();
        pmaSessionManager::destroyInstance();
        puiStateTop::destroyInstance();
        gcoGameManager::destroyInstance();
        pmaMusicManager::destroyInstance();
        pmaGameStateManager::destroyInstance();
        guiMessagesPool::destroyInstance();
        CommandEffectsTest::TearDown();
    }
    // Creates the session manager and installs it as the instance. Tests call it at the point
    // where they need it, because the behaviour without a manager is tested as well.
    pmaSessionManager* makeSessions()
    {
        pmaSessionManager::setInstance(pmaSessionManager::create());
        return pmaSessionManager::getInstance();
    }
};

TEST_F(SessionCommandsTest, SessionCommandsAskTheManagersForTheirChanges)
{
    const pliCommandContext here(world, nullptr, nullptr);
    auto* level = make<pliComAction_ChangeLevel>();
    auto* end = make<pliComAction_EndGame>();
    auto* cue = make<pliComAction_LaunchSoundCue>();
    auto* achievement = make<pliComAction_UnlockAchievement>();
    level->levelName.assign("town");
    cue->soundCue.assign("alarm");
    // Without the managers the session commands do nothing, but only the
    // end of the game counts that as a failure.
    EXPECT_TRUE(run(level, here));
    EXPECT_TRUE(run(cue, here));
    EXPECT_TRUE(run(achievement, here));
    EXPECT_FALSE(run(end, here));
    // Shows that the true result of the achievement command above did not come from an unlock.
    EXPECT_EQ(host.achievements().unlockedCount(), 0u);

    pmaSessionManager* sessions = makeSessions();
    ASSERT_NE(sessions, nullptr);
    // A level name as it is typed into the command, with the file name expected in the request.
    struct LevelCase
    {
        const char* name;
        const char* requested; // as the file name keeps it (lower case); null: refused
    };
    // "town" gets the extension added. "CAVE.ZLE" already has it, whatever its case, and is only
    // turned to lower case. "a.zl" merely resembles it and becomes "a.zl.zle". An empty name is
    // refused and must leave no request.
    const LevelCase cases[] = {{"town", "town.zle"}, {"CAVE.ZLE", "cave.zle"}, {"a.zl", "a.zl.zle"}, {"", nullptr}};
    for (const LevelCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        level->levelName.assign(each.name);
        level->playerStart.assign("gate");
        // Emptied for each case, so that a request on top can only be the one just made. For the
        // empty name this is what makes the check for null meaningful.
        sessions->getLevelStack().clear();
        EXPECT_EQ(run(level, here), each.requested != nullptr);
        pmaSessionRequest* top = sessions->getLevelStack().top();
        if (!each.requested)
        {
            EXPECT_EQ(top, nullptr);
            continue;
        }
        ASSERT_NE(top, nullptr);
        // Has to hold before the cast to the load request below, so it is an ASSERT.
        ASSERT_EQ(top->getKind(), pmaSessionRequest::kLoadLevel);
        auto* request = static_cast<pcoSessionLoadLevelRequest*>(top);
        EXPECT_STREQ(static_cast<const char*>(request->levelName), each.requested);
        EXPECT_STREQ(request->startPoint.c_str(), "gate");
    }

    // In a dialogue the level waits for the dialogue's end.
    sessions->getLevelStack().clear();
    auto* player = pciGacDialogPlayer::fromObject(spawn("dialogue", "DialogPlayer"));
    ASSERT_NE(player, nullptr);
    level->levelName.assign("town");
    EXPECT_TRUE(run(level, pliCommandContext(world, player, nullptr)));
    // The request goes to the dialogue player instead of the stack. It already has the completed
    // file name and the start point, so nothing is left to derive when the dialogue ends.
    EXPECT_EQ(sessions->getLevelStack().top(), nullptr);
    EXPECT_STREQ(player->getPendingLevel(), "town.zle");
    EXPECT_STREQ(player->getPendingStart(), "gate");

    // The end of the game shows the loading screen and ends the session's game.
    puiStateTop::setInstance(puiStateTop::create());
    ASSERT_NE(puiStateTop::getInstance(), nullptr);
    scene().setCurrentWorld(world);
    EXPECT_TRUE(run(end, here));
    EXPECT_TRUE(puiStateTop::getInstance()->isLoadingScreenShown());
    ASSERT_NE(sessions->getLevelStack().top(), nullptr);
    EXPECT_EQ(sessions->getLevelStack().top()->getKind(), pmaSessionRequest::kEndGame);

    // The achievement command did nothing while this manager was absent. With it installed, the
    // same command reaches the host under the current user and the same number.
    gcoGameManager::setInstance(pmaGameManager::create());
    achievement->achievement = pliLibEAchievement(3);
    EXPECT_TRUE(run(achievement, here));
    EXPECT_TRUE(host.achievements().isUnlocked(host.platform().getCurrentUser(), 3));

    cue->soundCue.assign("");
    // No music manager has been made in this test, and "alarm" still counted as handled above, so
    // this failure comes from the empty name.
    EXPECT_FALSE(run(cue, here));
}

TEST_F(SessionCommandsTest, CharacterCommandsChangeTheNamedCharactersState)
{
    const pliCommandContext here(world, nullptr, nullptr);
    pgmGAcCharacter* hero = spawnCharacter("hero");
    addComponents(hero, {"CharacterState"});
    pgmCharacterState* state = hero->getCharacterState();
    ASSERT_NE(state, nullptr);
    pgmGAcCharacter* ghost = spawnCharacter("ghost"); // no character state
    spawn("rock", "DialogPlayer");

    auto* control = make<pliComAction_CanBeControlled>();
    EXPECT_FALSE(run(control, here)) << "no name";
    // Three ways to miss: a name nobody has, an actor that is not a character, and a character
    // without a character state.
    for (const char* name : {"nobody", "rock", "ghost"})
    {
        control->name.assign(name);
        EXPECT_FALSE(run(control, here)) << name;
    }
    control->name.assign("hero");
    // The command's flag starts as off, so running it takes control away. The hero must have it
    // beforehand for the change to be seen.
    state->setCanBeControlled(true);
    // Control passes on to the next party member that may be controlled.
    pgmGAcCharacter* mira = spawnCharacter("mira");
    addComponents(mira, {"CharacterState"});
    // The order of joining sets the indices: the hero is 0 and mira is 1. The index chosen below
    // moves from 0 to 1 once the hero may no longer be controlled.
    ASSERT_TRUE(gameState->addPlayerCharacter(hero));
    ASSERT_TRUE(gameState->addPlayerCharacter(mira));
    gameState->setControlledCharacter(hero);
    mira->getCharacterState()->setCanBeControlled(true);
    pmaGameStateManager::setInstance(pmaGameStateManager::create());
    ASSERT_NE(pmaGameStateManager::getInstance(), nullptr);
    EXPECT_EQ(gameState->chooseControllableIndex(), 0u);
    // Clears what spawning and building the party have posted, so that the event checked below is
    // the command's own.
    host.clearPostedEvents();
    EXPECT_TRUE(run(control, here));
    EXPECT_FALSE(state->canBeControlled());
    ASSERT_NE(lastEvent(), nullptr);
    EXPECT_EQ(lastEvent()->code, gcoGameplayEventCode::CONTROLLABLE_PLAYER_CHANGED);
    EXPECT_EQ(gameState->chooseControllableIndex(), 1u);
    EXPECT_EQ(pmaGameStateManager::getInstance()->getQueuedCount(), 1u);

    // Extra points go to the named character, else to the target; attributes
    // other than the four main ones have none but are still recomputed.
    auto* points = make<pliComAction_AddExtraAttributePoints>();
    points->attribute = pliLibECharacterAttribute_AGILITY;
    points->points = 3;
    EXPECT_FALSE(run(points, here)) << "neither a name nor a target";
    EXPECT_TRUE(run(points, pliCommandContext(world, nullptr, hero)));
    points->charName.assign("hero");
    points->points = -1;
    // The name wins over the target. Ghost has no character state, so falling back to the target
    // would have failed.
    EXPECT_TRUE(run(points, pliCommandContext(world, nullptr, ghost)));
    // Agility is at index 2. The hero got 3 points as the target and lost 1 by name, which leaves
    // 2.
    EXPECT_EQ(state->getExtraPoints(2), 2u);
    points->points = -5;
    EXPECT_TRUE(run(points, here));
    // 2 minus 5 would be -3; the stored points are unsigned and are held at 0.
    EXPECT_EQ(state->getExtraPoints(2), 0u) << "no fewer than none";
    points->attribute = pliLibECharacterAttribute_LIFE_MAX;
    points->points = 4;
    // The maximum life has no extra points to store. The command still succeeds, and the loop
    // below makes sure that the 4 points did not end up in one of the four counters.
    EXPECT_TRUE(run(points, here));
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(state->getExtraPoints(i), 0u) << i;
    points->charName.assign("ghost");
    EXPECT_FALSE(run(points, here)) << "no character state";

    // The party: a companion must be a character; outside a session the
    // session manager leaves the party as it is.
    makeSessions();
    auto* add = make<pliComAction_AddToTeam>();
    add->charName.assign("rock");
    EXPECT_FALSE(run(add, here));
    add->charName.assign("hero");
    add->slot = 1;
    EXPECT_TRUE(run(add, here));
    // The command counts as handled although the session manager recorded no companion, so its
    // result does not tell whether the party has changed.
    EXPECT_EQ(pmaSessionManager::getInstance()->getSessionCompanionTag(1), nullptr);
    auto* remove = make<pliComAction_RemoveFromTeam>();
    EXPECT_TRUE(run(remove, here));
}

// The recorder's callback captures nothing, so the messages need a place it can reach without the
// test object. The list outlives a single test and has to be emptied at the start of each one that
// uses it.
std::vector<guiMessage>& checkpointMessages()
{
    static std::vector<guiMessage> messages;
    return messages;
}

TEST_F(SessionCommandsTest, ACheckpointAutosavesNowOrAtTheDialoguesEnd)
{
    guiMessagesPool::setInstance(guiMessagesPool::create());
    ZendelTest::installGuiRecorder([](const guiMessage& message) { checkpointMessages().push_back(message); }, {96});
    checkpointMessages().clear();
    auto* checkpoint = make<pliComAction_SetLastCheckpoint>();
    EXPECT_FALSE(run(checkpoint, pliCommandContext(emptyWorld, nullptr, nullptr))) << "no game state";
    // Outside a dialogue the save happens at once, seen by the one message that the recorder
    // catches.
    EXPECT_TRUE(run(checkpoint, pliCommandContext(world, nullptr, nullptr)));
    EXPECT_EQ(checkpointMessages().size(), 1u) << "the autosave screen";
    auto* player = pciGacDialogPlayer::fromObject(spawn("dialogue", "DialogPlayer"));
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(run(checkpoint, pliCommandContext(world, player, nullptr)));
    // In a dialogue the command only leaves a mark on the player. The message count staying at 1
    // below shows that no second save has begun.
    EXPECT_TRUE(player->isCheckpointSavePending());
    EXPECT_EQ(checkpointMessages().size(), 1u) << "nothing saved during the dialogue";
}

// Checks which quest gets the loot tag of a reward in a command list: the quest that a change in
// the same list completes, or else the step the list belongs to.
TEST_F(CommandEffectsTest, AQuestRewardGoesToTheQuestTheListCompletes)
{
    pgmGCoQuestController* log = gameState->getQuestController();
    ASSERT_TRUE(log->setQuestState("Q", pliLibEQuestState_ACTIVE, false));
    ASSERT_TRUE(log->setQuestState("W", pliLibEQuestState_ACTIVE, false));
    ASSERT_TRUE(log->setQuestState("R", pliLibEQuestState_ACTIVE, false));
    // S lies inside W, which lies inside Q. It plays the step whose command list is being run, and
    // so the quest that gets the reward when the list completes none.
    pgmQuestElement* step = log->findQuest("S");
    ASSERT_NE(step, nullptr);
    auto* complete = make<pliComAction_ChangeQuestState>();
    complete->quest.assign("R");
    complete->state = pliLibEValidQuestState_SUCCESS;
    auto* activate = make<pliComAction_ChangeQuestState>();
    activate->quest.assign("Q");
    activate->state = pliLibEValidQuestState_ACTIVE;
    auto* reward = make<pliComAction_GiveReward>();
    reward->lootTag.assign("gold");
    // Lays the commands out as a list of slots, as library data has them, and marks the reward for
    // that list with S as its step.
    auto record = [&](std::initializer_list<pliCommandActionLibItem*> commands, const pliCommandContext& context)
    {
        // The slots only point to the commands, which m_made still owns. That is why the same
        // reward and change can be used in several lists.
        std::vector<CommonCore::zdLibPtr<pliCommandActionLibItem>> slots(commands.size());
        size_t i = 0;
        for (pliCommandActionLibItem* each : commands)
            slots[i++].set(each);
        // Covers the whole list, from slot 0 to its full length.
        pliCommandActionLibItem::Range range{slots.data(), 0, uint32_t(slots.size())};
        pliCommandActionLibItem::markQuestReward(step, range, context);
    };
    const pliCommandContext here(world, nullptr, nullptr);
    record({activate, reward}, here);
    EXPECT_STREQ(step->rewardTag.c_str(), "gold") << "a change to ACTIVE does not choose";
    reward->lootTag.assign("gems");
    record({complete, reward}, here);
    // R is completed by the list, so the tag goes there, and S keeps the "gold" from the call
    // before.
    EXPECT_STREQ(log->findQuest("R")->rewardTag.c_str(), "gems");
    EXPECT_STREQ(step->rewardTag.c_str(), "gold");
    // Changes the tag of a command that is not in the next list, so a wrongly recorded reward
    // would show as "none" instead of "gems".
    reward->lootTag.assign("none");
    record({complete}, here);
    EXPECT_STREQ(log->findQuest("R")->rewardTag.c_str(), "gems") << "no reward, nothing marked";
    // The reward is the game's: a world without a game state records nothing.
    record({reward}, pliCommandContext(emptyWorld, nullptr, nullptr));
    EXPECT_STREQ(step->rewardTag.c_str(), "gold");
    // Repeats the successful list in a world without a game state. The tag is still "none" at this
    // point, so R keeping "gems" proves that nothing was written.
    record({complete, reward}, pliCommandContext(emptyWorld, nullptr, nullptr));
    EXPECT_STREQ(log->findQuest("R")->rewardTag.c_str(), "gems");
}

// The skills test script conditions through the checks that the script
// conditions install: a set for a skill's caster and target, and a list of
// conditions that must all hold.
TEST_F(CommandKindsTest, SkillsTestScriptConditionsThroughTheInstalledChecks)
{
    // Both checks are function pointers that the skill code holds. Null would mean that the script
    // conditions have not installed them, and the calls below could not be made, hence the
    // ASSERTs.
    pgmConditionChecker::ConditionSetCheck setCheck = pgmConditionChecker::getConditionSetCheck();
    pliSkillTree::ConditionListCheck listCheck = pliSkillTree::getConditionListCheck();
    ASSERT_NE(setCheck, nullptr);
    ASSERT_NE(listCheck, nullptr);
    pgmGAcCharacter* caster = spawnCharacter("hero");
    auto* set = make<pliCommandCondition_Set>();
    EXPECT_TRUE(setCheck(set, caster, nullptr)) << "an empty set holds";
    pliCommandConditionDefinition::getList().refresh(true);
    pliCommandCondition_Set::setConditionKind(set, 0, pliCommandConditionDefinition::getList().getTypeValue("Never"));
    EXPECT_FALSE(setCheck(set, caster, nullptr));
    // The check accepts any library element, so it has to test the type itself; a command is
    // answered with false.
    EXPECT_FALSE(setCheck(make<pliComAction_FadeInOut>(), caster, nullptr)) << "not a condition";

    auto* never = make<pliCommandCondition_Never>();
    auto* inverted = make<pliCommandCondition_Never>();
    // Turns the result of the condition around, so this Never holds.
    inverted->isFalse = true;
    auto* fade = make<pliComAction_FadeInOut>();
    // The array's slots lie in the host's window, as a library's do.
    using Slot = CommonCore::zdLibPtr<CommonCore::zdLibBaseElement>;
    // Room for two slots from the game's own allocator. The list below only refers to this memory,
    // which is why the test frees it itself at the end.
    auto* held = static_cast<Slot*>(
        CommonCore::memoryAlloc(2 * sizeof(Slot), "PlayScriptTest\\CommandKindsTest", __LINE__, nullptr));
    ASSERT_NE(held, nullptr);
    held[0].set(inverted);
    held[1].set(never);
    CommonCore::zdLibPtrArray<CommonCore::zdLibBaseElement> list{};
    // A length of 1 shows the check only the inverted condition, which holds. With 2 the plain
    // Never comes into view and fails the list, so one failing entry is enough.
    list.set(held, 1);
    EXPECT_TRUE(listCheck(list, nullptr, caster));
    list.set(held, 2);
    EXPECT_FALSE(listCheck(list, nullptr, caster));
    // The length is still 2, so the command now stands where the plain Never was. It must not be
    // skipped, or the inverted condition alone would let the list pass.
    held[1].set(fade);
    EXPECT_FALSE(listCheck(list, nullptr, caster)) << "an entry that is not a condition fails the list";
    CommonCore::memoryFree(held, "PlayScriptTest\\CommandKindsTest", __LINE__);
}
} // namespace
