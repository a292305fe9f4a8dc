// Description values: the value kinds and their registration, the computed
// result and the accumulator, and the computations of the static, static-unit
// and effect kinds.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibMetadataGroupEntry.h"
#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionAccumulator.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueAttribute.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase_StaticList.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueEffect.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueSkill.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueStatic.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueStaticUnit.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueCharacteristics.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueCustom.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAOE.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDirectDamage.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Range.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddBonus.h"

#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// The rows must stand in registration order, because the loop walks the kinds' static list in step
// with them. A kind that registers at another place needs its row moved too, or the metadata
// comparison fails from that row on.
TEST(DescriptionValueTypes, AreRegisteredWithTheirComputationsInOrder)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        bool computes;
    };
    // Kept aside because the base is also one of the rows, where it is the one type without a
    // parent.
    zdLibElementMetadata* base = pliDescriptionValueBase::getStaticMetadata();
    // The sizes pin the record layouts: 12 for the base, 16 for a kind with one more four-byte
    // field such as the static unit's value, and 24 for the effect kind with its type, filter flag
    // and filter mode. A field added to the base therefore shifts every row.
    const Row rows[] = {
        {pliDescriptionValueCharacteristics::getStaticMetadata(), "pliDescriptionValueCharacteristics", "charac", 28,
         true},
        {pliDescriptionValueStaticUnit::getStaticMetadata(), "pliDescriptionValueStaticUnit", "staticUnit", 16, true},
        {pliDescriptionValueEffect::getStaticMetadata(), "pliDescriptionValueEffect", "effect", 24, true},
        {pliDescriptionValueAttribute::getStaticMetadata(), "pliDescriptionValueAttribute", "attribute", 16, true},
        {pliDescriptionValueSkill::getStaticMetadata(), "pliDescriptionValueSkill", "skill", 16, true},
        {base, "pliDescriptionValueBase", "value", 12, false},
        {pliDescriptionValueStatic::getStaticMetadata(), "pliDescriptionValueStatic", "static", 16, true},
        {pliDescriptionValueCustom::getStaticMetadata(), "pliDescriptionValueCustom", "custom", 16, true},
    };
    const pliDescriptionValueBase_StaticList* node = pliDescriptionValueBase_StaticList::getHead();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_TRUE(row.type->isVirtual());
        // All kinds derive directly from the base. One that derived from another kind would fail
        // here.
        EXPECT_EQ(row.type->getParent(), row.type == base ? nullptr : base);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // The computation is looked up by key on the type's metadata. The base has none, and that
        // is why compute() returns false for a bare base record in
        // StaticKindsGiveTheirTextOrNumber.
        EXPECT_EQ(CommonCore::zdLibMetadataCallbackTable::findCallback(row.type,
                                                                       pliDescriptionValueBase::kComputeKey) != nullptr,
                  row.computes);
        // The kinds' list keeps the registration order.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getMetadata(), row.type);
        node = node->getNext();
    }
    // The list must end together with the table. A newly registered kind that has no row leaves a
    // node over and fails here, even if all rows matched.
    EXPECT_EQ(node, nullptr);
    // Compares addresses: the group found by name has to be the list's own group object, not
    // merely one with the same name.
    EXPECT_EQ(CommonCore::zdLibMetadataGroupEntry::find("descriptionValue_StaticList"),
              &pliDescriptionValueBase_StaticList::getGroup());
    // The counts pin both dictionaries, so adding an entry to either means changing its number
    // here. The name lookup below also catches an entry slipped in before LIFE_COST that shifts
    // its value.
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(pliLibEDecriptionEffectTypeEnumDict), 7u);
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(pliLibEDecriptionSkillTypeEnumDict), 10u);
    EXPECT_STREQ(CommonCore::findEnumNameByValue(pliLibEDecriptionSkillTypeEnumDict, 9), "LIFE_COST");
}

