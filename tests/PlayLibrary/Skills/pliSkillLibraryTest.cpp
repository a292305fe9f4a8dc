// The skill library: registration and defaults of the skill, launcher,
// parameter and condition types, their enumeration names, the lookups by id
// over libraries written by the stand-in host's writer and loaded by the
// module's loader, the queries on a skill's conditions, the required stance,
// the icon name and the cost rule.
#include "support/LibraryTest.h"

#include "PlayLibrary/pliEffectTypeTest.h"

#include "Common/CommonCore/zdString.h"
#include "Play/PlayLibrary/Skills/pliESkillLaunchFailure.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Alive.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_CharacterAttribute.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_CharacterPoint.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Generic.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_IsFighting.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Range.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Relative_position.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Stance.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"
#include "Play/PlayLibrary/Skills/pliSkillSetCharacter.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdEnumDictionaryEntry;
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// The table has one row for each type. Names, not tags, identify a type: pliSkill and
// pliSkillCharacter both carry the tag "skill", so the lookup at the end of the loop goes by type
// name. A new skill type needs a row here and one in the table of the last test.
TEST(SkillLibraryTypes, AreRegisteredWithTheirNamesTagsSizesAndParents)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        // Size of the whole record in bytes, base part and padding included. A range condition is
        // the 16 bytes of its positioning base plus three 4-byte members, which makes 28. A
        // relative position adds a 12-byte vector to the same 16 bytes and is padded from 28 to 32
        // by its 16-byte alignment.
        uint32_t size;
        bool isVirtual;
        // Direct parent only, compared as a pointer. The range row therefore names positioning,
        // not the condition base that positioning itself derives from.
        zdLibElementMetadata* parent;
    };
    // These two are fetched once because they appear both as rows of their own and as the parent
    // in other rows.
    zdLibElementMetadata* condition = pliSkillCondition::getStaticMetadata();
    zdLibElementMetadata* positioning = pliSkillCondition_Positioning::getStaticMetadata();
    const Row rows[] = {
        {pliSkillLibrary::getStaticMetadata(), "pliSkillLibrary", "pliSkillLibrary", 32, false, nullptr},
        {pliSkill::getStaticMetadata(), "pliSkill", "skill", 276, false, nullptr},
        {pliActionSkillSet::getStaticMetadata(), "pliActionSkillSet", "actionLauncher", 56, false, nullptr},
        {pliSkillParameters::getStaticMetadata(), "pliSkillParameters", "skillParameters", 156, false, nullptr},
        {pliSkillCharacter::getStaticMetadata(), "pliSkillCharacter", "skill", 20, false, nullptr},
        {pliSkillSetCharacter::getStaticMetadata(), "pliSkillSetCharacter", "skillSet", 12, false, nullptr},
        {condition, "pliSkillCondition", "pliSkillCondition", 4, true, nullptr},
        {pliSkillCondition_Alive::getStaticMetadata(), "pliSkillCondition_Alive", "alive", 8, true, condition},
        {pliSkillCondition_Stance::getStaticMetadata(), "pliSkillCondition_Stance", "stance", 12, true, condition},
        {pliSkillCondition_IsFighting::getStaticMetadata(), "pliSkillCondition_IsFighting", "isFighting", 8, true,
         condition},
        {pliSkillCondition_CharacterAttribute::getStaticMetadata(), "pliSkillCondition_CharacterAttribute",
         "characterAttribute", 20, true, condition},
        {pliSkillCondition_CharacterPoint::getStaticMetadata(), "pliSkillCondition_CharacterPoint", "characterPoint",
         24, true, condition},
        {pliSkillCondition_Generic::getStaticMetadata(), "pliSkillCondition_Generic", "generic", 8, true, condition},
        {positioning, "pliSkillCondition_Positioning", "positioning", 16, true, condition},
        {pliSkillCondition_Range::getStaticMetadata(), "pliSkillCondition_Range", "range", 28, true, positioning},
        {pliSkillCondition_Relative_position::getStaticMetadata(), "pliSkillCondition_Relative_position",
         "relative_position", 32, true, positioning},
    };
    for (const Row& row : rows)
    {
        // Puts the type name into each failure message below, which would otherwise not tell which
        // row failed.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // The name has to lead back to the very same metadata object, so a second object
        // registered under an equal name would fail here even if its contents matched.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
    // A range or relative-position condition is a positioning condition; a
    // positioning condition is no range condition.
    EXPECT_TRUE(pliSkillCondition_Range::getStaticMetadata()->isKindOf(positioning));
    EXPECT_TRUE(pliSkillCondition_Relative_position::getStaticMetadata()->isKindOf(positioning));
    // Kinship runs one way, from the derived type to its base. The condition queries of a skill
    // depend on this: asking for positioning may answer a range condition, while asking for a
    // range must pass over a plain positioning condition.
    EXPECT_FALSE(positioning->isKindOf(pliSkillCondition_Range::getStaticMetadata()));
    EXPECT_FALSE(pliSkillCondition_Stance::getStaticMetadata()->isKindOf(positioning));
    // The vector of the relative position sits on a 16-byte boundary.
    EXPECT_EQ(pliSkillCondition_Relative_position::getStaticMetadata()->getAlignment(), 16u);
}

