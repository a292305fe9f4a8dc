/*
 * Defines the library type pliGCoGraphicController under the name "graphicController".
 */
#include "Play/PlayLibrary/pliGCoGraphicController.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGCoGraphicController, "graphicController")
} // namespace ZendelGame
