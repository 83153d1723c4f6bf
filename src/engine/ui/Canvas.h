#pragma once

// Canvas: the root of a tree of UI elements. A root canvas in screen-space mode covers the
// screen: its rect transform is set to the screen size divided by the scale factor, placed so
// that world coordinates are screen pixels (origin bottom left). Canvases draw in order of
// their sorting order (then of enabling); within a canvas, elements draw in hierarchy
// pre-order, so later siblings are on top. A nested canvas draws with its parent canvas unless
// it overrides the sorting.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Read when the canvas is a root or overrides the sorting.
    int sortingOrder = 0;
    bool overrideSorting = false;
    // The camera of camera and world mode (a Camera component once cameras exist).
    Handle<Component> worldCamera;
    float planeDistance = 100.0f;

    float scaleFactor() const { return scaleFactor_; }
    // Root canvases only; values <= 0 are ignored.
    void SetScaleFactor(float value);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;
    // The sorting order this canvas draws with (its own or its sorting parent's).
    int EffectiveSortingOrder();
    // Whether this canvas starts its own draw batch (root, or nested with override sorting).
    bool DrawsSeparately() const { return isRootCanvas() || overrideSorting; }

    // Places a root screen-space canvas over the screen (done on enable and each frame).
    void UpdateScreenRect();

    // Enabled canvases that draw separately, in draw order (first is drawn first).
    static std::vector<Canvas*> SortedDrawCanvases();
    static const std::vector<Canvas*>& EnabledCanvases() { return enabled_; }
    // Screen rects and scalers of every enabled canvas (frame step 11 and on demand).
    static void UpdateAll();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
    int enableSerial_ = 0;
    static inline std::vector<Canvas*> enabled_;
    static inline int nextSerial_ = 1;
};

}  // namespace tolvan::engine
