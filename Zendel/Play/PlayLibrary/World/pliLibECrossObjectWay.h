#pragma once
// pliLibECrossObjectWay: the direction in which a cross object is crossed. An
// unknown name reads as IN.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibECrossObjectWay : int32_t
{
    pliLibECrossObjectWay_IN = 0,
    pliLibECrossObjectWay_OUT = 1,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibECrossObjectWayEnumDict[] = {
    {"IN", pliLibECrossObjectWay_IN},
    {"OUT", pliLibECrossObjectWay_OUT},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibECrossObjectWay)
{
    return pliLibECrossObjectWayEnumDict;
}
} // namespace ZendelGame
