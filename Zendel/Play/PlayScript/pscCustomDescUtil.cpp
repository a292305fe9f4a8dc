/*
 * Fills a description result from a condition context, for one custom value type.
 * computeCustomValue feeds the parts of the inventory row, then the first equipment item element,
 * to the bonus computation, and the skill last; they share one result, so a later source can
 * replace what an earlier one wrote. Equipment types are mapped to a character attribute, whose
 * bonus is found by a visitor walking the item's effect trees with an exchangeable accept
 * function. Skill types read the skill's parameters directly. Several paths leave the result
 * untouched, so its starting content matters to the caller.
 */
#include "Play/PlayScript/pscCustomDescUtil.h"

#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayGame/Items/pgmItemPartCursor.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_EquipmentUpgraded.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueCustom.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"
#include "Play/PlayLibrary/Effects/pliEffectIndirection.h"
#include "Play/PlayLibrary/Effects/pliEffectVisitor.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddBonus.h"

namespace ZendelGame
{
gcoGameObjectDefinition pscCustomDescUtil::s_classDefinition;

const char* pscCustomDescUtil::getRegisteredName() { return "pscCustomDescUtil"; }

[[maybe_unused]] static const bool s_customDescUtilRegistered = pscCustomDescUtil::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pscCustomDescUtil), &pscCustomDescUtil::getRegisteredName);

namespace
{
// Pairs the custom value's metadata with the function that computes it, which is how
// computeCustomValue is handed over without a direct call here.
pliDescriptionValueKind s_customDescUtilKind(pliDescriptionValueCustom::getStaticMetadata(),
                                             &pscCustomDescUtil::computeCustomValue);

// The attribute an equipment type reads, or 0 for a type that computes nothing.
int32_t equipmentAttribute(int32_t type)
{
    // A new equipment type needs its own case here: without one it falls to 0, and computeForItem
    // then reports no value for it.
    switch (type)
    {
    case pliLibEDecriptionCustomType_EQUIP_DEFENSE_ADD:
        return pliLibECharacterAttribute_DEFENSE_PHY;
    case pliLibEDecriptionCustomType_EQUIP_DEFLECT_ADD:
        return pliLibECharacterAttribute_DEFLECT;
    case pliLibEDecriptionCustomType_EQUIP_EVADE_ADD:
        return pliLibECharacterAttribute_EVADE;
    case pliLibEDecriptionCustomType_EQUIP_CRITICAL_CHANCE_ADD:
        return pliLibECharacterAttribute_CRITICAL_CHANCE;
    case pliLibEDecriptionCustomType_EQUIP_DAMAGERETURN_PERCENT_ADD:
        return pliLibECharacterAttribute_DAMAGERETURN_PERCENT;
    case pliLibEDecriptionCustomType_EQUIP_LIFEDRAIN_PERCENT_ADD:
        return pliLibECharacterAttribute_LIFEDRAIN_PERCENT;
    case pliLibEDecriptionCustomType_EQUIP_LIFE_REGEN_ADD:
        return pliLibECharacterAttribute_LIFE_REGEN;
    case pliLibEDecriptionCustomType_EQUIP_RAGE_REGEN_ADD:
        return pliLibECharacterAttribute_RAGE_REGEN;
    case pliLibEDecriptionCustomType_EQUIP_CONCENTRATION_REGEN_ADD:
        return pliLibECharacterAttribute_CONCENTRATION_REGEN;
    case pliLibEDecriptionCustomType_EQUIP_STRENGTH_ADD:
        return pliLibECharacterAttribute_STRENGTH;
    case pliLibEDecriptionCustomType_EQUIP_AGILITY_ADD:
        return pliLibECharacterAttribute_AGILITY;
    case pliLibEDecriptionCustomType_EQUIP_ENDURANCE_ADD:
        return pliLibECharacterAttribute_ENDURANCE;
    case pliLibEDecriptionCustomType_EQUIP_MIND_ADD:
        return pliLibECharacterAttribute_MIND;
    default:
        return 0;
    }
}

// The bonus of one equipment item for the type, or no value for a type that
// is not an equipment one.
void computeForItem(pliDescriptionValueResult* out, const pliConditionContext& context,
                    const pliEquipmentItemDesc* item, int32_t type)
{
    // computeCustomValue sends every type through here, skill types included. For a skill type
    // with equipment in the context the result is first set to no value, and computeSkillValue may
    // fill it afterwards, so the skill step has to stay last.
    const int32_t attribute = equipmentAttribute(type);
    if (attribute)
        pscCustomDescUtil::computeEquipmentBonus(out, context, item, pliLibEEffectGameplayOperator_ADD, attribute);
    else
        out->setNoValue();
}

// Whether the effect's condition set, when it has one, holds for a copy of the context.
bool conditionsHold(const pliConditionContext& context, const pliEffect* effect)
{
    const pliCommandCondition_Set* set = effect->conditionSet.get();
    if (!set)
        return true;
    const pliConditionContext copy(context);
    return pliCommandCondition::check(set, copy, nullptr);
}

// The first add-bonus effect of an effect tree that `accept` takes, depth
// first, over the branches whose condition sets hold. The walk is the
// loop-safe one (pliEffectVisitor), so an indirection that leads back into
// its own tree ends. Once found, every further node answers "stop".
class pscBonusSearch final : public pliEffectVisitor
{
public:
    using Accept = const pliSkillEffectAddBonus* (*)(const pscBonusSearch& search, const pliEffect* effect);

