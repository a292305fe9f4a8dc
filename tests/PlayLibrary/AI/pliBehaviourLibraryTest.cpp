// The behaviour library: its types and their registration, the run-time class
// list and the factory, the operations on sets and patrols, copies, the
// archive forms with their older versions, the editor properties, loaded
// libraries with their typed slots, and the resources a tree needs.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourDetection.h"
#include "Play/PlayLibrary/AI/pliBehaviourDetectionSet.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightDog.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightKid.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightMob.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightMole.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightMoleQueen.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightPrisoner.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightTecSean.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightWorm.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightPlayer.h"
#include "Play/PlayLibrary/AI/pliBehaviourFollow.h"
#include "Play/PlayLibrary/AI/pliBehaviourLaunchDialog.h"
#include "Play/PlayLibrary/AI/pliBehaviourLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourLibraryLink.h"
#include "Play/PlayLibrary/AI/pliBehaviourPatrol.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomAction.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomSkill.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_OnFight.h"
#include "Play/PlayLibrary/Conditions/pliNestingPath.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsFighting.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchEvent.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSound.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"
#include "hostArchive.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;
using Names = std::vector<std::string>;

// Keeps a copy of every name a collection reports, in the order reported and with repeats, so a
// test can compare the whole list at once. The comparisons below therefore fix the order of
// collection as well as its content.
class BehaviourResourceRecorder final : public CommonCore::zdResourceHandler
{
public:
    // A std::string can't be built from a null pointer, so a null name is kept as the text
    // "(null)", which then shows up in a failed comparison instead of stopping the program.
    void addResource(const char* name) override { names.emplace_back(name ? name : "(null)"); }
    Names names;
};

// Needs no fixture, because it reads static type data and static dictionaries. Each row is checked
// against the registered type, so adding a field to one of these types or changing its parent
// means changing its row too.
TEST(BehaviourTypes, AreRegisteredWithTheirNamesTagsSizesAndParents)
{
    // The parent does double duty: a null one also says that the type is expected not to be
    // virtual, which in the table holds for the library type alone.
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        zdLibElementMetadata* parent;
    };
    // Common parent of the behaviours and of the records they own, such as detection parameters
    // and random entries. Being under one root is what lets the later tests create, clone and
    // destroy them through the same functions.
    zdLibElementMetadata* root = gliLibInstanciableElt::getStaticMetadata();
    zdLibElementMetadata* conditional = pliBehaviourConditional::getStaticMetadata();
    // Sizes include the parent's part, so the differences tell what a type adds. A conditional
    // behaviour is 28 bytes and a detection 40, which leaves 12 for its three part slots. A fight
    // is 36 and most bosses stay at 36, while the prisoner's two flags bring it to 44.
    const Row rows[] = {
        {pliBehaviourLibrary::getStaticMetadata(), "pliBehaviourLibrary", "pliBehaviourLibrary", 32, nullptr},
        {pliBehaviour::getStaticMetadata(), "pliBehaviour", "behaviour", 24, root},
        {conditional, "pliBehaviourConditional", "behaviourConditional", 28, pliBehaviour::getStaticMetadata()},
        {pliBehaviourUnconditional::getStaticMetadata(), "pliBehaviourUnconditional", "behaviourUnconditional", 24,
         pliBehaviour::getStaticMetadata()},
        {pliBehaviourSet::getStaticMetadata(), "pliBehaviourSet", "behaviourSet", 44, conditional},
        {pliBehaviourLibraryLink::getStaticMetadata(), "pliBehaviourLibraryLink", "behaviourLibraryLink", 28,
         pliBehaviourUnconditional::getStaticMetadata()},
        {pliDetectionParameters::getStaticMetadata(), "pliDetectionParameters", "detectionParams", 28, root},
        {pliBehaviourDetectionParameters::getStaticMetadata(), "pliBehaviourDetectionParameters",
         "behaviourDetectionParams", 32, pliDetectionParameters::getStaticMetadata()},
        {pliCharacterDetectionParameters::getStaticMetadata(), "pliCharacterDetectionParameters",
         "characterDetectionParams", 48, pliDetectionParameters::getStaticMetadata()},
        {pliBehaviourDetection::getStaticMetadata(), "pliBehaviourDetection", "behaviourDetection", 40, conditional},
        {pliBehaviourDetectionSet::getStaticMetadata(), "pliBehaviourDetectionSet", "behaviourDetectionSet", 44,
         pliBehaviourSet::getStaticMetadata()},
        {pliBehaviourPatrol::getStaticMetadata(), "pliBehaviourPatrol", "behaviourPatrol", 48, conditional},
        {pliBehaviourFight::getStaticMetadata(), "pliBehaviourFight", "behaviourFight", 36, conditional},
        {pliBehaviourFightMob::getStaticMetadata(), "pliBehaviourFightMob", "behaviourFightMob", 36,
         pliBehaviourFight::getStaticMetadata()},
        {pliBehaviourFightPlayer::getStaticMetadata(), "pliBehaviourFightPlayer", "behaviourFightPlayer", 36,
         pliBehaviourFight::getStaticMetadata()},
        {pliBehaviourFightDog::getStaticMetadata(), "pliBehaviourFightDog", "behaviourFightDog", 36,
         pliBehaviourFight::getStaticMetadata()},
        {pliBehaviourFightWorm::getStaticMetadata(), "pliBehaviourFightWorm", "behaviourFightWorm", 36,
         pliBehaviourFight::getStaticMetadata()},
        {pliBehaviourFightTecSean::getStaticMetadata(), "pliBehaviourFightTecSean", "behaviourFightTecSean", 36,
         pliBehaviourFight::getStaticMetadata()},
        {pliBehaviourFightMoleQueen::getStaticMetadata(), "pliBehaviourFightMoleQueen", "behaviourFightMoleQueen", 36,
         pliBehaviourFight::getStaticMetadata()},
        {pliBehaviourFightMole::getStaticMetadata(), "pliBehaviourFightMole", "behaviourFightMole", 36,
         pliBehaviourFight::getStaticMetadata()},
        {pliBehaviourFightPrisoner::getStaticMetadata(), "pliBehaviourFightPrisoner", "behaviourFightPrisoner", 44,
         pliBehaviourFight::getStaticMetadata()},
        {pliBehaviourFightKid::getStaticMetadata(), "pliBehaviourFightKid", "behaviourFightKid", 36,
         pliBehaviourFight::getStaticMetadata()},
        {pliBehaviourFollow::getStaticMetadata(), "pliBehaviourFollow", "behaviourFollow", 36, conditional},
        {pliBehaviourLaunchDialog::getStaticMetadata(), "pliBehaviourLaunchDialog", "behaviourLaunchDialog", 36,
         conditional},
        {pliRandomAction::getStaticMetadata(), "pliRandomAction", "randomAction", 16, root},
        {pliBehaviourRandomAction::getStaticMetadata(), "pliBehaviourRandomAction", "behaviourRandomAction", 44,
         conditional},
        {pliRandomSkill::getStaticMetadata(), "pliRandomSkill", "randomSkill", 16, root},
        {pliBehaviourRandomSkill::getStaticMetadata(), "pliBehaviourRandomSkill", "behaviourRandomSkill", 52,
         conditional},
    };
    for (const Row& row : rows)
    {
        // Puts the type's name into the message of a failing check below; without it a wrong size
        // would not tell which row it came from.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_EQ(row.type->isVirtual(), row.parent != nullptr);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // Compares addresses, not names: the lookup must lead back to this very metadata object,
        // which it would not if another type answered to the name.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
    // The strictest alignment asked for here. The size of 48 in the table is a multiple of it, as
    // it must be for records laid one after another. Memory given by hand to such a type has to be
    // aligned to 16 as well.
    EXPECT_EQ(pliCharacterDetectionParameters::getStaticMetadata()->getAlignment(), 16u);

    // Enumerations read by name: unknown names give each one's own fallback.
    struct Lookup
    {
        const CommonCore::zdEnumDictionaryEntry* dictionary;
        const char* name;
        int32_t value;
    };
    // The same name may stand for different values in different dictionaries: OPEN_CHEST_2 is 101
    // as an action type and 50 as a skill purpose. A name must therefore be looked up in the
    // dictionary of the field it belongs to.
    const Lookup lookups[] = {
        {pliLibEBooleanEnumDict, "TRUE", 0},
        {pliLibEBooleanEnumDict, "MAYBE", 2},
        {pliLibEActionStanceEnumDict, "OBJECT_CLOSED", 32},
        {pliLibEActionStanceEnumDict, "FLYING", 4},
        {pliLibEPatrolStartWaypointEnumDict, "NEAREST", 0},
        {pliLibEPatrolStartWaypointEnumDict, "LAST", 1},
        {pliLibEBehaviourSetSetupModeEnumDict, "ADD_TO_CHARACTER_BEHAVIOUR", 1},
        {pliLibEPathMoveSpeedEnumDict, "CUSTOM", 3},
        {pliLibEActionTypeEnumDict, "OPEN_CHEST_2", 101},
        {pliLibESkillPurposeEnumDict, "OPEN_CHEST_2", 50},
    };
    // The result is dereferenced without a check, so the lookup has to return a pointer to a value
    // for every name listed here, those with a fallback included.
    for (const Lookup& lookup : lookups)
        EXPECT_EQ(*CommonCore::findEnumValueByName(lookup.dictionary, lookup.name), lookup.value) << lookup.name;
}

