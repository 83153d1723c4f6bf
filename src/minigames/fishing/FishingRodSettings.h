#pragma once

// The curves and durations of a fishing rod's throw and pull-in, authored once for every rod
// (the visual database names the asset). Without the asset the rod flies the float on the
// built-in curves below.

#include <memory>

#include "engine/animation/AnimationCurve.h"

namespace tolvan {

class FishingRodSettings {
public:
    virtual ~FishingRodSettings() = default;

    // Registers "Tolvan.FishingRodSettings" (once).
    static void RegisterType();
    // The visual database's asset; the built-in curves when it names none or it does not load.
    static std::shared_ptr<const FishingRodSettings> Load();
    // A straight way out with an arc one unit high, and the same way back.
    static std::shared_ptr<const FishingRodSettings> BuiltIn();

    engine::AnimationCurve throwXCurve;
    engine::AnimationCurve throwYCurve;
    engine::AnimationCurve pullXCurve;
    engine::AnimationCurve pullYCurve;
    float throwDuration = 0.5f;
    float pullDuration = 1.5f;
    engine::AnimationCurve throwRotationCurve;
    engine::AnimationCurve pullRotationCurve;
    engine::AnimationCurve floaterWithFishCurve;
};

}  // namespace tolvan