    // The context is kept by reference, so a search must not outlive the context it was built
    // with. Both find functions keep theirs as a local variable.
    pscBonusSearch(const pliConditionContext& context, Accept accept, int32_t op, int32_t attribute)
        : context(context), op(op), attribute(attribute), m_accept(accept)
    {
    }
    // The return value steers the walk: 0 stops it, kNext goes on past this node without entering
    // it, and kDescend | kNext also enters its children. The conditions are tested before the
    // accept function, so a failing set hides the effect and everything below it.
    uint32_t visit(const pliEffect* effect) override
    {
        if (m_found)
            return 0;
        if (!conditionsHold(context, effect))
            return kNext;
        m_found = m_accept(*this, effect);
        if (m_found)
            return 0;
        // An add-bonus effect that was not accepted is treated as a leaf; effects of other kinds
        // are entered to look for bonuses below them.
        return effect->isKindOf(pliSkillEffectAddBonus::getStaticMetadata()) ? kNext : kDescend | kNext;
    }
    const pliSkillEffectAddBonus* find(const pliEffect* effect)
    {
        // Cleared first because visit stops at once while m_found is set, so a second find on the
        // same object would otherwise return the old hit.
        m_found = nullptr;
        walk(effect);
        return m_found;
    }

    const pliConditionContext& context;
    const int32_t op;
    const int32_t attribute;

private:
    Accept m_accept;
    const pliSkillEffectAddBonus* m_found = nullptr;
};

const pliSkillEffectAddBonus* acceptBonus(const pscBonusSearch& search, const pliEffect* effect)
{
    if (!effect->isKindOf(pliSkillEffectAddBonus::getStaticMetadata()))
        return nullptr;
    const auto* bonus = static_cast<const pliSkillEffectAddBonus*>(effect);
    // Both wildcards are needed together. With kAnyOperator (4) and a nonzero attribute the second
    // test applies instead, and the bonus must then carry the operator value 4 itself.
    const bool any = search.op == pscCustomDescUtil::kAnyOperator && search.attribute == 0;
    return any || (bonus->operator_.m_value == search.op && bonus->type.m_value == search.attribute) ? bonus : nullptr;
}

// An effect whose condition set asks whether the equipment is upgraded
// answers the first bonus of its own tree.
const pliSkillEffectAddBonus* acceptUpgradeBonus(const pscBonusSearch& search, const pliEffect* effect)
{
    const pliCommandCondition_Set* set = effect->conditionSet.get();
    // A null set ends the loop before its first pass. Only the set's direct entries are tested for
    // the upgrade condition, not conditions nested inside them.
    for (uint32_t i = 0; set && i < set->conditions.getCount(); ++i)
    {
        const pliCommandCondition* condition = set->conditions[i];
        if (!condition || !condition->isKindOf(pliCommandCondition_Targeted_EquipmentUpgraded::getStaticMetadata()))
            continue;
        // A second, independent search starts at the effect itself, so the effect may be the bonus
        // it returns. visit has already checked that the whole condition set holds, which means an
        // upgrade bonus is found only while the upgrade condition is met.
        if (const pliSkillEffectAddBonus* found =
                pscCustomDescUtil::findBonusEffect(search.context, effect, pscCustomDescUtil::kAnyOperator, 0))
            return found;
    }
    // Null lets the outer search carry on into the children, where a deeper effect may hold the
    // upgrade condition.
    return nullptr;
}
} // namespace

void pscCustomDescUtil::computeCustomValue(const pliDescriptionValueBase* definition,
                                           const pliConditionContext& context, pliDescriptionValueResult* out)
{
    // The kind test has to come before the static_cast below, which does not check the type
    // itself.
    if (!definition || !out || !definition->isKindOf(pliDescriptionValueCustom::getStaticMetadata()))
        return;
    const int32_t type = static_cast<const pliDescriptionValueCustom*>(definition)->type.m_value;
    if (const auto* row = static_cast<const pgmInventoryItemUserData*>(context.getInventoryItemUserData()))
    {
        const pliItemId& id = row->getEntry().id;
        // A part without a matching bonus leaves the result alone, so the last part that has one
        // decides. Parts yielding 5, 8 and nothing end with 8, not 13: the values are not summed.
        for (pgmItemPartCursor cursor(id, false); cursor.isValid(); cursor.next())
            computeForItem(out, context, cursor.getPart(), type);
    }
    for (const gcoActionContext::ParamList::Node* node = context.getParams().getHead(); node; node = node->getNext())
    {
        const gcoActionParam& param = node->getValue();
        // The parameter's id is the element's type metadata.
        const auto* kind = static_cast<const CommonCore::zdLibElementMetadata*>(param.getId());
        // Parameter kind, value and id are tested before isKindOf, because the id can be read as
        // metadata only for an element parameter and may be null.
        if (param.getKind() == pliConditionContext::kElementParam && param.getValue() && kind &&
            kind->isKindOf(pliEquipmentItemDesc::getStaticMetadata()))
        {
            computeForItem(out, context, reinterpret_cast<const pliEquipmentItemDesc*>(param.getValue()), type);
            // Only the first equipment item among the parameters counts, whether or not it had a
            // matching bonus.
            break;
        }
    }
    // The skill record has no type word: the parameter's id tells its type.
    if (const auto* skill = reinterpret_cast<const pliSkill*>(context.findElementParam(pliSkill::getStaticMetadata())))
        computeSkillValue(context, out, type, skill);
}

