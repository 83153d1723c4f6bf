/*
 * Keeps a value within a range and shows it through the anchors of the fill and handle. Pointer
 * input becomes a 0..1 fraction, then a value, and passes through Set, which clamps, stores,
 * redraws and notifies in that order.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace tolvan::engine {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Set returns early when the value is unchanged, yet its fraction may differ: 5 in 0..10 is
    // 0.5, but in 0..20 it is 0.25. Hence the extra redraw.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // Ordering the bounds lets the minimum be greater than the maximum.
    float v = Mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    // Compared after clamping, so dragging on past an end raises no repeated events.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min(0.0f, 0.0f), max(1.0f, 1.0f);
        // Reversed directions grow from the far end: at n = 0.25 the fill spans 0.75..1 and the
        // handle sits at 0.75. The other axis stays stretched over the parent.
        if (reversed) min[axis] = 1.0f - n;
        else max[axis] = n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min(0.0f, 0.0f), max(1.0f, 1.0f);
        min[axis] = max[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    // The fill's parent is the rectangle its anchors are fractions of, and unlike the fill it is
    // not resized by the value. The slider's own rectangle is the fallback.
    if (RectTransform* fill = fillRect.Get()) area = dynamic_cast<RectTransform*>(fill->parent());
    if (area == nullptr) area = dynamic_cast<RectTransform*>(transform());
    if (area == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, local)) return;
    const Rect r = area->rect();
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const float span = axis == 0 ? r.width : r.height;
    if (span <= 0.0f) return;
    // Local coordinates start at the pivot, so the rectangle's lower edge is subtracted: width
    // 200, r.x = -100 and local.x = 50 give 0.75, or 0.25 when reversed.
    float t = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / span);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call handles selection and the pressed flag before the value jumps to the pointer.
    Selectable::OnPointerDown(eventData);
    if (isActiveAndEnabled() && IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateFromPointer(eventData);
}

// Without the threshold, small movements after the press already adjust the value.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace tolvan::engine
