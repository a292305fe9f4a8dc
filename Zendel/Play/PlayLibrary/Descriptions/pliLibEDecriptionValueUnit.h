#pragma once
// pliLibEDecriptionValueUnit: how a computed description value is printed
// (the data gives one unit record per numeric unit), or what it is: TEXT for
// a localisation key, ERROR for a value that could not be computed. Stored as
// a signed 32-bit value; the type name keeps the data's spelling.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEDecriptionValueUnit : int32_t
{
    pliLibEDecriptionValueUnit_NONE = 0,
    pliLibEDecriptionValueUnit_ADD = 1,
    pliLibEDecriptionValueUnit_2DECIMALS = 2,
    pliLibEDecriptionValueUnit_2DECIMALS_ADD = 3,
    pliLibEDecriptionValueUnit_PERCENT = 4,
    pliLibEDecriptionValueUnit_PERCENT_ADD = 5,
    pliLibEDecriptionValueUnit_PERCENT_MULT_ADD = 6,
    pliLibEDecriptionValueUnit_DISTANCE = 7,
    pliLibEDecriptionValueUnit_DURATION = 8,
    pliLibEDecriptionValueUnit_DURATION_2DECIMALS = 9,
    pliLibEDecriptionValueUnit_ANGLE = 10,
    pliLibEDecriptionValueUnit_TEXT = 11,
    pliLibEDecriptionValueUnit_ERROR = 12,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEDecriptionValueUnitEnumDict[] = {
    {"NONE", pliLibEDecriptionValueUnit_NONE},
    {"ADD", pliLibEDecriptionValueUnit_ADD},
    {"2DECIMALS", pliLibEDecriptionValueUnit_2DECIMALS},
    {"2DECIMALS_ADD", pliLibEDecriptionValueUnit_2DECIMALS_ADD},
    {"PERCENT", pliLibEDecriptionValueUnit_PERCENT},
    {"PERCENT_ADD", pliLibEDecriptionValueUnit_PERCENT_ADD},
    {"PERCENT_MULT_ADD", pliLibEDecriptionValueUnit_PERCENT_MULT_ADD},
    {"DISTANCE", pliLibEDecriptionValueUnit_DISTANCE},
    {"DURATION", pliLibEDecriptionValueUnit_DURATION},
    {"DURATION_2DECIMALS", pliLibEDecriptionValueUnit_DURATION_2DECIMALS},
    {"ANGLE", pliLibEDecriptionValueUnit_ANGLE},
    {"TEXT", pliLibEDecriptionValueUnit_TEXT},
    {"ERROR", pliLibEDecriptionValueUnit_ERROR},
    {nullptr, pliLibEDecriptionValueUnit_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEDecriptionValueUnit)
{
    return pliLibEDecriptionValueUnitEnumDict;
}
} // namespace ZendelGame
