#pragma once
// pliSkillCondition_Positioning: how the running skill places its character:
// whether it keeps placing while its actions play, how closely it must face
// its target and which ray cast it aims with. The range and relative-position
// conditions are positioning conditions too.

#include "Play/PlayLibrary/Skills/pliSkillCondition.h"
#include "Play/PlayLibrary/World/pliLibERayCastType.h"

namespace ZendelGame
{
#define pliSkillCondition_Positioning_FIELDS(F)                                                                        \
    F(4, whilePlaying, zdLibBool, Optional, false)                                                                     \
    F(8, orientRatio, zdLibFloat, Optional, 0.9f)                                                                      \
    F(12, targetRayCast, zdLibEnum<pliLibERayCastType>, Optional, pliLibERayCastType_MOVABLE_WITHOUT_CHARACTERS)
ZD_LIB_DERIVED_TYPE(pliSkillCondition_Positioning, pliSkillCondition, 16);
struct pliSkillCondition_Positioning : pliSkillCondition_Positioning_Base
{
};
} // namespace ZendelGame
