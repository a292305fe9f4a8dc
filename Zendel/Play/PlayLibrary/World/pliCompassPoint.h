#pragma once
// pliCompassPoint: a pixel position on a map picture.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliCompassPoint_FIELDS(F)                                                                                      \
    F(0, x, zdLibInt, Required)                                                                                        \
    F(4, y, zdLibInt, Required)
ZD_LIB_PLAIN_TYPE(pliCompassPoint, 8);
struct pliCompassPoint : pliCompassPoint_Base
{
};
} // namespace ZendelGame
