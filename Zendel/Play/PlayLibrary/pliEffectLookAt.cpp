/*
 * Defines the library type pliEffectLookAt under the name "lookAt".
 */
#include "Play/PlayLibrary/pliEffectLookAt.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLookAt, "lookAt")
} // namespace ZendelGame
