/*
 * Lays out the fight settings as a plain record of five fields. patience and meleeRange are marked
 * Required; the two flags and the parry frame count are Optional.
 */
#pragma once
// pliFight: a character's fight settings.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliFight_FIELDS(F)                                                                                             \
    F(0, patience, zdLibFloat, Required, 0.0f)                                                                         \
    F(4, meleeRange, zdLibFloat, Required, 0.0f)                                                                       \
    F(8, canBeAttackedByAI, zdLibBool, Optional, true)                                                                 \
    F(12, canBeLocked, zdLibBool, Optional, true)                                                                      \
    F(16, parryAnticipatedFrame, zdLibFloat, Optional, 5.0f)
// The last field starts at 16 and takes 4 bytes, which gives the 20 stated here.
ZD_LIB_PLAIN_TYPE(pliFight, 20);
struct pliFight : pliFight_Base
{
};
} // namespace ZendelGame
