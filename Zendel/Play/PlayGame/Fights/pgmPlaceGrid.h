#pragma once
// pgmPlaceGrid: the places of a list sorted into square cells on the ground
// (row by y, column by x), so that the fight's questions about who stands
// near a point (the separation's pushes, a slot's crowding) look at the
// cells around it instead of walking the whole list. A place that is not
// finite is left out; a far coordinate only shares a cell with others as
// far (the cell numbers are held within a range where neighbours keep
// their order). The storage is kept from one build to the next.
//
// When the places cover a compact block of cells (a fight's crowd, as a
// rule), a build also keeps where each cell of that block starts in the
// sorted list, so a visit reads each row's run in one step instead of a
// binary search; places spread thinly over a wide area are searched.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"

#include <algorithm>
#include <cmath>

namespace ZendelGame
{
class pgmPlaceGrid
{
public:
    // The cell number of a coordinate for cells of the size given.
    static int32_t cellOf(float value, float size);

    // Starts a build with cells of the size given, with room for count
    // places (made half as large again when it must grow, so that a fight
    // that grows by a few fighters does not make it each time). False (and the grid unbuilt) when the size is not a
    // finite positive number or the room could not be made.
    bool begin(float cellSize, int32_t count);
    // Room for count places, made before a build needs it, with the room a
    // build sorts into and the table of a block's cell starts for them, so
    // that the first build of that many places asks the host for nothing.
    // False when refused.
    bool reserve(int32_t count);
    // Adds the place of an index; a place that is not finite is left out.
    // More places than begin made room for leave the grid unbuilt.
    void add(const CommonCore::zdVec3& place, int32_t index);
    // Sorts the places added since begin: the grid answers from here on
    // (unless a place found no room). False when it does not answer.
    bool finish();
    // Drops the places: the grid answers nothing until it is built again.
    void clear();
    bool isBuilt() const { return m_built; }
    // Whether the last build keeps the starts of its cells.
    bool isIndexed() const { return m_indexed; }
    float getCellSize() const { return m_cellSize; }

    // Calls visit(index) for each place in the cells up to span cells away
    // from the centre's cell in both directions (a square of 2 span + 1
    // cells a side), row by row and, within a cell, in index order; visit
    // returns false to stop. False when the grid is unbuilt, the centre is
    // not finite or the square is wider than kMostSpan: the caller walks
    // its list instead.
    template <typename Visit> bool visitAround(const CommonCore::zdVec3& centre, int32_t span, Visit visit) const
    {
        if (!m_built || span < 0 || span > kMostSpan || !std::isfinite(centre.x) || !std::isfinite(centre.y))
            return false;
        const int32_t row = cellOf(centre.y, m_cellSize);
        const int32_t column = cellOf(centre.x, m_cellSize);
        return visitCells(row - span, row + span, column - span, column + span, visit);
    }
    // The same for every place within a distance of the centre on the
    // ground (and some a little farther: the cells that meet the square
    // around that circle, with a margin for rounding). False when the
    // grid is unbuilt, the centre or distance is not finite or the square
    // is wider than kMostSpan cells either side of the centre's.
    template <typename Visit> bool visitWithin(const CommonCore::zdVec3& centre, float distance, Visit visit) const
    {
        if (!m_built || !std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(distance) ||
            distance < 0.0f || distance > float(kMostSpan) * m_cellSize)
            return false;
        const float reach = distance * 1.001f + 1.0f;
        return visitCells(cellOf(centre.y - reach, m_cellSize), cellOf(centre.y + reach, m_cellSize),
                          cellOf(centre.x - reach, m_cellSize), cellOf(centre.x + reach, m_cellSize), visit);
    }

    // The widest square the visits walk, in cells from the centre's.
    static constexpr int32_t kMostSpan = 8;

private:
    template <typename Visit>
    bool visitCells(int32_t firstRow, int32_t lastRow, int32_t firstColumn, int32_t lastColumn, Visit& visit) const
    {
        if (m_indexed)
        {
            // The cells of the block within the square: each row's run is
            // one stretch of the sorted list.
            const int32_t fromRow = std::max(firstRow, m_firstRow);
            const int32_t toRow = std::min(lastRow, m_firstRow + m_rowCount - 1);
            const int32_t fromColumn = std::max(firstColumn, m_firstColumn);
            const int32_t toColumn = std::min(lastColumn, m_firstColumn + m_columnCount - 1);
            for (int32_t r = fromRow; fromColumn <= toColumn && r <= toRow; ++r)
            {
                const int32_t row = (r - m_firstRow) * m_columnCount;
                const int32_t end = m_starts[row + (toColumn - m_firstColumn) + 1];
                for (int32_t i = m_starts[row + (fromColumn - m_firstColumn)]; i < end; ++i)
                    if (!visit(m_cells[i].index))
                        return true;
            }
            return true;
        }
        for (int32_t r = firstRow; r <= lastRow; ++r)
        {
            const Cell from{r, firstColumn, -1};
            for (const Cell* cell = std::lower_bound(m_cells.begin(), m_cells.end(), from);
                 cell != m_cells.end() && cell->row == r && cell->column <= lastColumn; ++cell)
                if (!visit(cell->index))
                    return true;
        }
        return true;
    }

    struct Cell
    {
        int32_t row = 0;
        int32_t column = 0;
        int32_t index = 0;
        bool operator<(const Cell& other) const
        {
            if (row != other.row)
                return row < other.row;
            return column != other.column ? column < other.column : index < other.index;
        }
    };
    // The block of cells the places cover, with room for its starts; false
    // when it is too large to keep them.
    bool measureBlock();
    // The most cells a block keeps starts for, with the room for places held.
    int64_t mostIndexedCells() const;
    // The starts of the block's cells in the sorted list.
    bool fillStarts();
    // Sorts the places (added in index order) by cell and fills the starts;
    // false, the list untouched, without room to sort into.
    bool sortByCounting();
    int32_t blockIndexOf(const Cell& cell) const
    {
        return (cell.row - m_firstRow) * m_columnCount + (cell.column - m_firstColumn);
    }

    CommonCore::zdVector<Cell> m_cells;
    // Where a counting sort puts the places, as long as the room for places.
    CommonCore::zdVector<Cell> m_sorted;
    // For the block of m_rowCount rows from m_firstRow and m_columnCount
    // columns from m_firstColumn, row by row: where each cell's places start
    // in m_cells, and one more entry for the end (the table is as long as
    // the largest block allowed; the entries past those are stale).
    CommonCore::zdVector<int32_t> m_starts;
    int32_t m_firstRow = 0;
    int32_t m_firstColumn = 0;
    int32_t m_rowCount = 0;
    int32_t m_columnCount = 0;
    bool m_indexed = false;
    float m_cellSize = 1.0f;
    bool m_built = false;
    // A place found no room since begin.
    bool m_overflow = false;
    // Whether the places came in rising index order since begin, and the
    // last index added.
    bool m_inIndexOrder = true;
    int32_t m_lastIndex = 0;
};
} // namespace ZendelGame
