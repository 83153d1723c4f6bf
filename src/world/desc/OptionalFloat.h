#pragma once

#include <cstdint>

namespace tolvan {

// A design value that may be switched off; reads as its switch.
struct OptionalFloat {
    OptionalFloat() = default;
    OptionalFloat(bool enabled, float value) : Enabled(enabled), Value(value) {}

    explicit operator bool() const { return Enabled; }

    bool Enabled = false;
    float Value = 1.0f;
};

}  // namespace tolvan
