#pragma once

// Records which properties of which rectangles a layout component sets itself, so that
// nothing else (a template, an animation, another layout) is taken to own them. One tracker
// a driver; clearing it releases everything it marked. A copy starts empty: a cloned
// component drives nothing until its own first layout pass.

#include <cstdint>
#include <vector>

namespace tolvan::engine {

class Object;
class RectTransform;

enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 1,
    AnchoredPositionY = 1u << 2,
    AnchorMinX = 1u << 8,
    AnchorMinY = 1u << 9,
    AnchorMaxX = 1u << 11,
    AnchorMaxY = 1u << 12,
    SizeDeltaX = 1u << 14,
    SizeDeltaY = 1u << 15,
    PivotX = 1u << 16,
    PivotY = 1u << 17,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

class DrivenRectTransformTracker {
public:
    DrivenRectTransformTracker() = default;
    DrivenRectTransformTracker(const DrivenRectTransformTracker&) {}
    DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker& other);
    ~DrivenRectTransformTracker() { Clear(); }

    void Add(const Object* driver, const RectTransform* rect, DrivenTransformProperties properties);
    void Clear();

    // What all live trackers mark on the rectangle, and the driver of the first mark.
    static DrivenTransformProperties DrivenProperties(const RectTransform* rect);
    static const Object* DriverOf(const RectTransform* rect);

private:
    struct Entry {
        const Object* driver;
        const RectTransform* rect;
        DrivenTransformProperties properties;
    };
    std::vector<Entry> entries_;
    static std::vector<DrivenRectTransformTracker*>& Live();
    bool registered_ = false;
};

}  // namespace tolvan::engine
