#pragma once
// gliDynamicTriggerSettings: the trigger settings of a dynamic-trigger
// component definition: a filter mask and its volume.

#include "Game/GameLibrary/gliDynamicTriggerShape.h"

namespace ZendelGame
{
// A 32-bit mask handed unchanged to the host's trigger volume; the host gives
// its bits their meaning.
enum gliEDynamicTriggerFilter : int32_t
{
    gliDynamicTriggerFilterNone = 0,
};

#define gliDynamicTriggerSettings_FIELDS(F)                                                                            \
    F(0, filterMask, zdLibEnum<gliEDynamicTriggerFilter>, Required)                                                    \
    F(4, shape, zdLibPtrArray<gliDynamicTriggerShape>)
ZD_LIB_PLAIN_TYPE(gliDynamicTriggerSettings, 12);
struct gliDynamicTriggerSettings : gliDynamicTriggerSettings_Base
{
    // The volume a trigger uses: the one shape of the array, or null when the
    // array holds none or more than one (such settings are not used).
    const gliDynamicTriggerShape* getShape() const { return shape.getCount() == 1 ? shape.at(0) : nullptr; }
};
} // namespace ZendelGame
