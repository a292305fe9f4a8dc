#pragma once
// pliEffectShaderInstanceModifyPassMask: switches a pass of the actor's shader
// instance on or off, by its mask name.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectShaderInstanceModifyPassMask_FIELDS(F)                                                                \
    F(44, mask, zdLibString, Required)                                                                                 \
    F(48, enable, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliEffectShaderInstanceModifyPassMask, pliEffect, 52);
struct pliEffectShaderInstanceModifyPassMask : pliEffectShaderInstanceModifyPassMask_Base
{
};
} // namespace ZendelGame