// Covers the two ways to a class name, from a record's exact type and from a short tag, and then
// the dictionary that turns tags into the numbers the editor and the sets work with.
TEST(BehaviourRuntimeClasses, NameTheRunTimeClassOfEachExactTypeAndTag)
{
    // Records are told by their type word only: a record on the stack will do.
    auto classOf = [](zdLibElementMetadata* type) -> const char*
    {
        // The largest behaviour in the table above takes 52 bytes and the strictest alignment
        // there is 16, so 64 bytes aligned to 16 hold any of them. A larger behaviour type passed
        // to this lambda would need a larger buffer.
        alignas(16) uint8_t record[64] = {};
        // The create callback builds the record in the memory it is given and allocates none for
        // the record itself. The buffer is gone when the lambda returns, so the class name handed
        // back must not point into it.
        type->getCreateCallback()(record);
        return pliBehaviourRuntimeClass::findClassNameForDefinition(reinterpret_cast<const pliBehaviour*>(record));
    };
    // A link and the plain base have no run-time class, and the answer for them is null, not the
    // class of some relative. The fight and the mob fight below show the same from the other side:
    // a derived type gets its own class, not its parent's.
    EXPECT_EQ(classOf(pliBehaviourLibraryLink::getStaticMetadata()), nullptr);
    EXPECT_EQ(classOf(pliBehaviour::getStaticMetadata()), nullptr);
    EXPECT_STREQ(classOf(pliBehaviourFight::getStaticMetadata()), "pgmBehaviourFight");
    EXPECT_STREQ(classOf(pliBehaviourFightMob::getStaticMetadata()), "pgmBehaviourFightMob");
    EXPECT_STREQ(classOf(pliBehaviourDetectionSet::getStaticMetadata()), "pgmBehaviourDetectionSet");
    EXPECT_EQ(pliBehaviourRuntimeClass::findClassNameForDefinition(nullptr), nullptr);

    // Tags are matched as a whole and with their case, so "patrol" finds nothing. "Fight" finds
    // nothing either, although a record of that type has a class: the general fight is not among
    // the tags.
    EXPECT_STREQ(pliBehaviourRuntimeClass::findClassNameForTag("Patrol"), "pgmBehaviourPatrol");
    for (const char* tag : {"patrol", "Fight", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(pliBehaviourRuntimeClass::findClassNameForTag(tag), nullptr) << (tag ? tag : "(null)");

    // Finding the type for a tag is a separate question from finding its class. "LibraryLink" has
    // a type here, yet a link record has no run-time class above.
    EXPECT_EQ(pliBehaviour::findMetadataForTag("Set"), pliBehaviourSet::getStaticMetadata());
    EXPECT_EQ(pliBehaviour::findMetadataForTag("LibraryLink"), pliBehaviourLibraryLink::getStaticMetadata());
    EXPECT_EQ(pliBehaviour::findMetadataForTag(nullptr), nullptr);
    // A tag of 200 characters is longer than any type name in the table. It must be turned down
    // like a null one, whatever room the lookup has for putting a name together.
    EXPECT_EQ(pliBehaviour::findMetadataForTag(std::string(200, 'x').c_str()), nullptr);

    // Each boss's short name resolves to its own run-time class, and each
    // boss record to the same one.
    const std::pair<zdLibElementMetadata*, const char*> bosses[] = {
        {pliBehaviourFightDog::getStaticMetadata(), "Dog"},
        {pliBehaviourFightWorm::getStaticMetadata(), "Worm"},
        {pliBehaviourFightTecSean::getStaticMetadata(), "TecSean"},
        {pliBehaviourFightMoleQueen::getStaticMetadata(), "MoleQueen"},
        {pliBehaviourFightMole::getStaticMetadata(), "Mole"},
        {pliBehaviourFightPrisoner::getStaticMetadata(), "Prisoner"},
        {pliBehaviourFightKid::getStaticMetadata(), "Kid"},
    };
    // The bosses' classes start with "psc" where the library's own start with "pgm", so the
    // expected name is put together here: "Dog" gives "pscBehaviourFightDog". With a std::string
    // on one side, both comparisons are of text and not of addresses.
    for (const auto& [type, boss] : bosses)
    {
        const std::string className = std::string("pscBehaviourFight") + boss;
        EXPECT_EQ(classOf(type), className) << boss;
        EXPECT_EQ(pliBehaviourRuntimeClass::findClassNameForTag((std::string("Fight") + boss).c_str()), className);
    }

    // The dictionary runs against registration: the latest tag comes first,
    // the bosses after the library's own types.
    pliBehaviourRuntimeClass::buildTypeDictionary();
    // The place in this list is the value passed to setBehaviourType: "None" is 0, "FightDog" 1,
    // "Patrol" 14 and "Set" 18. Registering one more type shifts the values of those registered
    // before it, so the tests below look values up by tag.
    const char* const expected[] = {"None",         "FightDog",      "FightWorm",   "FightTecSean", "FightMoleQueen",
                                    "FightMole",    "FightPrisoner", "FightKid",    "RandomSkill",  "RandomAction",
                                    "LaunchDialog", "Follow",        "FightPlayer", "FightMob",     "Patrol",
                                    "DetectionSet", "Detection",     "LibraryLink", "Set"};
    const CommonCore::zdEnumDictionaryEntry* dictionary = pliBehaviourRuntimeClass::getTypeDictionary();
    // Nineteen entries, "None" and eighteen tags. Each value equals its index, so a value can be
    // used directly as a place in the dictionary.
    for (int32_t i = 0; i < 19; ++i)
    {
        EXPECT_STREQ(dictionary[i].name, expected[i]);
        EXPECT_EQ(dictionary[i].value, i);
    }
    // A null name ends the dictionary. Code that walks it without knowing the count relies on this
    // entry after the last tag.
    EXPECT_EQ(dictionary[19].name, nullptr);
}

// Shared ground for the tests that make records at run time: it prepares the lists of condition
// kinds and behaviour types, and offers helpers to make records, name a set's children and go
// through the editor's properties.
class BehaviourTest : public ZendelTest::LibraryTest
{
protected:
    // The base set-up runs first, since the rest builds on it. The condition kinds and the type
    // dictionary are then filled, because the tests turn names into values through both before
    // they change a set.
    void SetUp() override
    {
        LibraryTest::SetUp();
        pliCommandConditionDefinition::getList().refresh(true);
        pliBehaviourRuntimeClass::buildTypeDictionary();
    }

    // Goes through create, which also runs the creation steps that give a patrol its guard or a
    // detection its parts. Tests that need a record without those steps call createInstance on the
    // type instead. The caller owns the result and has to destroy it.
    template <typename T> T* make() { return static_cast<T*>(gliLibInstanciableElt::create(T::getStaticMetadata())); }

    // Looks the value up at the time of the call and keeps no constant, because values depend on
    // what is registered. The dictionary must have been built before, which SetUp does.
    static int32_t typeValue(const char* tag)
    {
        return *CommonCore::findEnumValueByName(pliBehaviourRuntimeClass::getTypeDictionary(), tag);
    }

    // The type names of a set's children ("-" for a null slot).
    static Names childTypes(const pliBehaviourSet* set)
    {
        Names names;
        for (uint32_t i = 0; i < set->behaviours.getCount(); ++i)
        {
            // A slot can be null while it still counts as a child, as after a change to an unknown
            // type, so the pointer is checked before its type is asked for.
            const pliBehaviour* child = set->behaviours[i];
            names.emplace_back(child ? child->getMetadata()->getTypeName() : "-");
        }
        return names;
    }

    // The condition a patrol made at run time carries: "not fighting, on self".
    static void expectNotFighting(const pliCommandCondition_Set* set, uint32_t index)
    {
        // In a helper an ASSERT leaves only the helper, and the calling test goes on after it.
        // These two guard the dereferences that follow here, not those of the caller.
        ASSERT_NE(set, nullptr);
        const pliCommandCondition* condition = set->conditions.at(index);
        ASSERT_NE(condition, nullptr);
        EXPECT_EQ(condition->getMetadata(), pliCommandCondition_Targeted_IsFighting::getStaticMetadata());
        const auto* targeted = static_cast<const pliCommandCondition_Targeted*>(condition);
        // The condition asks whether a character is fighting. isFalse turns the answer round, and
        // onSelf puts the question to the behaviour's own character, which together make "not
        // fighting, on self".
        EXPECT_TRUE(bool(targeted->isFalse));
        EXPECT_TRUE(bool(targeted->onSelf));
    }

    // Reads a property the way the editor does: the path is looked up in the table of the
    // element's exact type and the getter found there is called. Value must be the property's real
    // type, since the stored callback is cast to a getter of Value without a check. An unknown
    // path gives false and leaves value alone.
    template <typename Value> static bool getProperty(void* element, const char* path, Value& value)
    {
        gcoPropertyDescriptor* descriptor =
            gcoLibPropertyTable::findForElement(static_cast<gliLibInstanciableElt*>(element)->getMetadata(), path);
        // The callbacks take the address of a pointer to the object, not the object, so the
        // address of the local parameter serves as holder. It is valid for the length of this call
        // only.
        auto** holder = reinterpret_cast<gcoGameObject**>(&element);
        return descriptor &&
               gcoPropertyEnumInfo::callbackAs<gcoPropertyGetter<Value>>(descriptor->value.getter)(&value, holder, 0);
    }
    // The counterpart of getProperty, with one more condition: the setter is checked too, so a
    // property without one gives false instead of a call through null. The value is passed by
    // address and has to match the property's type exactly, which is why callers name the type, as
    // in setProperty<int32_t>.
    template <typename Value> static bool setProperty(void* element, const char* path, Value value)
    {
        gcoPropertyDescriptor* descriptor =
            gcoLibPropertyTable::findForElement(static_cast<gliLibInstanciableElt*>(element)->getMetadata(), path);
        // As in getProperty, the element comes in as a void pointer and is taken for the root
        // type. That works as long as the root part lies at the very start of each record.
        auto** holder = reinterpret_cast<gcoGameObject**>(&element);
        return descriptor && descriptor->value.setter &&
               gcoPropertyEnumInfo::callbackAs<gcoPropertySetter<Value>>(descriptor->value.setter)(holder, &value, 0);
    }
};

// Fixes what a record holds straight after create, before anything is set. The archive and copy
// tests rely on these values being known, because they choose others to tell a carried value from
// a default.
TEST_F(BehaviourTest, RecordsMadeAtRunTimeHoldTheirDefaultsAndParts)
{
    auto* patrol = make<pliBehaviourPatrol>();
    ASSERT_NE(patrol, nullptr);
    EXPECT_TRUE(patrol->pathName.isNull());
    // A negative speed stands beside the WALK preset, so a new patrol has a preset pace and no
    // speed of its own yet.
    EXPECT_EQ(float(patrol->speed), -1.0f);
    EXPECT_EQ(patrol->speedPreset.get(), pliLibEPathMoveSpeed_WALK);
    ASSERT_FALSE(patrol->conditionSet.isNull());
    EXPECT_EQ(patrol->conditionSet->conditions.getCount(), 1u);
    expectNotFighting(patrol->conditionSet.get(), 0);

    auto* parameters = make<pliDetectionParameters>();
    const float defaults[] = {90.0f, 2000.0f, 600.0f, 1.0f, 500.0f, 600.0f};
    // Walks over six fields as one array of floats, starting at visionAngle. This holds only while
    // they are declared one after another in this order with nothing between them: 24 of the
    // type's 28 bytes. Reordering them changes which default is compared with which.
    const float* fields = &parameters->visionAngle.m_value;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fields[i], defaults[i]) << i;

    // Optional texts start empty, required ones null.
    auto* entry = make<pliRandomAction>();
    // The wrapper tells an empty text from a null one, and both occur: here the id is present but
    // empty. The archive does not keep that difference, as the round trip below shows for the
    // skill id.
    EXPECT_FALSE(entry->id_action.isNull());
    EXPECT_STREQ(entry->id_action, "");
    auto* follow = make<pliBehaviourFollow>();
    EXPECT_TRUE(follow->followedActor.isNull());

    auto* detection = make<pliBehaviourDetection>();
    // Creating a detection also creates its three parts, so code that gets one from create can
    // follow the slots at once. One read from an old archive may have none of them.
    EXPECT_FALSE(detection->parameters.isNull() || detection->reactionConditionSet.isNull() ||
                 detection->reactionActionSet.isNull());
    EXPECT_TRUE(bool(detection->parameters->useCharacterParams));
    auto* set = make<pliBehaviourSet>();
    EXPECT_EQ(set->setupMode.get(), pliLibEBehaviourSetSetupMode_ADD_TO_CHARACTER_BEHAVIOUR);
    auto* skills = make<pliBehaviourRandomSkill>();
    EXPECT_TRUE(bool(skills->useCurrentTarget));
    EXPECT_EQ(float(skills->firstTime), -1.0f);

    // Nothing frees these records at the end of the test, so each has to go through destroy, which
    // also releases the parts creation gave it.
    for (gliLibInstanciableElt* record :
         std::initializer_list<gliLibInstanciableElt*>{patrol, parameters, entry, follow, detection, set, skills})
        EXPECT_TRUE(gliLibInstanciableElt::destroy(record));
}

TEST_F(BehaviourTest, SetsChangeTheirChildrenByTypeValue)
{
    // One function appends, replaces and removes, depending on the index and the value. The steps
    // below take one set through all of these, and the list of child types after each shows what
    // moved.
    auto* set = make<pliBehaviourSet>();
    // Appending a patrol gives it its not-fighting guard.
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(set, 0, typeValue("Patrol")));
    ASSERT_EQ(set->behaviours.getCount(), 1u);
    expectNotFighting(static_cast<pliBehaviourPatrol*>(set->behaviours[0])->conditionSet.get(), 0);
    EXPECT_EQ(pliBehaviourSet::getBehaviourType(set, 0), typeValue("Patrol"));
    // Asking past the last child is allowed and gives 0, the value of "None", so "no child here"
    // and "nothing chosen" read the same.
    EXPECT_EQ(pliBehaviourSet::getBehaviourType(set, 1), 0);

    // An index past the children appends.
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(set, 7, typeValue("Follow")));
    // After index 7 was turned into the next free place, 1, the set has two children. Index 2 is
    // then just past the end and appends as well; no gap is left by the larger index.
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(set, 2, typeValue("FightMob")));
    EXPECT_EQ(childTypes(set), (Names{"pliBehaviourPatrol", "pliBehaviourFollow", "pliBehaviourFightMob"}));
    // Replacing keeps the place; "None" removes and keeps the others' order.
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(set, 1, typeValue("Detection")));
    // Before this the set is patrol, detection, mob fight. Taking out index 0 moves the other two
    // down by one, so indices a caller remembered no longer point at the same children.
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(set, 0, 0));
    EXPECT_EQ(childTypes(set), (Names{"pliBehaviourDetection", "pliBehaviourFightMob"}));
    // A value that names no type: the child there is gone, its slot null.
    EXPECT_FALSE(pliBehaviourSet::setBehaviourType(set, 1, 99));
    // False does not mean that nothing happened: 99 is beyond the last value, 18, and the old
    // child was given up before the type was found missing. The count stays at two, so whoever
    // walks the set must expect the null.
    EXPECT_EQ(childTypes(set), (Names{"pliBehaviourDetection", "-"}));
    // "None" also removes a slot that is already null. Going from the last index to the first
    // keeps the second call's index valid.
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(set, 1, 0));
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(set, 0, 0));
    EXPECT_EQ(set->behaviours.getCount(), 0u);
    // With the last child the array itself is let go, not just its count set to zero, so an
    // emptied set owns no memory for children.
    EXPECT_TRUE(set->behaviours.m_items.isNull());
    // A null set is refused with false before anything is touched, whatever index and value come
    // with it.
    EXPECT_FALSE(pliBehaviourSet::setBehaviourType(nullptr, 0, typeValue("Set")));
    gliLibInstanciableElt::destroy(set);
}

