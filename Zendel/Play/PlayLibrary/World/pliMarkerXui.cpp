/*
 * Defines the metadata that buildText's quest test checks markers against.
 */
#include "Play/PlayLibrary/World/pliMarkerXui.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMarkerXui, "markerXui")
} // namespace ZendelGame
