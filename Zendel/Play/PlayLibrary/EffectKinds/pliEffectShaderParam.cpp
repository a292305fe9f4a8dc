/*
 * Defines the pliEffectShaderParam library type and binds it to the tag "shaderParam".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectShaderParam.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectShaderParam, "shaderParam")
} // namespace ZendelGame
