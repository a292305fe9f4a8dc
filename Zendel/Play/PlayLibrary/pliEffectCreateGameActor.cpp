/*
 * Defines the library type pliEffectCreateGameActor under the name "createGameActor".
 */
#include "Play/PlayLibrary/pliEffectCreateGameActor.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectCreateGameActor, "createGameActor")
} // namespace ZendelGame
