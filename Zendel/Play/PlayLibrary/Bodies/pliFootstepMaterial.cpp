/*
 * Defines the metadata of pliFootstepMaterial, named "material" in the library.
 */
#include "Play/PlayLibrary/Bodies/pliFootstepMaterial.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliFootstepMaterial, "material")
} // namespace ZendelGame
