/*
 * Names the result flags a test can select, as consecutive values from 0 to 5, with a dictionary
 * whose closing null entry gives the fallback.
 */
#pragma once
// pliLibESecondaryEffectResultType: which flag of an attack's result a test
// reads. An unknown name reads as NONE.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// These are plain numbers, not bits to be combined: IS_CRITIC (1) or-ed with IS_SHIELDABSORB (3)
// gives 3 again, not IS_SHIELDABSORB_CRITIC (4). The combined case has its own value and must be
// compared for equality.
enum pliLibESecondaryEffectResultType : int32_t
{
    pliLibESecondaryEffectResultType_NONE = 0,
    pliLibESecondaryEffectResultType_IS_CRITIC = 1,
    pliLibESecondaryEffectResultType_IS_EVADEABSORB = 2,
    pliLibESecondaryEffectResultType_IS_SHIELDABSORB = 3,
    pliLibESecondaryEffectResultType_IS_SHIELDABSORB_CRITIC = 4,
    pliLibESecondaryEffectResultType_TARGET_RESISTED = 5,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibESecondaryEffectResultTypeEnumDict[] = {
    {"NONE", pliLibESecondaryEffectResultType_NONE},
    {"IS_CRITIC", pliLibESecondaryEffectResultType_IS_CRITIC},
    {"IS_EVADEABSORB", pliLibESecondaryEffectResultType_IS_EVADEABSORB},
    {"IS_SHIELDABSORB", pliLibESecondaryEffectResultType_IS_SHIELDABSORB},
    {"IS_SHIELDABSORB_CRITIC", pliLibESecondaryEffectResultType_IS_SHIELDABSORB_CRITIC},
    {"TARGET_RESISTED", pliLibESecondaryEffectResultType_TARGET_RESISTED},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibESecondaryEffectResultType)
{
    return pliLibESecondaryEffectResultTypeEnumDict;
}
} // namespace ZendelGame
