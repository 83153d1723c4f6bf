#pragma once

// ScrollRect: moves its content inside the viewport by dragging, with inertia after release.
// Clamped and Elastic keep the content over the viewport (Elastic has no rubber band here);
// Unrestricted does not. The drag is measured from the press, so the content stays under the
// finger across the drag threshold. normalizedPosition is (0, 0) at the bottom left, (1, 1) at the top
// right; axes without room to scroll read 0.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/UiEvent.h"

namespace tolvan::engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    // Fraction of the velocity left after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    UiEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2(0.0f, 0.0f); }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* viewRect() const;
    // How far the content may move from the top left on each axis (>= 0).
    Vector2 ScrollRange() const;
    void SetContentAnchoredPosition(Vector2 position);
    Vector2 Clamp(Vector2 position) const;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
};

}  // namespace tolvan::engine
