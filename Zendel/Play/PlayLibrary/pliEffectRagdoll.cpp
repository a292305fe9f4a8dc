/*
 * Defines the library type pliEffectRagdoll under the name "ragdoll".
 */
#include "Play/PlayLibrary/pliEffectRagdoll.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectRagdoll, "ragdoll")
} // namespace ZendelGame
