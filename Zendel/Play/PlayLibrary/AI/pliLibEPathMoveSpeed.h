#pragma once
// pliLibEPathMoveSpeed: the speed preset of a character walking a path;
// CUSTOM takes the explicit speed of the definition.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEPathMoveSpeed : int32_t
{
    pliLibEPathMoveSpeed_WALK = 0,
    pliLibEPathMoveSpeed_RUN = 1,
    pliLibEPathMoveSpeed_SPRINT = 2,
    pliLibEPathMoveSpeed_CUSTOM = 3,
};

// An unknown name reads as WALK.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEPathMoveSpeedEnumDict[] = {
    {"WALK", pliLibEPathMoveSpeed_WALK},     {"RUN", pliLibEPathMoveSpeed_RUN},
    {"SPRINT", pliLibEPathMoveSpeed_SPRINT}, {"CUSTOM", pliLibEPathMoveSpeed_CUSTOM},
    {nullptr, pliLibEPathMoveSpeed_WALK},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEPathMoveSpeed)
{
    return pliLibEPathMoveSpeedEnumDict;
}
} // namespace ZendelGame
