/*
 * Defines the attack-carrying effect set's record type under the tag "impactor".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectImpactor.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectImpactor, "impactor")
} // namespace ZendelGame
