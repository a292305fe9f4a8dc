#pragma once
// pliCommandCondition_SecondaryEffectResult: whether one flag of the attack result of the context's effect is set:
// the target resisted, the attack was critical, evade-absorbed, shield-absorbed or fully shield-absorbed. False
// without subject or effect, and for NONE.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Fights/pliLibESecondaryEffectResultType.h"

namespace ZendelGame
{
#define pliCommandCondition_SecondaryEffectResult_FIELDS(F)                                                            \
    F(12, value, zdLibEnum<pliLibESecondaryEffectResultType>, Required, pliLibESecondaryEffectResultType_NONE)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_SecondaryEffectResult, pliCommandCondition, 16);
struct pliCommandCondition_SecondaryEffectResult : pliCommandCondition_SecondaryEffectResult_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_SecondaryEffectResult& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
