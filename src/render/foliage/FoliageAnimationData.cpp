/*
 * Builds the default sway data on first use and gives the same read-only object to each later
 * caller.
 */
#include "render/foliage/FoliageAnimationData.h"

namespace tolvan {

std::shared_ptr<const FoliageAnimationData> FoliageAnimationData::Default() {
    static const std::shared_ptr<const FoliageAnimationData> data = [] {
        auto made = std::make_shared<FoliageAnimationData>();
        // The curve starts and ends at 0.5, so a sway ends upright where it began. Its last key at
        // 1.0 matches the default TimeInSecs.
        made->AnimCurve = engine::AnimationCurve(
            {{0.0f, 0.5f}, {0.2f, 0.9f}, {0.45f, 0.25f}, {0.7f, 0.6f}, {1.0f, 0.5f}});
        return made;
    }();
    return data;
}

}  // namespace tolvan
