/*
 * Defines the actor-creating effect's record type under the tag "createGameActor".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectCreateGameActor.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectCreateGameActor, "createGameActor")
} // namespace ZendelGame
