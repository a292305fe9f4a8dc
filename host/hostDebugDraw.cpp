#include "hostDebugDraw.h"

#include <algorithm>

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

void DebugDrawService::drawLine(const float from[3], const float to[3], uint8_t red, uint8_t green,
                                uint8_t blue, uint8_t alpha, int32_t layer)
{
    m_lines.push_back({{from[0], from[1], from[2]}, {to[0], to[1], to[2]}, red, green, blue, alpha, layer});
}
} // namespace ZendelHost
