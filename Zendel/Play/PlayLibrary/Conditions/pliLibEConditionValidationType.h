#pragma once
// pliLibEConditionValidationType: how a list of conditions holds: every
// condition (ALL) or at least one (AT_LEAST_ONE). An unknown name reads as
// ALL.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEConditionValidationType : int32_t
{
    pliLibEConditionValidationType_ALL = 0,
    pliLibEConditionValidationType_AT_LEAST_ONE = 1,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEConditionValidationTypeEnumDict[] = {
    {"ALL", pliLibEConditionValidationType_ALL},
    {"AT_LEAST_ONE", pliLibEConditionValidationType_AT_LEAST_ONE},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEConditionValidationType)
{
    return pliLibEConditionValidationTypeEnumDict;
}
} // namespace ZendelGame
