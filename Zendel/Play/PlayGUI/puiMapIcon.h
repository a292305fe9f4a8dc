#pragma once
// puiMapIcon: one icon control of the map screen: a marker's icon from the
// scene's pool ("marker_N"), or one of the fixed icons of the controlled
// character. The pivot is the point of the icon that sits on its map
// position when the icon is turned.

#include "Interfaces/zdiGuiService.h"
#include "Interfaces/zdiSceneTypes.h"

namespace ZendelGame
{
struct pliMarker;

struct puiMapIcon
{
    Zendel::zdiGuiHandle control = 0;
    // The scene node of the marked world object (pool icons).
    Zendel::zdiSceneNode node = 0;
    const pliMarker* marker = nullptr;
    // The marker type's name (the map screen's constant texts).
    const char* typeName = nullptr;
    float pivotX = 0.0f;
    float pivotY = 0.0f;
};
} // namespace ZendelGame
