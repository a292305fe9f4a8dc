#pragma once
// pliBoneSiteAxisConstraints: the limits of one rotation axis of a bone site
// of a body: lower and upper angles in degrees, a speed in turns, a smoothing
// time, and a bit set over these four values in field order (bit 0 "lower" to
// bit 3 "smoothTime"); a value whose bit is clear is not applied. The body
// code converts the angles and the speed to radians when it applies them.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// A 32-bit bit set over the four values of an axis; its bits carry no names.
using pliLibEBodyConstraintBitfield = CommonCore::zdLibUnsignedInt;

#define pliBoneSiteAxisConstraints_FIELDS(F)                                                                           \
    F(0, lower, zdLibFloat, Optional, -3.0f)                                                                           \
    F(4, upper, zdLibFloat, Optional, 3.0f)                                                                            \
    F(8, speed, zdLibFloat, Optional, 0.5f)                                                                            \
    F(12, smoothTime, zdLibFloat, Optional, 0.5f)                                                                      \
    F(16, flags, pliLibEBodyConstraintBitfield, Optional, 7u)
ZD_LIB_PLAIN_TYPE(pliBoneSiteAxisConstraints, 20);
struct pliBoneSiteAxisConstraints : pliBoneSiteAxisConstraints_Base
{
    // True when the value at `index` (0 lower, 1 upper, 2 speed, 3 smoothTime)
    // is to be applied; false for an index outside 0-3.
    bool applies(uint32_t index) const { return index < 4 && ((uint32_t(flags) >> index) & 1u) != 0; }
};
} // namespace ZendelGame