TEST(DescriptionAccumulator, FoldsValuesByItsMode)
{
    struct Case
    {
        int32_t mode;
        std::vector<float> values;
        float expected;
    };
    // The same three values under SUM, FIRST and LAST give 2 + 3 - 1 = 4, then 2, then -1. The MAX
    // case with -4 and -6 guards the first add: folding against a starting 0 instead of taking the
    // first value would give 0.
    const Case cases[] = {
        {pliDescriptionAccumulator::SUM, {2, 3, -1}, 4},
        {pliDescriptionAccumulator::FIRST, {2, 3, -1}, 2},
        {pliDescriptionAccumulator::LAST, {2, 3, -1}, -1},
        {pliDescriptionAccumulator::MIN, {2, -3, 1}, -3},
        {pliDescriptionAccumulator::MAX, {2, 5, 1}, 5},
        {pliDescriptionAccumulator::MAX, {-4, -6}, -4},
        {9, {7, 8}, 7}, // an unknown mode keeps the first value
    };
    for (const Case& c : cases)
    {
        // Each case needs a fresh accumulator, since hasValue() must be false before the first
        // add. A total of 0 could not tell an empty accumulator from one whose values cancel out.
        pliDescriptionAccumulator accumulator(c.mode);
        EXPECT_FALSE(accumulator.hasValue());
        for (float v : c.values)
            accumulator.add(v);
        EXPECT_TRUE(accumulator.hasValue());
        // Exact comparison works because the values are small whole numbers, which a float holds
        // without rounding.
        EXPECT_EQ(accumulator.getValue(), c.expected) << "mode " << c.mode;
    }
}

// Helpers that nest the way the data does: effect() calls go inside item(), and the item goes to
// durationOf(), which puts it in a context and runs the computation. Every record comes from
// m_builder, so the tests do not free them one by one.
class DescriptionValueTest : public ZendelTest::LibraryTest
{
protected:
    // An effect of `frames` duration, optionally under a failing condition
    // set, with children.
    pliEffect* effect(float frames, std::vector<pliEffect*> children = {}, int32_t filterFlag = 0,
                      bool failingCondition = false)
    {
        // Only a set has a list for children, so the record's type depends on whether there are
        // any. The cast to pliEffectSet further down relies on this same test.
        pliEffect* record = children.empty() ? m_builder.create<pliEffect>() : m_builder.create<pliEffectSet>();
        record->duration = frames;
        record->filterFlag.m_value = filterFlag;
        if (failingCondition)
        {
            auto* set = m_builder.create<pliCommandCondition_Set>();
            set->isFalse = true; // an empty set holds; inverted it fails
            record->conditionSet = set;
        }
        if (!children.empty())
        {
            // Allocated by the builder and not as a local array, because the returned record still
            // needs its list after this call has ended.
            auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(uint32_t(children.size()));
            for (size_t i = 0; i < children.size(); ++i)
                slots[i] = children[i];
            // Valid because a non-empty children list made this record a pliEffectSet above.
            static_cast<pliEffectSet*>(record)->effects.set(slots, uint32_t(children.size()));
        }
        return record;
    }

    // An equipment item whose bonus effect sets each hold the given effects.
    pliEquipmentItemDesc* item(const std::vector<std::vector<pliEffect*>>& sets)
    {
        auto* record = m_builder.create<pliEquipmentItemDesc>();
        // The event effect sets lie by value in one array, while the effects inside them are
        // reached through slots of pointers. Hence createArray here and createSlots in the loop.
        auto* records = m_builder.createArray<pliEventEffectSet>(uint32_t(sets.size()));
        for (size_t s = 0; s < sets.size(); ++s)
        {
            auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(uint32_t(sets[s].size()));
            for (size_t i = 0; i < sets[s].size(); ++i)
                slots[i] = sets[s][i];
            records[s].effects.set(slots, uint32_t(sets[s].size()));
            // Being negative, it loses to any ordinary effect duration in the same root, so it
            // shows in a result only when no such effect counts.
            records[s].duration = -5.0f; // the sets themselves count too
        }
        record->eventEffectSets.set(records, uint32_t(sets.size()));
        return record;
    }

