/*
 * Scrolls content by changing its anchored position, measuring both rectangles in the view's local
 * space. Drags, the wheel and inertia propose a position, pass it through Clamp and hand it to
 * SetContentAnchoredPosition, which alone moves the content and raises onValueChanged. OnBeginDrag
 * records the starting points that OnDrag relies on, while LateUpdate derives velocity from the
 * movement between frames and spends it after release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace tolvan::engine {

namespace {
struct Bounds2 {
    Vector2 min, max;
};

// Axis-aligned box of the content's four corners in view space, so rotated content is measured by
// its extent. The infinite start values make the first corner set both ends. The offset tests a
// prospective position without moving anything.
Bounds2 ContentInView(const RectTransform* view, const RectTransform* content, Vector2 offset) {
    Bounds2 b{Vector2(Mathf::Infinity, Mathf::Infinity), Vector2(-Mathf::Infinity, -Mathf::Infinity)};
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector3 local = view->InverseTransformPoint(corner);
        b.min = Vector2(std::min(b.min.x, local.x), std::min(b.min.y, local.y));
        b.max = Vector2(std::max(b.max.x, local.x), std::max(b.max.y, local.y));
    }
    b.min = b.min + offset;
    b.max = b.max + offset;
    return b;
}
}  // namespace

// Without a viewport the component's own rectangle serves; the result is null if its transform is
// not a RectTransform.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Vector2 ScrollRect::ScrollRange() const {
    const RectTransform* view = viewRect();
    const RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) return Vector2(0.0f, 0.0f);
    const Bounds2 b = ContentInView(view, c, Vector2(0.0f, 0.0f));
    const Rect v = view->rect();
    // Content 500 high in a view 200 high can travel 300; content smaller than the view gives 0
    // rather than a negative range.
    return Vector2(std::max(0.0f, (b.max.x - b.min.x) - v.width), std::max(0.0f, (b.max.y - b.min.y) - v.height));
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = viewRect();
    const RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) return Vector2(0.0f, 0.0f);
    const Bounds2 b = ContentInView(view, c, Vector2(0.0f, 0.0f));
    const Rect v = view->rect();
    const Vector2 range = ScrollRange();
    Vector2 n(0.0f, 0.0f);
    // With the view's lower edge at -100, the content's at -250 and a range of 300, the result is
    // 150 / 300 = 0.5. The range check also prevents dividing by zero.
    if (range.x > 0.0f) n.x = (v.xMin() - b.min.x) / range.x;
    if (range.y > 0.0f) n.y = (v.yMin() - b.min.y) / range.y;
    return n;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) return;
    const Bounds2 b = ContentInView(view, c, Vector2(0.0f, 0.0f));
    const Rect v = view->rect();
    const Vector2 range = ScrollRange();
    Vector2 position = c->anchoredPosition();
    // Inverse of normalizedPosition: finds where the content's lower edge should be and shifts by
    // the difference. For 0.5, a range of 300 and a view edge at -100, that edge goes to -250. The
    // value is not limited to 0..1 here.
    if (range.x > 0.0f) position.x += (v.xMin() - value.x * range.x) - b.min.x;
    if (range.y > 0.0f) position.y += (v.yMin() - value.y * range.y) - b.min.y;
    SetContentAnchoredPosition(position);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(Vector2(value, normalizedPosition().y));
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(Vector2(normalizedPosition().x, value));
}

Vector2 ScrollRect::Clamp(Vector2 position) const {
    const RectTransform* view = viewRect();
    const RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr || movementType == MovementType::Unrestricted) return position;
    const Vector2 current = c->anchoredPosition();
    // The corners reflect the present placement, so only the difference from it is applied.
    const Bounds2 b = ContentInView(view, c, position - current);
    const Rect v = view->rect();
    const Vector2 range = ScrollRange();
    Vector2 fixedPos = position;
    for (int axis = 0; axis < 2; ++axis) {
        const float viewMin = axis == 0 ? v.xMin() : v.yMin();
        const float viewMax = axis == 0 ? v.xMax() : v.yMax();
        if (range[axis] <= 0.0f) {
            // An axis with no room to scroll stays where it is, whatever was requested.
            fixedPos[axis] = current[axis];
            continue;
        }
        // Closes a gap at either edge: a content minimum of 30 against a view minimum of 0 moves
        // it back by 30. Content is larger than the view here, so both gaps cannot occur at once.
        if (b.min[axis] > viewMin) fixedPos[axis] -= b.min[axis] - viewMin;
        else if (b.max[axis] < viewMax) fixedPos[axis] += viewMax - b.max[axis];
    }
    return fixedPos;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    // A disabled axis gets its present coordinate back, so callers need not check the flags. An
    // unchanged position then returns without raising the event.
    if (!horizontal) position.x = c->anchoredPosition().x;
    if (!vertical) position.y = c->anchoredPosition().y;
    if (position == c->anchoredPosition()) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2(0.0f, 0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || content.Get() == nullptr) return;
    Vector2 local;
    // From the press, so the content stays under the finger over the drag threshold too.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.pressPosition, local)) return;
    pointerStart_ = local;
    contentStart_ = content->anchoredPosition();
    // Starting from the same point keeps earlier movement out of the drag's first velocity sample.
    prevPosition_ = contentStart_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled() || content.Get() == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, local)) return;
    // Measured from the start of the drag rather than the last event, so movement swallowed by
    // clamping does not build up an offset.
    SetContentAnchoredPosition(Clamp(contentStart_ + (local - pointerStart_)));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || content.Get() == nullptr) return;
    Vector2 delta = eventData.scrollDelta * scrollSensitivity;
    delta.y = -delta.y;
    SetContentAnchoredPosition(Clamp(content->anchoredPosition() - delta));
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    // Unscaled time keeps scrolling independent of the game's time scale. The check below also
    // protects the division by dt.
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    const Vector2 position = c->anchoredPosition();
    if (dragging_) {
        const Vector2 newVelocity = (position - prevPosition_) / dt;
        // Blends towards the newest sample to smooth jitter; at dt = 0.02 the weight is 0.2.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    } else if (inertia && (velocity_.x != 0.0f || velocity_.y != 0.0f)) {
        // The power makes decay independent of frame rate: two half-second steps multiply to the
        // same decelerationRate as one full second.
        const float keep = std::pow(decelerationRate, dt);
        velocity_ = velocity_ * keep;
        // Exponential decay would take very long to reach zero, so each axis stops below 1 unit
        // per second.
        if (std::fabs(velocity_.x) < 1.0f) velocity_.x = 0.0f;
        if (std::fabs(velocity_.y) < 1.0f) velocity_.y = 0.0f;
        const Vector2 wanted = position + velocity_ * dt;
        const Vector2 clamped = Clamp(wanted);
        // An axis stopped by clamping loses its speed, while the other may keep coasting.
        for (int axis = 0; axis < 2; ++axis)
            if (clamped[axis] != wanted[axis]) velocity_[axis] = 0.0f;
        SetContentAnchoredPosition(clamped);
    } else if (!inertia) {
        velocity_ = Vector2(0.0f, 0.0f);
    }
    // Read back after any movement, so the next drag sample covers only what happens from here on.
    prevPosition_ = c->anchoredPosition();
}

// Ends the drag here, so enabling the component again neither resumes it nor coasts on old speed.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2(0.0f, 0.0f);
}

}  // namespace tolvan::engine
