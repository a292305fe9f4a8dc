#pragma once
// pliESkillLaunchFailure: the code a skill's launch check answers, naming
// the first test that failed (NONE: the skill may be launched). The skill
// controller turns a code into the end reason of the skill it refuses.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliESkillLaunchFailure : int32_t
{
    pliESkillLaunchFailure_NONE = 0,
    pliESkillLaunchFailure_SOMETHING_NOT_YET_DEFINED = 1,
    pliESkillLaunchFailure_NOT_ENOUGH_LIFE = 2,
    pliESkillLaunchFailure_NOT_ENOUGH_CONCENTRATION = 3,
    pliESkillLaunchFailure_NOT_ENOUGH_RAGE = 4,
    pliESkillLaunchFailure_NOT_ENOUGH_ITEMS = 5,
    pliESkillLaunchFailure_NEED_A_TARGET = 6,
    pliESkillLaunchFailure_NOT_IN_RANGE = 7,
    pliESkillLaunchFailure_NOT_IN_STANCE = 8,
    pliESkillLaunchFailure_NOT_IN_SIGHT = 9,
    pliESkillLaunchFailure_NOT_IN_ALIVE_VALUE = 10,
    pliESkillLaunchFailure_IMPOSSIBLE_IN_FIGHT = 11,
    pliESkillLaunchFailure_IMPOSSIBLE_NOT_IN_FIGHT = 12,
    pliESkillLaunchFailure_NOT_ATTRIBUTE_VALUE = 13,
    pliESkillLaunchFailure_NOT_CHARACTER_POINT = 14,
    pliESkillLaunchFailure_GENERIC_CONDITION = 15,
};

// An unknown name reads as NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliESkillLaunchFailureEnumDict[] = {
    {"NONE", pliESkillLaunchFailure_NONE},
    {"SOMETHING_NOT_YET_DEFINED", pliESkillLaunchFailure_SOMETHING_NOT_YET_DEFINED},
    {"NOT_ENOUGH_LIFE", pliESkillLaunchFailure_NOT_ENOUGH_LIFE},
    {"NOT_ENOUGH_CONCENTRATION", pliESkillLaunchFailure_NOT_ENOUGH_CONCENTRATION},
    {"NOT_ENOUGH_RAGE", pliESkillLaunchFailure_NOT_ENOUGH_RAGE},
    {"NOT_ENOUGH_ITEMS", pliESkillLaunchFailure_NOT_ENOUGH_ITEMS},
    {"NEED_A_TARGET", pliESkillLaunchFailure_NEED_A_TARGET},
    {"NOT_IN_RANGE", pliESkillLaunchFailure_NOT_IN_RANGE},
    {"NOT_IN_STANCE", pliESkillLaunchFailure_NOT_IN_STANCE},
    {"NOT_IN_SIGHT", pliESkillLaunchFailure_NOT_IN_SIGHT},
    {"NOT_IN_ALIVE_VALUE", pliESkillLaunchFailure_NOT_IN_ALIVE_VALUE},
    {"IMPOSSIBLE_IN_FIGHT", pliESkillLaunchFailure_IMPOSSIBLE_IN_FIGHT},
    {"IMPOSSIBLE_NOT_IN_FIGHT", pliESkillLaunchFailure_IMPOSSIBLE_NOT_IN_FIGHT},
    {"NOT_ATTRIBUTE_VALUE", pliESkillLaunchFailure_NOT_ATTRIBUTE_VALUE},
    {"NOT_CHARACTER_POINT", pliESkillLaunchFailure_NOT_CHARACTER_POINT},
    {"GENERIC_CONDITION", pliESkillLaunchFailure_GENERIC_CONDITION},
    {nullptr, pliESkillLaunchFailure_NONE},
};
} // namespace ZendelGame
