/*
 * Keeps one process-wide screen size and an optional safe area, which every setter clips to the
 * current size. The state has no lock, so callers must not change it while another thread uses it.
 */
#include "engine/app/Screen.h"

#include <algorithm>
#include <optional>

namespace tolvan::engine {

namespace {

struct State {
    int width = 1920;
    int height = 1080;
    std::optional<Rect> safeArea;  // none: the whole screen
};

State& Get() {
    static State state;
    return state;
}

// An area of {-10, 0, 100, 50} on an 80×40 screen becomes {0, 0, 80, 40}. Using left and bottom as
// lower bounds keeps sizes from going negative.
Rect Clip(const Rect& area, int width, int height) {
    const float left = std::clamp(area.x, 0.0f, static_cast<float>(width));
    const float bottom = std::clamp(area.y, 0.0f, static_cast<float>(height));
    const float right = std::clamp(area.x + area.width, left, static_cast<float>(width));
    const float top = std::clamp(area.y + area.height, bottom, static_cast<float>(height));
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

int Screen::Width() { return Get().width; }

int Screen::Height() { return Get().height; }

void Screen::SetResolution(int width, int height) {
    State& state = Get();
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
    // Clipping overwrites the stored area, so enlarging the screen later does not bring back what
    // was cut.
    if (state.safeArea.has_value()) state.safeArea = Clip(*state.safeArea, state.width, state.height);
}

Rect Screen::SafeArea() {
    const State& state = Get();
    if (state.safeArea.has_value()) return *state.safeArea;
    return {0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)};
}

void Screen::SetSafeArea(const Rect& area) {
    State& state = Get();
    state.safeArea = Clip(area, state.width, state.height);
}

void Screen::Reset() { Get() = State{}; }

}  // namespace tolvan::engine
