#pragma once
// pliLibEAttitudeType: a character's attitude towards the player. An unknown
// name reads as NEUTRAL.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEAttitudeType : int32_t
{
    pliLibEAttitudeType_NEUTRAL = 0,
    pliLibEAttitudeType_FRIENDLY = 1,
    pliLibEAttitudeType_CYNICAL = 2,
    pliLibEAttitudeType_AGGRESSIVE = 3,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEAttitudeTypeEnumDict[] = {
    {"NEUTRAL", pliLibEAttitudeType_NEUTRAL},
    {"FRIENDLY", pliLibEAttitudeType_FRIENDLY},
    {"CYNICAL", pliLibEAttitudeType_CYNICAL},
    {"AGGRESSIVE", pliLibEAttitudeType_AGGRESSIVE},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEAttitudeType)
{
    return pliLibEAttitudeTypeEnumDict;
}
} // namespace ZendelGame
