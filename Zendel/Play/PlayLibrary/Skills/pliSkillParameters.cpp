/*
 * Checks whether a launcher can afford a skill, gauges and items apart. Both checks only compare
 * the values passed in and deduct nothing.
 */
#include "Play/PlayLibrary/Skills/pliSkillParameters.h"
#include "Play/PlayLibrary/Skills/pliESkillLaunchFailure.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillParameters, "skillParameters")

int32_t pliSkillParameters::checkCosts(float concentration, float concentrationCostMult, float rage, float rageCostMult,
                                       float life, float lifeCostMult) const
{
    // The multiplier is an offset from 1: a cost of 20 with 0.5 needs 30 points, so 30 passes and
    // 29 fails, while a multiplier of 0 leaves the cost at 20.
    if (float(concentrationCost) * (1.0f + concentrationCostMult) > concentration)
        return pliESkillLaunchFailure_NOT_ENOUGH_CONCENTRATION;
    if (float(rageCost) * (1.0f + rageCostMult) > rage)
        return pliESkillLaunchFailure_NOT_ENOUGH_RAGE;
    if (float(lifeCost) * (1.0f + lifeCostMult) > life)
        return pliESkillLaunchFailure_NOT_ENOUGH_LIFE;
    return pliESkillLaunchFailure_NONE;
}

bool pliSkillParameters::isItemCostPaid(uint32_t count, bool unlimited) const
{
    // Without an item id or with a zero cost, the count is not looked at.
    if (itemId.isEmpty() || uint32_t(itemCost) == 0)
        return true;
    return unlimited || count >= uint32_t(itemCost);
}
} // namespace ZendelGame
