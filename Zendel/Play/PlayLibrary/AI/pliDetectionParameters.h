#pragma once
// pliDetectionParameters: how far and how wide a character sees and hears.
// Distances are in the world's units, the angle in degrees.

#include "Game/GameLibrary/gliLibInstanciableElt.h"

namespace ZendelGame
{
#define pliDetectionParameters_FIELDS(F)                                                                               \
    F(4, visionAngle, zdLibFloat, Optional, 90.0f)                                                                     \
    F(8, visionDistance, zdLibFloat, Optional, 2000.0f)                                                                \
    F(12, visionHeightOffset, zdLibFloat, Optional, 600.0f)                                                            \
    F(16, visionRayHeightFactor, zdLibFloat, Optional, 1.0f)                                                           \
    F(20, auditionRadius, zdLibFloat, Optional, 500.0f)                                                                \
    F(24, auditionHeightOffset, zdLibFloat, Optional, 600.0f)
ZD_LIB_DERIVED_TYPE(pliDetectionParameters, gliLibInstanciableElt, 28);
struct pliDetectionParameters : pliDetectionParameters_Base
{
};
} // namespace ZendelGame
