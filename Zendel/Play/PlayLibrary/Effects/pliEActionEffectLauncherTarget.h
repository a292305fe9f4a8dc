#pragma once
// pliEActionEffectLauncherTarget: which party of a command's context performs a launched
// action (the other one is its source). An unknown name reads as TARGET.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliEActionEffectLauncherTarget : int32_t
{
    pliEActionEffectLauncherTarget_TARGET = 0,
    pliEActionEffectLauncherTarget_ACTOR = 1,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliEActionEffectLauncherTargetEnumDict[] = {
    {"TARGET", pliEActionEffectLauncherTarget_TARGET},
    {"ACTOR", pliEActionEffectLauncherTarget_ACTOR},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEActionEffectLauncherTarget)
{
    return pliEActionEffectLauncherTargetEnumDict;
}
} // namespace ZendelGame
