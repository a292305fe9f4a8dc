#pragma once
// pliOrientation: the rotation of a map picture about the vertical axis, in
// degrees.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliOrientation_FIELDS(F) F(0, angle, zdLibFloat, Required)
ZD_LIB_PLAIN_TYPE(pliOrientation, 4);
struct pliOrientation : pliOrientation_Base
{
};
} // namespace ZendelGame
