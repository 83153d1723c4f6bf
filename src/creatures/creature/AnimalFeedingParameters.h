#pragma once

namespace tolvan {

// How a harvestable animal is fed: made by the feeding caller.
struct AnimalFeedingParameters {
    bool IsSatisfiedAfterFeeding = false;
    float FeedingDurationInSecs = 0.0f;
};

}  // namespace tolvan
