#pragma once

#include <cstdint>

namespace tolvan {

// A design value that may be switched off; reads as its switch.
struct OptionalInt {
    OptionalInt() = default;
    OptionalInt(bool enabled, int32_t value) : Enabled(enabled), Value(value) {}

    explicit operator bool() const { return Enabled; }

    bool Enabled = false;
    int32_t Value = 1;
};

}  // namespace tolvan
