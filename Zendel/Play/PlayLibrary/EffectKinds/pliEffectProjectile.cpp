/*
 * Defines the pliEffectProjectile library type and binds it to the tag "projectile".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectProjectile.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectProjectile, "projectile")
} // namespace ZendelGame
