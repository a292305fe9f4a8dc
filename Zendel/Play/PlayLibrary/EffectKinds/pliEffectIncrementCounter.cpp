/*
 * Defines the quest counter effect's record type under the tag "incrementCounter".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectIncrementCounter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectIncrementCounter, "incrementCounter")
} // namespace ZendelGame
