/*
 * Defines the pliCamera library type under the name "camera".
 */
#include "Play/PlayLibrary/World/pliCamera.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCamera, "camera")
} // namespace ZendelGame
