#pragma once

// Small comparisons and squares for movement, camera, audio damping and AI code.

namespace tolvan {

class MathfUtils {
public:
    static constexpr float Sqr(float value) { return value * value; }

    // Both ends included.
    template <typename T>
    static constexpr bool InRange(const T& value, const T& min, const T& max) {
        return !(value < min) && !(max < value);
    }

    template <typename T>
    static constexpr T Clamp(const T& value, const T& min, const T& max) {
        if (value < min) {
            return min;
        }
        if (!(max < value)) {
            return value;
        }
        return max;
    }
};

}  // namespace tolvan
