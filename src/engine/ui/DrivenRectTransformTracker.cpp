/*
 * Each tracker holds its own marks, and a shared list of live trackers lets the static queries
 * find the marks on a rectangle from every driver. A tracker joins the list with its first mark
 * and leaves it in Clear, which the destructor also calls, so the raw pointers in the list do not
 * outlive their trackers.
 */
#include "engine/ui/DrivenRectTransformTracker.h"

#include <algorithm>

namespace tolvan::engine {

DrivenRectTransformTracker& DrivenRectTransformTracker::operator=(const DrivenRectTransformTracker& other) {
    // Marks belong to the driver that made them; assigning never hands them over.
    if (this != &other) Clear();
    return *this;
}

// A local static is built on first use, so the list is ready whenever the first tracker needs it.
std::vector<DrivenRectTransformTracker*>& DrivenRectTransformTracker::Live() {
    static std::vector<DrivenRectTransformTracker*> live;
    return live;
}

void DrivenRectTransformTracker::Add(const Object* driver, const RectTransform* rect,
                                     DrivenTransformProperties properties) {
    if (rect == nullptr || properties == DrivenTransformProperties::None) return;
    entries_.push_back({driver, rect, properties});
    // The flag keeps a tracker with several marks from being listed twice.
    if (!registered_) {
        Live().push_back(this);
        registered_ = true;
    }
}

void DrivenRectTransformTracker::Clear() {
    entries_.clear();
    if (!registered_) return;
    std::vector<DrivenRectTransformTracker*>& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    registered_ = false;
}

DrivenTransformProperties DrivenRectTransformTracker::DrivenProperties(const RectTransform* rect) {
    DrivenTransformProperties all = DrivenTransformProperties::None;
    // Marks from different drivers are joined: AnchorMinX (256) from one and SizeDeltaX (16384)
    // from another give 16640.
    for (const DrivenRectTransformTracker* tracker : Live())
        for (const Entry& entry : tracker->entries_)
            if (entry.rect == rect) all = all | entry.properties;
    return all;
}

const Object* DrivenRectTransformTracker::DriverOf(const RectTransform* rect) {
    // First means first in list order; a tracker that was cleared and marked again goes to the
    // end.
    for (const DrivenRectTransformTracker* tracker : Live())
        for (const Entry& entry : tracker->entries_)
            if (entry.rect == rect) return entry.driver;
    return nullptr;
}

}  // namespace tolvan::engine