// Each dictionary is checked for its length, for values without gaps, for some names in both
// directions and for the answer to an unknown name. An entry inserted in the middle keeps the
// values dense but moves the ones behind it, which the length and the samples after that place
// then show.
TEST(SkillLibraryEnums, HaveTheirNamesInOrderAndReadUnknownNamesAsTheirFallback)
{
    struct Dictionary
    {
        const char* label;
        const zdEnumDictionaryEntry* entries;
        uint32_t count;
        // Names with the value each must have. They tie a name to its position, which the test for
        // dense values alone can't do, since that test never looks at what an entry is called.
        std::vector<std::pair<const char*, int32_t>> samples;
        // The value read for a name that isn't in the dictionary. It isn't zero for all of them:
        // the boolean falls back to ANY (2), the ray cast to 3 and the stance to NORMAL (4). The
        // attack result falls back to 0 although its ANY is 1.
        int32_t unknown;
    };
    const Dictionary dictionaries[] = {
        {"attack type", pliLibEAttackTypeEnumDict, 5, {{"NONE", 0}, {"MAGIC", 3}, {"MOVE", 4}}, 0},
        {"skill type", pliLibESkillTypeEnumDict, 7, {{"PASSIVE", 0}, {"CHARGE", 4}, {"CROSS", 6}}, 0},
        {"target", pliLibESkillTargetEnumDict, 5, {{"SELF", 0}, {"AOE", 3}, {"OTHER_PLAYER", 4}}, 0},
        {"direction", pliLibEDirectionEnumDict, 5, {{"NONE", 0}, {"BACK", 4}}, 0},
        {"repulsion", pliLibEMovementRepulsionPowerTypeEnumDict, 3, {{"WEAK", 0}, {"STRONG", 2}}, 0},
        {"boolean", pliLibEBooleanEnumDict, 3, {{"TRUE", 0}, {"FALSE", 1}, {"ANY", 2}}, 2},
        {"priority", pliLibEActionAnimationPriorityEnumDict, 6, {{"VERY_HIGH", 4}, {"UNBREAKABLE", 5}}, 0},
        {"purpose",
         pliLibESkillPurposeEnumDict,
         51,
         {{"NONE", 0}, {"PARRY_COUNTER", 18}, {"DODGE_COUNTER", 19}, {"TO_OFFENSIVE", 35}, {"OPEN_CHEST_2", 50}},
         0},
        {"attack result",
         pliLibEAttackResultTypeEnumDict,
         27,
         {{"ANY", 1}, {"HURT_ANY", 15}, {"TQX_HURT", 17}, {"TQX_MISS", 26}},
         0},
        {"impact class", pliLibEImpactClassEnumDict, 4, {{"HEAVY", 3}}, 0},
        {"attribute",
         pliLibECharacterAttributeEnumDict,
         118,
         {{"STRENGTH", 1},
          {"DEFENSE_PHY", 17},
          {"CRITICAL_MELEE_WEAPON", 34},
          {"DODGE", 61},
          {"PARRY", 64},
          {"CONCENTRATION_COST_MULT", 88},
          {"LIFE_PERCENT", 91},
          {"FEATS_SELL_BONUS", 117}},
         0},
        {"alive", pliEConditionAliveEnumDict, 3, {{"ALIVE", 0}, {"DEAD", 1}, {"ANY", 2}}, 0},
        {"comparator", pliLibEComparatorTypeEnumDict, 5, {{"LESS", 0}, {"EQUAL", 2}, {"GREATER", 4}}, 0},
        {"point", pliLibECharacterPointEnumDict, 4, {{"LIFE", 0}, {"LEVEL", 3}}, 0},
        {"ray cast", pliLibERayCastTypeEnumDict, 6, {{"NOTHING", 0}, {"MOVABLE_WITHOUT_PLAYERS", 5}}, 3},
        {"stance",
         pliLibEActionStanceEnumDict,
         33,
         {{"DESIRED_START", 0}, {"NORMAL", 4}, {"LAST_DESIRED", 15}, {"ALL", 16}, {"OBJECT_CLOSED", 32}},
         4}, // an unknown stance is the usual one
        {"failure", pliESkillLaunchFailureEnumDict, 16, {{"NOT_IN_RANGE", 7}, {"GENERIC_CONDITION", 15}}, 0},
    };
    for (const Dictionary& d : dictionaries)
    {
        SCOPED_TRACE(d.label);
        // This has to stop the test on a mismatch, because the loop below indexes the entries up
        // to the expected count and would run past the end of a shorter dictionary.
        ASSERT_EQ(CommonCore::getEnumDictionaryCount(d.entries), d.count);
        // Values run 0, 1, 2, ... in dictionary order.
        for (uint32_t i = 0; i < d.count; ++i)
            EXPECT_EQ(d.entries[i].value, int32_t(i)) << d.entries[i].name;
        for (const auto& [name, value] : d.samples)
        {
            // Starts as false so that the lookup itself must set it. The check for the unknown
            // name further down starts from true for the same reason.
            bool found = false;
            EXPECT_EQ(*CommonCore::findEnumValueByName(d.entries, name, &found), value) << name;
            EXPECT_TRUE(found) << name;
            // The way back from the value to the name must give the same text, so a sample fails
            // if another entry answers for its value.
            EXPECT_STREQ(CommonCore::findEnumNameByValue(d.entries, value), name);
        }
        bool found = true;
        // The result is dereferenced for an unknown name too, so the lookup has to answer a
        // pointer to the fallback value and not null. Only the flag tells a fallback from a real
        // match: "ANY" and an unknown name both read as 2 in the boolean dictionary.
        EXPECT_EQ(*CommonCore::findEnumValueByName(d.entries, "NO_SUCH_NAME", &found), d.unknown);
        EXPECT_FALSE(found);
    }
}

