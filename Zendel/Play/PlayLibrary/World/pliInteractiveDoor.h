#pragma once
// pliInteractiveDoor: a door. When `forceMoveLimiterBlockMode` is set (any
// non-zero word), the door gives the move limiter associated with it the
// block mode `moveLimiterBlockMode`.

#include "Play/PlayLibrary/World/pliEMoveLimiterBlockMode.h"
#include "Play/PlayLibrary/World/pliInteractiveObject.h"

namespace ZendelGame
{
#define pliInteractiveDoor_FIELDS(F)                                                                                   \
    F(100, forceMoveLimiterBlockMode, zdLibBool, Optional, false)                                                      \
    F(104, moveLimiterBlockMode, zdLibEnum<pliEMoveLimiterBlockMode>, Optional, pliEMoveLimiterBlockMode_PHYSIC)
ZD_LIB_DERIVED_TYPE(pliInteractiveDoor, pliInteractiveObject, 108);
struct pliInteractiveDoor : pliInteractiveDoor_Base
{
};
} // namespace ZendelGame