    // Returns the computed result for one equipment item, or for an empty context when equipment
    // is null. The computation is expected to report success in both cases: a missing value shows
    // in the result's unit as ERROR, not in the return value of compute().
    pliDescriptionValueResult durationOf(pliEquipmentItemDesc* equipment, int32_t filterFlag = 0,
                                         int32_t filterMode = pliLibEConditionValidationType_ALL)
    {
        auto* value = m_builder.create<pliDescriptionValueEffect>();
        value->type = pliLibEDecriptionEffectType_DURATION;
        value->unit = pliLibEDecriptionValueUnit_DURATION;
        value->filterFlag.m_value = filterFlag;
        // Written through m_value so that a test can pass a number that is no enumerator, as the
        // filter test does with mode 7.
        value->filterMode.m_value = filterMode;
        pliConditionContext context;
        if (equipment)
        {
            EXPECT_TRUE(context.addElementParam(equipment));
        }
        pliDescriptionValueResult result;
        EXPECT_TRUE(pliDescriptionValueBase::compute(value, context, result));
        return result;
    }
};

TEST_F(DescriptionValueTest, NewRecordsAndResultsHoldTheirDefaults)
{
    // These defaults matter to tests that set only some fields: an effect value left as created
    // asks for durations, and flag 0 with mode ALL lets every effect pass.
    auto* effectValue = m_builder.create<pliDescriptionValueEffect>();
    EXPECT_EQ(effectValue->unit.get(), pliLibEDecriptionValueUnit_NONE);
    EXPECT_EQ(float(effectValue->disableValue), 0.0f);
    EXPECT_EQ(effectValue->type.get(), pliLibEDecriptionEffectType_DURATION);
    EXPECT_EQ(effectValue->filterFlag.m_value, 0);
    EXPECT_EQ(effectValue->filterMode.get(), pliLibEConditionValidationType_ALL);
    EXPECT_TRUE(m_builder.create<pliDescriptionValueStatic>()->text.isNull());
    EXPECT_EQ(float(m_builder.create<pliDescriptionValueStaticUnit>()->value), 0.0f);
    EXPECT_EQ(m_builder.create<pliDescriptionValueAttribute>()->type.get(), pliLibECharacterAttribute_NONE);
    EXPECT_EQ(m_builder.create<pliDescriptionValueSkill>()->type.get(), pliLibEDecriptionSkillType_RANGE_MIN);

    pliDescriptionValueResult result;
    result.m_text = "#KEY";
    // No value is marked by the ERROR unit together with the largest finite float. The tests below
    // look at the unit to tell whether there is a value.
    result.setNoValue();
    EXPECT_EQ(result.m_unit, pliLibEDecriptionValueUnit_ERROR);
    EXPECT_EQ(result.m_value, 3.4028235e38f);
    EXPECT_STREQ(result.m_text.c_str(), "#KEY"); // the text stays
    pliDescriptionValueResult copy(result);
    EXPECT_EQ(copy.m_value, result.m_value);
    EXPECT_EQ(copy.m_unit, result.m_unit);
    EXPECT_STREQ(copy.m_text.c_str(), "#KEY");
    // Four characters and the terminating null: the copy's buffer is just as large as its text
    // needs.
    EXPECT_EQ(copy.m_text.getBufsize(), 5u);
}

TEST_F(DescriptionValueTest, StaticKindsGiveTheirTextOrNumber)
{
    pliConditionContext context;
    auto* text = m_builder.create<pliDescriptionValueStatic>();
    // The static kind ignores the unit of its definition: PERCENT goes in and TEXT comes out.
    text->unit = pliLibEDecriptionValueUnit_PERCENT;
    ASSERT_TRUE(text->text.assign("#GUI_FIRE"));
    pliDescriptionValueResult result;
    // A stale number, so that the check for 0 below proves the reset and does not just see a fresh
    // result.
    result.m_value = 9.0f;
    ASSERT_TRUE(pliDescriptionValueBase::compute(text, context, result));
    EXPECT_STREQ(result.m_text.c_str(), "#GUI_FIRE");
    EXPECT_EQ(result.m_unit, pliLibEDecriptionValueUnit_TEXT);
    EXPECT_EQ(result.m_value, 0.0f); // reset before the computation
    // A static value with no text is still a success: the result is empty text with the unit TEXT,
    // not the ERROR unit.
    text->text.release();
    ASSERT_TRUE(pliDescriptionValueBase::compute(text, context, result));
    EXPECT_TRUE(result.m_text.isEmpty());
    EXPECT_EQ(result.m_unit, pliLibEDecriptionValueUnit_TEXT);

    auto* number = m_builder.create<pliDescriptionValueStaticUnit>();
    number->value = 12.5f;
    number->unit = pliLibEDecriptionValueUnit_DISTANCE;
    // Unlike the static text, this kind passes on the unit of its definition along with the
    // number.
    ASSERT_TRUE(pliDescriptionValueBase::compute(number, context, result));
    EXPECT_EQ(result.m_value, 12.5f);
    EXPECT_EQ(result.m_unit, pliLibEDecriptionValueUnit_DISTANCE);
    EXPECT_TRUE(result.m_text.isEmpty());

    // A kind without computation, or no definition, leaves the result alone.
    auto* bare = m_builder.create<pliDescriptionValueBase>();
    EXPECT_FALSE(pliDescriptionValueBase::compute(bare, context, result));
    EXPECT_FALSE(pliDescriptionValueBase::compute(nullptr, context, result));
    // 12.5 is left over from the static-unit computation. compute() therefore resets the result
    // only once it has a definition and a computation for it, and a caller that gets false still
    // holds the old content.
    EXPECT_EQ(result.m_value, 12.5f);
    // A computation called with a definition of another kind writes nothing.
    pliDescriptionValueStatic::compute(number, context, &result);
    // The call above goes straight to the static kind's function, past the choice by type in
    // compute(). Had it written anything, the unit would now be TEXT.
    EXPECT_EQ(result.m_unit, pliLibEDecriptionValueUnit_DISTANCE);
}

