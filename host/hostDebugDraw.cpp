/*
 * Turns each draw request into a plain record at the end of the list of its kind. Caller arrays
 * are copied by value, so a record does not depend on the pointers it came from. Lines given in a
 * frame are moved to world space and join the plain lines, while circles, cones and boxes keep the
 * frame's matrix beside their local values.
 */
#include "hostDebugDraw.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace ZendelHost
{
void DebugDrawService::drawGizmo(const float matrix[16], float size, int32_t layer)
{
    Gizmo gizmo{};
    std::copy(matrix, matrix + 16, gizmo.matrix.begin());
    gizmo.size = size;
    gizmo.layer = layer;
    m_gizmos.push_back(gizmo);
}

void DebugDrawService::drawLine(const float from[3], const float to[3], uint8_t red, uint8_t green, uint8_t blue,
                                uint8_t alpha, int32_t layer)
{
    m_lines.push_back({{from[0], from[1], from[2]}, {to[0], to[1], to[2]}, red, green, blue, alpha, layer});
}

void DebugDrawService::drawScreenText(float x, float y, float red, float green, float blue, float alpha,
                                      const char* format, ...)
{
    ScreenText entry{x, y, red, green, blue, alpha, {}};
    if (format)
    {
        va_list args;
        va_start(args, format);
        // vsnprintf uses up the argument list it is given, so the measuring call runs on a copy
        // and `args` stays fresh for the call that writes.
        va_list copy;
        va_copy(copy, args);
        // With no buffer this returns the length without the ending zero, or a negative number on
        // a format error; the text then stays empty, but the entry is still recorded.
        const int length = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        if (length > 0)
        {
            // One character more for the ending zero, cut off again below: "hp 7" has length 4, so
            // 5 are reserved and 4 kept.
            entry.text.resize(static_cast<size_t>(length) + 1);
            std::vsnprintf(entry.text.data(), entry.text.size(), format, args);
            entry.text.resize(static_cast<size_t>(length));
        }
        va_end(args);
    }
    m_screenTexts.push_back(std::move(entry));
}
} // namespace ZendelHost

namespace ZendelHost
{
namespace
{
// Row vectors: the point's coordinates weight the first three rows, the
// fourth row is the origin.
Vec3 pointInFrame(const float matrix[16], const float point[3])
{
    // With a frame moved by (10, 0, 0) and otherwise identity, the point (1, 2, 3) becomes (11, 2,
    // 3).
    Vec3 out{};
    for (int axis = 0; axis < 3; ++axis)
        out[static_cast<size_t>(axis)] =
            point[0] * matrix[axis] + point[1] * matrix[4 + axis] + point[2] * matrix[8 + axis] + matrix[12 + axis];
    return out;
}

Matrix copyMatrix(const float matrix[16])
{
    Matrix out{};
    std::copy(matrix, matrix + 16, out.begin());
    return out;
}
} // namespace

void DebugDrawService::drawLineInFrame(const float matrix[16], const float from[3], const float to[3], uint8_t red,
                                       uint8_t green, uint8_t blue, uint8_t alpha, int32_t layer)
{
    m_lines.push_back({pointInFrame(matrix, from), pointInFrame(matrix, to), red, green, blue, alpha, layer});
}

void DebugDrawService::drawCircle(const float matrix[16], float radius, uint8_t red, uint8_t green, uint8_t blue,
                                  uint8_t alpha, int32_t layer)
{
    // The radius is repeated so that circles and cones can share one record type; the leading
    // false marks the circle.
    m_frameShapes.push_back({false, copyMatrix(matrix), {radius, radius, radius}, red, green, blue, alpha, layer});
}

void DebugDrawService::drawCone(const float matrix[16], const float scale[3], uint8_t red, uint8_t green, uint8_t blue,
                                uint8_t alpha, int32_t layer)
{
    m_frameShapes.push_back({true, copyMatrix(matrix), {scale[0], scale[1], scale[2]}, red, green, blue, alpha, layer});
}

void DebugDrawService::drawBoxInFrame(const float matrix[16], const float center[3], const float size[3], uint8_t red,
                                      uint8_t green, uint8_t blue, uint8_t alpha, int32_t layer, bool filled)
{
    m_frameBoxes.push_back({copyMatrix(matrix),
                            {center[0], center[1], center[2]},
                            {size[0], size[1], size[2]},
                            red,
                            green,
                            blue,
                            alpha,
                            layer,
                            filled});
}
} // namespace ZendelHost
