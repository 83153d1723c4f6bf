#pragma once

// The device screen as the game asks about it. Headless there is no display: the size is
// 1920×1080 unless a test sets another, and the safe area is the whole screen unless set.

namespace tolvan::engine {

// A rectangle in screen pixels, origin at the bottom left.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const ScreenRect&) const = default;
};

class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below 1 are raised to 1; the safe area is clipped to the new size.
    static void SetResolution(int width, int height);

    static ScreenRect SafeArea();
    static void SetSafeArea(const ScreenRect& area);

    // 1920×1080, safe area the whole screen.
    static void Reset();
};

}  // namespace tolvan::engine
