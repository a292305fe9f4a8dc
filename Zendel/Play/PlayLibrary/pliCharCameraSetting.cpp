/*
 * Defines the library type pliCharCameraSetting under the plural name "pliCharCameraSettings".
 */
#include "Play/PlayLibrary/pliCharCameraSetting.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCharCameraSetting, "pliCharCameraSettings")
} // namespace ZendelGame
