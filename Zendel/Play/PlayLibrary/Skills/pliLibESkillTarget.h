#pragma once
// pliLibESkillTarget: whom a skill is aimed at. A SELF skill runs without
// target; an AOE skill covers the area its radius and angle give.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibESkillTarget : int32_t
{
    pliLibESkillTarget_SELF = 0,
    pliLibESkillTarget_ALLY = 1,
    pliLibESkillTarget_UNIQUE = 2,
    pliLibESkillTarget_AOE = 3,
    pliLibESkillTarget_OTHER_PLAYER = 4,
};

// An unknown name reads as SELF.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibESkillTargetEnumDict[] = {
    {"SELF", pliLibESkillTarget_SELF},
    {"ALLY", pliLibESkillTarget_ALLY},
    {"UNIQUE", pliLibESkillTarget_UNIQUE},
    {"AOE", pliLibESkillTarget_AOE},
    {"OTHER_PLAYER", pliLibESkillTarget_OTHER_PLAYER},
    {nullptr, pliLibESkillTarget_SELF},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibESkillTarget)
{
    return pliLibESkillTargetEnumDict;
}
} // namespace ZendelGame
