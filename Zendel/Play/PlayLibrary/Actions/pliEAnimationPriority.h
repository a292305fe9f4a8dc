#pragma once
// pliEAnimationPriority: how strongly an action holds one body part against
// the other actions blended with it (a signed 32-bit value in the data
// libraries).

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliEAnimationPriority : int32_t
{
    pliEAnimationPriority_NONE = 0,
    pliEAnimationPriority_LOW = 1,
    pliEAnimationPriority_NORMAL = 2,
    pliEAnimationPriority_HIGH = 3,
};

// An unknown name reads as NORMAL.
inline constexpr CommonCore::zdEnumDictionaryEntry pliEAnimationPriorityEnumDict[] = {
    {"NONE", pliEAnimationPriority_NONE},     {"LOW", pliEAnimationPriority_LOW},
    {"NORMAL", pliEAnimationPriority_NORMAL}, {"HIGH", pliEAnimationPriority_HIGH},
    {nullptr, pliEAnimationPriority_NORMAL},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEAnimationPriority)
{
    return pliEAnimationPriorityEnumDict;
}
} // namespace ZendelGame
