/*
 * Describes the data of an effect that makes a character play an action: the action's type, its
 * priority and three switches. The priority's names and numbers are tied together by a dictionary,
 * which zdLibEnumNames returns for that enum. The record adds no functions of its own.
 */
#pragma once
// pliEffectAction: the character plays an action of the given type.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

namespace ZendelGame
{
// The priority an action is played with; UNBREAKABLE is never interrupted.
enum pliLibEActionAnimationPriority : int32_t
{
    pliLibEActionAnimationPriority_NONE = 0,
    pliLibEActionAnimationPriority_LOW = 1,
    pliLibEActionAnimationPriority_NORMAL = 2,
    pliLibEActionAnimationPriority_HIGH = 3,
    pliLibEActionAnimationPriority_VERY_HIGH = 4,
    pliLibEActionAnimationPriority_UNBREAKABLE = 5,
};
// Pairs each name with its value and ends with a null name. A new priority needs an entry here as
// well as in the enum, before that last one.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEActionAnimationPriorityEnumDict[] = {
    {"NONE", pliLibEActionAnimationPriority_NONE},
    {"LOW", pliLibEActionAnimationPriority_LOW},
    {"NORMAL", pliLibEActionAnimationPriority_NORMAL},
    {"HIGH", pliLibEActionAnimationPriority_HIGH},
    {"VERY_HIGH", pliLibEActionAnimationPriority_VERY_HIGH},
    {"UNBREAKABLE", pliLibEActionAnimationPriority_UNBREAKABLE},
    {nullptr, 0},
};
// The parameter is unnamed because only its type matters: it selects this overload among those of
// the other enums.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEActionAnimationPriority)
{
    return pliLibEActionAnimationPriorityEnumDict;
}

// Only type is required. The others fall back to NONE or false when left out.
#define pliEffectAction_FIELDS(F)                                                                                      \
    F(44, type, zdLibEnum<pliLibEActionType>, Required)                                                                \
    F(48, priority, zdLibEnum<pliLibEActionAnimationPriority>, Optional, pliLibEActionAnimationPriority_NONE)          \
    F(52, transfertContext, zdLibBool, Optional, false)                                                                \
    F(56, canBeDead, zdLibBool, Optional, false)                                                                       \
    F(60, useDuration, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliEffectAction, pliEffect, 64);
struct pliEffectAction : pliEffectAction_Base
{
};
} // namespace ZendelGame
