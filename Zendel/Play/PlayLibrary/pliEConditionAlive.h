#pragma once
// pliEConditionAlive: whether a condition wants its target alive, dead or
// either.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliEConditionAlive : int32_t
{
    pliEConditionAlive_ALIVE = 0,
    pliEConditionAlive_DEAD = 1,
    pliEConditionAlive_ANY = 2,
};

// An unknown name reads as ALIVE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliEConditionAliveEnumDict[] = {
    {"ALIVE", pliEConditionAlive_ALIVE},
    {"DEAD", pliEConditionAlive_DEAD},
    {"ANY", pliEConditionAlive_ANY},
    {nullptr, pliEConditionAlive_ALIVE},
};
} // namespace ZendelGame
