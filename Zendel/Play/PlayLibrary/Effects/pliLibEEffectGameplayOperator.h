#pragma once
// pliLibEEffectGameplayOperator: how a bonus effect changes an attribute:
// added to its bonus, or a multiplier added (less one) to its factor, either
// taken as is or scaled by a source value (the _PERCENTFROM forms).

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEEffectGameplayOperator : int32_t
{
    pliLibEEffectGameplayOperator_ADD = 0,
    pliLibEEffectGameplayOperator_MULT = 1,
    pliLibEEffectGameplayOperator_ADD_PERCENTFROM = 2,
    pliLibEEffectGameplayOperator_MULT_PERCENTFROM = 3,
};

// An unknown name reads as ADD.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEffectGameplayOperatorEnumDict[] = {
    {"ADD", pliLibEEffectGameplayOperator_ADD},
    {"MULT", pliLibEEffectGameplayOperator_MULT},
    {"ADD_PERCENTFROM", pliLibEEffectGameplayOperator_ADD_PERCENTFROM},
    {"MULT_PERCENTFROM", pliLibEEffectGameplayOperator_MULT_PERCENTFROM},
    {nullptr, pliLibEEffectGameplayOperator_ADD},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEffectGameplayOperator)
{
    return pliLibEEffectGameplayOperatorEnumDict;
}
} // namespace ZendelGame