TEST_F(BehaviourTest, APatrolTradesItsFightGuardsForOneNotFightingCondition)
{
    // The kinds of conditions have a value list of their own, apart from the behaviour types.
    // SetUp refreshed it, and the names below are looked up in it.
    pliCommandConditionDefinition::List& kinds = pliCommandConditionDefinition::getList();
    auto* patrol = make<pliBehaviourPatrol>();
    pliCommandCondition_Set* set = patrol->conditionSet.get();
    // Give the set two OnFight guards around another condition, and drop the
    // one its creation added.
    ASSERT_TRUE(pliCommandCondition_Set::setConditionKind(set, 0, kinds.getTypeValue("OnFight")));
    // Index 0 already held the guard from creation, so the call before this one replaced it. This
    // one and the next append, which leaves OnFight, Never, OnFight.
    ASSERT_TRUE(pliCommandCondition_Set::setConditionKind(set, 1, kinds.getTypeValue("Never")));
    ASSERT_TRUE(pliCommandCondition_Set::setConditionKind(set, 2, kinds.getTypeValue("OnFight")));
    ASSERT_EQ(set->conditions.getCount(), 3u);

    pliBehaviourPatrol::addNotFightingCondition(patrol, true);
    // Both OnFight conditions are gone and one new condition stands at the end: from three, two
    // are taken and one is added. "Never" moves from index 1 to 0, which shows that unrelated
    // conditions are kept.
    ASSERT_EQ(set->conditions.getCount(), 2u);
    EXPECT_STREQ(set->conditions[0]->getMetadata()->getTypeName(), "pliCommandCondition_Never");
    expectNotFighting(set, 1);

    // A set that already asks whether its character fights is left as it is.
    pliBehaviourPatrol::addNotFightingCondition(patrol, false);
    // The call can be repeated without harm. If it did not look for a condition that already asks
    // this, each call would make the set one longer.
    EXPECT_EQ(set->conditions.getCount(), 2u);
    expectNotFighting(set, 1);

    // Without condition set, one is made.
    pliBehaviourConditional::setUseConditionSet(patrol, false);
    // Turning the condition set off empties the slot and with it gives up the set that the local
    // pointer above refers to. From here on the slot is followed afresh each time.
    EXPECT_TRUE(patrol->conditionSet.isNull());
    pliBehaviourPatrol::addNotFightingCondition(patrol, true);
    ASSERT_FALSE(patrol->conditionSet.isNull());
    EXPECT_EQ(patrol->conditionSet->conditions.getCount(), 1u);
    expectNotFighting(patrol->conditionSet.get(), 0);
    gliLibInstanciableElt::destroy(patrol);
}

