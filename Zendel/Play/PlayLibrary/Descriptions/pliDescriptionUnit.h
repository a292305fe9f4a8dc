#pragma once
// pliDescriptionUnit: how a computed value of one unit becomes text: the
// localisation keys put before a positive (or zero) and before a negative
// number and after it, the printf-style format of the number (one double
// argument), and the scale and offset applied to the value first.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/Descriptions/pliLibEDecriptionValueUnit.h"

namespace ZendelGame
{
#define pliDescriptionUnit_FIELDS(F)                                                                                   \
    F(4, type, zdLibEnum<pliLibEDecriptionValueUnit>, Required)                                                        \
    F(8, prefixPos, zdLibString, Required)                                                                             \
    F(12, prefixNeg, zdLibString, Required)                                                                            \
    F(16, suffix, zdLibString, Required)                                                                               \
    F(20, format, zdLibString, Required)                                                                               \
    F(24, multiplier, zdLibFloat, Optional, 1.0f)                                                                      \
    F(28, additioner, zdLibFloat, Optional, 0.0f)
ZD_LIB_VIRTUAL_TYPE(pliDescriptionUnit, 32);
struct pliDescriptionUnit : pliDescriptionUnit_Base
{
};
} // namespace ZendelGame
