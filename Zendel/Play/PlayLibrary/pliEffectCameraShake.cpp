/*
 * Defines the library type pliEffectCameraShake under the name "cameraShake".
 */
#include "Play/PlayLibrary/pliEffectCameraShake.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectCameraShake, "cameraShake")
} // namespace ZendelGame
