#pragma once
// pliCollisionBox: a box around an interactive object, for gameplay or for the
// camera: its centre and orientation relative to the object and its
// dimensions. The actor that builds the shape decides the orientation's unit.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliCollisionBox_FIELDS(F)                                                                                      \
    F(0, position, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                           \
    F(16, orientation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                       \
    F(32, dimensions, zdLibVector3, Required)
ZD_LIB_PLAIN_TYPE(pliCollisionBox, 48);
struct pliCollisionBox : pliCollisionBox_Base
{
};
} // namespace ZendelGame
