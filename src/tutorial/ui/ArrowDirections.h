#pragma once

#include <cstdint>

namespace tolvan {

// Where the tutorial arrow stands beside its target; world arrows always stand on top.
enum class ArrowDirections : int32_t { Top = 0, Left = 1, Right = 2 };

}  // namespace tolvan
