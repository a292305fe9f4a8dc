#pragma once
// pliDescriptionValueBase: the base of the value definitions of a
// description line. Each computes one value when the line is evaluated: a
// number printed in its unit, or a localisation key. A computed value equal
// to "disableValue" marks its line.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/pliLibEDecriptionValueUnit.h"

namespace ZendelGame
{
#define pliDescriptionValueBase_FIELDS(F)                                                                              \
    F(4, unit, zdLibEnum<pliLibEDecriptionValueUnit>, Optional, pliLibEDecriptionValueUnit_NONE)                       \
    F(8, disableValue, zdLibFloat, Optional, 0.0f)
ZD_LIB_VIRTUAL_TYPE(pliDescriptionValueBase, 12);
struct pliDescriptionValueBase : pliDescriptionValueBase_Base
{
};
} // namespace ZendelGame
