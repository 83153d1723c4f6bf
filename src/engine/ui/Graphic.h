#pragma once

// Graphic: a UI element that draws (image, text) and can be hit by the pointer. It is drawn
// when it is enabled on an active object under an enabled canvas; its visible alpha is its
// colour's alpha times its canvas groups'. A raycast target is hit where its rectangle contains
// the pointer, unless a canvas group above has blocksRaycasts off or a raycast filter above
// refuses the point.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    virtual void SetColor(const Color& value) { color_ = value; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget = true;
    // Grows (negative) or shrinks the hit rectangle: left, bottom, right, top.
    Vector4 raycastPadding;

    RectTransform* rectTransform() const;
    // The nearest canvas over this element (nullptr outside a canvas).
    Canvas* canvas() const;

    // Enabled, active, under an enabled canvas.
    bool IsDrawn() const;
    // Colour alpha times canvas-group alpha.
    float VisibleAlpha() const;
    // Drawn with visible alpha above 0.
    bool IsVisible() const { return IsDrawn() && VisibleAlpha() > 0.0f; }

    // Canvas groups and raycast filters over this element accept a hit at the point.
    virtual bool Raycast(const Vector2& screenPoint) const;
    // The rectangle (with padding) contains the point.
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // Asks the layout over this element to rebuild (frame step 11).
    void SetLayoutDirty();

protected:
    Color color_ = Color::white;
};

// A raycast target that draws nothing (an invisible tap area).
class NonDrawingGraphic : public Graphic {
public:
    bool IsInvisibleTarget() const { return true; }
};

}  // namespace tolvan::engine
