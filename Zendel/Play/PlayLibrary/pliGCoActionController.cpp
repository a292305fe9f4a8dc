/*
 * Defines the library type pliGCoActionController under the name "actionController".
 */
#include "Play/PlayLibrary/pliGCoActionController.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGCoActionController, "actionController")
} // namespace ZendelGame