TEST_F(BehaviourTest, CopiesAreDeepAndOwnTheirTexts)
{
    // Three children of different kinds cover the ways a record can own things: a text and a
    // nested set in the patrol, an array of entries in the random action, and a lone text in the
    // link.
    auto* root = make<pliBehaviourSet>();
    root->updateMode = pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK;
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(root, 0, typeValue("Patrol")));
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(root, 1, typeValue("RandomAction")));
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(root, 2, typeValue("LibraryLink")));
    auto* patrol = static_cast<pliBehaviourPatrol*>(root->behaviours[0]);
    ASSERT_TRUE(patrol->pathName.assign("camp"));
    patrol->speed = 250.0f;
    auto* random = static_cast<pliBehaviourRandomAction*>(root->behaviours[1]);
    // The random action has no entries yet, so setting the weight of entry 0 also creates that
    // entry. The clone then has an array element of its own to carry over.
    ASSERT_TRUE(setProperty<int32_t>(random, "RANDOMACTION\\ActionWeight0", 3));
    random->maxTime = 9.0f;
    ASSERT_TRUE(static_cast<pliBehaviourLibraryLink*>(root->behaviours[2])->libEntryId.assign("Orc_Guard"));

    auto* copy = static_cast<pliBehaviourSet*>(gliLibInstanciableElt::clone(root));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->updateMode.get(), pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK);
    ASSERT_EQ(childTypes(copy), childTypes(root));
    auto* patrolCopy = static_cast<pliBehaviourPatrol*>(copy->behaviours[0]);
    // Equal content is not enough for a deep copy, so addresses are compared too, for the child
    // here and for its text, its condition set and the random entry below. A shared address would
    // make both trees free the same memory.
    EXPECT_NE(patrolCopy, patrol);
    EXPECT_STREQ(patrolCopy->pathName, "camp");
    EXPECT_NE(patrolCopy->pathName.get(), patrol->pathName.get());
    EXPECT_EQ(float(patrolCopy->speed), 250.0f);
    // The guard is a copy of the source's, not a second one.
    ASSERT_EQ(patrolCopy->conditionSet->conditions.getCount(), 1u);
    EXPECT_NE(patrolCopy->conditionSet.get(), patrol->conditionSet.get());
    auto* randomCopy = static_cast<pliBehaviourRandomAction*>(copy->behaviours[1]);
    // One entry as in the source, with the weight of 3 in a different record. Were the array's
    // slots copied as plain pointers, the check on the next line would find the same address.
    ASSERT_EQ(randomCopy->randomActions.getCount(), 1u);
    EXPECT_NE(randomCopy->randomActions[0], random->randomActions[0]);
    EXPECT_EQ(uint32_t(randomCopy->randomActions[0]->weight), 3u);
    EXPECT_EQ(float(randomCopy->maxTime), 9.0f);
    EXPECT_STREQ(static_cast<pliBehaviourLibraryLink*>(copy->behaviours[2])->libEntryId, "Orc_Guard");

    // Copying onto a set that has children replaces them (the host sees
    // every block back at the end of the test); onto itself, changes nothing.
    auto* other = make<pliBehaviourSet>();
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(other, 0, typeValue("Detection")));
    // The source comes first and the destination second. The destination held one detection and
    // ends with the three children of root.
    gliLibInstanciableElt::copy(root, other);
    EXPECT_EQ(childTypes(other), childTypes(root));
    // Copying onto itself is a case of its own: replacing children normally gives up the old ones,
    // and here those are also the source.
    gliLibInstanciableElt::copy(other, other);
    EXPECT_EQ(childTypes(other), childTypes(root));
    gliLibInstanciableElt::destroy(other);

    // Detection parameters of a character keep their rotation to themselves.
    auto* own = make<pliCharacterDetectionParameters>();
    own->rotation.set(0.0f, 90.0f, 0.0f);
    own->visionDistance = 10.0f;
    auto* ownCopy = static_cast<pliCharacterDetectionParameters*>(gliLibInstanciableElt::clone(own));
    EXPECT_EQ(float(ownCopy->visionDistance), 10.0f);
    // The vision distance of 10 arrives, but the rotation of 90 about y does not, and the copy
    // starts at 0. Code that needs the rotation in a copy has to set it there itself.
    EXPECT_EQ(ownCopy->rotation.y, 0.0f);

    // The source goes first: the copy must not lean on anything of it.
    for (gliLibInstanciableElt* record : std::initializer_list<gliLibInstanciableElt*>{root, copy, own, ownCopy})
        EXPECT_TRUE(gliLibInstanciableElt::destroy(record));
}

TEST_F(BehaviourTest, TreesRoundTripThroughTheArchive)
{
    // Writes one set holding seven kinds of behaviour, reads it back as a new tree and compares.
    // The fields are given values unlike their defaults where they can be, so a field the reading
    // passes over shows up.
    auto* root = make<pliBehaviourDetectionSet>();
    root->setupMode = pliLibEBehaviourSetSetupMode_REPLACE_CHARACTER_BEHAVIOUR;
    root->updateMode = pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK;
    // Index 99 is past the end each time, so the tags are appended in the order written. The casts
    // below count on that: 0 is the detection, 1 the patrol and so on up to the link at 6.
    for (const char* tag :
         {"Detection", "Patrol", "FightPlayer", "Follow", "LaunchDialog", "RandomSkill", "LibraryLink"})
        ASSERT_TRUE(pliBehaviourSet::setBehaviourType(root, 99, typeValue(tag))) << tag;
    auto* detection = static_cast<pliBehaviourDetection*>(root->behaviours[0]);
    detection->parameters->auditionHeightOffset = 123.0f;
    detection->parameters->useCharacterParams = false;
    auto* patrol = static_cast<pliBehaviourPatrol*>(root->behaviours[1]);
    ASSERT_TRUE(patrol->pathName.assign("camp"));
    patrol->speedPreset = pliLibEPathMoveSpeed_CUSTOM;
    patrol->waypointChoice = pliLibEPatrolWaypointChoice_RANDOM;
    static_cast<pliBehaviourFight*>(root->behaviours[2])->stanceAtStop = pliLibEActionStance_STEALTH;
    auto* follow = static_cast<pliBehaviourFollow*>(root->behaviours[3]);
    ASSERT_TRUE(follow->followedActor.assign("Hero"));
    follow->maxDistanceToTarget = 300.0f;
    ASSERT_TRUE(static_cast<pliBehaviourLaunchDialog*>(root->behaviours[4])->dialogName.assign("Greeting"));
    auto* skills = static_cast<pliBehaviourRandomSkill*>(root->behaviours[5]);
    // The entry is made through its purpose and its id is left empty, which gives the case of an
    // empty id in the archive further down.
    ASSERT_TRUE(setProperty<int32_t>(skills, "RANDOMSKILL\\SkillPurpose0", pliLibESkillPurpose_ATTACK_ARC));
    skills->useCurrentTarget = false;
    skills->firstTime = 2.5f;
    // The link keeps its null name: an empty text reads back as null.

    for (uint32_t format : {22u, 21u})
    {
        SCOPED_TRACE(format);
        // Each format gets its own archive while the tree is shared, so the two rounds differ in
        // the stored form only.
        ZendelHost::Archive archive(format);
        archive.startWriting();
        // The function takes its record by reference because it can also replace it when reading,
        // so writing uses a copy of the pointer, and root stays what the test owns.
        gliLibInstanciableElt* written = root;
        gliLibInstanciableElt::serializeObjectType(archive, written, pliBehaviour::getStaticMetadata());
        archive.startReading();
        gliLibInstanciableElt* read = nullptr;
        // The same function reads after startReading: it takes the stored type name, makes a
        // record of that type and fills it. The type passed is the base the stored one has to fit,
        // so the real type is checked before the casts below.
        ASSERT_TRUE(gliLibInstanciableElt::serializeObjectType(archive, read, pliBehaviour::getStaticMetadata()));
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->getMetadata(), pliBehaviourDetectionSet::getStaticMetadata());
        auto* back = static_cast<pliBehaviourSet*>(read);
        EXPECT_EQ(back->setupMode.get(), pliLibEBehaviourSetSetupMode_REPLACE_CHARACTER_BEHAVIOUR);
        EXPECT_EQ(back->updateMode.get(), pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK);
        ASSERT_EQ(childTypes(back), childTypes(root));
        auto* detectionBack = static_cast<pliBehaviourDetection*>(back->behaviours[0]);
        ASSERT_FALSE(detectionBack->parameters.isNull());
        EXPECT_EQ(float(detectionBack->parameters->auditionHeightOffset), 123.0f);
        EXPECT_FALSE(bool(detectionBack->parameters->useCharacterParams));
        EXPECT_FALSE(detectionBack->reactionConditionSet.isNull() || detectionBack->reactionActionSet.isNull());
        auto* patrolBack = static_cast<pliBehaviourPatrol*>(back->behaviours[1]);
        EXPECT_STREQ(patrolBack->pathName, "camp");
        EXPECT_EQ(patrolBack->speedPreset.get(), pliLibEPathMoveSpeed_CUSTOM);
        EXPECT_EQ(patrolBack->waypointChoice.get(), pliLibEPatrolWaypointChoice_RANDOM);
        // Read records get no initialise callbacks: the guard is the stored one.
        ASSERT_EQ(patrolBack->conditionSet->conditions.getCount(), 1u);
        // The stored guard must come back as the same kind of condition, with both of its flags,
        // and not merely as some condition in a set of one.
        expectNotFighting(patrolBack->conditionSet.get(), 0);
        EXPECT_EQ(static_cast<pliBehaviourFight*>(back->behaviours[2])->stanceAtStop.get(),
                  pliLibEActionStance_STEALTH);
        auto* followBack = static_cast<pliBehaviourFollow*>(back->behaviours[3]);
        EXPECT_STREQ(followBack->followedActor, "Hero");
        EXPECT_EQ(float(followBack->maxDistanceToTarget), 300.0f);
        auto* dialogBack = static_cast<pliBehaviourLaunchDialog*>(back->behaviours[4]);
        EXPECT_STREQ(dialogBack->dialogName, "Greeting");
        // The character name was never set on the source, so null has to survive the round trip as
        // null.
        EXPECT_TRUE(dialogBack->charName.isNull());
        auto* skillsBack = static_cast<pliBehaviourRandomSkill*>(back->behaviours[5]);
        ASSERT_EQ(skillsBack->randomSkills.getCount(), 1u);
        EXPECT_EQ(skillsBack->randomSkills[0]->purpose.get(), pliLibESkillPurpose_ATTACK_ARC);
        // An empty id goes as an empty text and comes back null.
        EXPECT_TRUE(skillsBack->randomSkills[0]->id_skill.isNull());
        EXPECT_FALSE(bool(skillsBack->useCurrentTarget));
        EXPECT_EQ(float(skillsBack->firstTime), 2.5f);
        EXPECT_TRUE(static_cast<pliBehaviourLibraryLink*>(back->behaviours[6])->libEntryId.isNull());
        // Floats go as their bit patterns through the integer form.
        const ZendelHost::Archive::Entry* distance = archive.findValue("maxDistanceToTarget");
        ASSERT_NE(distance, nullptr);
        EXPECT_EQ(distance->valueKind, ZendelHost::Archive::ValueKind::Integer);
        // Enumerations are names from format 22 on, numbers before.
        const ZendelHost::Archive::Entry* mode = archive.findValue("setupMode");
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->valueKind,
                  format >= 22 ? ZendelHost::Archive::ValueKind::Text : ZendelHost::Archive::ValueKind::Integer);
        // The tree that was read belongs to this round and goes here; root is written again in the
        // next one.
        gliLibInstanciableElt::destroy(read);
    }
    gliLibInstanciableElt::destroy(root);

    // Sets nested far past any tree read down to the bound, and the set past
    // it stays empty, instead of the reading running out of stack.
    auto* chain = make<pliBehaviourSet>();
    // Follows the innermost set while the chain grows. Counting the outer one and the 199 made in
    // the loop, the chain is 200 sets deep, which tests the bound only as long as the bound stays
    // below that.
    pliBehaviourSet* deepest = chain;
    for (int32_t level = 1; level < 200; ++level)
    {
        ASSERT_TRUE(pliBehaviourSet::setBehaviourType(deepest, 0, typeValue("Set")));
        deepest = static_cast<pliBehaviourSet*>(deepest->behaviours[0]);
    }
    ZendelHost::Archive archive;
    archive.startWriting();
    gliLibInstanciableElt* written = chain;
    gliLibInstanciableElt::serializeObjectType(archive, written, pliBehaviour::getStaticMetadata());
    archive.startReading();
    gliLibInstanciableElt* read = nullptr;
    ASSERT_TRUE(gliLibInstanciableElt::serializeObjectType(archive, read, pliBehaviour::getStaticMetadata()));
    uint32_t levels = 1;
    // The count starts at 1 for the outer set and goes up after each step inward, until a set
    // without children is met. Casting each child to a set is allowed here because the chain holds
    // nothing else.
    for (auto* level = static_cast<const pliBehaviourSet*>(read); level->behaviours.getCount() > 0; ++levels)
        level = static_cast<const pliBehaviourSet*>(level->behaviours[0]);
    // The sets within the bound are read with their child and the one after them is made but not
    // filled, hence the one extra. Being cut short is no failure: the read above still reports
    // success.
    EXPECT_EQ(levels, pliNestingPath::kMaxDepth + 1);
    gliLibInstanciableElt::destroy(read);
    gliLibInstanciableElt::destroy(chain);
}

