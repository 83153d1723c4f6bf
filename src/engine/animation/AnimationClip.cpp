/*
 * Adds or replaces one curve of a clip, checking the property before anything changes, so a
 * refused call leaves the clip as it was.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/internal/CurveProperty.h"
#include "engine/app/Log.h"

namespace tolvan::engine {

bool AnimationClip::SetCurve(std::string relativePath, std::string propertyName, AnimationCurve curve) {
    if (!CurveProperty::Parse(propertyName)) {
        Debug::LogErrorFormat("AnimationClip '{}'.SetCurve: property '{}' cannot be animated; no curve added", name,
                              propertyName);
        return false;
    }
    // Keys are sorted, so the last is the latest. The length never shrinks here, even when a
    // shorter curve replaces a longer one.
    if (!curve.keys().empty()) length = std::max(length, curve.keys().back().time);
    for (AnimationCurveBinding& binding : curves) {
        if (binding.path == relativePath && binding.property == propertyName) {
            binding.curve = std::move(curve);
            return true;
        }
    }
    curves.push_back({std::move(relativePath), std::move(propertyName), std::move(curve)});
    return true;
}

}  // namespace tolvan::engine
