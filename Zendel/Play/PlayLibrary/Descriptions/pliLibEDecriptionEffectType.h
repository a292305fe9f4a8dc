/*
 * Lists the effect figures and ties each to its name in the data. The value selects the getter and
 * the root mode in pliDescriptionValueEffect::getFigure().
 */
#pragma once
// pliLibEDecriptionEffectType: which figure of a skill's or an item's effects
// a description value shows.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// Physical is 4 and electric 5 here, the reverse of pliLibEDecriptionSkillType, so the numbers of
// the two enums must not be exchanged.
enum pliLibEDecriptionEffectType : int32_t
{
    pliLibEDecriptionEffectType_DURATION = 0,
    pliLibEDecriptionEffectType_AOE_RADIUS = 1,
    pliLibEDecriptionEffectType_AOE_ANGLE = 2,
    pliLibEDecriptionEffectType_AOE_MAXTARGETS = 3,
    pliLibEDecriptionEffectType_DIRECT_DAMAGE_PHY = 4,
    pliLibEDecriptionEffectType_DIRECT_DAMAGE_ELEC = 5,
    pliLibEDecriptionEffectType_DIRECT_DAMAGE_FIRE = 6,
};

// A new figure needs an entry here to have a name. The null name marks the end, so entries go
// before it.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEDecriptionEffectTypeEnumDict[] = {
    {"DURATION", pliLibEDecriptionEffectType_DURATION},
    {"AOE_RADIUS", pliLibEDecriptionEffectType_AOE_RADIUS},
    {"AOE_ANGLE", pliLibEDecriptionEffectType_AOE_ANGLE},
    {"AOE_MAXTARGETS", pliLibEDecriptionEffectType_AOE_MAXTARGETS},
    {"DIRECT_DAMAGE_PHY", pliLibEDecriptionEffectType_DIRECT_DAMAGE_PHY},
    {"DIRECT_DAMAGE_ELEC", pliLibEDecriptionEffectType_DIRECT_DAMAGE_ELEC},
    {"DIRECT_DAMAGE_FIRE", pliLibEDecriptionEffectType_DIRECT_DAMAGE_FIRE},
    {nullptr, pliLibEDecriptionEffectType_DURATION},
};
// The unnamed parameter only selects the overload for this enum; its value is not read.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEDecriptionEffectType)
{
    return pliLibEDecriptionEffectTypeEnumDict;
}
} // namespace ZendelGame
