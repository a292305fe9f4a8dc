/*
 * Defines the library type pliGCoEffectController under the name "effectController".
 */
#include "Play/PlayLibrary/pliGCoEffectController.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGCoEffectController, "effectController")
} // namespace ZendelGame
