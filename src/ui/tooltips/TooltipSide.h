#pragma once

namespace tolvan {

// The side of its receiver a tooltip is put on; None lets the free room decide.
enum class TooltipSide { Left = 0, Right = 1, Bottom = 2, Top = 3, None = 4 };

}  // namespace tolvan