TEST_F(DescriptionValueTest, EffectDurationsAreGatheredFromTheItemsEffects)
{
    // Durations in frames: 60 is 2 seconds; a negative one is kept as it is.
    pliDescriptionValueResult result = durationOf(item({{effect(60.0f)}}));
    EXPECT_EQ(result.m_unit, pliLibEDecriptionValueUnit_DURATION);
    // Frames are divided by 30, so 60 / 30 = 2. The tolerance covers rounding in that conversion.
    EXPECT_NEAR(result.m_value, 2.0f, 1e-5f);

    // Within one root the largest duration; the item's roots add up.
    result = durationOf(item({{effect(30.0f), effect(90.0f, {effect(150.0f)})}, {effect(60.0f)}}));
    // In the first root the nested child is the largest, max(30, 90, 150) = 150 frames or 5
    // seconds. The second root adds 60 frames or 2 seconds, 7 in all.
    EXPECT_NEAR(result.m_value, 5.0f + 2.0f, 1e-5f);

    // An effect whose conditions fail is skipped with its children.
    result = durationOf(item({{effect(30.0f), effect(300.0f, {effect(600.0f)}, 0, true)}}));
    // Only the 30 frames remain, which is 1 second. Had the walk still gone down to the child of
    // the failing effect, its 600 frames would give 20.
    EXPECT_NEAR(result.m_value, 1.0f, 1e-5f);

    // Only the set's own endless duration: kept negative.
    result = durationOf(item({{}}));
    // The inner braces make one root with no effects, unlike item({}) below, which has no root at
    // all. The root's own -5 comes through without the division by 30, so it can be compared
    // exactly.
    EXPECT_EQ(result.m_value, -5.0f);

    // No item, or an item without effects: no value.
    EXPECT_EQ(durationOf(nullptr).m_unit, pliLibEDecriptionValueUnit_ERROR);
    EXPECT_EQ(durationOf(item({})).m_unit, pliLibEDecriptionValueUnit_ERROR);

    // A set that lists itself is walked once: the walk ends.
    pliEffect* loop = effect(90.0f, {effect(30.0f)});
    // The loop can only be closed after the record exists. It is first built with a throwaway
    // child, which makes effect() create a set, and then its list is replaced by one that names
    // the set itself.
    auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(2);
    slots[0] = effect(120.0f);
    slots[1] = loop;
    static_cast<pliEffectSet*>(loop)->effects.set(slots, 2);
    result = durationOf(item({{loop}}));
    // The set's own 90 frames and the new child's 120 are compared: 120 / 30 = 4 seconds. The
    // throwaway child is no longer in the list.
    EXPECT_NEAR(result.m_value, 4.0f, 1e-5f);
}

