/*
 * Reads one figure straight from the skill definition in the context, without walking any effects.
 * compute() finds the skill with findSkill(), switches on the definition's type and writes either
 * a number or "no value" into the result. Ranges accept zero, while the other figures go through
 * setPositive() and need more than zero. The unit is only changed when there is no value, so it
 * must be set in the result beforehand.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueSkill.h"

#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueSkill, "skill")

namespace
{
// Pairs the type's metadata with compute() during static initialisation.
pliDescriptionValueKind s_descriptionValueSkillKind(pliDescriptionValueSkill::getStaticMetadata(),
                                                    &pliDescriptionValueSkill::compute);

// The value when it is positive, else no value.
void setPositive(pliDescriptionValueResult* result, float value)
{
    // Zero, negative and NaN values all take the else branch. A rage cost of 0 therefore formats
    // as "ERROR" and not as "0".
    if (value > 0.0f)
        result->m_value = value;
    else
        result->setNoValue();
}
} // namespace

// The lookup is keyed by the skill's metadata, which is what justifies the reinterpret_cast;
// asking for another type here would make the cast wrong.
const pliSkill* pliDescriptionValueSkill::findSkill(const pliConditionContext& context)
{
    // The skill record has no type word: the parameter's id tells its type.
    return reinterpret_cast<const pliSkill*>(context.findElementParam(pliSkill::getStaticMetadata()));
}

void pliDescriptionValueSkill::compute(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                                       pliDescriptionValueResult* result)
{
    if (!definition || !result || !definition->isKindOf(getStaticMetadata()))
        return;
    const pliSkill* skill = findSkill(context);
    if (!skill)
        return;
    const pliSkillParameters* parameters = skill->skillParameters.get();
    // Radius and angle only count for a skill with an area target. For other targets the cases
    // below pass 0, which setPositive() turns into "no value" even if the record holds a radius.
    const bool area = skill->target.m_value == pliLibESkillTarget_AOE;
    switch (static_cast<const pliDescriptionValueSkill*>(definition)->type.m_value)
    {
    case pliLibEDecriptionSkillType_RANGE_MIN:
    case pliLibEDecriptionSkillType_RANGE_MAX:
    {
        bool minimum = static_cast<const pliDescriptionValueSkill*>(definition)->type.m_value ==
                       pliLibEDecriptionSkillType_RANGE_MIN;
        float range = minimum ? pliSkill::getMinRange(skill) : pliSkill::getMaxRange(skill);
        // Only a negative range means "none"; a minimum range of 0 is a real figure and is shown,
        // which is why setPositive() is not used here.
        if (range < 0.0f)
            result->setNoValue();
        else
            result->m_value = range;
        break;
    }
    case pliLibEDecriptionSkillType_AOE_RADIUS:
        setPositive(result, area ? float(skill->aoeRadius) : 0.0f);
        break;
    case pliLibEDecriptionSkillType_AOE_ANGLE:
        setPositive(result, area ? float(skill->aoeAngle) : 0.0f);
        break;
    case pliLibEDecriptionSkillType_DAMAGE_ELEC:
        setPositive(result, parameters->damageElecMult);
        break;
    case pliLibEDecriptionSkillType_DAMAGE_PHY:
        setPositive(result, parameters->damagePhyMult);
        break;
    case pliLibEDecriptionSkillType_DAMAGE_FIRE:
        setPositive(result, parameters->damageFireMult);
        break;
    case pliLibEDecriptionSkillType_CONCENTRATION_COST:
        setPositive(result, parameters->concentrationCost);
        break;
    case pliLibEDecriptionSkillType_RAGE_COST:
        setPositive(result, parameters->rageCost);
        break;
    case pliLibEDecriptionSkillType_LIFE_COST:
        setPositive(result, parameters->lifeCost);
        break;
    // An unknown type leaves the result as it came in, unlike the effect value, which reports "no
    // value" for it.
    default:
        break;
    }
}
} // namespace ZendelGame
