#pragma once

// The device screen as the game asks about it. Headless there is no display: the size is
// 1920×1080 unless a test sets another, and the safe area is the whole screen unless set.

#include "engine/math/Math.h"

namespace tolvan::engine {

class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below 1 are raised to 1; the safe area is clipped to the new size.
    static void SetResolution(int width, int height);

    // In screen pixels, origin at the bottom left.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);

    // 1920×1080, safe area the whole screen.
    static void Reset();
};

}  // namespace tolvan::engine
