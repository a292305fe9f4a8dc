#pragma once
// gliGCoDynamicTrigger: the definition of a dynamic-trigger component: its
// trigger settings in place.

#include "Game/GameLibrary/gliDynamicTriggerSettings.h"
#include "Game/GameLibrary/gliGameComponent.h"

namespace ZendelGame
{
#define gliGCoDynamicTrigger_FIELDS(F) F(24, triggerSettings, zdLibSubElement<gliDynamicTriggerSettings>)
ZD_LIB_DERIVED_TYPE(gliGCoDynamicTrigger, gliGameComponent, 36);
struct gliGCoDynamicTrigger : gliGCoDynamicTrigger_Base
{
};
} // namespace ZendelGame
