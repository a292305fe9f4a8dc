/*
 * Defines the library type pliEffectVoice under the name "voice".
 */
#include "Play/PlayLibrary/pliEffectVoice.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectVoice, "voice")
} // namespace ZendelGame
