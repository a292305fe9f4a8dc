#pragma once
// pliLibESkillTreeType: the page of the skill book a skill tree fills.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibESkillTreeType : int32_t
{
    pliLibESkillTreeType_GENERAL = 0,
    pliLibESkillTreeType_ART = 1,
    pliLibESkillTreeType_COMBAT = 2,
    pliLibESkillTreeType_TECHNO = 3,
};

// An unknown name reads as GENERAL.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibESkillTreeTypeEnumDict[] = {
    {"GENERAL", pliLibESkillTreeType_GENERAL}, {"ART", pliLibESkillTreeType_ART},
    {"COMBAT", pliLibESkillTreeType_COMBAT},   {"TECHNO", pliLibESkillTreeType_TECHNO},
    {nullptr, pliLibESkillTreeType_GENERAL},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibESkillTreeType)
{
    return pliLibESkillTreeTypeEnumDict;
}
} // namespace ZendelGame
