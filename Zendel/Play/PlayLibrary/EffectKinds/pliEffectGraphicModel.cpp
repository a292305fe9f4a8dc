/*
 * Defines the shown model's record type under the tag "graphicModel".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectGraphicModel.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectGraphicModel, "graphicModel")
} // namespace ZendelGame
