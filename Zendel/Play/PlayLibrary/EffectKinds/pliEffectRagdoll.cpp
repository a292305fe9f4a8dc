/*
 * Defines the pliEffectRagdoll library type and binds it to the tag "ragdoll".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectRagdoll.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectRagdoll, "ragdoll")
} // namespace ZendelGame