TEST_F(DescriptionValueTest, EffectFiltersKeepEffectsByTheirFlags)
{
    // Distinct bits, so they can be combined. Bit 1 is carried by no effect here and serves in the
    // cases as the flag that is never found.
    constexpr int32_t kBuff = 2, kSkill = 4;
    struct Case
    {
        int32_t filterFlag;
        int32_t filterMode;
        float expected; // seconds; negative: no value
    };
    // The set (no flags) holds a buff (30 frames) and a buff-skill effect (60).
    const Case cases[] = {
        {0, pliLibEConditionValidationType_ALL, 2.0f},     // no bits asked: every effect
        {kBuff, pliLibEConditionValidationType_ALL, 2.0f}, // both buffs
        {kBuff | kSkill, pliLibEConditionValidationType_ALL, 2.0f},
        {kBuff | 1, pliLibEConditionValidationType_ALL, -1.0f}, // no effect has every bit
        {kSkill | 1, pliLibEConditionValidationType_AT_LEAST_ONE, 2.0f},
        {0, pliLibEConditionValidationType_AT_LEAST_ONE, -1.0f}, // no bit in common with nothing
        {kBuff, 7, 2.0f},                                        // any other mode lets all pass
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "flags " << c.filterFlag << " mode " << c.filterMode);
        pliEquipmentItemDesc* equipment = item({{effect(30.0f, {}, kBuff), effect(60.0f, {}, kBuff | kSkill)}});
        pliDescriptionValueResult result = durationOf(equipment, c.filterFlag, c.filterMode);
        if (c.expected < 0.0f)
        {
            // The unit is checked and not the number, because the negative expectation is only a
            // marker and never a computed value.
            EXPECT_EQ(result.m_unit, pliLibEDecriptionValueUnit_ERROR);
        }
        else
        {
            EXPECT_EQ(result.m_unit, pliLibEDecriptionValueUnit_DURATION);
            EXPECT_NEAR(result.m_value, c.expected, 1e-5f);
        }
    }
}
} // namespace

namespace
{
TEST_F(DescriptionValueTest, AnInventoryRowGivesTheEffectsOfEveryEquipmentPart)
{
    // The inventory row below holds just an id, so its item definitions have to be reachable
    // through a loaded item library. The order is to name the items, set the array, rebuild, and
    // then load.
    auto* library = m_builder.create<pliItemLibrary>();
    auto* slots = m_builder.createSlots<zdLibPtr<pliItemDesc>>(3);
    pliEquipmentItemDesc* sword = item({{effect(30.0f)}});
    sword->id.setName(m_builder.text("sword"));
    pliEquipmentItemDesc* hilt = item({{effect(90.0f)}, {effect(60.0f)}});
    hilt->id.setName(m_builder.text("hilt"));
    // A plain item description, not equipment, so it has no effect sets to contribute.
    auto* potion = m_builder.create<pliItemDesc>();
    potion->id.setName(m_builder.text("potion"));
    slots[0] = sword;
    slots[1] = hilt;
    slots[2] = potion;
    library->items.getArray().set(slots, 3);
    ASSERT_TRUE(library->items.rebuild());
    ASSERT_TRUE(load(library, "library_item.zli"));

    auto* row = static_cast<pgmInventoryItemUserData*>(pgmInventoryItemUserData::create());
    ASSERT_NE(row, nullptr);
    // One id joins several item names with '#'. The potion comes first on purpose of the check: a
    // part that is not equipment must be passed over without ending the search, so that sword and
    // hilt still count.
    row->getEntry().id = pliItemId("potion#sword#hilt");
    pliConditionContext context;
    ASSERT_TRUE(context.addObjectParam(row));
    // Objects are found by a class name without the pgm prefix. A row is not a player, and an
    // unknown name gives null.
    EXPECT_EQ(context.findObjectOfClass("InventoryItemUserData"), row);
    EXPECT_EQ(context.findPlayer(), nullptr);
    EXPECT_EQ(context.findObjectOfClass("NoSuchClass"), nullptr);

    // The defaults are enough here: type DURATION and a filter that lets everything pass.
    auto* value = m_builder.create<pliDescriptionValueEffect>();
    pliDescriptionValueResult result;
    ASSERT_TRUE(pliDescriptionValueBase::compute(value, context, result));
    // Every root of every equipment part adds up: 1 + 3 + 2 seconds.
    EXPECT_NEAR(result.m_value, 6.0f, 1e-5f);
    // The row comes from its own create() and not from m_builder, so the test has to end it. The
    // context still refers to it and must not be used afterwards.
    row->destroy(1);
}
} // namespace

