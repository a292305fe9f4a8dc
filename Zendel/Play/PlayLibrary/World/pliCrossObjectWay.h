#pragma once
// pliCrossObjectWay: one way through a crossing object (in or out), as the
// markers a character follows.

#include "Play/PlayLibrary/World/pliInteractionMarker.h"

namespace ZendelGame
{
#define pliCrossObjectWay_FIELDS(F) F(0, markers, zdLibArray<pliInteractionMarker>)
ZD_LIB_PLAIN_TYPE(pliCrossObjectWay, 8);
struct pliCrossObjectWay : pliCrossObjectWay_Base
{
};
} // namespace ZendelGame
