/*
 * Tracks which of a caller's bounding spheres a camera sees and reports each change through a
 * callback. A group joins a shared list on construction and leaves it on Dispose; EvaluateAll
 * walks that list and tests every group against its camera's frustum. Flags from the last
 * evaluation are kept by index beside the spheres, so the two must move together.
 */
#include "engine/camera/CullingGroup.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/camera/internal/Frustum.h"
#include "engine/time/FrameHooks.h"

namespace tolvan::engine {

namespace {
std::vector<CullingGroup*>& LiveGroups() {
    static std::vector<CullingGroup*> groups;
    return groups;
}
}  // namespace

CullingGroup::CullingGroup() {
    LiveGroups().push_back(this);
    FrameHooks::EnsureInstalled();
}

CullingGroup::~CullingGroup() { Dispose(); }

Camera* CullingGroup::targetCamera() const { return camera_.Get(); }
void CullingGroup::SetTargetCamera(Camera* camera) { camera_ = camera; }

void CullingGroup::Dispose() {
    // The destructor calls this as well, so a second call has to do nothing.
    if (disposed_) return;
    disposed_ = true;
    std::erase(LiveGroups(), this);
    spheres_ = {};
    count_ = 0;
    visible_.clear();
    onStateChanged = nullptr;
}

void CullingGroup::SetBoundingSpheres(std::span<BoundingSphere> spheres) {
    if (disposed_) return;
    // The span does not own the spheres: the caller's array must outlive its use here, and
    // positions changed in it are seen at the next evaluation.
    spheres_ = spheres;
    // Indices that existed before keep their flags, and added ones start invisible.
    visible_.resize(spheres.size(), 0);
    count_ = static_cast<int>(spheres.size());
}

void CullingGroup::SetBoundingSphereCount(int count) {
    if (disposed_) return;
    if (count < 0 || static_cast<std::size_t>(count) > spheres_.size()) {
        Debug::LogErrorFormat("CullingGroup.SetBoundingSphereCount: {} is outside 0..{}; cut to fit", count,
                              spheres_.size());
        count = std::clamp(count, 0, static_cast<int>(spheres_.size()));
    }
    // Spheres that come into use again start invisible.
    for (int i = count_; i < count; ++i) visible_[static_cast<std::size_t>(i)] = 0;
    count_ = count;
}

// Fills the gap with the last sphere in use, so the order is not kept. With five spheres, erasing
// index 1 moves sphere 4 there and leaves four. The caller's own array is written, so data it
// keeps by index needs the same move.
void CullingGroup::EraseSwapBack(int index) {
    if (disposed_ || index < 0 || index >= count_) return;
    const auto last = static_cast<std::size_t>(count_ - 1);
    spheres_[static_cast<std::size_t>(index)] = spheres_[last];
    visible_[static_cast<std::size_t>(index)] = visible_[last];
    visible_[last] = 0;
    --count_;
}

bool CullingGroup::IsVisible(int index) const {
    return index >= 0 && index < count_ && visible_[static_cast<std::size_t>(index)] != 0;
}

// Stops when the result is full. To go on, pass the last index written plus one as firstIndex.
int CullingGroup::QueryIndices(bool visible, std::span<int> result, int firstIndex) const {
    int written = 0;
    for (int i = std::max(firstIndex, 0); i < count_ && static_cast<std::size_t>(written) < result.size(); ++i) {
        if ((visible_[static_cast<std::size_t>(i)] != 0) == visible) result[static_cast<std::size_t>(written++)] = i;
    }
    return written;
}

void CullingGroup::Evaluate() {
    Camera* camera = camera_.Get();
    if (disposed_ || camera == nullptr) return;
    const Frustum frustum = Frustum::Of(*camera);
    // Changes are gathered first: a callback may move spheres or dispose the group.
    std::vector<CullingGroupEvent> changes;
    for (int i = 0; i < count_; ++i) {
        const BoundingSphere& s = spheres_[static_cast<std::size_t>(i)];
        const std::uint8_t now = frustum.Sees(s.position, s.radius) ? 1 : 0;
        std::uint8_t& was = visible_[static_cast<std::size_t>(i)];
        // Flags start at 0, so a sphere seen at its first evaluation is reported and an unseen one
        // is not. Without a callback the flags still move on, so one set later hears only of later
        // changes.
        if (now != was && onStateChanged) changes.push_back({i, now != 0, was != 0});
        was = now;
    }
    for (const CullingGroupEvent& change : changes) {
        // Tested before every call because an earlier callback may have disposed the group or
        // cleared the callback; the remaining changes are then dropped.
        if (disposed_ || !onStateChanged) break;
        // A copy: the callback may replace itself.
        auto callback = onStateChanged;
        callback(change);
    }
}

void CullingGroup::EvaluateAll() {
    // A copy: callbacks may make or dispose groups.
    const std::vector<CullingGroup*> groups = LiveGroups();
    for (CullingGroup* group : groups) {
        // The copy may name groups that an earlier callback disposed, so each pointer is looked up
        // in the live list before it is followed.
        if (std::find(LiveGroups().begin(), LiveGroups().end(), group) != LiveGroups().end()) group->Evaluate();
    }
}

std::size_t CullingGroup::liveCount() { return LiveGroups().size(); }

}  // namespace tolvan::engine
