/*
 * Defines the pliEffectVoice library type and binds it to the tag "voice".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectVoice.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectVoice, "voice")
} // namespace ZendelGame