namespace
{
// The figures of a skill definition handed as a library-element parameter.
TEST_F(DescriptionValueTest, SkillValuesReadTheContextsSkill)
{
    auto* skill = m_builder.create<pliSkill>();
    // The area figures count only for this target, so it has to be set for the radius and angle
    // cases to give values.
    skill->target = pliLibESkillTarget_AOE;
    skill->aoeRadius = 300.0f;
    skill->aoeAngle = 1.5f;
    skill->skillParameters->damagePhyMult = 2.0f;
    skill->skillParameters->concentrationCost = 10.0f;
    skill->skillParameters->rageCost = -1.0f;
    auto* conditions = m_builder.createSlots<zdLibPtr<pliSkillCondition>>(1);
    auto* range = m_builder.create<pliSkillCondition_Range>();
    range->minDist = 100.0f;
    range->maxDist = 800.0f;
    conditions[0] = range;
    skill->conditions.set(conditions, 1);

    // Builds a fresh definition, context and result for each call, so no figure carries over. The
    // unit ADD lets a real figure be told from ERROR, and a null skill leaves the context empty.
    auto valueOf = [&](pliLibEDecriptionSkillType type, const pliSkill* withSkill)
    {
        auto* value = m_builder.create<pliDescriptionValueSkill>();
        value->type = type;
        value->unit = pliLibEDecriptionValueUnit_ADD;
        pliConditionContext context;
        if (withSkill)
        {
            // The parameter is put together by hand from the key, the type's metadata and the
            // record's address. The metadata has to match the record, because the address alone
            // says nothing about its type.
            EXPECT_TRUE(
                context.addParam(gcoActionParam(pliConditionContext::kElementParam, pliSkill::getStaticMetadata(),
                                                reinterpret_cast<uintptr_t>(withSkill))));
        }
        pliDescriptionValueResult result;
        EXPECT_TRUE(pliDescriptionValueBase::compute(value, context, result));
        return result;
    };
    struct Case
    {
        pliLibEDecriptionSkillType type;
        float expected; // negative: no value
    };
    // A figure of 0 or below counts as no value: the electric damage was never set, and the rage
    // cost was set to -1. The range figures come from the range condition, the others from the
    // skill and its parameters.
    const Case cases[] = {
        {pliLibEDecriptionSkillType_RANGE_MIN, 100.0f},
        {pliLibEDecriptionSkillType_RANGE_MAX, 800.0f},
        {pliLibEDecriptionSkillType_AOE_RADIUS, 300.0f},
        {pliLibEDecriptionSkillType_AOE_ANGLE, 1.5f},
        {pliLibEDecriptionSkillType_DAMAGE_PHY, 2.0f},
        {pliLibEDecriptionSkillType_DAMAGE_ELEC, -1.0f}, // 0 is no value
        {pliLibEDecriptionSkillType_CONCENTRATION_COST, 10.0f},
        {pliLibEDecriptionSkillType_RAGE_COST, -1.0f},
        {pliLibEDecriptionSkillType_LIFE_COST, -1.0f},
    };
    for (const Case& c : cases)
    {
        pliDescriptionValueResult result = valueOf(c.type, skill);
        if (c.expected < 0.0f)
        {
            EXPECT_EQ(result.m_unit, pliLibEDecriptionValueUnit_ERROR) << c.type;
        }
        else
        {
            EXPECT_EQ(result.m_unit, pliLibEDecriptionValueUnit_ADD) << c.type;
            EXPECT_EQ(result.m_value, c.expected) << c.type;
        }
    }

    // A skill not aimed at an area has no area figures, whatever its radius.
    skill->target = pliLibESkillTarget_UNIQUE;
    // From here on the same skill is changed in place, so these checks must stay after the loop
    // above, which needs the area target and the range condition.
    EXPECT_EQ(valueOf(pliLibEDecriptionSkillType_AOE_RADIUS, skill).m_unit, pliLibEDecriptionValueUnit_ERROR);
    EXPECT_EQ(valueOf(pliLibEDecriptionSkillType_AOE_ANGLE, skill).m_unit, pliLibEDecriptionValueUnit_ERROR);
    // Without range condition the range has no value; without skill the result stays as reset.
    skill->conditions.set(nullptr, 0);
    EXPECT_EQ(valueOf(pliLibEDecriptionSkillType_RANGE_MIN, skill).m_unit, pliLibEDecriptionValueUnit_ERROR);
    pliDescriptionValueResult none = valueOf(pliLibEDecriptionSkillType_DAMAGE_PHY, nullptr);
    // ADD and 0 are what the reset leaves, the definition's unit and no number. This differs from
    // a skill that lacks the figure, which gives ERROR.
    EXPECT_EQ(none.m_unit, pliLibEDecriptionValueUnit_ADD);
    EXPECT_EQ(none.m_value, 0.0f);
}

TEST_F(DescriptionValueTest, AttributeValuesComeFromTheStateOrFromItemBonuses)
{
    // Bonuses are effects, so they can go into item() like the records from effect(). The
    // attribute is given as a raw number: 1 is strength and 3 agility.
    auto bonus = [&](int32_t attribute, float amount)
    {
        auto* record = m_builder.create<pliSkillEffectAddBonus>();
        record->type.m_value = attribute;
        record->value = amount;
        return record;
    };
    auto valueOf = [&](int32_t attribute, pliConditionContext& context)
    {
        auto* value = m_builder.create<pliDescriptionValueAttribute>();
        value->type.m_value = attribute;
        pliDescriptionValueResult result;
        EXPECT_TRUE(pliDescriptionValueBase::compute(value, context, result));
        return result;
    };

    // Two bonuses to strength in one item, one in another root: all add up.
    pliEquipmentItemDesc* equipment = item({{bonus(1, 3.0f), bonus(2, 9.0f), bonus(1, 4.0f)}, {bonus(1, 1.0f)}});
    pliConditionContext context;
    ASSERT_TRUE(context.addElementParam(equipment));
    // 3 + 4 from the first root and 1 from the second make 8; the 9 belongs to attribute 2.
    // Bonuses add up inside a root, whereas for durations the largest one counts.
    EXPECT_EQ(valueOf(1, context).m_value, 8.0f);
    EXPECT_EQ(valueOf(2, context).m_value, 9.0f);
    EXPECT_EQ(valueOf(3, context).m_unit, pliLibEDecriptionValueUnit_ERROR); // no bonus to agility

    // A character state in the context wins.
    auto* state = static_cast<pgmCharacterState*>(pgmCharacterState::createWithArg(0));
    ASSERT_NE(state, nullptr);
    state->setAttributeBase(1, 12.0f);
    // Added to the context that already holds the equipment, so both sources are present in the
    // checks that follow.
    ASSERT_TRUE(context.addObjectParam(state));
    // 12 and not 12 + 8 = 20: the state replaces the item's bonuses and is not added to them.
    EXPECT_EQ(valueOf(1, context).m_value, 12.0f);
    // With a state, an attribute that was never set is a real 0. The item alone gave ERROR for the
    // same attribute.
    EXPECT_EQ(valueOf(3, context).m_value, 0.0f);
    // The state was not made by m_builder, so the test ends it itself, after the last use of the
    // context.
    state->destroy(1);
}

TEST_F(DescriptionValueTest, AreaAndDamageFiguresReadTheirEffectKinds)
{
    auto area = [&](float radius, int32_t targets)
    {
        auto* record = m_builder.create<pliEffectAOE>();
        record->aoeRadius = radius;
        record->maxTargets = targets;
        return record;
    };
    auto damage = [&](float physical, float fire)
    {
        auto* record = m_builder.create<pliEffectDirectDamage>();
        record->damagePhyMult = physical;
        record->damageFireMult = fire;
        return record;
    };
    // One root mixes several effect kinds, and each figure reads only the kind it belongs to. The
    // larger area sits one level down, under an effect that has no area of its own.
    pliEquipmentItemDesc* equipment =
        item({{area(250.0f, 3), effect(10.0f, {area(400.0f, 2)}), damage(1.5f, 0.0f), damage(2.0f, 0.5f)}});
    pliConditionContext context;
    ASSERT_TRUE(context.addElementParam(equipment));
    struct Case
    {
        pliLibEDecriptionEffectType type;
        float expected; // negative: no value
    };
    // Largest radius and most targets are found separately: 400 comes from the nested area and 3
    // from the outer one. Physical damage is 1.5 + 2.0 = 3.5, and no effect sets an electric
    // factor, so that figure has no value.
    const Case cases[] = {
        {pliLibEDecriptionEffectType_AOE_RADIUS, 400.0f}, // the largest area, a child included
        {pliLibEDecriptionEffectType_AOE_MAXTARGETS, 3.0f},
        {pliLibEDecriptionEffectType_DIRECT_DAMAGE_PHY, 3.5f},  // damages add up
        {pliLibEDecriptionEffectType_DIRECT_DAMAGE_FIRE, 0.5f}, // a factor of 0 does not count
        {pliLibEDecriptionEffectType_DIRECT_DAMAGE_ELEC, -1.0f},
    };
    for (const Case& c : cases)
    {
        auto* value = m_builder.create<pliDescriptionValueEffect>();
        value->type = c.type;
        pliDescriptionValueResult result;
        ASSERT_TRUE(pliDescriptionValueBase::compute(value, context, result));
        if (c.expected < 0.0f)
        {
            EXPECT_EQ(result.m_unit, pliLibEDecriptionValueUnit_ERROR) << c.type;
        }
        else
        {
            EXPECT_FLOAT_EQ(result.m_value, c.expected) << c.type;
        }
    }
}
} // namespace

