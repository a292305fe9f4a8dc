/*
 * Defines the pliEffectPersonnalFastMotion library type; its tag carries a "set" prefix that the
 * type name lacks.
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectPersonnalFastMotion.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectPersonnalFastMotion, "setPersonnalFastMotion")
} // namespace ZendelGame
