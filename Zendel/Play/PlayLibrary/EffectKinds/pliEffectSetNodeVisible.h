#pragma once
// pliEffectSetNodeVisible: shows or hides a child node of the actor's engine
// object.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectSetNodeVisible_FIELDS(F)                                                                              \
    F(44, visible, zdLibBool, Required)                                                                                \
    F(48, childName, zdLibString, Optional)
ZD_LIB_DERIVED_TYPE(pliEffectSetNodeVisible, pliEffect, 52);
struct pliEffectSetNodeVisible : pliEffectSetNodeVisible_Base
{
};
} // namespace ZendelGame
