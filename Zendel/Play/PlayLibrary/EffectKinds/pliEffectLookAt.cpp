/*
 * Defines the pliEffectLookAt library type and binds it to the tag "lookAt".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectLookAt.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLookAt, "lookAt")
} // namespace ZendelGame