void pscCustomDescUtil::computeEquipmentBonus(pliDescriptionValueResult* out, const pliConditionContext& context,
                                              const pliEquipmentItemDesc* item, int32_t op, int32_t attribute)
{
    if (!out || !item)
        return;
    const pliSkillEffectAddBonus* bonus = nullptr;
    const pliSkillEffectAddBonus* upgrade = nullptr;
    // The bonus and the upgrade are looked for separately and may come from different effect sets.
    // Each keeps its first hit, and the loop ends early once both are known.
    for (uint32_t i = 0; i < item->eventEffectSets.getCount() && !(bonus && upgrade); ++i)
    {
        const pliEffect* set = &item->eventEffectSets[i];
        if (!bonus)
            bonus = findBonusEffect(context, set, op, attribute);
        if (!upgrade)
            upgrade = findUpgradeBonusEffect(context, set);
    }
    // An upgrade bonus alone writes nothing; it only adds to a bonus that was found.
    if (!bonus)
        return;
    float value = bonus->value;
    // The upgrade search accepts any attribute, so the match is checked here. A bonus of 12 with
    // an upgrade of 3 on the same attribute gives 15; with the upgrade on another attribute it
    // stays 12. Only the first upgrade bonus found is considered.
    if (upgrade && upgrade->type.m_value == attribute)
        value += upgrade->value;
    out->m_value = value;
}

const pliSkillEffectAddBonus* pscCustomDescUtil::findBonusEffect(const pliConditionContext& context,
                                                                 const pliEffect* effect, int32_t op, int32_t attribute)
{
    pscBonusSearch search(context, &acceptBonus, op, attribute);
    return effect ? search.find(effect) : nullptr;
}

const pliSkillEffectAddBonus* pscCustomDescUtil::findUpgradeBonusEffect(const pliConditionContext& context,
                                                                        const pliEffect* effect)
{
    // acceptUpgradeBonus does not read this operator and attribute: it passes its own wildcards to
    // the nested search. The caller therefore has to compare the attribute of what comes back.
    pscBonusSearch search(context, &acceptUpgradeBonus, kAnyOperator, 0);
    return effect ? search.find(effect) : nullptr;
}

void pscCustomDescUtil::computeSkillValue(const pliConditionContext&, pliDescriptionValueResult* out, int32_t type,
                                          const pliSkill* skill)
{
    // A null skill and a skill without parameters both end as null here, so one test covers them.
    const pliSkillParameters* parameters = skill ? skill->skillParameters.get() : nullptr;
    if (!out || !parameters)
        return;
    switch (type)
    {
    case pliLibEDecriptionCustomType_SKILL_POWER_MULT:
        // The multiplier becomes a relative change: 1.25 is stored as 0.25 and 0.75 as -0.25, with
        // the unit marking it as a percentage to add.
        out->m_value = parameters->powerMult - 1.0f;
        out->m_unit = pliLibEDecriptionValueUnit_PERCENT_ADD;
        break;
    case pliLibEDecriptionCustomType_SKILL_DAMAGE_MULT:
        out->m_value = parameters->damagePhyMult - 1.0f;
        out->m_unit = pliLibEDecriptionValueUnit_PERCENT_ADD;
        break;
    case pliLibEDecriptionCustomType_SKILL_IMPACT_CLASS:
    {
        // Indexed directly by the impact class, so the order of the keys must follow the class
        // values; entry 0 only fills the place of a class without text.
        static const char* const kImpactKeys[] = {nullptr, "#GUI_EFFECT_IMPACT_CLASS_LIGHT",
                                                  "#GUI_EFFECT_IMPACT_CLASS_MEDIUM", "#GUI_EFFECT_IMPACT_CLASS_HEAVY"};
        const int32_t impact = parameters->impactClass.m_value;
        // Keeps the index inside the four-entry table and off its null entry. For a class such as
        // 0 or 4 both text and unit stay as they were.
        if (impact >= 1 && impact <= 3)
        {
            out->m_text = kImpactKeys[impact];
            out->m_unit = pliLibEDecriptionValueUnit_TEXT;
        }
        break;
    }
    default:
        break;
    }
}
} // namespace ZendelGame
