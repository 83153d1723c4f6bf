#pragma once

#include <string>
#include <vector>

#include "avatars/records/ActorDesc.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

// The record of a player's farmer; its view is the farmer view, its model carries the
// character rig.
class FarmerDesc : public ActorDesc {
public:
    static void RegisterType();

    std::string ViewType() const override { return "Tolvan.FarmerView"; }

    // Whole seconds of idling before the own farmer sits down, and before a sitting farmer
    // falls asleep (both counted from the last press); 0 never.
    int sitCountdown = 0;
    int sleepCountdown = 0;
    // Shown over a sleeping farmer; none when empty.
    engine::Template SleepFeedback;
    // What a rename costs once the account's free one is used.
    DescAmount nameChangeCost;
    // Animation triggers; the toast of a newly met player plays one of them at random.
    std::vector<std::string> highlightAnimations;
};

}  // namespace tolvan
