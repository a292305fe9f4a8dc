/*
 * Defines the metadata of the pliPreviewLight record under the name "light".
 */
#include "Play/PlayLibrary/Bodies/pliPreviewLight.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliPreviewLight, "light")
} // namespace ZendelGame
