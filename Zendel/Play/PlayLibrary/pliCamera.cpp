/*
 * Defines the library type pliCamera under the name "camera".
 */
#include "Play/PlayLibrary/pliCamera.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCamera, "camera")
} // namespace ZendelGame
