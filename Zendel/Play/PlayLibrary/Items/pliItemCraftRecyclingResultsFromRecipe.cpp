#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResultsFromRecipe.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemCraftRecyclingResultsFromRecipe, "resultsFromRecipe")

uint32_t pliItemCraftRecyclingResultsFromRecipe::getRecycledCount(uint32_t count) const
{
    double units = double(float(countMultiplier)) * double(count);
    // A negative or undefined product yields nothing; a huge one all it can.
    if (!(units > 0.0))
        return 0;
    return units >= 4294967295.0 ? 4294967295u : uint32_t(units);
}
} // namespace ZendelGame