// Shared helpers that build records through m_builder. A test can query such a record directly, as
// the range, stance and icon tests do, or hand an array of skills to loadSkills and then go
// through the static lookups of pliSkillLibrary, which answer from the current library.
class SkillLibraryTest : public ZendelTest::LibraryTest
{
protected:
    // Gives a condition with its default values, so a test sets just the members it is about and
    // relies on the defaults for the rest.
    template <typename Condition> Condition* condition() { return m_builder.create<Condition>(); }

    // Sets the two distances only. The other members keep their defaults, and the "mixed" row of
    // the range test counts on that: it expects useSlot to be true without setting it.
    pliSkillCondition_Range* range(float minDist, float maxDist)
    {
        auto* range = condition<pliSkillCondition_Range>();
        range->minDist = minDist;
        range->maxDist = maxDist;
        return range;
    }
    // With type true the condition asks for the stance in value; with false it is passed over when
    // the required stance is worked out.
    pliSkillCondition_Stance* stance(pliLibEActionStance value, bool type)
    {
        auto* stance = condition<pliSkillCondition_Stance>();
        stance->value = value;
        stance->type = type;
        return stance;
    }

    // Gives the skill the conditions in order (null entries stay null slots).
    void setConditions(pliSkill& skill, const std::vector<pliSkillCondition*>& conditions)
    {
        // The slots hold pointers, not conditions, so one condition record can stand in the lists
        // of several skills. The order given is the order searched, and it decides the results:
        // range and positioning queries take the first match, the required stance takes the last.
        auto* slots = m_builder.createSlots<zdLibPtr<pliSkillCondition>>(uint32_t(conditions.size()));
        for (size_t i = 0; i < conditions.size(); ++i)
            slots[i] = conditions[i];
        skill.conditions.set(slots, uint32_t(conditions.size()));
    }

