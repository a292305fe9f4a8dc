/*
 * Defines the field-less actor-destroying effect's record type under the tag "destroyGameActor".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectDestroyGameActor.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectDestroyGameActor, "destroyGameActor")
} // namespace ZendelGame
