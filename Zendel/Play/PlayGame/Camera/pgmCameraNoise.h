#pragma once
// pgmCameraNoise: smooth one-dimensional value noise for camera shakes. The
// argument is a 16.16 fixed-point position; whole positions take a hashed
// value in [-1, 1) and positions between them blend their two neighbours
// along a cosine curve, so a steadily advancing phase gives a smooth wobble.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
float pgmCameraNoise(int32_t phase);
} // namespace ZendelGame
