/*
 * Defines the pliEffectSynchroPlacement library type and binds it to the tag "synchroPlacement".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectSynchroPlacement.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectSynchroPlacement, "synchroPlacement")
} // namespace ZendelGame
