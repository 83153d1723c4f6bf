#pragma once

// Starts the simple clip player of a looping decoration at a random point of its loop (and,
// when asked, at a slightly different speed), so that copies placed side by side never move
// in step. It does its work once, when created.

#include <string>

#include "engine/scene/Component.h"

namespace tolvan {

class IdleRandomizerForLegacyAnim : public engine::Component {
public:
    enum class TimeSource : int { DurationOfDefaultAnim = 0, CustomDelayDuration = 1 };

    std::string _comment;
    bool DestroyWhenApplied = true;
    TimeSource randomTimeSource = TimeSource::DurationOfDefaultAnim;
    float customRandomDelayInSecs = 0.0f;
    float randomSpeedVariance = 0.0f;

    void Awake() override;

    // For the design tools.
    bool HasLegacyAnimation() const;
    bool UsesCustomDelay() const { return randomTimeSource == TimeSource::CustomDelayDuration; }
};

}  // namespace tolvan
