#pragma once
// pgmMatrixFromEulerAngles: the rotation of three Euler angles (radians about
// x, y and z), as the rows of a matrix:
//   (cy·cz, cy·sz, −sy)
//   (sx·sy·cz − cx·sz, sx·sy·sz + cx·cz, sx·cy)
//   (cx·sy·cz + sx·sz, cx·sy·sz − sx·cz, cx·cy)
// with c and s the cosine and sine of the angle of the axis named. Row 3 is
// (0, 0, 0, 1) and the rotation rows have w = 0, so the matrix can take a
// translation in row 3 (zdMatrix44::fromRotationAndPosition).

#include "Common/CommonCore/zdMatrix44.h"

namespace ZendelGame
{
CommonCore::zdMatrix44 pgmMatrixFromEulerAngles(float x, float y, float z);
} // namespace ZendelGame
