/*
 * Defines the base type of recycling results, named "recyclingResult".
 */
#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResult.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemCraftRecyclingResult, "recyclingResult")
} // namespace ZendelGame
