// Custom description values: the attribute bonus an equipment item grants
// (with the bonus its upgrade adds), and the power, damage and impact class of
// a skill.
#include "support/LibraryTest.h"

#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_EquipmentUpgraded.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueCustom.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddBonus.h"
#include "Play/PlayScript/pscCustomDescUtil.h"

using namespace ZendelGame;
using CommonCore::zdLibPtr;

namespace
{
// These must agree with the attributes that the EQUIP_..._ADD types look for: the "endurance" row
// holds 5 under the first and 1.5 under the second, and expects 1.5.
constexpr int32_t kStrength = 1;
constexpr int32_t kEndurance = 2;

// Builds library records by hand in m_builder and runs them through the description computation.
// bonus() and upgraded() make effects, item() groups them into equipment, and valueOf() puts the
// item or skill into a condition context and computes the value.
class CustomValueTest : public ZendelTest::LibraryTest
{
protected:
    // Makes one attribute bonus. The operator matters to the result: the search for the item's own
    // bonus accepts ADD, while the search for the upgrade accepts MULT as well.
    pliSkillEffectAddBonus* bonus(int32_t attribute, float amount, int32_t op = pliLibEEffectGameplayOperator_ADD)
    {
        auto* record = m_builder.create<pliSkillEffectAddBonus>();
        record->type.m_value = attribute;
        record->value = amount;
        record->operator_.m_value = op;
        return record;
    }
    // A set of effects under an equipment-upgraded condition that holds or fails.
    pliEffect* upgraded(std::vector<pliEffect*> children, bool holds)
    {
        auto* set = m_builder.create<pliEffectSet>();
        auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(uint32_t(children.size()));
        for (size_t i = 0; i < children.size(); ++i)
            slots[i] = children[i];
        set->effects.set(slots, uint32_t(children.size()));
        auto* conditions = m_builder.create<pliCommandCondition_Set>();
        auto* condition = m_builder.create<pliCommandCondition_Targeted_EquipmentUpgraded>();
        auto* conditionSlots = m_builder.createSlots<zdLibPtr<pliCommandCondition>>(1);
        conditionSlots[0] = condition;
        conditions->conditions.set(conditionSlots, 1);
        // What the upgrade test answers without a character to ask is the
        // targeted conditions' business: the set is inverted as needed.
        conditions->isFalse = false;
        // The condition is tried first and inverted if its answer is not the wanted one. If it
        // answers true and holds is false, isFalse becomes true and the same check then gives
        // false. The check after it guards the helper itself, so a wrong set-up is not mistaken
        // for a wrong sum.
        if (pliCommandCondition::check(conditions, pliConditionContext(), nullptr) != holds)
            conditions->isFalse = true;
        EXPECT_EQ(pliCommandCondition::check(conditions, pliConditionContext(), nullptr), holds);
        set->conditionSet = conditions;
        return set;
    }
    // The outer list holds the item's event effect sets and the inner lists their effects: {{a,
    // b}} is one set of two effects, {{a}, {b}} two sets of one.
    pliEquipmentItemDesc* item(const std::vector<std::vector<pliEffect*>>& sets)
    {
        auto* record = m_builder.create<pliEquipmentItemDesc>();
        // The effect sets are stored in place as an array of records, while their effects are
        // slots of pointers to records made elsewhere. That is why the two levels use different
        // builder calls.
        auto* records = m_builder.createArray<pliEventEffectSet>(uint32_t(sets.size()));
        for (size_t s = 0; s < sets.size(); ++s)
        {
            auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(uint32_t(sets[s].size()));
            for (size_t i = 0; i < sets[s].size(); ++i)
                slots[i] = sets[s][i];
            records[s].effects.set(slots, uint32_t(sets[s].size()));
        }
        record->eventEffectSets.set(records, uint32_t(sets.size()));
        return record;
    }
    // Computes one custom value with the given element, the skill, or neither as its source. With
    // both null the context stays empty, which is how the case without a source is made.
    pliDescriptionValueResult valueOf(int32_t type, CommonCore::zdLibBaseElement* element,
                                      const pliSkill* skill = nullptr)
    {
        auto* value = m_builder.create<pliDescriptionValueCustom>();
        value->type.m_value = type;
        pliConditionContext context;
        if (element)
        {
            EXPECT_TRUE(context.addElementParam(element));
        }
        // The skill record has no type word: the parameter's id tells its type.
        if (skill)
        {
            EXPECT_TRUE(
                context.addParam(gcoActionParam(pliConditionContext::kElementParam, pliSkill::getStaticMetadata(),
                                                reinterpret_cast<uintptr_t>(skill))));
        }
        pliDescriptionValueResult result;
        // Success of compute() is expected for all types used here, also for one that computes
        // nothing. Whether a value came out is a separate question, answered by hasValue() on the
        // result.
        EXPECT_TRUE(pliDescriptionValueBase::compute(value, context, result));
        return result;
    }
};

TEST_F(CustomValueTest, EquipmentBonusesAddTheirUpgradeOfTheSameAttribute)
{
    const int32_t strength = pliLibEDecriptionCustomType_EQUIP_STRENGTH_ADD;
    struct Case
    {
        const char* name;
        pliEquipmentItemDesc* equipment;
        int32_t type;
        float expected;
    };
    // The first row adds 5 + 3 = 8. Where the upgrade is a MULT of 2, its amount is still added
    // and not multiplied: 4 + 2 = 6 across two sets, and 5 + 2 = 7 within one. A MULT bonus
    // outside an upgrade counts for nothing, so that row expects 0.
    const Case cases[] = {
        {"bonus and a holding upgrade", item({{bonus(kStrength, 5.0f), upgraded({bonus(kStrength, 3.0f)}, true)}}),
         strength, 8.0f},
        {"the upgrade does not hold", item({{bonus(kStrength, 5.0f), upgraded({bonus(kStrength, 3.0f)}, false)}}),
         strength, 5.0f},
        {"an upgrade of another attribute", item({{bonus(kStrength, 5.0f), upgraded({bonus(kEndurance, 3.0f)}, true)}}),
         strength, 5.0f},
        // (an upgrade that adds would be found as the bonus too)
        {"upgrade in the first set, bonus in the second",
         item({{upgraded({bonus(kStrength, 2.0f, pliLibEEffectGameplayOperator_MULT)}, true)},
               {bonus(kStrength, 4.0f)}}),
         strength, 6.0f},
        {"a MULT bonus is not an addition", item({{bonus(kStrength, 5.0f, pliLibEEffectGameplayOperator_MULT)}}),
         strength, 0.0f},
        {"the upgrade search takes any operator",
         item({{bonus(kStrength, 5.0f), upgraded({bonus(kStrength, 2.0f, pliLibEEffectGameplayOperator_MULT)}, true)}}),
         strength, 7.0f},
        {"endurance", item({{bonus(kStrength, 5.0f), bonus(kEndurance, 1.5f)}}),
         pliLibEDecriptionCustomType_EQUIP_ENDURANCE_ADD, 1.5f},
    };
    for (const Case& c : cases)
    {
        const pliDescriptionValueResult result = valueOf(c.type, c.equipment);
        // An exact comparison works here because the amounts and their sums, such as 1.5 and 8,
        // have exact float forms. Amounts like 0.1 would call for a tolerant one.
        EXPECT_EQ(result.m_value, c.expected) << c.name;
        // Holds for the MULT row too: a computed 0 is a value, unlike the result of the uncomputed
        // type below.
        EXPECT_TRUE(result.hasValue()) << c.name;
    }
    EXPECT_FALSE(valueOf(pliLibEDecriptionCustomType_EQUIP_DAMAGE_ADD, item({{bonus(kStrength, 5.0f)}})).hasValue())
        << "a type without computation";
    const pliDescriptionValueResult nothing = valueOf(strength, nullptr);
    EXPECT_TRUE(nothing.hasValue()) << "no source: left as prepared";
    EXPECT_EQ(nothing.m_value, 0.0f);

    // A set that lists itself before its bonus: the search steps over the
    // loop and finds the bonus after it.
    auto* loop = m_builder.create<pliEffectSet>();
    auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(2);
    slots[0] = loop;
    slots[1] = bonus(kStrength, 5.0f);
    loop->effects.set(slots, 2);
    // 5 and not 10: the set can be reached again through its own first slot, yet its bonus is
    // counted once and is not taken for an upgrade.
    EXPECT_EQ(valueOf(strength, item({{loop}})).m_value, 5.0f);
    // Here no match stops the search early, so it has to run to its end through the loop.
    EXPECT_EQ(valueOf(pliLibEDecriptionCustomType_EQUIP_ENDURANCE_ADD, item({{loop}})).m_value, 0.0f)
        << "nothing to find: the walk still ends";
}

TEST_F(CustomValueTest, SkillsGiveTheirPowerDamageAndImpactClass)
{
    auto* skill = m_builder.create<pliSkill>();
    // Multipliers are shown as the part above one: 1.25 gives 0.25, with the unit of an added
    // percentage, and the damage multiplier 2.0 gives 1.0.
    skill->skillParameters->powerMult = 1.25f;
    skill->skillParameters->damagePhyMult = 2.0f;
    skill->skillParameters->impactClass.m_value = pliLibEImpactClass_MEDIUM;
    const pliDescriptionValueResult power = valueOf(pliLibEDecriptionCustomType_SKILL_POWER_MULT, nullptr, skill);
    EXPECT_FLOAT_EQ(power.m_value, 0.25f);
    EXPECT_EQ(power.m_unit, pliLibEDecriptionValueUnit_PERCENT_ADD);
    EXPECT_FLOAT_EQ(valueOf(pliLibEDecriptionCustomType_SKILL_DAMAGE_MULT, nullptr, skill).m_value, 1.0f);
    const pliDescriptionValueResult impact = valueOf(pliLibEDecriptionCustomType_SKILL_IMPACT_CLASS, nullptr, skill);
    EXPECT_STREQ(impact.m_text.c_str(), "#GUI_EFFECT_IMPACT_CLASS_MEDIUM");
    EXPECT_EQ(impact.m_unit, pliLibEDecriptionValueUnit_TEXT);
    // The record is changed in place and read again, as valueOf() builds a fresh value and context
    // on each call. NONE has no text key and gives an empty text.
    skill->skillParameters->impactClass.m_value = pliLibEImpactClass_NONE;
    EXPECT_TRUE(valueOf(pliLibEDecriptionCustomType_SKILL_IMPACT_CLASS, nullptr, skill).m_text.isEmpty());
    EXPECT_EQ(valueOf(pliLibEDecriptionCustomType_SKILL_RAGE_COST, nullptr, skill).m_value, 0.0f) << "computes nothing";
}
} // namespace
