#pragma once

// Stand-in until the engine's rectangle lands.
namespace tolvan {
struct GeometryRect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
};
}  // namespace tolvan
