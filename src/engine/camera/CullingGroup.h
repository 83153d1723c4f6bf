#pragma once

// CullingGroup: which of a list of bounding spheres a camera sees, evaluated once per frame
// (frame step 11, before the cameras render) against the target camera's view volume.
//
// The spheres stay the caller's: the group keeps a view of the caller's array and reads the
// first `count` of them at each evaluation, so moving a sphere is writing its array entry.
// After an evaluation, onStateChanged reports each sphere whose visibility changed, in index
// order; a sphere starts invisible, so the first evaluation reports those in view.
// EraseSwapBack moves the last used sphere (and its state) into a freed index, as the caller
// does with its own parallel arrays. Dispose ends the evaluations; a group is disposed when
// destroyed. Without a target camera (or with a destroyed one) nothing is evaluated.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {

class Camera;

struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;
};

struct CullingGroupEvent {
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
    bool hasBecomeVisible() const { return isVisible && !wasVisible; }
    bool hasBecomeInvisible() const { return !isVisible && wasVisible; }
};

class CullingGroup {
public:
    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    std::function<void(const CullingGroupEvent&)> onStateChanged;

    Camera* targetCamera() const;
    void SetTargetCamera(Camera* camera);

    // The count becomes the array's length (at most); a count beyond it is cut to it.
    void SetBoundingSpheres(std::span<BoundingSphere> spheres);
    void SetBoundingSphereCount(int count);
    int boundingSphereCount() const { return count_; }
    void EraseSwapBack(int index);

    // As of the last evaluation; false for an index outside the used spheres.
    bool IsVisible(int index) const;
    // Indices of the used spheres with that visibility, from firstIndex on, into `result`;
    // returns how many were written.
    int QueryIndices(bool visible, std::span<int> result, int firstIndex = 0) const;

    void Dispose();
    bool disposed() const { return disposed_; }

    // One evaluation now (the frame does this for every live group).
    void Evaluate();
    static void EvaluateAll();
    static std::size_t liveCount();

private:
    std::span<BoundingSphere> spheres_;
    int count_ = 0;
    std::vector<std::uint8_t> visible_;
    Handle<Camera> camera_;
    bool disposed_ = false;
};

}  // namespace tolvan::engine
