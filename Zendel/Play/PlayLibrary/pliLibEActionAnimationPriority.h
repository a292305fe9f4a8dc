#pragma once
// pliLibEActionAnimationPriority: the priority an action is played with;
// an UNBREAKABLE action is never interrupted.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEActionAnimationPriority : int32_t
{
    pliLibEActionAnimationPriority_NONE = 0,
    pliLibEActionAnimationPriority_LOW = 1,
    pliLibEActionAnimationPriority_NORMAL = 2,
    pliLibEActionAnimationPriority_HIGH = 3,
    pliLibEActionAnimationPriority_VERY_HIGH = 4,
    pliLibEActionAnimationPriority_UNBREAKABLE = 5,
};

// An unknown name reads as NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEActionAnimationPriorityEnumDict[] = {
    {"NONE", pliLibEActionAnimationPriority_NONE},
    {"LOW", pliLibEActionAnimationPriority_LOW},
    {"NORMAL", pliLibEActionAnimationPriority_NORMAL},
    {"HIGH", pliLibEActionAnimationPriority_HIGH},
    {"VERY_HIGH", pliLibEActionAnimationPriority_VERY_HIGH},
    {"UNBREAKABLE", pliLibEActionAnimationPriority_UNBREAKABLE},
    {nullptr, pliLibEActionAnimationPriority_NONE},
};
} // namespace ZendelGame
