#pragma once
// gliDynamicTriggerCylinderShape: an upright cylindrical trigger volume: a
// radius and a height range.

#include "Game/GameLibrary/gliDynamicTriggerShape.h"

namespace ZendelGame
{
#define gliDynamicTriggerCylinderShape_FIELDS(F)                                                                       \
    F(4, radius, zdLibFloat, Required)                                                                                 \
    F(8, heightMin, zdLibFloat, Required)                                                                              \
    F(12, heightMax, zdLibFloat, Required)
ZD_LIB_DERIVED_TYPE(gliDynamicTriggerCylinderShape, gliDynamicTriggerShape, 16);
struct gliDynamicTriggerCylinderShape : gliDynamicTriggerCylinderShape_Base
{
};
} // namespace ZendelGame
