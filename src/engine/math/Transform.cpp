/*
 * Stores position, rotation and scale relative to the parent, and works out world values on each
 * read by walking the parent_ chain. World setters convert their argument into the parent's space,
 * store the local value and call Touch. Changes of parent and the order of scene roots are handed
 * to World, while the order among a parent's children is edited here.
 */
#include "engine/math/Transform.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/internal/World.h"

namespace tolvan::engine {

std::uint64_t Transform::changeCount_ = 0;

Transform::Transform() = default;
Transform::~Transform() = default;

// Copies the local pose but not other's parent or children, so the copy does not claim a place in
// other's hierarchy.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// Keeps this transform's own parent and children, so the same local values can give a different
// world pose than other has.
Transform& Transform::operator=(const Transform& other) {
    Component::operator=(other);
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    Touch();
    return *this;
}

Vector3 Transform::position() const {
    Vector3 p = localPosition_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        // Each level scales, then rotates, then translates, going outwards. A local (1, 0, 0)
        // under an unrotated parent at (5, 0, 0) with scale 2 ends at (7, 0, 0).
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    }
    return p;
}

void Transform::SetPosition(const Vector3& value) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(value) : value;
    Touch();
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // The ancestor goes on the left because its rotation applies after the child's.
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const Quaternion& value) {
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * value).normalized() : value.normalized();
    Touch();
}

// Multiplies scales axis by axis and ignores rotation, so under a rotated parent with uneven scale
// it is not the full effect of the matrix.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) s = Vector3::Scale(t->localScale_, s);
    return s;
}

// Either order gives the same result, since each setter converts through the parent only and
// neither reads what the other writes.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetWorldPose(const Matrix4x4& m) {
    const Vector3 position = m.GetPosition();
    const Quaternion rotation = m.rotation();
    const Vector3 scale = m.lossyScale();
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one;
    // World scale 6 under a parent scale of 2 is stored as 3. On an axis where the parent's scale
    // is zero no local value could give the wanted result, so the world scale is stored unchanged
    // instead of dividing by zero.
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    localScale_ =
        Vector3(divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z));
    Touch();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        m = Matrix4x4::TRS(t->localPosition_, t->localRotation_, t->localScale_) * m;
    }
    return m;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
    Vector3 p = point;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // Undo each level from the root down to this one.
    std::vector<const Transform*> chain;
    // Collected from this transform up to the root, then walked in reverse, because the root's
    // transform was applied last and must be undone first.
    for (const Transform* t = this; t != nullptr; t = t->parent_) chain.push_back(t);
    Vector3 p = point;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* t = *it;
        // Undoes TransformPoint's steps in opposite order: translation, rotation, then scale.
        // World (7, 0, 0) under a parent at (5, 0, 0) with scale 2 becomes (2, 0, 0), then (1, 0,
        // 0).
        p = Quaternion::Inverse(t->localRotation_) * (p - t->localPosition_);
        // A zero scale flattens the axis and its original coordinate is lost, so 0 is returned
        // rather than infinity or NaN.
        auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        p = Vector3(divide(p.x, t->localScale_.x), divide(p.y, t->localScale_.y), divide(p.z, t->localScale_.z));
    }
    return p;
}

// Directions are only rotated and keep their length; TransformVector below goes through the matrix
// and so applies scale as well.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, bool relativeToSelf) {
    // A self-relative move follows this transform's axes but stays in world units, because
    // TransformDirection leaves out scale.
    SetPosition(position() + (relativeToSelf ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeToSelf) {
        // Multiplying on the right turns about the transform's own axes; the other branch
        // multiplies the world rotation on the left, which turns about the world axes. Normalising
        // stops rounding drift from building up over repeated calls.
        localRotation_ = (localRotation_ * q).normalized();
        Touch();
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 forward = worldPosition - position();
    // A target at the transform's own position gives no direction, so the current rotation is
    // kept.
    if (forward.sqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    World::Get().SetParent(this, parent, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogErrorFormat("Transform child out of bounds: {} of {} on '{}'", index, childCount(), name());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

namespace {
// Calls `use` with the list the transform is on: its parent's children or its scene's roots
// (lists of two kinds); `absent` when it is on neither.
template <typename Use, typename Result>
Result WithSiblings(const Transform* t, Use&& use, Result absent) {
    if (Transform* parent = t->parent()) return use(const_cast<Transform::ChildList&>(parent->children()));
    // Only a transform without a parent is looked up among its scene's roots.
    World::SceneData* scene = World::Get().FindScene(t->gameObject()->scene().handle());
    return scene ? use(scene->roots) : absent;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    return WithSiblings(
        this,
        [this](const auto& list) {
            const auto it = std::find(list.begin(), list.end(), this);
            // Gives 0 for a transform missing from the list too, so 0 alone does not prove that it
            // is first.
            return it == list.end() ? 0 : static_cast<int>(it - list.begin());
        },
        0);
}

void Transform::SetSiblingIndex(int index) {
    // A scene's list of roots keeps more beside it: the world moves its roots.
    if (parent_ == nullptr) {
        World::Get().SetRootIndex(this, index);
        return;
    }
    auto& list = parent_->children_;
    const auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts positions after the removal, and list.size() is a valid one meaning the
    // end. Moving A to 2 in A, B, C leaves B, C and then inserts at 2, giving B, C, A.
    const int at = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, this);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// For a child, the oversized index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Follows names separated by slashes, one level of children per name. Empty parts are skipped, so
// "a//b" finds the same as "a/b", and a path with no names gives null rather than this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            // The first child with the name is taken and there is no backtracking: if two children
            // are called "a" and only the second holds "b", "a/b" gives null.
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    if (ancestor == nullptr) return false;
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// The loop ends only because each SetParent call must take the child off children_; anything that
// left it there would repeat forever. The list is read afresh each time, so no iterator is held
// across the change.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

}  // namespace tolvan::engine
