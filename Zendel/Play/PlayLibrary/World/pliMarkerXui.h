#pragma once
// pliMarkerXui: a marker shown as text in the map scene's label
// "lab_marker_xui_" + name; its text may name a quest (see buildText).

#include "Play/PlayLibrary/World/pliMarkerBase.h"

namespace ZendelGame
{
#define pliMarkerXui_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliMarkerXui, pliMarkerBase, 20);
struct pliMarkerXui : pliMarkerXui_Base
{
};
} // namespace ZendelGame
