#pragma once
// The movement controller's source file: the component that moves an actor's
// body, and the small free functions kept with it. The component class joins
// this file with the movement code; for now it holds the colour conversion
// that the property interface's colour setters and the debug drawing share.

#include "Common/CommonCore/zdVec3.h"

namespace ZendelGame
{
// A 0..1 colour as 0..255 whole numbers kept as floats: each component times
// 255, truncated toward zero (0.5 gives 127). The same conversion as
// gcoPropertyInterface::colorTo255, which the game layer uses for its setters.
CommonCore::zdVec3 pgmColorTo255(const CommonCore::zdVec3& color);
} // namespace ZendelGame