// Each flag goes by a different route: one is set in the field and read through the property, the
// other set through the property and read from the field. That way a property tied to the wrong
// flag shows.
TEST_F(BehaviourTest, APrisonerKeepsItsTwoTargetFlagsThroughCopiesAndTheArchive)
{
    auto* prisoner = make<pliBehaviourFightPrisoner>();
    // Left out, both flags hold.
    EXPECT_TRUE(bool(prisoner->canAttackPlayer));
    EXPECT_TRUE(bool(prisoner->canAttackCompanion));
    prisoner->canAttackPlayer = false;
    // Starts as the opposite of the expected value, so a getter that reports success without
    // writing anything is noticed.
    bool flag = true;
    ASSERT_TRUE(getProperty<bool>(prisoner, "FIGHTPRISONER\\canAttackPlayer", flag));
    EXPECT_FALSE(flag);
    ASSERT_TRUE(setProperty<bool>(prisoner, "FIGHTPRISONER\\canAttackCompanion", false));
    EXPECT_FALSE(bool(prisoner->canAttackCompanion));

    // The prisoner adds fields to those of the fight, so it needs a copy of its own. Were only the
    // fight's part copied, both flags would be back at their default, true.
    auto* copy = static_cast<pliBehaviourFightPrisoner*>(gliLibInstanciableElt::clone(prisoner));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(bool(copy->canAttackPlayer));
    EXPECT_FALSE(bool(copy->canAttackCompanion));

    // A stored word other than 1 still reads back as true.
    prisoner->canAttackPlayer.m_value = 7;
    ZendelHost::Archive archive(22);
    archive.startWriting();
    gliLibInstanciableElt* written = prisoner;
    gliLibInstanciableElt::serializeObjectType(archive, written, pliBehaviour::getStaticMetadata());
    archive.startReading();
    gliLibInstanciableElt* read = nullptr;
    ASSERT_TRUE(gliLibInstanciableElt::serializeObjectType(archive, read, pliBehaviour::getStaticMetadata()));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->getMetadata(), pliBehaviourFightPrisoner::getStaticMetadata());
    auto* back = static_cast<pliBehaviourFightPrisoner*>(read);
    // The word is compared as it stands, not as a bool: 7 went in and 1 must come out, so a flag
    // that was read holds 1 for true and can be compared directly.
    EXPECT_EQ(back->canAttackPlayer.m_value, 1u);
    EXPECT_FALSE(bool(back->canAttackCompanion));

    // The other bosses have nothing of their own: a copy keeps the fight's fields.
    auto* kid = make<pliBehaviourFightKid>();
    // STEALTH is set so that the value has to travel; a copy that began from the defaults and took
    // nothing over would show another stance.
    kid->stanceAtStop = pliLibEActionStance_STEALTH;
    auto* kidCopy = static_cast<pliBehaviourFightKid*>(gliLibInstanciableElt::clone(kid));
    ASSERT_NE(kidCopy, nullptr);
    EXPECT_EQ(kidCopy->stanceAtStop.get(), pliLibEActionStance_STEALTH);
    for (gliLibInstanciableElt* record :
         std::initializer_list<gliLibInstanciableElt*>{prisoner, copy, read, kid, kidCopy})
        gliLibInstanciableElt::destroy(record);
}