    // Skills with the given ids (the builder owns the texts).
    pliSkill* makeSkills(const std::vector<const char*>& ids)
    {
        // The skills lie in one array, so the returned pointer can be indexed and passed on to
        // loadSkills with the same count. Ids may repeat as long as the array isn't loaded; the
        // icon test uses "slash" twice.
        pliSkill* skills = m_builder.createArray<pliSkill>(uint32_t(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i)
            skills[i].id_skill.setName(m_builder.text(ids[i]));
        return skills;
    }
    // Wraps the skills in a new library, writes it and loads it. The count must be the number of
    // ids given to makeSkills. On success the loaded library is the current one, in place of any
    // loaded before.
    bool loadSkills(pliSkill* skills, uint32_t count)
    {
        auto* library = m_builder.create<pliSkillLibrary>();
        library->skills.getArray().set(skills, count);
        // The array is set first so that the rebuild works on these skills. A failure is reported
        // with EXPECT because the ASSERT macros return without a value and can't be used in a
        // function that returns bool.
        EXPECT_TRUE(library->skills.rebuild());
        return load(library, "library_skills.zli");
    }
};

// Pins the values a record has before anything is read into it, so they also stand for what an
// attribute left out of the data means. Many of them aren't zero, and a record that was merely
// zero-filled would fail here.
TEST_F(SkillLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* skill = m_builder.create<pliSkill>();
    // The pointer is dereferenced right below, so the test can't go on without it.
    ASSERT_NE(skill, nullptr);
    // The id is null, not empty, until setName is called. The optional texts that follow differ:
    // they can be read at once without a null check.
    EXPECT_EQ(skill->getId(), nullptr);
    EXPECT_STREQ(skill->icon.get(), ""); // optional texts start as owned empty texts
    EXPECT_STREQ(skill->desc.get(), "");
    EXPECT_STREQ(skill->required.get(), "");
    EXPECT_STREQ(skill->fallbackSkill.get(), "");
    EXPECT_TRUE(skill->name.isNull()); // required: starts null
    EXPECT_EQ(skill->attackType.get(), pliLibEAttackType_NONE);
    EXPECT_TRUE(bool(skill->usedByInput));
    EXPECT_EQ(float(skill->range), 0.0f);
    EXPECT_EQ(float(skill->aoeRadius), 500.0f);
    EXPECT_EQ(float(skill->aoeAngle), 6.2831855f);
    EXPECT_EQ(skill->purpose.get(), pliLibESkillPurpose_NONE);
    EXPECT_EQ(skill->direction.get(), pliLibEDirection_NONE);
    EXPECT_EQ(skill->type.get(), pliLibESkillType_PASSIVE);
    EXPECT_EQ(skill->target.get(), pliLibESkillTarget_SELF);
    EXPECT_FALSE(bool(skill->noPositionning));
    // Without conditions the range queries fall back to their own answers, such as -1 for both
    // distances.
    EXPECT_TRUE(skill->conditions.isEmpty());
    EXPECT_TRUE(skill->actionLaunchers.isEmpty());
    EXPECT_TRUE(skill->descEntries.isEmpty());
    EXPECT_EQ(float(skill->playWaitTime), 2.0f);
    EXPECT_EQ(float(skill->playWaitRange), 0.0f);
    EXPECT_EQ(skill->repulsionPower.get(), pliLibEMovementRepulsionPowerType_NORMAL);
    EXPECT_TRUE(bool(skill->canBeCanceled));

    auto* launcher = m_builder.create<pliActionSkillSet>();
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(launcher->id_action.isNull());
    EXPECT_EQ(launcher->priority.get(), pliLibEActionAnimationPriority_NONE);
    EXPECT_EQ(float(launcher->cast), 0.0f);
    // ANY is 1 in this enumeration, where 0 is NONE. The three boolean members below start at
    // their own ANY, which is 2, because 0 would read as TRUE there.
    EXPECT_EQ(launcher->attackResult.get(), pliLibEAttackResultType_ANY);
    EXPECT_TRUE(bool(launcher->attackResultValue));
    EXPECT_EQ(launcher->attackCritical.get(), pliLibEBoolean_ANY);
    EXPECT_EQ(launcher->squadAlerted.get(), pliLibEBoolean_ANY);
    EXPECT_EQ(launcher->squadInFight.get(), pliLibEBoolean_ANY);
    // Both distances start at -1, while those of a new range condition start at 0, so the two
    // kinds of record can't share one default.
    EXPECT_EQ(float(launcher->minDist), -1.0f);
    EXPECT_EQ(float(launcher->maxDist), -1.0f);
    EXPECT_EQ(int32_t(launcher->index), -1);
    EXPECT_TRUE(bool(launcher->canBeCanceled));
    EXPECT_TRUE(bool(launcher->targetRequired));
    EXPECT_TRUE(launcher->conditionSet.isNull());

    // Neutral parameters: no cost, no target needed, no damage, multipliers
    // 1, the usual reactions allowed and no attribute named.
    auto* parameters = m_builder.create<pliSkillParameters>();
    ASSERT_NE(parameters, nullptr);
    // The three damage multipliers belong to this group: they start at 0 although the other
    // multipliers start at 1.
    for (float value :
         {float(parameters->concentrationCost), float(parameters->rageCost), float(parameters->lifeCost),
          float(parameters->damagePhyMult), float(parameters->damageElecMult), float(parameters->damageFireMult),
          float(parameters->criticChance), float(parameters->stunChance), float(parameters->poisonChance),
          float(parameters->vulnChance), float(parameters->bleedChance), float(parameters->projectChance)})
        EXPECT_EQ(value, 0.0f);
    for (float value :
         {float(parameters->powerMult), float(parameters->criticNatMult), float(parameters->stunNatMult),
          float(parameters->poisonNatMult), float(parameters->vulnNatMult), float(parameters->bleedNatMult),
          float(parameters->projectNatMult), float(parameters->targetDodgeMult), float(parameters->targetParryMult),
          float(parameters->targetEvadeMult), float(parameters->targetDeflectMult),
          float(parameters->targetCounterMult)})
        EXPECT_EQ(value, 1.0f);
    EXPECT_STREQ(parameters->itemId.get(), "");
    EXPECT_EQ(uint32_t(parameters->itemCost), 0u);
    EXPECT_FALSE(bool(parameters->needTarget));
    EXPECT_EQ(parameters->impactClass.get(), pliLibEImpactClass_NONE);
    EXPECT_TRUE(bool(parameters->parryAllowed));
    // Plain parrying is allowed from the start, but the ranged, elec and att2 variants each have
    // to be switched on in the data.
    EXPECT_FALSE(bool(parameters->parryRangedAllowed));
    EXPECT_FALSE(bool(parameters->parryElecAllowed));
    EXPECT_FALSE(bool(parameters->parryAtt2Allowed));
    EXPECT_TRUE(bool(parameters->counterAllowed));
    EXPECT_TRUE(bool(parameters->dodgeAllowed));
    EXPECT_TRUE(bool(parameters->fromBehindAllowed));
    for (auto attribute : {parameters->damageAttribute.get(), parameters->criticalAttribute.get(),
                           parameters->targetAvoidBonusAttribute.get(), parameters->targetResistAttribute.get()})
        EXPECT_EQ(attribute, pliLibECharacterAttribute_NONE);

    auto* positioning = condition<pliSkillCondition_Positioning>();
    // A record made through the builder must report its own most derived type and not the
    // condition base.
    EXPECT_EQ(positioning->getMetadata(), pliSkillCondition_Positioning::getStaticMetadata());
    EXPECT_FALSE(bool(positioning->whilePlaying));
    EXPECT_EQ(float(positioning->orientRatio), 0.9f);
    EXPECT_EQ(positioning->targetRayCast.get(), pliLibERayCastType_MOVABLE_WITHOUT_CHARACTERS);
    // A range condition inherits those defaults and adds its own.
    auto* range = condition<pliSkillCondition_Range>();
    EXPECT_EQ(float(range->orientRatio), 0.9f);
    EXPECT_EQ(range->targetRayCast.get(), pliLibERayCastType_MOVABLE_WITHOUT_CHARACTERS);
    EXPECT_EQ(float(range->minDist), 0.0f);
    EXPECT_EQ(float(range->maxDist), 0.0f);
    EXPECT_TRUE(bool(range->useSlot));
    auto* relative = condition<pliSkillCondition_Relative_position>();
    EXPECT_EQ(relative->position.x, 0.0f);
    EXPECT_EQ(relative->position.y, 0.0f);
    EXPECT_EQ(relative->position.z, 0.0f);
    // A fresh condition is created for each of these single checks, so nothing set earlier can
    // show through.
    EXPECT_FALSE(bool(condition<pliSkillCondition_CharacterPoint>()->percent));
    EXPECT_EQ(condition<pliSkillCondition_Alive>()->value.get(), pliEConditionAlive_ALIVE);
    EXPECT_TRUE(condition<pliSkillCondition_Generic>()->conditionSet.isNull());
}

// The steps depend on their order. The null answers at the top hold only while nothing is loaded,
// the lookups need the first load, and the clear has to come after them because it takes away what
// they search.
TEST_F(SkillLibraryTest, LookupsFindExactIdsInTheCurrentLibraryOnly)
{
    // Nothing loaded: every lookup answers null.
    EXPECT_EQ(pliSkillLibrary::getCurrent(), nullptr);
    EXPECT_EQ(pliSkillLibrary::findSkill("slash"), nullptr);
    EXPECT_EQ(pliSkillLibrary::findSkillFor(nullptr, "slash", 0), nullptr);
    pliSkillLibrary::clearSkillIndex(); // nothing to clear

    // "slash" and "Slash" hash alike; only the text tells them apart.
    pliSkill* skills = makeSkills({"slash", "Slash", "heal", "slash_heavy"});
    // Each skill gets a value of its own, so the checks below can tell which record a lookup has
    // answered and not merely that it answered one.
    skills[0].type = pliLibESkillType_ACTIVE;
    skills[0].target = pliLibESkillTarget_UNIQUE;
    skills[0].skillParameters->concentrationCost = 12.5f;
    skills[1].type = pliLibESkillType_CHARGE;
    skills[2].fallbackSkill.assign("slash");
    ASSERT_TRUE(loadSkills(skills, 4));
    pliSkillLibrary* library = pliSkillLibrary::getCurrent();
    ASSERT_NE(library, nullptr);

    pliSkill* slash = pliSkillLibrary::findSkill("slash");
    ASSERT_NE(slash, nullptr);
    EXPECT_STREQ(slash->getId(), "slash");
    EXPECT_EQ(slash->type.get(), pliLibESkillType_ACTIVE);
    // 12.5 has an exact binary form, so it must come back from the written library without any
    // difference and can be compared for equality.
    EXPECT_EQ(slash->getParameters().concentrationCost, 12.5f);
    pliSkill* upper = pliSkillLibrary::findSkill("Slash");
    ASSERT_NE(upper, nullptr);
    // Both ids are in the library at once, so two different records show that neither has hidden
    // the other.
    EXPECT_NE(upper, slash);
    EXPECT_EQ(upper->type.get(), pliLibESkillType_CHARGE);
    // The fallback is kept as the text of another skill's id. Finding "heal" answers "heal"
    // itself; to reach the fallback, its text has to be looked up in turn.
    EXPECT_STREQ(pliSkillLibrary::findSkill("heal")->fallbackSkill.get(), "slash");
    // Near misses of the stored ids: other case, one letter short, a trailing space, nothing at
    // all and one character too many. None may be taken for the nearest id.
    for (const char* id : {"SLASH", "slas", "slash ", "", "heal2"})
        EXPECT_EQ(pliSkillLibrary::findSkill(id), nullptr) << '"' << id << '"';
    EXPECT_EQ(pliSkillLibrary::findSkill(nullptr), nullptr);

    // The context, the actor and the flag change nothing.
    int actor = 0;
    EXPECT_EQ(pliSkillLibrary::findSkillFor(&actor, "slash", 1), slash);
    EXPECT_EQ(pliSkillLibrary::findSkillOf(&actor, "Slash", 0), upper);
    EXPECT_EQ(pliSkillLibrary::findSkillOf(nullptr, nullptr, 0), nullptr);

    // A length compares (and hashes) only that many characters.
    EXPECT_EQ(library->findSkillWithLength("slash_heavy", 5), slash);
    // Four characters of "healer" are "heal", which is a stored id. The text needs no terminator
    // at that place.
    EXPECT_EQ(library->findSkillWithLength("healer", 4), pliSkillLibrary::findSkill("heal"));
    // A length of 0 means the whole text, not an empty one, so this finds "slash_heavy" itself.
    EXPECT_EQ(library->findSkillWithLength("slash_heavy", 0), pliSkillLibrary::findSkill("slash_heavy"));
    // Seven characters give "slash_h". That begins with one id and is the beginning of another,
    // but equals neither.
    EXPECT_EQ(library->findSkillWithLength("slash_heavy", 7), nullptr);
    EXPECT_EQ(library->findSkillWithLength(nullptr, 3), nullptr);

    // Clearing the index leaves the skills but finds nothing any more.
    pliSkillLibrary::clearSkillIndex();
    // The skill is still in the array, as the next check shows, so the lookup goes through the
    // index alone and doesn't fall back to searching the array.
    EXPECT_EQ(pliSkillLibrary::findSkill("slash"), nullptr);
    EXPECT_EQ(library->skills.getArray().getCount(), 4u);

    // Loading again replaces the current library.
    ASSERT_TRUE(loadSkills(makeSkills({"roll"}), 1));
    // Finding "roll" also shows that a load fills the index again after it was cleared. The
    // pointers taken from the first library are not used past this load, since another library is
    // now the current one.
    EXPECT_NE(pliSkillLibrary::findSkill("roll"), nullptr);
    EXPECT_EQ(pliSkillLibrary::findSkill("slash"), nullptr);
}

// Two searches are at work. The distances and useSlot come from the first range condition;
// whilePlaying, orientRatio and the ray cast come from the first positioning condition, which may
// be of a derived type. One skill can thus draw its answers from two different conditions, as the
// "mixed" row does.
TEST_F(SkillLibraryTest, RangeAndPositioningComeFromTheFirstConditionOfTheirKind)
{
    auto* noConditions = m_builder.create<pliSkill>();
    auto* onlyRange = m_builder.create<pliSkill>();
    auto* mixed = m_builder.create<pliSkill>();
    auto* relativeOnly = m_builder.create<pliSkill>();

    // All members are set away from the defaults of a new condition, so an answer from the second
    // range, which keeps those defaults, would be noticed.
    pliSkillCondition_Range* first = range(50.0f, 200.0f);
    first->useSlot = false;
    first->whilePlaying = true;
    first->orientRatio = 0.5f;
    first->targetRayCast = pliLibERayCastType_VISIBLE;
    // The second range is wider on both sides. If the two were merged, the answers would be 0 and
    // 1000 instead of 50 and 200.
    setConditions(*onlyRange, {first, range(0.0f, 1000.0f)});

    // This plain positioning condition stands before the relative position and the range in the
    // list, so it supplies the orientation and the ray cast although both later ones are
    // positioning conditions too.
    auto* positioning = condition<pliSkillCondition_Positioning>();
    positioning->orientRatio = 0.25f;
    positioning->targetRayCast = pliLibERayCastType_NOTHING;
    auto* relative = condition<pliSkillCondition_Relative_position>();
    relative->position.set(10.0f, -20.0f, 5.0f);
    setConditions(*mixed,
                  {stance(pliLibEActionStance_OFFENSIVE, true), nullptr, positioning, relative, range(10.0f, 20.0f)});
    // The same relative condition is used in both skills. Here it is the only positioning
    // condition, so its untouched defaults are what the queries answer.
    setConditions(*relativeOnly, {relative});

    struct Row
    {
        const char* label;
        const pliSkill* skill;
        float minRange, maxRange;
        // The answers without a matching condition are the reverse of a new condition's defaults:
        // useSlot is false instead of true, whilePlaying true instead of false. This is what
        // separates "no conditions" from "relative only", whose whilePlaying is false because a
        // condition was found.
        bool useSlot, whilePlaying;
        float orientRatio;
        pliLibERayCastType rayCast;
    };
    const Row rows[] = {
        {"no conditions", noConditions, -1.0f, -1.0f, false, true, 0.9f, pliLibERayCastType_MOVABLE_WITHOUT_CHARACTERS},
        // A range condition is the first positioning condition too; the
        // second range condition is never read.
        {"two ranges", onlyRange, 50.0f, 200.0f, false, true, 0.5f, pliLibERayCastType_VISIBLE},
        {"mixed", mixed, 10.0f, 20.0f, true, false, 0.25f, pliLibERayCastType_NOTHING},
        {"relative only", relativeOnly, -1.0f, -1.0f, false, false, 0.9f,
         pliLibERayCastType_MOVABLE_WITHOUT_CHARACTERS},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The floats can be compared exactly because the queries hand on the stored value or a
        // constant without calculating.
        EXPECT_EQ(pliSkill::getMinRange(row.skill), row.minRange);
        EXPECT_EQ(pliSkill::getMaxRange(row.skill), row.maxRange);
        EXPECT_EQ(pliSkill::getUseSlot(row.skill), row.useSlot);
        EXPECT_EQ(pliSkill::getWhilePlaying(row.skill), row.whilePlaying);
        EXPECT_EQ(pliSkill::getOrientRatio(row.skill), row.orientRatio);
        EXPECT_EQ(pliSkill::getTargetRayCast(row.skill), row.rayCast);
    }
    // A null skill is accepted and answers like a skill without conditions.
    EXPECT_EQ(pliSkill::getMinRange(nullptr), -1.0f);
    EXPECT_EQ(pliSkill::getMaxRange(nullptr), -1.0f);
    EXPECT_EQ(pliSkill::getOrientRatio(nullptr), 0.9f);

    // Filled with recognisable values first, so that the failed query below can be seen to leave
    // them alone. The return value is what tells a caller whether the position was written.
    CommonCore::zdVec3 position(1.0f, 2.0f, 3.0f);
    EXPECT_FALSE(pliSkill::getRelativePosition(onlyRange, position));
    EXPECT_EQ(position.x, 1.0f); // untouched
    ASSERT_TRUE(pliSkill::getRelativePosition(mixed, position));
    EXPECT_EQ(position.x, 10.0f);
    EXPECT_EQ(position.y, -20.0f);
    EXPECT_EQ(position.z, 5.0f);

    // findCondition answers the first of the kind or of a kind derived from it.
    EXPECT_EQ(pliSkill::findCondition(mixed, pliSkillCondition_Positioning::getStaticMetadata()), positioning);
    // Each condition is of the base kind, so the first slot that isn't null answers, here the
    // stance condition.
    EXPECT_EQ(pliSkill::findCondition(mixed, pliSkillCondition::getStaticMetadata()), mixed->conditions[0]);
    // No condition matches, so the search runs through the whole list and has to step over the
    // null slot in second place.
    EXPECT_EQ(pliSkill::findCondition(mixed, pliSkillCondition_Alive::getStaticMetadata()), nullptr);
    EXPECT_EQ(pliSkill::findCondition(mixed, nullptr), nullptr);
    EXPECT_EQ(pliSkill::findCondition(nullptr, pliSkillCondition::getStaticMetadata()), nullptr);
}

// The stance a character is already in wins if any condition asks for it, wherever it stands in
// the list. Otherwise the last condition asking for a stance decides, and if none asks, the
// current stance is returned unchanged.
TEST_F(SkillLibraryTest, RequiredStanceIsTheLastAskedUnlessTheCurrentOneIsAsked)
{
    auto* skill = m_builder.create<pliSkill>();
    // OFFENSIVE and CS_DEFENSIVE are asked for, in that order. From OFFENSIVE the answer stays
    // OFFENSIVE despite the later request; from NORMAL, which nobody asks for, it is CS_DEFENSIVE.
    // The range between them checks that other kinds of condition are skipped.
    setConditions(*skill, {stance(pliLibEActionStance_OFFENSIVE, true), stance(pliLibEActionStance_STEALTH, false),
                           range(0.0f, 100.0f), stance(pliLibEActionStance_CS_DEFENSIVE, true)});
    auto* none = m_builder.create<pliSkill>();
    // The only stance condition has type false, so the skill asks for nothing and NORMAL comes
    // back as NORMAL.
    setConditions(*none, {stance(pliLibEActionStance_STEALTH, false)});

    struct Row
    {
        const pliSkill* skill;
        pliLibEActionStance current, expected;
    };
    const Row rows[] = {
        {skill, pliLibEActionStance_OFFENSIVE, pliLibEActionStance_OFFENSIVE},
        {skill, pliLibEActionStance_CS_DEFENSIVE, pliLibEActionStance_CS_DEFENSIVE},
        {skill, pliLibEActionStance_NORMAL, pliLibEActionStance_CS_DEFENSIVE},
        // A stance condition of type false takes no part.
        {skill, pliLibEActionStance_STEALTH, pliLibEActionStance_CS_DEFENSIVE},
        {none, pliLibEActionStance_NORMAL, pliLibEActionStance_NORMAL},
        {nullptr, pliLibEActionStance_ALERTED, pliLibEActionStance_ALERTED},
    };
    for (const Row& row : rows)
        EXPECT_EQ(pliSkill::getRequiredStance(row.skill, row.current), row.expected) << row.current;
}

TEST_F(SkillLibraryTest, IconFileNameFallsBackToTheId)
{
    // One skill will have an icon, one has only its id and one has neither. They are used without
    // loading, so the repeated id does no harm.
    pliSkill* skills = makeSkills({"slash", "slash", ""});
    skills[0].icon.assign("sword");
    // The old text must be replaced, not added to. The same string is reused for each call below,
    // so every check also covers overwriting the result before it.
    CommonCore::zdString name("old");
    EXPECT_STREQ(pliSkill::getIconFileName(name, &skills[0]).c_str(), "img_ico_skill_sword.png");
    EXPECT_STREQ(pliSkill::getIconFileName(name, &skills[1]).c_str(), "img_ico_skill_slash.png");
    EXPECT_STREQ(pliSkill::getIconFileName(name, &skills[2]).c_str(), "img_ico_skill_.png");
    skills[2].icon.release(); // a null icon reads as empty
    EXPECT_STREQ(pliSkill::getIconFileName(name, &skills[2]).c_str(), "img_ico_skill_.png");
    // A null skill empties the text, which still holds a file name from the call before. This
    // differs from a skill with neither icon nor id, where the prefix and the extension remain.
    EXPECT_TRUE(pliSkill::getIconFileName(name, nullptr).isEmpty());

    // A refused block leaves the text as it was.
    name = "kept";
    // The refusal starts only after "kept" has been assigned, since that assignment may need
    // memory too. It is lifted again before the check so that nothing later in the test or its
    // teardown is refused.
    host.memory().refuseFrom(1);
    pliSkill::getIconFileName(name, &skills[0]);
    host.memory().clearRefusals();
    EXPECT_STREQ(name.c_str(), "kept");
}

// A gauge suffices when it is at least cost * (1 + multiplier). With a cost of 10 and a multiplier
// of 0.5 that is 15, so 14.9 is too little and 15 is enough; with -0.5 it is 5.
TEST(SkillParameters, CostRuleAnswersTheFirstUnpaidGaugeAndAcceptsExactCosts)
{
    struct Row
    {
        const char* label;
        float concentrationCost, rageCost, lifeCost;
        // Each gauge is followed by its multiplier, a fraction added to 1. Zero therefore leaves
        // the cost as it is, and a negative value lowers it.
        float concentration, concentrationMult, rage, rageMult, life, lifeMult;
        int32_t expected;
    };
    const Row rows[] = {
        {"free", 0, 0, 0, 0, 0, 0, 0, 0, 0, pliESkillLaunchFailure_NONE},
        {"exact concentration", 10, 0, 0, 10, 0, 0, 0, 0, 0, pliESkillLaunchFailure_NONE},
        {"scaled concentration", 10, 0, 0, 14.9f, 0.5f, 0, 0, 0, 0, pliESkillLaunchFailure_NOT_ENOUGH_CONCENTRATION},
        {"scaled exactly", 10, 0, 0, 15, 0.5f, 0, 0, 0, 0, pliESkillLaunchFailure_NONE},
        {"cheaper by multiplier", 10, 0, 0, 5, -0.5f, 0, 0, 0, 0, pliESkillLaunchFailure_NONE},
        {"rage", 0, 20, 0, 0, 0, 19, 0, 0, 0, pliESkillLaunchFailure_NOT_ENOUGH_RAGE},
        {"life", 0, 0, 30, 0, 0, 0, 0, 29, 0, pliESkillLaunchFailure_NOT_ENOUGH_LIFE},
        {"life scaled", 0, 0, 30, 0, 0, 0, 0, 45, 0.5f, pliESkillLaunchFailure_NONE},
        // Concentration is tested first, then rage, then life.
        {"concentration and life short", 10, 0, 30, 0, 0, 0, 0, 0, 0, pliESkillLaunchFailure_NOT_ENOUGH_CONCENTRATION},
        {"rage and life short", 0, 5, 30, 0, 0, 0, 0, 0, 0, pliESkillLaunchFailure_NOT_ENOUGH_RAGE},
    };
    // One record serves all rows. That works because each row sets all three costs, so none is
    // carried over from the row before.
    pliSkillParameters parameters{};
    for (const Row& row : rows)
    {
        parameters.concentrationCost = row.concentrationCost;
        parameters.rageCost = row.rageCost;
        parameters.lifeCost = row.lifeCost;
        EXPECT_EQ(parameters.checkCosts(row.concentration, row.concentrationMult, row.rage, row.rageMult, row.life,
                                        row.lifeMult),
                  row.expected)
            << row.label;
    }
}

// Three things can settle the cost: no item named, enough items held, or the flag for an unlimited
// item. The checks change one of them at a time on the same record.
TEST_F(SkillLibraryTest, ItemCostIsPaidByEnoughItemsOrAnUnlimitedOne)
{
    auto* parameters = m_builder.create<pliSkillParameters>();
    // A new record has an empty item id and a cost of 0, so owning nothing is enough.
    EXPECT_TRUE(parameters->isItemCostPaid(0, false)); // no item named
    ASSERT_TRUE(parameters->itemId.assign("potion"));
    parameters->itemCost = 3u;
    // Exactly the required number is enough, and one fewer is not.
    EXPECT_TRUE(parameters->isItemCostPaid(3, false));
    EXPECT_FALSE(parameters->isItemCostPaid(2, false));
    // The flag outweighs the count, so even 0 items pay for a cost of 3.
    EXPECT_TRUE(parameters->isItemCostPaid(0, true));
    // The item is still named here, so it is the cost of 0 alone that makes an empty stock
    // sufficient.
    parameters->itemCost = 0u;
    EXPECT_TRUE(parameters->isItemCostPaid(0, false));
}

// Complements the test of named members above by covering the attributes it doesn't mention. An
// attribute that gains a default other than zero has to be added to its type's row. pliSkill has
// no row; its defaults are checked member by member in NewRecordsHoldTheirDefaults.
TEST_F(SkillLibraryTest, EveryAttributeNotListedStartsAtZero)
{
    using ZendelTest::F;
    using ZendelTest::I;
    using ZendelTest::T;
    zdLibElementMetadata* condition = pliSkillCondition::getStaticMetadata();
    zdLibElementMetadata* positioning = pliSkillCondition_Positioning::getStaticMetadata();
    // The parent comes before the virtual flag here, the other way round from the table of the
    // first test. The last list of a row holds the attributes with a stated starting value, and an
    // empty list means that all of them start at zero. The range row gives only its own attribute;
    // the values it inherits are in the positioning row.
    const std::vector<ZendelTest::EffectTypeRow> rows = {
        {pliActionSkillSet::getStaticMetadata(),
         "pliActionSkillSet",
         "actionLauncher",
         56,
         nullptr,
         false,
         {I(12, pliLibEAttackResultType_ANY), I(16, 1), I(20, pliLibEBoolean_ANY), I(24, pliLibEBoolean_ANY),
          I(28, pliLibEBoolean_ANY), F(32, -1.0f), F(36, -1.0f), I(40, -1), I(44, 1), I(48, 1)}},
        {pliSkillParameters::getStaticMetadata(),
         "pliSkillParameters",
         "skillParameters",
         156,
         nullptr,
         false,
         {T(12, ""), F(36, 1.0f), F(68, 1.0f), F(72, 1.0f), F(76, 1.0f), F(80, 1.0f), F(84, 1.0f), F(88, 1.0f),
          F(92, 1.0f), F(96, 1.0f), F(100, 1.0f), F(104, 1.0f), F(108, 1.0f), I(112, 1), I(128, 1), I(132, 1),
          I(136, 1)}},
        {pliSkillCharacter::getStaticMetadata(),
         "pliSkillCharacter",
         "skill",
         20,
         nullptr,
         false,
         {F(8, 1.0f), F(12, 1.0f)}},
        {pliSkillSetCharacter::getStaticMetadata(), "pliSkillSetCharacter", "skillSet", 12, nullptr, false, {}},
        {pliSkillLibrary::getStaticMetadata(), "pliSkillLibrary", "pliSkillLibrary", 32, nullptr, false, {}},
        {condition, "pliSkillCondition", "pliSkillCondition", 4, nullptr, true, {}},
        {pliSkillCondition_Alive::getStaticMetadata(), "pliSkillCondition_Alive", "alive", 8, condition, true, {}},
        {pliSkillCondition_Stance::getStaticMetadata(), "pliSkillCondition_Stance", "stance", 12, condition, true, {}},
        {pliSkillCondition_IsFighting::getStaticMetadata(),
         "pliSkillCondition_IsFighting",
         "isFighting",
         8,
         condition,
         true,
         {}},
        {pliSkillCondition_CharacterAttribute::getStaticMetadata(),
         "pliSkillCondition_CharacterAttribute",
         "characterAttribute",
         20,
         condition,
         true,
         {}},
        {pliSkillCondition_CharacterPoint::getStaticMetadata(),
         "pliSkillCondition_CharacterPoint",
         "characterPoint",
         24,
         condition,
         true,
         {}},
        {pliSkillCondition_Generic::getStaticMetadata(),
         "pliSkillCondition_Generic",
         "generic",
         8,
         condition,
         true,
         {}},
        {positioning,
         "pliSkillCondition_Positioning",
         "positioning",
         16,
         condition,
         true,
         {F(8, 0.9f), I(12, pliLibERayCastType_MOVABLE_WITHOUT_CHARACTERS)}},
        {pliSkillCondition_Range::getStaticMetadata(),
         "pliSkillCondition_Range",
         "range",
         28,
         positioning,
         true,
         {I(24, 1)}},
        {pliSkillCondition_Relative_position::getStaticMetadata(),
         "pliSkillCondition_Relative_position",
         "relative_position",
         32,
         positioning,
         true,
         {ZendelTest::V(16, 0.0f, 0.0f, 0.0f)}},
    };
    // Both checks run over the same rows, so a type added to the table gets its registration and
    // its defaults tested together.
    ZendelTest::checkRegistration(rows);
    ZendelTest::checkDefaults(rows);
}
} // namespace
