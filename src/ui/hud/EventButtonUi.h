#pragma once

// The head-up display's event button: the tier of one running event with event experience,
// a ring filling with the progress within the level, and whether the pass is bought. A tap
// opens the event's pass; event-experience rewards fly into it.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class RewardData;
class RunningEvent;

class EventButtonUi : public BaseUiElement {
public:
    static constexpr float ProgressDelaySeconds = 2.3f;

    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Image> progressCircle;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> iconPremium;
    engine::Handle<TolvanText> level;
    // Which running event with event experience this button shows, from 0 in list order.
    int32_t eventDisplayIndex = 0;

    // Registers "Tolvan.EventButtonUi" (once).
    static void RegisterType();
    // Opens the pass window on an event; the event windows connect it.
    static std::function<void(const std::shared_ptr<RunningEvent>&)>& OpenEventPass();

    void Setup();
    void OnClick(const std::shared_ptr<RunningEvent>& runningEvent);
    engine::Routine AnimateProgressBar(float newValue);
    void HandleXpReward(const RewardData& rewardData, bool levelUpReward);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace tolvan
