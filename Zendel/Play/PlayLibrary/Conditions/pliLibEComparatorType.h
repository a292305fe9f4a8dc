#pragma once
// pliLibEComparatorType: how a condition compares a character's value (on
// the left) with its own: LESS holds when the character's value is smaller.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEComparatorType : int32_t
{
    pliLibEComparatorType_LESS = 0,
    pliLibEComparatorType_LESS_OR_EQUAL = 1,
    pliLibEComparatorType_EQUAL = 2,
    pliLibEComparatorType_GREATER_OR_EQUAL = 3,
    pliLibEComparatorType_GREATER = 4,
};

// An unknown name reads as LESS.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEComparatorTypeEnumDict[] = {
    {"LESS", pliLibEComparatorType_LESS},       {"LESS_OR_EQUAL", pliLibEComparatorType_LESS_OR_EQUAL},
    {"EQUAL", pliLibEComparatorType_EQUAL},     {"GREATER_OR_EQUAL", pliLibEComparatorType_GREATER_OR_EQUAL},
    {"GREATER", pliLibEComparatorType_GREATER}, {nullptr, pliLibEComparatorType_LESS},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEComparatorType)
{
    return pliLibEComparatorTypeEnumDict;
}
} // namespace ZendelGame
