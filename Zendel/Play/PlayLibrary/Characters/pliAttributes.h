#pragma once
// pliAttributes: a character's base attribute values, armour class, the
// experience its defeat rewards and its role in a formation.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// The armour class and formation role are numbered by the library-authoring
// schema; the definitions only carry the number.
enum pliLibEArmorClass : int32_t
{
};
enum pliLibEFormationRole : int32_t
{
};

#define pliAttributes_FIELDS(F)                                                                                        \
    F(0, strength, zdLibFloat, Optional, 1.0f)                                                                         \
    F(4, endurance, zdLibFloat, Optional, 1.0f)                                                                        \
    F(8, agility, zdLibFloat, Optional, 1.0f)                                                                          \
    F(12, mind, zdLibFloat, Optional, 1.0f)                                                                            \
    F(16, armorClass, zdLibEnum<pliLibEArmorClass>, Optional)                                                          \
    F(20, rewardExperience, zdLibFloat, Optional, 0.0f)                                                                \
    F(24, formationRole, zdLibEnum<pliLibEFormationRole>, Optional)
ZD_LIB_PLAIN_TYPE(pliAttributes, 28);
struct pliAttributes : pliAttributes_Base
{
};
} // namespace ZendelGame
