#pragma once
// pliCommandCondition_SkillName: whether the skill description the context carries (its first element parameter of
// type \"pliSkill\") has the identifier `value`. False without subject or skill.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_SkillName_FIELDS(F) F(12, value, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_SkillName, pliCommandCondition, 16);
struct pliCommandCondition_SkillName : pliCommandCondition_SkillName_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_SkillName& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
