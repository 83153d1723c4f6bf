#pragma once

// Transform: placement in the hierarchy. Every GameObject has exactly one, as its first
// component; RectTransform (UI toolkit) derives from it.
//
// Local values are stored; world values are computed through the parents. Rotations are
// quaternions; Euler angles are degrees (z, then x, then y), read back in [0, 360).
// lossyScale is the world scale as far as a scale can express it (exact without skew).
//
// Every change of a transform's local placement or parent stamps it with the next value of a
// process-wide change count, so caches of world placement (collider bounds) can tell cheaply
// whether anything moved since they last looked: nothing did while changeCount() is the same,
// and an object moved when a transform on its parent chain has a version() past their look.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/StorageAllocator.h"

namespace tolvan::engine {

class Transform : public Component {
public:
    // From the engine's object storage, like the objects: a farm's teardown frees a list
    // for every tree, and the general heap's merging of free space was a large share of it.
    using ChildList = std::vector<Transform*, StorageAllocator<Transform*>>;

    Transform();
    ~Transform() override;
    // Copies the local placement only, never the place in the hierarchy.
    Transform(const Transform& other);
    Transform& operator=(const Transform& other);

    // --- local placement
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value) {
        localPosition_ = value;
        Touch();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value) {
        localRotation_ = value.normalized();
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value) {
        localScale_ = value;
        Touch();
    }

    // --- world placement
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // Sets the world position, rotation and scale from a TRS matrix (its scale relative to
    // the parent's lossy scale).
    void SetWorldPose(const Matrix4x4& localToWorld);

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    // Turns so that forward points along `value`.
    void SetForward(const Vector3& value) { SetRotation(Quaternion::LookRotation(value, Vector3::up)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Rotation and scale.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, bool relativeToSelf = true);
    void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);

    // --- hierarchy
    Transform* parent() const { return parent_; }
    Transform* root() const;
    // worldPositionStays keeps the world placement (local values change); false keeps the
    // local values. nullptr moves the object to the root of its scene. A parent inside this
    // object's own subtree is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr (and an error logged) for an index out of range.
    Transform* GetChild(int index) const;
    const ChildList& children() const { return children_; }
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // A direct child by exact name, or a path of them ("a/b/c"); nullptr if absent.
    Transform* Find(std::string_view path) const;
    // True when this is `ancestor` or below it.
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();

    // --- change tracking
    static std::uint64_t changeCount() { return changeCount_; }
    // The change count of this transform's last change (0: never changed since creation).
    std::uint64_t version() const { return version_; }

private:
    friend class World;
    friend class GameObject;

    void Touch() { version_ = ++changeCount_; }
    static std::uint64_t changeCount_;

    Vector3 localPosition_{0.0f, 0.0f, 0.0f};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    ChildList children_;
    std::uint64_t version_ = 0;
};

}  // namespace tolvan::engine
