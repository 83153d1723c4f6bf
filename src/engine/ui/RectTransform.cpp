/*
 * Places a rectangle relative to its parent's rectangle through anchors, pivot and size delta.
 * Only the local position is stored; the anchored position and the offsets are worked out from it
 * on request. Since a change of size, pivot or anchors shifts the reference points of the element
 * and its children, such setters go through ChangeGeometry, which restores the anchored positions
 * of the whole subtree afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ui/internal/UiTypes.h"

namespace tolvan::engine {

namespace {
// The UI types are registered before any scene can name them.
const bool registered = (RegisterUiTypes(), true);

RectTransform* AsRect(Transform* t) { return RectTransform::Of(t); }

// The walk stops at a child that is no RectTransform. Rectangles below it have no parent
// rectangle, so their reference is zero and no change up here can shift it.
void CollectSubtree(RectTransform* rt, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(rt, rt->anchoredPosition());
    for (Transform* child : rt->children())
        if (RectTransform* c = AsRect(child)) CollectSubtree(c, out);
}
}  // namespace

RectTransform::RectTransform() { (void)registered; }

const RectTransform* RectTransform::Of(const Transform* transform) {
    if (transform == nullptr) return nullptr;
    // An exact type match is settled by comparing type ids; only derived and foreign types need
    // the dynamic cast.
    if (typeid(*transform) == typeid(RectTransform)) return static_cast<const RectTransform*>(transform);
    return dynamic_cast<const RectTransform*>(transform);
}

RectTransform* RectTransform::Of(Transform* transform) {
    // The cast to const picks the other overload; without it this function would call itself
    // forever. Casting const away again is sound because the caller passed a non-const object.
    return const_cast<RectTransform*>(Of(static_cast<const Transform*>(transform)));
}
RectTransform::RectTransform(const RectTransform& other) = default;
RectTransform& RectTransform::operator=(const RectTransform& other) = default;

Vector2 RectTransform::ParentSize() const {
    if (const RectTransform* p = Of(parent())) return p->rect().size();
    return Vector2(0.0f, 0.0f);
}

// The point in the parent's space that the anchored position is measured from, with the pivot
// choosing the spot between the two anchors. In a parent 200 wide with pivot 0.5, both anchors at
// 1 give x = -100 + 200 = 100.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = Of(parent());
    if (p == nullptr) return Vector2(0.0f, 0.0f);
    const Rect pr = p->rect();
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return Vector2(pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& local = localPosition();
    const Vector2 ref = AnchorReference();
    return Vector2(local.x - ref.x, local.y - ref.y);
}

Rect RectTransform::rect() const {
    const Vector2 parentSize = ParentSize();
    // Stretched from 0 to 1 in a parent 200 wide, a size delta of -20 gives a width of 180; with
    // pivot 0.25 the left edge lies at -45. The origin is the element's own pivot.
    const Vector2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

template <typename F>
void RectTransform::ChangeGeometry(F&& change) {
    std::vector<std::pair<RectTransform*, Vector2>> placed;
    // Anchored positions have to be read before the change, while the old reference points still
    // hold.
    CollectSubtree(this, placed);
    change();
    for (auto& [rt, anchored] : placed) {
        const Vector2 ref = rt->AnchorReference();
        const Vector3& local = rt->localPosition();
        rt->SetLocalPosition(Vector3(ref.x + anchored.x, ref.y + anchored.y, local.z));
    }
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    ChangeGeometry([&] { anchorMin_ = value; });
}
void RectTransform::SetAnchorMax(const Vector2& value) {
    ChangeGeometry([&] { anchorMax_ = value; });
}
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    ChangeGeometry([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(const Vector2& value) {
    // The anchored position stays, so the box itself moves: with both anchors on one point, taking
    // the pivot's x from 0 to 1 shifts a box 100 wide left by 100.
    ChangeGeometry([&] { pivot_ = value; });
}
void RectTransform::SetSizeDelta(const Vector2& value) {
    ChangeGeometry([&] { sizeDelta_ = value; });
}
void RectTransform::SetAnchoredPosition(const Vector2& value) {
    // Moving leaves the rectangle's size and pivot alone, so the children's references hold and
    // ChangeGeometry is not needed.
    const Vector2 ref = AnchorReference();
    SetLocalPosition(Vector3(ref.x + value.x, ref.y + value.y, localPosition().z));
}

void RectTransform::RefreshPlacement() {
    ChangeGeometry([] {});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1.0f, 1.0f) - pivot_); }

void RectTransform::SetOffsetMin(const Vector2& value) {
    // The opposite corner stays put. With size delta 100, pivot 0.5 and anchored position 0, a new
    // minimum of -70 gives offset -20, size delta 120 and position -10, so the maximum is still
    // -10 + 60 = 50.
    const Vector2 offset = value - (anchoredPosition() - sizeDelta_ * pivot_);
    ChangeGeometry([&] { sizeDelta_ = sizeDelta_ - offset; });
    SetAnchoredPosition(anchoredPosition() + offset * (Vector2(1.0f, 1.0f) - pivot_));
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - (anchoredPosition() + sizeDelta_ * (Vector2(1.0f, 1.0f) - pivot_));
    ChangeGeometry([&] { sizeDelta_ = sizeDelta_ + offset; });
    // Growth is shared out by the pivot, which keeps the minimum corner where it was.
    SetAnchoredPosition(anchoredPosition() + offset * pivot_);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    // The corners run from minimum x and y, along the y axis first, round to maximum x and minimum
    // y.
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentSize();
    // This is the size formula of rect() solved for the delta: size 150 with anchors spanning half
    // of a 200 wide parent needs 150 - 100 = 50.
    ChangeGeometry([&] { sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    // Read before the change so that the other axis keeps its value.
    Vector2 ap = anchoredPosition();
    ChangeGeometry([&] {
        anchorMin_[axis] = anchor;
        anchorMax_[axis] = anchor;
        sizeDelta_[axis] = size;
    });
    // Both anchors now lie on the edge, so the delta is the size itself. For the right edge with
    // inset 10, size 50 and pivot 0.5 the position is -10 - 25 = -35, which puts the box's right
    // side at -10.
    ap[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    SetAnchoredPosition(ap);
}

void RectTransform::SetInsetFromParentEdge(Edge edge, float inset) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    SetInsetAndSizeFromParentEdge(edge, inset, sizeDelta_[axis]);
}

}  // namespace tolvan::engine
