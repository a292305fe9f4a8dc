#pragma once
// pliCompassVector2: two floats of a map's compass (its translation or its
// scale factors).

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliCompassVector2_FIELDS(F)                                                                                    \
    F(0, x, zdLibFloat, Required)                                                                                      \
    F(4, y, zdLibFloat, Required)
ZD_LIB_PLAIN_TYPE(pliCompassVector2, 8);
struct pliCompassVector2 : pliCompassVector2_Base
{
};
} // namespace ZendelGame
