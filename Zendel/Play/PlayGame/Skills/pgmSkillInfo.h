#pragma once
// pgmSkillInfo: one skill a character may use, as its skill info list keeps
// it: the stance of the skill set that names it, the set's entry (AI use,
// weights, conditions) and the skill's definition. Neither is owned: both
// point into the loaded libraries.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
struct pliSkill;
struct pliSkillCharacter;

struct pgmSkillInfo
{
    // Past every stance: a record no stance walk accepts.
    static constexpr int32_t kNoStance = 33;

    int32_t stance = kNoStance;
    const pliSkillCharacter* entry = nullptr;
    pliSkill* skill = nullptr;
};
} // namespace ZendelGame
