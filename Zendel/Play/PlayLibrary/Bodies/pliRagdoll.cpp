/*
 * Defines the metadata of pliRagdoll, registered under its own type name.
 */
#include "Play/PlayLibrary/Bodies/pliRagdoll.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliRagdoll, "pliRagdoll")
} // namespace ZendelGame
