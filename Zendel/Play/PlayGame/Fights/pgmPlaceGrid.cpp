#include "Play/PlayGame/Fights/pgmPlaceGrid.h"

#include <cmath>

namespace ZendelGame
{
int32_t pgmPlaceGrid::cellOf(float value, float size)
{
    constexpr float kLimit = 1073741824.0f;
    return int32_t(std::clamp(std::floor(value / size), -kLimit, kLimit));
}

bool pgmPlaceGrid::begin(float cellSize, int32_t count)
{
    m_built = false;
    m_overflow = false;
    m_cells.clear();
    if (!std::isfinite(cellSize) || !(cellSize > 0.0f) ||
        (m_cells.getCapacity() < count && !m_cells.reserve(count + count / 2)))
        return false;
    m_cellSize = cellSize;
    return true;
}

void pgmPlaceGrid::add(const CommonCore::zdVec3& place, int32_t index)
{
    if (!std::isfinite(place.x) || !std::isfinite(place.y))
        return;
    if (m_cells.getCount() < m_cells.getCapacity())
        m_cells.pushBack(Cell{cellOf(place.y, m_cellSize), cellOf(place.x, m_cellSize), index});
    else
        m_overflow = true;
}

bool pgmPlaceGrid::finish()
{
    std::sort(m_cells.begin(), m_cells.end());
    m_built = !m_overflow;
    return m_built;
}

void pgmPlaceGrid::clear()
{
    m_cells.clear();
    m_built = false;
}

} // namespace ZendelGame
