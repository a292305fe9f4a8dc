#pragma once
// pliLibEDirection: the direction a skill moves or strikes in, by which a
// fight behaviour may choose it (NONE: any).

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEDirection : int32_t
{
    pliLibEDirection_NONE = 0,
    pliLibEDirection_FRONT = 1,
    pliLibEDirection_RIGHT = 2,
    pliLibEDirection_LEFT = 3,
    pliLibEDirection_BACK = 4,
};

// An unknown name reads as NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEDirectionEnumDict[] = {
    {"NONE", pliLibEDirection_NONE}, {"FRONT", pliLibEDirection_FRONT}, {"RIGHT", pliLibEDirection_RIGHT},
    {"LEFT", pliLibEDirection_LEFT}, {"BACK", pliLibEDirection_BACK},   {nullptr, pliLibEDirection_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEDirection) { return pliLibEDirectionEnumDict; }
} // namespace ZendelGame