// Old data is made in two ways: the patrol's sections are written key by key, and for the other
// records the version number in a finished archive is turned back before reading.
TEST_F(BehaviourTest, OlderSectionsReadOnlyTheKeysOfTheirVersion)
{
    // A patrol of version 3 stores its enumerations by name even in a
    // number-form archive; version 4 there stores numbers.
    for (int32_t version : {3, 4})
    {
        SCOPED_TRACE(version);
        ZendelHost::Archive archive(21);
        archive.startWriting();
        // The keys follow the order in which the parts of the record are stored: its type, the
        // helper's version, the patrol's own section, then that of the conditional and that of the
        // base. "ObjectType" occurs twice, first for the patrol and later for the condition set
        // within the conditional's section, so its place decides its meaning.
        CommonCore::zdString type("pliBehaviourPatrol"), path("camp"), run("RUN");
        archive.serializeString("ObjectType", type);
        // The archive takes integers by reference, hence a variable for each. The number 2 is
        // SPRINT while the text says RUN, so the preset read back tells which of the two forms was
        // used.
        int32_t helper = 1, conditional = 1, behaviour = 1, speed = 2;
        archive.serializeInt("gliLibInstanciableEltHelperClassVersion", helper);
        archive.serializeInt("pliBehaviourPatrolClassVersion", version);
        archive.serializeString("pathName", path);
        if (version == 3)
            archive.serializeString("speedPreset", run);
        else
            archive.serializeInt("speedPreset", speed);
        float fast = 400.0f;
        int32_t bits;
        // Copies the bits of the float into an integer, the form in which the archive holds
        // floats. Assigning the float would store the number 400, which reads back as a tiny
        // value.
        std::memcpy(&bits, &fast, sizeof bits);
        archive.serializeInt("speed", bits);
        archive.serializeInt("pliBehaviourConditionalClassVersion", conditional);
        // An empty type name in the place of the condition set says that the patrol has none.
        CommonCore::zdString none;
        archive.serializeString("ObjectType", none);
        archive.serializeInt("pliBehaviourClassVersion", behaviour);
        archive.startReading();
        gliLibInstanciableElt* read = nullptr;
        ASSERT_TRUE(gliLibInstanciableElt::serializeObjectType(archive, read, pliBehaviour::getStaticMetadata()));
        auto* patrol = static_cast<pliBehaviourPatrol*>(read);
        ASSERT_NE(patrol, nullptr);
        EXPECT_STREQ(patrol->pathName, "camp");
        // Both versions lie in the same number-form archive, so the section's version has to
        // settle the matter: version 3 reads the text and gives RUN, version 4 reads 2 and gives
        // SPRINT.
        EXPECT_EQ(patrol->speedPreset.get(), version == 3 ? pliLibEPathMoveSpeed_RUN : pliLibEPathMoveSpeed_SPRINT);
        EXPECT_EQ(float(patrol->speed), 400.0f);
        EXPECT_TRUE(patrol->conditionSet.isNull()); // an empty type name
        gliLibInstanciableElt::destroy(read);
    }

    // Version 2 of a detection held none of its parts; version 1 of the
    // detection parameters no hearing height; version 1 of the random skill
    // no first time.
    auto* detection = static_cast<pliBehaviourDetection*>(pliBehaviourDetection::getStaticMetadata()->createInstance());
    // The detection comes from createInstance and not from make, so no creation step gives it
    // parts; the nulls expected at the end depend on that. These two are sources to write from and
    // can be made the usual way.
    auto* parameters = make<pliDetectionParameters>();
    auto* skills = make<pliBehaviourRandomSkill>();
    // Neither 50 nor 3 is a default. If the reading took a key that the older version did not
    // have, these numbers would turn up in place of 600 and -1.
    parameters->auditionHeightOffset = 50.0f;
    skills->firstTime = 3.0f;
    ZendelHost::Archive archive;
    archive.startWriting();
    gliLibInstanciableElt::serialize(archive, parameters);
    gliLibInstanciableElt::serialize(archive, skills);
    archive.startReading();
    for (const char* key : {"pliBehaviourDetectionClassVersion", "pliDetectionParametersClassVersion",
                            "pliBehaviourRandomSkillClassVersion"})
    {
        // The detection was not written into this archive, so its key is not found and the loop
        // passes over it. For the other two the version is set to 1 although the newer keys are
        // still there, which shows that the version decides and not the presence of a key.
        const ZendelHost::Archive::Entry* entry = archive.findValue(key);
        if (entry)
            const_cast<ZendelHost::Archive::Entry*>(entry)->integer =
                std::strcmp(key, "pliBehaviourDetectionClassVersion") ? 1 : 2;
    }
    auto* parametersBack =
        static_cast<pliDetectionParameters*>(pliDetectionParameters::getStaticMetadata()->createInstance());
    auto* skillsBack =
        static_cast<pliBehaviourRandomSkill*>(pliBehaviourRandomSkill::getStaticMetadata()->createInstance());
    // The records are read in the order in which they were written, parameters first and skills
    // after.
    gliLibInstanciableElt::serialize(archive, parametersBack);
    gliLibInstanciableElt::serialize(archive, skillsBack);
    EXPECT_EQ(float(parametersBack->auditionHeightOffset), 600.0f);
    EXPECT_EQ(float(skillsBack->firstTime), -1.0f);

    // Holds the version number and nothing else, as version 2 had no parts to store. If the
    // reading asked for them anyway, it would find no key for them.
    ZendelHost::Archive old;
    old.startWriting();
    int32_t two = 2;
    old.serializeInt("pliBehaviourDetectionClassVersion", two);
    old.startReading();
    gliLibInstanciableElt::serialize(old, detection);
    EXPECT_TRUE(detection->parameters.isNull() && detection->reactionConditionSet.isNull() &&
                detection->reactionActionSet.isNull());

    for (gliLibInstanciableElt* record :
         std::initializer_list<gliLibInstanciableElt*>{detection, parameters, skills, parametersBack, skillsBack})
        gliLibInstanciableElt::destroy(record);
}

TEST_F(BehaviourTest, SubRecordsOfAnUnknownOrUnfittingTypeAreNotMade)
{
    // An empty, unknown or unfitting stored type name leaves the slot null
    // (the set it held destroyed); data without the key leaves it as it is.
    for (const char* stored : {"", "pliNoSuchType", "pliRandomAction", "pliBehaviourPatrol", "(no key)"})
    {
        // The names fail for different reasons: one is empty, one belongs to no type, and two are
        // real types that are not condition sets. The last round writes no name at all.
        SCOPED_TRACE(stored);
        auto* conditional = make<pliBehaviourFollow>();
        // Gives the slot a set to begin with, so a null afterwards means that the reading emptied
        // it and not that it was never filled.
        pliBehaviourConditional::setUseConditionSet(conditional, true);
        ASSERT_FALSE(conditional->conditionSet.isNull());
        ZendelHost::Archive archive;
        archive.startWriting();
        int32_t version = 1;
        archive.serializeInt("pliBehaviourConditionalClassVersion", version);
        const bool withKey = std::strcmp(stored, "(no key)") != 0;
        CommonCore::zdString name(stored);
        if (withKey)
            archive.serializeString("ObjectType", name);
        archive.startReading();
        // Takes the functions of the conditional part alone. The archive then needs just that one
        // section, and the follow behaviour's own fields are left out.
        gliLibInstanciableEltDef* table = gliLibInstanciableElt::getDef(pliBehaviourConditional::getStaticMetadata());
        ASSERT_NE(table, nullptr);
        table->getSerialize()(archive, conditional);
        // The slot is expected to be null exactly when a name was written: with each of the four
        // names the old set is dropped, and without a key it stays.
        EXPECT_EQ(conditional->conditionSet.isNull(), withKey);
        gliLibInstanciableElt::destroy(conditional);
    }
}

TEST_F(BehaviourTest, AStoredCountNoArrayHoldsReadsNothing)
{
    // The same set and child serve all three rounds, so damage done by one count would show in the
    // next as well.
    auto* set = make<pliBehaviourSet>();
    ASSERT_TRUE(pliBehaviourSet::setBehaviourType(set, 0, typeValue("Follow")));
    // One more than the most entries allowed, a negative count, and zero. The count comes from the
    // data and has to be judged before any memory is asked for; a count of -1 taken as unsigned
    // would be above four thousand million.
    for (int32_t count : {int32_t(pliBehaviour::kMaxStoredEntries + 1), -1, 0})
    {
        SCOPED_TRACE(count);
        ZendelHost::Archive archive;
        archive.startWriting();
        int32_t version = 2;
        archive.serializeInt("pliBehaviourSetClassVersion", version);
        archive.serializeInt("BehaviourLibPtrArray", count);
        archive.startReading();
        gliLibInstanciableElt::getDef(pliBehaviourSet::getStaticMetadata())->getSerialize()(archive, set);
        // Zero is also treated as nothing to read and not as an order to empty the set, so the
        // child from before is still there.
        EXPECT_EQ(childTypes(set), (Names{"pliBehaviourFollow"}));
    }
    gliLibInstanciableElt::destroy(set);
}

TEST_F(BehaviourTest, TheEditorEditsSetsEntriesLinksAndGuards)
{
    auto* set = make<pliBehaviourSet>();
    for (const char* tag : {"Patrol", "Follow", "FightMob"})
        ASSERT_TRUE(pliBehaviourSet::setBehaviourType(set, 99, typeValue(tag)));
    int32_t type = -1;
    // The digit at the end of the path is the index of the child, here the follow behaviour in the
    // middle of three.
    ASSERT_TRUE(getProperty(set, "BEHAVIOURSET\\BehaviourType1", type));
    EXPECT_EQ(type, typeValue("Follow"));
    // Reading a type widens its range to the dictionary's.
    gcoPropertyDescriptor* typeProperty =
        gcoLibPropertyTable::findForElement(set->getMetadata(), "BEHAVIOURSET\\BehaviourType1");
    // The range is looked at after the property was read, since it is the reading that sets it. A
    // maximum taken before could still be the old one.
    ASSERT_NE(typeProperty, nullptr);
    EXPECT_EQ(typeProperty->value.maximum, 18u) << "the library's eleven tags and the seven bosses";
    // Three children fill the indices 0 to 2, so index 3 is the free place after them. Reading it
    // succeeds and gives 0, from which the editor can append.
    ASSERT_TRUE(getProperty(set, "BEHAVIOURSET\\BehaviourType3", type));
    EXPECT_EQ(type, 0);
    ASSERT_TRUE(setProperty<int32_t>(set, "BEHAVIOURSET\\BehaviourType0", 0));
    EXPECT_EQ(childTypes(set), (Names{"pliBehaviourFollow", "pliBehaviourFightMob"}));
    void* child = nullptr;
    // Hands out the child's own address, not a copy. After the removal above, index 1 is the mob
    // fight.
    ASSERT_TRUE(getProperty(set, "BEHAVIOURSET\\Behaviour1", child));
    EXPECT_EQ(child, set->behaviours[1]);
    // A set sees its guard's properties through its parent's table.
    bool use = false;
    ASSERT_TRUE(getProperty(set, "BEHAVIOURCONDITIONAL\\UseConditionSet", use));
    EXPECT_FALSE(use);
    ASSERT_TRUE(setProperty<bool>(set, "BEHAVIOURCONDITIONAL\\UseConditionSet", true));
    ASSERT_FALSE(set->conditionSet.isNull());
    // Turning the condition set on gives an empty set. The not-fighting guard is something a
    // patrol gets; an ordinary behaviour starts with no condition.
    EXPECT_EQ(set->conditionSet->conditions.getCount(), 0u);

    // Entries of a random behaviour appear and go with their fields.
    auto* random = make<pliBehaviourRandomAction>();
    // Entry 2 of an empty list is taken as the next free one, so the result is a single entry at
    // index 0 with the weight 5.
    ASSERT_TRUE(setProperty<int32_t>(random, "RANDOMACTION\\ActionWeight2", 5));
    ASSERT_EQ(random->randomActions.getCount(), 1u);
    EXPECT_EQ(uint32_t(random->randomActions[0]->weight), 5u);
    EXPECT_STREQ(random->randomActions[0]->id_action, "");
    // No action library: a name is no action; the id is cleared, the entry kept.
    ASSERT_TRUE(setProperty<const char*>(random, "RANDOMACTION\\ActionId0", "Attack_Slash"));
    ASSERT_EQ(random->randomActions.getCount(), 1u);
    EXPECT_TRUE(random->randomActions[0]->id_action.isNull());
    ASSERT_TRUE(setProperty<const char*>(random, "RANDOMACTION\\ActionId1", "Attack_Slash"));
    // An unknown id does not create an entry: index 1 was free and still is, although the setter
    // reported success. A caller has to look at the list to see whether the name was taken.
    EXPECT_EQ(random->randomActions.getCount(), 1u);
    // The id was cleared before, so with its weight at 0 the entry has nothing left to say and is
    // removed.
    ASSERT_TRUE(setProperty<int32_t>(random, "RANDOMACTION\\ActionWeight0", 0));
    EXPECT_EQ(random->randomActions.getCount(), 0u);
    int32_t weight = -1;
    // Reading an entry that does not exist succeeds with 0. The variable starts at -1 to show that
    // the getter really wrote to it.
    ASSERT_TRUE(getProperty(random, "RANDOMACTION\\ActionWeight0", weight));
    EXPECT_EQ(weight, 0);

    // A link accepts only a name the library holds.
    auto* link = make<pliBehaviourLibraryLink>();
    ASSERT_TRUE(link->libEntryId.assign("Old"));
    // The direct assignment above is not checked, but the property is. A name that is not found
    // leaves the old one in place and the setter still returns true, so the return value does not
    // tell whether the name was accepted.
    ASSERT_TRUE(setProperty<const char*>(link, "BEHAVIOURLIBRARYLINK\\LibEntryId", "Missing"));
    EXPECT_STREQ(link->libEntryId, "Old");
    // The empty text is the way to clear a link. It needs no entry of that name and leaves null,
    // not an empty text.
    ASSERT_TRUE(setProperty<const char*>(link, "BEHAVIOURLIBRARYLINK\\LibEntryId", ""));
    EXPECT_TRUE(link->libEntryId.isNull());

    for (gliLibInstanciableElt* record : std::initializer_list<gliLibInstanciableElt*>{set, random, link})
        gliLibInstanciableElt::destroy(record);
}

