#pragma once
// gliDynamicTriggerShape: the base of the volumes of a dynamic trigger
// (gliDynamicTriggerSphereShape, gliDynamicTriggerCylinderShape).

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define gliDynamicTriggerShape_FIELDS(F)
ZD_LIB_VIRTUAL_TYPE(gliDynamicTriggerShape, 4);
struct gliDynamicTriggerShape : gliDynamicTriggerShape_Base
{
};
} // namespace ZendelGame
