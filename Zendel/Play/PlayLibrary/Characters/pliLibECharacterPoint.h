#pragma once
// pliLibECharacterPoint: one of a character's gauges, or its level.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibECharacterPoint : int32_t
{
    pliLibECharacterPoint_LIFE = 0,
    pliLibECharacterPoint_RAGE = 1,
    pliLibECharacterPoint_CONCENTRATION = 2,
    pliLibECharacterPoint_LEVEL = 3,
};

// An unknown name reads as LIFE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibECharacterPointEnumDict[] = {
    {"LIFE", pliLibECharacterPoint_LIFE},
    {"RAGE", pliLibECharacterPoint_RAGE},
    {"CONCENTRATION", pliLibECharacterPoint_CONCENTRATION},
    {"LEVEL", pliLibECharacterPoint_LEVEL},
    {nullptr, pliLibECharacterPoint_LIFE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibECharacterPoint)
{
    return pliLibECharacterPointEnumDict;
}
} // namespace ZendelGame
