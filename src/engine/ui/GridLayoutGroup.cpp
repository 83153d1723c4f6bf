/*
 * Measures and places children in a grid of equal cells. Counts turns the constraint and the
 * number of children into columns and rows, and both the vertical measurement and SetCells call it
 * afresh. When flexible, the count depends on the current rectangle width, so the width has to be
 * settled before the height is measured or cells are placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

void GridLayoutGroup::Counts(int& columns, int& rows) const {
    const int n = static_cast<int>(rectChildren_.size());
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        rows = (n + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = (n + rows - 1) / rows;
    } else {
        // One spacing is added because the last column has no gap after it. A width of 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns; without it only 2 would fit.
        // The small 0.001 below keeps an exact fit from being lost to rounding.
        const float width = rectTransform()->rect().width - static_cast<float>(padding.horizontal()) + spacing.x;
        // As many as fit, counted in float so no count beyond int is ever cast; cells that
        // take no width all fit.
        const int most = std::max(1, n);
        const float step = cellSize.x + spacing.x;
        const float fit = step > 0.0f ? std::floor((width + 0.001f) / step) : static_cast<float>(most);
        // The negated comparison also sends a NaN to most, so it never reaches the cast.
        columns = !(fit < static_cast<float>(most)) ? most : fit < 1.0f ? 1 : static_cast<int>(fit);
        rows = (n + columns - 1) / columns;
    }
    // Never more columns than children: a fixed count of 5 with 3 children ends as 3 columns and 1
    // row. At least one column remains when empty, so callers can divide by it.
    columns = std::max(1, std::min(columns, std::max(1, n)));
    rows = std::max(rows, n > 0 ? 1 : 0);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int minColumns = 1, preferredColumns = 1;
    const int n = static_cast<int>(rectChildren_.size());
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        // Integer division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        minColumns = preferredColumns = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
        // Prefers a roughly square grid, for example 4 columns for 10 children, while the minimum
        // stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    auto width = [&](int columns) {
        return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(columns) -
               spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int columns = 1, rows = 0;
    Counts(columns, rows);
    const float height =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCells(int axis) {
    int columns = 1, rows = 0;
    Counts(columns, rows);
    const int n = static_cast<int>(rectChildren_.size());
    const Vector2 required((cellSize.x + spacing.x) * static_cast<float>(std::min(columns, std::max(1, n))) - spacing.x,
                           (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        // Filling by columns with 2 rows puts child 3 at column 1, row 1. The max guards the
        // division should rows be 0.
        const int column = startAxis == Axis::Horizontal ? i % columns : i / std::max(1, rows);
        const int row = startAxis == Axis::Horizontal ? i / columns : i % std::max(1, rows);
        RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
        if (axis == 0)
            SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        else SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

}  // namespace tolvan::engine