// --- libraries as the game loads them

class BehaviourLibraryTest : public BehaviourTest
{
protected:
    // These records belong to the builder, unlike those from make: none of them is passed to
    // destroy, and they are usable until the builder is cleared.
    template <typename T> T* record() { return m_builder.create<T>(); }

    // Turns a list of records into an array of typed slots. Element may be a type derived from T.
    // The vector's memory goes with the call, so the slots are made in the builder, where they
    // last until the library has been written.
    template <typename T, typename Element> void fill(CommonCore::zdLibPtrArray<T>& array, std::vector<Element*> items)
    {
        auto* slots = m_builder.createSlots<zdLibPtr<T>>(uint32_t(items.size()));
        for (size_t i = 0; i < items.size(); ++i)
            slots[i].set(items[i]);
        array.set(slots, uint32_t(items.size()));
    }

    // The name is set without asking whether such an entry exists, so a link can name an entry
    // that comes later in the library or the set it stands in.
    pliBehaviourLibraryLink* link(const char* name)
    {
        auto* result = record<pliBehaviourLibraryLink>();
        result->libEntryId.assign(name);
        return result;
    }

    // The behaviour library: a guard set that links to the idle behaviour,
    // the idle behaviour picking actions, and a skirmisher picking skills; a
    // loop of links is there too.
    void loadBehaviours()
    {
        auto* library = record<pliBehaviourLibrary>();
        auto* guard = record<pliBehaviourSet>();
        guard->id.setName(m_builder.text("Guard"));
        auto* detection = record<pliBehaviourDetection>();
        // An empty condition set and a reaction with one action: the tree has a part in each of
        // these slots, while the detection adds nothing to the resources.
        detection->reactionConditionSet.set(record<pliCommandCondition_Set>());
        auto* actions = record<pliComAction_Set>();
        auto* alarm = record<pliComAction_LaunchEvent>();
        alarm->eventTag.assign("ALARM");
        fill(actions->actions, std::vector<pliCommandActionLibItem*>{alarm});
        detection->reactionActionSet.set(actions);
        fill(guard->behaviours, std::vector<pliBehaviour*>{detection, link("Idle")});

        auto* idle = record<pliBehaviourRandomAction>();
        idle->id.setName(m_builder.text("Idle"));
        auto* look = record<pliRandomAction>();
        look->id_action.assign("look");
        // An entry with an empty id beside a usable one. Collecting has to pass over it and may
        // not build a file name from it.
        auto* none = record<pliRandomAction>();
        none->id_action.assign("");
        fill(idle->randomActions, std::vector<pliRandomAction*>{look, none});

        auto* skirmish = record<pliBehaviourRandomSkill>();
        skirmish->id.setName(m_builder.text("Skirmish"));
        auto* throwing = record<pliRandomSkill>();
        throwing->id_skill.assign("throw");
        auto* unknown = record<pliRandomSkill>();
        unknown->id_skill.assign("no_such_skill");
        // The unknown skill comes first on purpose: collecting that stopped at it would never
        // reach "throw".
        fill(skirmish->randomSkills, std::vector<pliRandomSkill*>{unknown, throwing});

        auto* loop = record<pliBehaviourSet>();
        loop->id.setName(m_builder.text("Loop"));
        // The link to itself comes before the link to "Skirmish". Ending the loop must therefore
        // not end the rest of the set, and the test finds "throw" only if the second link is still
        // followed.
        fill(loop->behaviours, std::vector<pliBehaviour*>{link("Loop"), link("Skirmish")});

        fill(library->behaviours.getArray(), std::vector<pliBehaviour*>{guard, idle, skirmish, loop});
        // Comes after the array is set, because the rebuild works on the entries in it. An entry
        // added later would need another one before it could be relied on by name.
        ASSERT_TRUE(library->behaviours.rebuild());
        ASSERT_TRUE(load(library, "library_behaviours.zli"));
    }

    // An action library whose actions play one animation of their own name,
    // and "slash" also a sound effect; a skill library whose skill "throw"
    // launches "throw".
    void loadActionsAndSkills()
    {
        const char* const ids[] = {"look", "walk", "slash", "throw"};
        // One block of four records, unlike the slots that fill makes, which point to separate
        // ones. The action's place matters below: index 2 is "slash", the one that gets the sound
        // effect.
        auto* actions = m_builder.createArray<pliActionInfo>(4);
        for (uint32_t i = 0; i < 4; ++i)
        {
            actions[i].id_action.setName(m_builder.text(ids[i]));
            auto* sequence = m_builder.createArray<pliAnimationInfo>(1);
            // The animation has the bare name of its action. The character's skeleton prefix
            // completes it, so "look" becomes "orc_look.zan" for the orc.
            sequence[0].name.assign(ids[i]);
            actions[i].sequence.set(sequence, 1);
        }
        auto* hit = record<pliEffectSound>();
        hit->filename.assign("slash_hit.pgz");
        auto* effects = record<pliEffectSet>();
        fill(effects->effects, std::vector<pliEffect*>{hit});
        actions[2].sequence[0].effectSet.set(effects);
        auto* actionLibrary = record<pliActionLibrary>();
        actionLibrary->actions.getArray().set(actions, 4);
        ASSERT_TRUE(actionLibrary->actions.rebuild());
        ASSERT_TRUE(load(actionLibrary, "library_play_action.zli"));

        auto* skill = m_builder.createArray<pliSkill>(1);
        skill->id_skill.setName(m_builder.text("throw"));
        auto* launchers = m_builder.createArray<pliActionSkillSet>(1);
        // The skill names its action by id, so its animation is found in two steps: from the skill
        // to the action and from there to the file.
        launchers[0].id_action.assign("throw");
        skill->actionLaunchers.set(launchers, 1);
        auto* skillLibrary = record<pliSkillLibrary>();
        skillLibrary->skills.getArray().set(skill, 1);
        ASSERT_TRUE(skillLibrary->skills.rebuild());
        ASSERT_TRUE(load(skillLibrary, "library_skills.zli"));
    }

