/*
 * Defines the library type pliFootstepMaterial under the plain name "material".
 */
#include "Play/PlayLibrary/pliFootstepMaterial.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliFootstepMaterial, "material")
} // namespace ZendelGame
