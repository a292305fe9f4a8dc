#pragma once
// pliEMoveLimiterState: whether a move limiter stops characters.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliEMoveLimiterState : int32_t
{
    pliEMoveLimiterState_BLOCKING = 0,
    pliEMoveLimiterState_PASSABLE = 1,
};

// An unknown name reads as BLOCKING.
inline constexpr CommonCore::zdEnumDictionaryEntry pliEMoveLimiterStateEnumDict[] = {
    {"BLOCKING", pliEMoveLimiterState_BLOCKING},
    {"PASSABLE", pliEMoveLimiterState_PASSABLE},
    {nullptr, pliEMoveLimiterState_BLOCKING},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEMoveLimiterState)
{
    return pliEMoveLimiterStateEnumDict;
}
} // namespace ZendelGame
