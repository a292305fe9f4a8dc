/*
 * Defines the metadata of pliGCoGraphicController under the name "graphicController".
 */
#include "Play/PlayLibrary/Bodies/pliGCoGraphicController.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGCoGraphicController, "graphicController")
} // namespace ZendelGame
