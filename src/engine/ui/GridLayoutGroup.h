#pragma once

// GridLayoutGroup: children in cells of cellSize, filled row by row from the upper left
// (columns first with startAxis Vertical). The column count comes from the constraint or, when
// flexible, from how many cells fit the width.

#include "engine/math/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace tolvan::engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

private:
    void Counts(int& columns, int& rows) const;
    void SetCells(int axis);
};

}  // namespace tolvan::engine
