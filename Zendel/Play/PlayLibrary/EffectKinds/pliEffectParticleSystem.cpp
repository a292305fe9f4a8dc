/*
 * Defines the pliEffectParticleSystem library type and binds it to the tag "particleSystem".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectParticleSystem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectParticleSystem, "particleSystem")
} // namespace ZendelGame