    // A character with a piece of every kind the collection reads.
    pliCharacter* orc()
    {
        // Each piece has a file name of its own, so the collected list shows where every entry
        // came from. The tag "Orc" is the name under which the loaded character is looked up.
        auto* orc = record<pliCharacter>();
        orc->tag.setName(m_builder.text("Orc"));
        orc->model->file.assign("orc.pgz");
        orc->animation->skeletonPrefix.assign("orc");
        // Capitals and the ".xml" ending are there to be changed: the collection reports this file
        // as "orc_set.zas".
        orc->animation->animSetFilename.assign("Orc_Set.xml");
        // A name that stands for no animation; nothing for it appears among the collected files.
        orc->animation->lipSyncAnimName.assign("NONE");
        auto* ragdoll = record<pliRagdoll>();
        ragdoll->file.assign("orc.rag");
        orc->ragdoll.set(ragdoll);
        auto* linked = m_builder.createArray<pliLinkedObject>(1);
        linked[0].file.assign("axe.pgz");
        orc->linkedObjects.set(linked, 1);
        auto* camera = record<pliCharCamera>();
        camera->cutCameraShotsFile.assign("orc_shots.xml");
        orc->cameraSettings.set(camera);
        auto* bank = record<pliVoiceBank>();
        bank->file.assign("vo_orc.bnk");
        auto* sound = record<pliSoundSettings>();
        sound->voiceBank.set(bank);
        orc->soundSettings.set(sound);
        auto* stances = m_builder.createArray<pliStanceCharacter>(1);
        auto* entries = m_builder.createArray<pliActionCharacter>(2);
        entries[0].name.assign("walk");
        // Gives one stance action a condition set, which the test of refused records needs as one
        // of its three slots.
        entries[0].conditionSet.set(record<pliCommandCondition_Set>());
        entries[1].name.assign("slash");
        stances[0].actions.set(entries, 2);
        auto* skills = m_builder.createArray<pliSkillCharacter>(1);
        skills[0].id_skill.assign("throw");
        stances[0].skills.set(skills, 1);
        orc->stances.set(stances, 1);
        auto* events = m_builder.createArray<pliEventEffectSet>(1);
        auto* roar = record<pliEffectSound>();
        roar->filename.assign("roar.pgz");
        fill(events[0].effects, std::vector<pliEffect*>{roar});
        orc->eventEffectSets_Default.set(events, 1);
        auto* behaviours = record<pliBehaviourSet>();
        // The set holds links and not the behaviours themselves, so going through the character's
        // tree has to pass through the loaded library.
        fill(behaviours->behaviours, std::vector<pliBehaviour*>{link("Guard"), link("Skirmish")});
        orc->behaviourSet.set(behaviours);
        auto* detection = record<pliCharacterDetectionParameters>();
        // Differs from the default of 2000, so the value seen after loading must have come from
        // the file.
        detection->visionDistance = 1800.0f;
        orc->detectionParameters.set(detection);
        return orc;
    }

    // Puts a single actor into a library and loads it. The rebuild is checked with EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    bool loadActors(pliGameActor* actor)
    {
        auto* library = record<gliGameActorLibrary>();
        fill(library->gameActors.getArray(), std::vector<gliGameActor*>{actor});
        EXPECT_TRUE(library->gameActors.rebuild());
        return load(library, "library_gameactor.zli");
    }
};

TEST_F(BehaviourLibraryTest, LoadedBehavioursAreFoundByNameAndCollectWhatTheirTreesNeed)
{
    EXPECT_EQ(pliBehaviourLibrary::findBehaviour("Guard"), nullptr); // nothing loaded
    for (const char* file : {"orc_look.zan", "orc_walk.zan", "orc_slash.zan", "orc_throw.zan"})
        host.resources().addFile(file);
    loadActionsAndSkills();
    loadBehaviours();
    ASSERT_TRUE(loadActors(orc()));

    const pliBehaviour* guard = pliBehaviourLibrary::findBehaviour("Guard");
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->getMetadata(), pliBehaviourSet::getStaticMetadata());
    EXPECT_STREQ(guard->id.getName(), "Guard");
    // Only the whole name with its exact case is a match: a wrong capital, the beginning of a
    // name, an empty text and null all give null.
    for (const char* name : {"guard", "Gua", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(pliBehaviourLibrary::findBehaviour(name), nullptr) << (name ? name : "(null)");
    // The guard was filled with the detection first and the link second, so index 0 can be taken
    // as a detection.
    const auto* detection = static_cast<const pliBehaviourSet*>(guard)->behaviours[0];
    ASSERT_NE(detection, nullptr);
    const auto* reaction = static_cast<const pliBehaviourDetection*>(detection)->reactionActionSet.get();
    ASSERT_NE(reaction, nullptr);
    EXPECT_STREQ(static_cast<const pliComAction_LaunchEvent*>(reaction->actions[0])->eventTag, "ALARM");

    const pliGameActor* actor = pliGameActor::findByName("Orc");
    ASSERT_NE(actor, nullptr);
    const auto* character = static_cast<const pliCharacter*>(actor);
    ASSERT_FALSE(character->behaviourSet.isNull());
    EXPECT_EQ(float(character->detectionParameters->visionDistance), 1800.0f);

    // The tree: the guard's detection needs nothing, its link to "Idle"
    // picks "look" (an empty id is skipped); "Skirmish" casts "throw" (an
    // unknown skill is skipped).
    BehaviourResourceRecorder tree;
    // The actor supplies the prefix of the file names and the set supplies the tree. The order
    // follows the links: "Guard" leads to "Idle" and "look", then "Skirmish" to "throw".
    pliBehaviour::collectResources(tree, actor, character->behaviourSet.get());
    EXPECT_EQ(tree.names, (Names{"orc_look.zan", "orc_throw.zan"}));
    // A loop of links ends.
    BehaviourResourceRecorder loop;
    pliBehaviour::collectResources(loop, actor, pliBehaviourLibrary::findBehaviour("Loop"));
    EXPECT_FALSE(loop.names.empty());
    // Checks that something was collected and what came last, not the full list, so how often the
    // loop is entered before it ends stays open.
    EXPECT_EQ(loop.names.back(), "orc_throw.zan");

    // The character, in order: model, animation set, ragdoll, linked
    // objects, camera shots, the stance's actions with their effects, the
    // stance's skill, the event effects, the voice bank.
    BehaviourResourceRecorder all;
    ASSERT_TRUE(pliGameActor::collectResourcesByName(all, "Orc", true));
    // "slash_hit.pgz" stands before "orc_slash.zan", so an action's effects are reported ahead of
    // its animation. "orc_look.zan" is missing: it is needed by the behaviour tree alone, which
    // this collection does not include.
    EXPECT_EQ(all.names, (Names{"orc.pgz", "orc_set.zas", "orc.rag", "axe.pgz", "orc_shots.xml", "orc_walk.zan",
                                "slash_hit.pgz", "orc_slash.zan", "orc_throw.zan", "roar.pgz", "vo_orc.bnk"}));
}

TEST_F(BehaviourLibraryTest, ARecordOfAnotherKindInATypedSlotIsRefused)
{
    // The writer keeps to the declared types: a file with a record of
    // another kind is made by changing the type word of a record in it. Each
    // stand-in is a virtual type no larger than the record it replaces, whose
    // fields read the replaced ones as valid values, so the kind is the only
    // fault.
    struct Case
    {
        // The slot is a label for messages only. The test works with the two types, looking for
        // the first one's type word and putting the second one's in its place.
        const char* slot;
        zdLibElementMetadata* declared;
        zdLibElementMetadata* standIn;
    };
    const Case cases[] = {
        {"behaviourSet", pliBehaviourSet::getStaticMetadata(), pliBehaviourFightMob::getStaticMetadata()},
        {"detectionParameters", pliCharacterDetectionParameters::getStaticMetadata(),
         pliBehaviourDetectionParameters::getStaticMetadata()},
        {"a stance action's conditionSet", pliCommandCondition_Set::getStaticMetadata(),
         pliComAction_Set::getStaticMetadata()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.slot);
        pliCharacter* character = orc();
        character->behaviourSet.set(record<pliBehaviourSet>()); // an empty set
        auto* library = record<gliGameActorLibrary>();
        fill(library->gameActors.getArray(), std::vector<gliGameActor*>{character});
        ASSERT_TRUE(library->gameActors.rebuild());
        std::vector<uint8_t> file;
        ASSERT_TRUE(write(library, gliGameActorLibrary::getStaticMetadata(), "library_gameactor.zli", file));
        // The written bytes stand on their own, so the records can go. The character and library
        // pointers must not be used after this, and the next round builds a new orc.
        m_builder.clear();

        // Type words are the types' name hashes; the orc has one record of
        // each declared type.
        auto bytes = [](uint32_t word) {
            // The file keeps its words with the highest byte first, so 0x12345678 is searched for
            // as 12, 34, 56, 78. Taking the word's bytes straight from memory would depend on the
            // machine.
            return std::vector<uint8_t>{uint8_t(word >> 24), uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word)};
        };
        const std::vector<uint8_t> from = bytes(c.declared->getHash());
        const std::vector<uint8_t> to = bytes(c.standIn->getHash());
        int replaced = 0;
        // Looks at every byte position and not only at multiples of four. Adding 4 to the
        // position, instead of taking 4 from the size, keeps the unsigned arithmetic right for a
        // file shorter than a word.
        for (size_t at = 0; at + 4 <= file.size(); ++at)
            if (std::equal(from.begin(), from.end(), file.begin() + long(at)))
            {
                std::copy(to.begin(), to.end(), file.begin() + long(at));
                ++replaced;
            }
        // Makes sure that the file was really changed; otherwise the refusal expected next would
        // be tested on an intact file.
        ASSERT_GE(replaced, 1);
        EXPECT_FALSE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
        // The code is compared as well, because a changed file could also be refused for some
        // other reason, and that would not show that the slot's type is checked.
        EXPECT_EQ(lastRefusal().code, CommonCore::zdLibERefusal::WrongRecordType);
        EXPECT_TRUE(lastRefusal().hasOffset());
        // A refused file leaves nothing behind: the character is not to be found, although the
        // rest of its records were intact.
        EXPECT_EQ(pliGameActor::findByName("Orc"), nullptr);
    }
    // The same character, unspoilt, loads.
    EXPECT_TRUE(loadActors(orc()));
}
} // namespace
