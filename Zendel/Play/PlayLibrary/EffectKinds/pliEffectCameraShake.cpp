/*
 * Defines the camera shake's record type under the tag "cameraShake".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectCameraShake.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectCameraShake, "cameraShake")
} // namespace ZendelGame