namespace
{
// A skill's roots are the effect sets of its launchers' actions: bonuses add
// up inside one root, and the largest root counts.
TEST_F(DescriptionValueTest, ASkillsEffectRootsCountByTheirLargest)
{
    // Makes an effect set with one strength bonus per amount. The raw 1 has to agree with
    // pliLibECharacterAttribute_STRENGTH, which the value below asks for.
    auto bonusSet = [&](std::vector<float> amounts)
    {
        auto* set = m_builder.create<pliEffectSet>();
        auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(uint32_t(amounts.size()));
        for (size_t i = 0; i < amounts.size(); ++i)
        {
            auto* bonus = m_builder.create<pliSkillEffectAddBonus>();
            bonus->type.m_value = 1;
            bonus->value = amounts[i];
            slots[i] = bonus;
        }
        set->effects.set(slots, uint32_t(amounts.size()));
        return set;
    };
    auto* library = m_builder.create<pliActionLibrary>();
    auto* actions = m_builder.createArray<pliActionInfo>(2);
    const char* ids[] = {"slash", "kick"};
    const std::vector<float> amounts[] = {{2.0f, 3.0f}, {4.0f}};
    // Gives each action a sequence of one animation that carries the effect set: slash holds 2 +
    // 3, kick holds 4.
    for (uint32_t i = 0; i < 2; ++i)
    {
        actions[i].id_action.setName(m_builder.text(ids[i]));
        auto* sequence = m_builder.createArray<pliAnimationInfo>(1);
        EXPECT_TRUE(sequence[0].name.assign(ids[i]));
        sequence[0].effectSet = bonusSet(amounts[i]);
        actions[i].sequence.set(sequence, 1);
    }
    library->actions.getArray().set(actions, 2);
    // The launchers below know their actions only by name, so the library has to be rebuilt and
    // loaded before the computation runs.
    ASSERT_TRUE(library->actions.rebuild());
    ASSERT_TRUE(load(library, "library_play_action.zli"));

    auto* skill = m_builder.create<pliSkill>();
    auto* launchers = m_builder.createArray<pliActionSkillSet>(3);
    EXPECT_TRUE(launchers[0].id_action.assign("slash"));
    EXPECT_TRUE(launchers[1].id_action.assign("unknown")); // skipped
    EXPECT_TRUE(launchers[2].id_action.assign("kick"));
    skill->actionLaunchers.set(launchers, 3);
    pliConditionContext context;
    ASSERT_TRUE(context.addParam(gcoActionParam(pliConditionContext::kElementParam, pliSkill::getStaticMetadata(),
                                                reinterpret_cast<uintptr_t>(skill))));
    auto* value = m_builder.create<pliDescriptionValueAttribute>();
    value->type = pliLibECharacterAttribute_STRENGTH;
    pliDescriptionValueResult result;
    ASSERT_TRUE(pliDescriptionValueBase::compute(value, context, result));
    // Adding the roots, as is done for an item, would give 9 here.
    EXPECT_EQ(result.m_value, 5.0f); // 2 + 3 in the first root beats 4
}
} // namespace
