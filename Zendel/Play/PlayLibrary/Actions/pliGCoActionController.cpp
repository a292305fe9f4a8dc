/*
 * Defines the library type of pliGCoActionController under the name "actionController".
 */
#include "Play/PlayLibrary/Actions/pliGCoActionController.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGCoActionController, "actionController")
} // namespace ZendelGame
