/*
 * Declares a library record that adds one required float, the radius, at offset 4 after the 4-byte
 * base, 8 bytes in all.
 */
#pragma once
// gliDynamicTriggerSphereShape: a spherical trigger volume.

#include "Game/GameLibrary/gliDynamicTriggerShape.h"

namespace ZendelGame
{
#define gliDynamicTriggerSphereShape_FIELDS(F) F(4, radius, zdLibFloat, Required)
ZD_LIB_DERIVED_TYPE(gliDynamicTriggerSphereShape, gliDynamicTriggerShape, 8);
struct gliDynamicTriggerSphereShape : gliDynamicTriggerSphereShape_Base
{
};
} // namespace ZendelGame
