/*
 * Defines the library type pliPreviewLight under the name "light".
 */
#include "Play/PlayLibrary/pliPreviewLight.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliPreviewLight, "light")
} // namespace ZendelGame
