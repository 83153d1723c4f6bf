/*
 * Keeps the list of enabled canvases and fits root screen-space ones to the screen. Enabling a
 * canvas adds it to enabled_ with a fresh serial and places it at once; UpdateAll repeats scaling
 * and placement for the whole list. SortedDrawCanvases builds the draw order from that same list,
 * while a nested canvas finds its order by walking up its parents.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameHooks.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

void Canvas::SetScaleFactor(float value) {
    // UpdateScreenRect divides by scaleFactor_, so zero must never be stored.
    if (value <= 0.0f) return;
    scaleFactor_ = value;
    UpdateScreenRect();
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return p == nullptr || p->gameObject()->GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* p = transform()->parent(); p != nullptr; p = p->parent())
        if (Canvas* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Climbs to the nearest canvas that draws separately: a nested canvas of order 5 without
// overrideSorting under a root of order 2 yields 2.
int Canvas::EffectiveSortingOrder() {
    Canvas* c = this;
    while (!c->DrawsSeparately()) {
        Transform* p = c->transform()->parent();
        Canvas* up = p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
        if (up == nullptr) break;
        c = up;
    }
    return c->sortingOrder;
}

void Canvas::UpdateScreenRect() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    rt->SetLocalScale(Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
    rt->SetRotation(Quaternion::identity);
    rt->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // With both anchors on one point the size delta is the size itself. A 1920x1080 screen at
    // scale 2 gives 960x540 units, which the local scale of 2 turns back into 1920x1080 pixels.
    rt->SetSizeDelta(Vector2(w / scaleFactor_, h / scaleFactor_));
    rt->SetPosition(Vector3(w * 0.5f, h * 0.5f, 0.0f));
    rt->RefreshPlacement();
}

std::vector<Canvas*> Canvas::SortedDrawCanvases() {
    std::vector<Canvas*> result;
    for (Canvas* c : enabled_)
        if (c->DrawsSeparately()) result.push_back(c);
    std::stable_sort(result.begin(), result.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Enabling again hands out a new serial, so a re-enabled canvas moves above its equals.
        return a->enableSerial_ < b->enableSerial_;
    });
    return result;
}

void Canvas::UpdateAll() {
    const std::vector<Canvas*> canvases = enabled_;
    for (Canvas* c : canvases) {
        if (CanvasScaler* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply();
        // SetScaleFactor has already placed a canvas with an active scaler; this call serves those
        // without one.
        c->UpdateScreenRect();
    }
}

void Canvas::Awake() { FrameHooks::EnsureInstalled(); }

void Canvas::OnEnable() {
    enableSerial_ = nextSerial_++;
    enabled_.push_back(this);
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply();
    UpdateScreenRect();
}

void Canvas::OnDisable() { enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end()); }

}  // namespace tolvan::engine
