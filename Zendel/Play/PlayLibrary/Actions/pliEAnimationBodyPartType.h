#pragma once
// pliEAnimationBodyPartType: the body parts an animation is blended over. An
// action's four blend priorities and every animation request list them in
// this order (an action's "HEAD" priority is the FACE part).

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliEAnimationBodyPartType : int32_t
{
    pliEAnimationBodyPartType_LEGS = 0,
    pliEAnimationBodyPartType_CHEST = 1,
    pliEAnimationBodyPartType_FACE = 2,
    pliEAnimationBodyPartType_MOUTH = 3,
};

// An unknown name reads as 5: no body part.
inline constexpr CommonCore::zdEnumDictionaryEntry pliEAnimationBodyPartTypeEnumDict[] = {
    {"LEGS", pliEAnimationBodyPartType_LEGS},
    {"CHEST", pliEAnimationBodyPartType_CHEST},
    {"FACE", pliEAnimationBodyPartType_FACE},
    {"MOUTH", pliEAnimationBodyPartType_MOUTH},
    {nullptr, 5},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEAnimationBodyPartType)
{
    return pliEAnimationBodyPartTypeEnumDict;
}
} // namespace ZendelGame
