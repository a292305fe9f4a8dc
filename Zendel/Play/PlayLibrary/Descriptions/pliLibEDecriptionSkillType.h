/*
 * Lists the skill figures and ties each to its name in the data. The value selects the case in
 * pliDescriptionValueSkill::compute(), which reads the figure from the skill or its parameters.
 */
#pragma once
// pliLibEDecriptionSkillType: which figure of a skill definition a description
// value shows.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// Range and area come first, then damage factors, then costs. Electric is 4 and physical 5, the
// other way round from pliLibEDecriptionEffectType.
enum pliLibEDecriptionSkillType : int32_t
{
    pliLibEDecriptionSkillType_RANGE_MIN = 0,
    pliLibEDecriptionSkillType_RANGE_MAX = 1,
    pliLibEDecriptionSkillType_AOE_RADIUS = 2,
    pliLibEDecriptionSkillType_AOE_ANGLE = 3,
    pliLibEDecriptionSkillType_DAMAGE_ELEC = 4,
    pliLibEDecriptionSkillType_DAMAGE_PHY = 5,
    pliLibEDecriptionSkillType_DAMAGE_FIRE = 6,
    pliLibEDecriptionSkillType_CONCENTRATION_COST = 7,
    pliLibEDecriptionSkillType_RAGE_COST = 8,
    pliLibEDecriptionSkillType_LIFE_COST = 9,
};

// Names and values are paired explicitly, so the order of the entries does not affect the mapping.
// The null name ends the table and repeats the value 0 of RANGE_MIN.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEDecriptionSkillTypeEnumDict[] = {
    {"RANGE_MIN", pliLibEDecriptionSkillType_RANGE_MIN},
    {"RANGE_MAX", pliLibEDecriptionSkillType_RANGE_MAX},
    {"AOE_RADIUS", pliLibEDecriptionSkillType_AOE_RADIUS},
    {"AOE_ANGLE", pliLibEDecriptionSkillType_AOE_ANGLE},
    {"DAMAGE_ELEC", pliLibEDecriptionSkillType_DAMAGE_ELEC},
    {"DAMAGE_PHY", pliLibEDecriptionSkillType_DAMAGE_PHY},
    {"DAMAGE_FIRE", pliLibEDecriptionSkillType_DAMAGE_FIRE},
    {"CONCENTRATION_COST", pliLibEDecriptionSkillType_CONCENTRATION_COST},
    {"RAGE_COST", pliLibEDecriptionSkillType_RAGE_COST},
    {"LIFE_COST", pliLibEDecriptionSkillType_LIFE_COST},
    {nullptr, pliLibEDecriptionSkillType_RANGE_MIN},
};
// Overloaded on the enum type, so generic enum code can reach this table from the type alone; the
// argument's value is ignored.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEDecriptionSkillType)
{
    return pliLibEDecriptionSkillTypeEnumDict;
}
} // namespace ZendelGame
