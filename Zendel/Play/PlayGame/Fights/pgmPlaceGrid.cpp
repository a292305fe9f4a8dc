#include "Play/PlayGame/Fights/pgmPlaceGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ZendelGame
{
int32_t pgmPlaceGrid::cellOf(float value, float size)
{
    constexpr float kLimit = 1073741824.0f;
    return int32_t(std::clamp(std::floor(value / size), -kLimit, kLimit));
}

namespace
{
// The block indexed holds at most this many cells per place of room (and a
// few more), so its table stays within a small multiple of the places.
constexpr int64_t kIndexedCellsPerPlace = 4;
constexpr int64_t kIndexedCellsExtra = 64;
} // namespace

bool pgmPlaceGrid::begin(float cellSize, int32_t count)
{
    m_built = false;
    m_indexed = false;
    m_overflow = false;
    m_inIndexOrder = true;
    m_lastIndex = INT32_MIN;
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
    {
        m_cells.pushBack(Cell{cellOf(place.y, m_cellSize), cellOf(place.x, m_cellSize), index});
        m_inIndexOrder = m_inIndexOrder && index > m_lastIndex;
        m_lastIndex = index;
    }
    else
        m_overflow = true;
}

bool pgmPlaceGrid::finish()
{
    m_built = !m_overflow;
    m_indexed = false;
    // Places added in index order sort by their cells alone: one counting
    // pass over the block orders them and gives the cells' starts. Any
    // other order, or places spread too wide for a block, take the sort.
    const bool block = m_built && measureBlock();
    if (block && m_inIndexOrder && sortByCounting())
        m_indexed = true;
    else
    {
        std::sort(m_cells.begin(), m_cells.end());
        m_indexed = block && fillStarts();
    }
    return m_built;
}

bool pgmPlaceGrid::reserve(int32_t count)
{
    if (!m_cells.reserve(count))
        return false;
    const int64_t most = mostIndexedCells();
    return (m_sorted.getCount() >= m_cells.getCapacity() || m_sorted.resize(m_cells.getCapacity())) &&
           (most >= INT32_MAX || m_starts.getCount() >= most + 1 || m_starts.resize(int32_t(most + 1)));
}

int64_t pgmPlaceGrid::mostIndexedCells() const
{
    return kIndexedCellsPerPlace * m_cells.getCapacity() + kIndexedCellsExtra;
}

bool pgmPlaceGrid::measureBlock()
{
    const int32_t count = m_cells.getCount();
    if (count == 0)
        return false;
    int32_t firstRow = m_cells[0].row;
    int32_t lastRow = firstRow;
    int32_t firstColumn = m_cells[0].column;
    int32_t lastColumn = firstColumn;
    for (const Cell& cell : m_cells)
    {
        firstRow = std::min(firstRow, cell.row);
        lastRow = std::max(lastRow, cell.row);
        firstColumn = std::min(firstColumn, cell.column);
        lastColumn = std::max(lastColumn, cell.column);
    }
    const int64_t rows = int64_t(lastRow) - firstRow + 1;
    const int64_t columns = int64_t(lastColumn) - firstColumn + 1;
    // The table's room follows the room for places, made once for as many
    // cells as the block may hold: blocks that change shape from one build
    // to the next fit in it without asking the host again.
    const int64_t most = mostIndexedCells();
    if (most >= INT32_MAX || rows > most || columns > most || rows * columns > most ||
        (m_starts.getCount() < most + 1 && !m_starts.resize(int32_t(most + 1))))
        return false;
    m_firstRow = firstRow;
    m_firstColumn = firstColumn;
    m_rowCount = int32_t(rows);
    m_columnCount = int32_t(columns);
    return true;
}

bool pgmPlaceGrid::fillStarts()
{
    // Cell k of the block (row by row) starts at the first place whose cell
    // is not before it; the list is sorted in that same order.
    const int32_t count = m_cells.getCount();
    const int32_t cells = m_rowCount * m_columnCount;
    int32_t* starts = m_starts.begin();
    int32_t k = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t cell = blockIndexOf(m_cells[i]);
        while (k <= cell)
            starts[k++] = i;
    }
    while (k <= cells)
        starts[k++] = count;
    return true;
}

bool pgmPlaceGrid::sortByCounting()
{
    const int32_t count = m_cells.getCount();
    if (m_sorted.getCount() < m_cells.getCapacity() && !m_sorted.resize(m_cells.getCapacity()))
        return false;
    const int32_t cells = m_rowCount * m_columnCount;
    int32_t* starts = m_starts.begin();
    std::fill(starts, starts + cells + 1, 0);
    for (const Cell& cell : m_cells)
        ++starts[blockIndexOf(cell) + 1];
    for (int32_t k = 0; k < cells; ++k)
        starts[k + 1] += starts[k];
    // Each place goes to its cell's next free entry, in the order added
    // (the index order); each start moves on as its cell fills, up to where
    // the next cell begins, and is set back after.
    for (const Cell& cell : m_cells)
        m_sorted[starts[blockIndexOf(cell)]++] = cell;
    for (int32_t k = cells; k > 0; --k)
        starts[k] = starts[k - 1];
    starts[0] = 0;
    for (int32_t i = 0; i < count; ++i)
        m_cells[i] = m_sorted[i];
    return true;
}

void pgmPlaceGrid::clear()
{
    m_cells.clear();
    m_built = false;
    m_indexed = false;
}

} // namespace ZendelGame
