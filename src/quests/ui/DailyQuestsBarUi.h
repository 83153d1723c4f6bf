#pragma once

// The daily quests' progress bar: the share of today's quests claimed, reached with an
// elastic overshoot from the share the last update showed, and a badge that takes the
// medal of the new progress.

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Slider.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class DailyQuestsBarUi : public BaseUi {
public:
    static constexpr const char* UpdateIconTrigger = "UpdateIcon";

    engine::Handle<engine::Slider> barImage;
    engine::Handle<engine::Animator> barBadgeImage;
    int32_t questsCount = 0;
    int32_t initialProgress = 0;

    // Registers "Tolvan.DailyQuestsBarUi" and its badge (once).
    static void RegisterType();

    // Animates from the progress shown last to today's, restarting a running fill.
    void UpdateProgress();
    engine::Routine BarAnimation(int32_t currentProgress);

    // The elastic ease-out from `start` to `end` at t in [0, 1): overshoots, then settles.
    static float ElasticValue(float start, float end, float t);

protected:
    void OnEnableUi() override;

private:
    engine::RoutineHandle fill;
};

}  // namespace tolvan
