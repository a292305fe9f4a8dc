/*
 * Defines the effect controller's library type under the tag "effectController".
 */
#include "Play/PlayLibrary/Effects/pliGCoEffectController.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGCoEffectController, "effectController")
} // namespace ZendelGame
