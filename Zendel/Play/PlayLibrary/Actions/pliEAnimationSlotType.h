#pragma once
// pliEAnimationSlotType: the animation blender slot an action plays in (a
// signed 32-bit value in the data libraries); the value is the slot's index.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliEAnimationSlotType : int32_t
{
    pliEAnimationSlotType_DISPLACEMENT = 0,
    pliEAnimationSlotType_ACTION = 1,
    pliEAnimationSlotType_FACIAL = 2,
};

// An unknown name reads as ACTION, the slot most actions play in.
inline constexpr CommonCore::zdEnumDictionaryEntry pliEAnimationSlotTypeEnumDict[] = {
    {"ACTION", pliEAnimationSlotType_ACTION},
    {"DISPLACEMENT", pliEAnimationSlotType_DISPLACEMENT},
    {"FACIAL", pliEAnimationSlotType_FACIAL},
    {nullptr, pliEAnimationSlotType_ACTION},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEAnimationSlotType)
{
    return pliEAnimationSlotTypeEnumDict;
}
} // namespace ZendelGame
