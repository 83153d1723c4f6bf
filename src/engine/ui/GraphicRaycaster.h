#pragma once

// GraphicRaycaster: on a canvas, finds the raycast-target graphics under the pointer, topmost
// first. A graphic is hit when it is drawn, its rectangle contains the point and nothing above
// it refuses the hit (CanvasGroup blocksRaycasts, raycast filters). Nested canvases that draw
// with this one are searched too; those that override sorting have their own raycaster.

#include "engine/ui/BaseRaycaster.h"

namespace tolvan::engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
public:
    // Back-facing graphics are skipped.
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

    // The graphics of this raycaster's canvas in draw order (first drawn first).
    std::vector<Graphic*> GraphicsInDrawOrder() const;

private:
    Canvas* canvas() const;
};

}  // namespace tolvan::engine
