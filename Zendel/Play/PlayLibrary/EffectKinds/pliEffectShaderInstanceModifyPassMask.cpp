/*
 * Defines the pliEffectShaderInstanceModifyPassMask library type and binds it to the tag
 * "shaderInstanceModifyPassMask".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectShaderInstanceModifyPassMask.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectShaderInstanceModifyPassMask, "shaderInstanceModifyPassMask")
} // namespace ZendelGame
