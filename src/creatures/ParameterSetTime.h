#pragma once

#include <cstdint>

namespace tolvan {

// When a parameter-setting state behaviour acts: as its state is entered or as it is left.
enum class ParameterSetTime : int32_t { OnEnter = 0, OnExit = 1 };

}  // namespace tolvan
