#pragma once
// pliCommandCondition_Once: holds until the list's owner was recorded as fired
// (pliCommandCondition::recordOnceConditions). The owner is named by the context's first text parameter, else by the
// subject's engine name; the record is looked up under the world's level name, or under \"DIALOG_LEVEL_STATE.zle\"
// for a dialogue player. With `value` false it always holds.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_Once_FIELDS(F) F(12, value, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Once, pliCommandCondition, 16);
struct pliCommandCondition_Once : pliCommandCondition_Once_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The level name under which dialogue nodes record their Once states.
    static constexpr const char* kDialogLevelName = "DIALOG_LEVEL_STATE.zle";
    // Room on the stack for the level's name in a check.
    static constexpr uint32_t kLevelNameRoom = 256;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_Once& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
