#pragma once
// pscCustomDescUtil: the computation of custom description values
// (pliDescriptionValueCustom): the attribute bonus that an equipment item
// grants through its add-bonus effects (plus the bonus its upgrade adds, found
// under an equipment-upgraded condition), and the power, damage and impact
// class of a skill. The class itself has no objects: it is listed in the
// class registry only.

#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class pliConditionContext;
class pliDescriptionValueResult;
struct pliDescriptionValueBase;
struct pliEffect;
struct pliEquipmentItemDesc;
struct pliSkill;
struct pliSkillEffectAddBonus;

class pscCustomDescUtil : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    // The operator value that accepts every add-bonus effect.
    static constexpr int32_t kAnyOperator = 4;

    // The computation of the value kind: from the context's inventory row
    // (every equipment part, a later one overwriting), else its equipment
    // item, then its skill. A definition of another kind computes nothing.
    static void computeCustomValue(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                                   pliDescriptionValueResult* out);
    // The value of the item's add-bonus effect of that operator and attribute,
    // plus its upgrade bonus when that one is of the same attribute; out is
    // left alone when the item has no such bonus.
    static void computeEquipmentBonus(pliDescriptionValueResult* out, const pliConditionContext& context,
                                      const pliEquipmentItemDesc* item, int32_t op, int32_t attribute);
    // The first add-bonus effect of that operator and attribute (kAnyOperator
    // with attribute 0: any) in the effect's tree, depth first, skipping the
    // branches whose condition set fails for the context.
    static const pliSkillEffectAddBonus* findBonusEffect(const pliConditionContext& context, const pliEffect* effect,
                                                         int32_t op, int32_t attribute);
    // The first add-bonus effect at or below an effect whose condition set
    // asks whether the equipment is upgraded.
    static const pliSkillEffectAddBonus* findUpgradeBonusEffect(const pliConditionContext& context,
                                                                const pliEffect* effect);
    static void computeSkillValue(const pliConditionContext& context, pliDescriptionValueResult* out, int32_t type,
                                  const pliSkill* skill);
};
} // namespace ZendelGame
