#pragma once
// pliLibESkillType: the kind of a skill; CHARGE, GOTO and CROSS run as their
// own kinds of running skill, every other value as the plain skill.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibESkillType : int32_t
{
    pliLibESkillType_PASSIVE = 0,
    pliLibESkillType_ACTIVE = 1,
    pliLibESkillType_DUO = 2,
    pliLibESkillType_THROW = 3,
    pliLibESkillType_CHARGE = 4,
    pliLibESkillType_GOTO = 5,
    pliLibESkillType_CROSS = 6,
};

// An unknown name reads as PASSIVE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibESkillTypeEnumDict[] = {
    {"PASSIVE", pliLibESkillType_PASSIVE}, {"ACTIVE", pliLibESkillType_ACTIVE}, {"DUO", pliLibESkillType_DUO},
    {"THROW", pliLibESkillType_THROW},     {"CHARGE", pliLibESkillType_CHARGE}, {"GOTO", pliLibESkillType_GOTO},
    {"CROSS", pliLibESkillType_CROSS},     {nullptr, pliLibESkillType_PASSIVE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibESkillType) { return pliLibESkillTypeEnumDict; }
} // namespace ZendelGame
