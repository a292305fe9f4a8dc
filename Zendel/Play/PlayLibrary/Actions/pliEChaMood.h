#pragma once
// pliEChaMood: the mood of a character (a signed 32-bit value). The values
// are those of the character state's MOOD entry: a character picks the mood
// action whose mood type equals its current mood.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliEChaMood : int32_t
{
    pliEChaMood_NONE = 0,
    pliEChaMood_NORMAL = 1,
    pliEChaMood_ANGRY = 2,
    pliEChaMood_HAPPY = 3,
    pliEChaMood_SAD = 4,
    pliEChaMood_SCARED = 5,
    pliEChaMood_BORED = 6,
};

// An unknown name reads as NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliEChaMoodEnumDict[] = {
    {"NONE", pliEChaMood_NONE},   {"NORMAL", pliEChaMood_NORMAL}, {"ANGRY", pliEChaMood_ANGRY},
    {"HAPPY", pliEChaMood_HAPPY}, {"SAD", pliEChaMood_SAD},       {"SCARED", pliEChaMood_SCARED},
    {"BORED", pliEChaMood_BORED}, {nullptr, pliEChaMood_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEChaMood) { return pliEChaMoodEnumDict; }
} // namespace ZendelGame
