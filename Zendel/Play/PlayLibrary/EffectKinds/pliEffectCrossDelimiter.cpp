/*
 * Defines the field-less delimiter-crossing effect's record type under the tag "crossDelimiter".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectCrossDelimiter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectCrossDelimiter, "crossDelimiter")
} // namespace ZendelGame
