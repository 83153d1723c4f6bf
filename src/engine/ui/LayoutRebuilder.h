#pragma once

// Layout passes. A rebuild of a subtree runs, as the layout needs: the horizontal inputs
// (children before parents), the horizontal placement (parents before children; on one object
// the content size fitter before the group), then the same vertically. The frame's render step
// rebuilds every subtree headed by an enabled layout controller that no controller above
// already covers, so layouts are current after each frame; ForceRebuildLayoutImmediate is for
// code that reads sizes in the same frame.

#include <vector>

namespace tolvan::engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Recorded for the next render step (which rebuilds every layout anyway).
    static void MarkLayoutForRebuild(RectTransform* rect);
    // The render step.
    static void RebuildMarked();
    static int rebuildCount() { return rebuildCount_; }

private:
    static inline int rebuildCount_ = 0;
};

}  // namespace tolvan::engine
