#pragma once

// What a world bubble shows, on which background, and where it stands relative to the
// screen.

#include <cstdint>

namespace tolvan {

enum class BubbleContent : int32_t { Text = 0, Sprite = 1, SpriteShape = 2, Prefab = 3 };
enum class BubbleBackground : int32_t { Round = 0, Rectangular = 1, RectangularBordered = 2, Danger = 3 };
enum class BubbleDisplayMode : int32_t { ScreenEdge = 0, ScreenCenter = 1, ScreenEdgeAndCenter = 2 };

}  // namespace tolvan
