#pragma once

// Another player's farmer fishing nearby: it takes up the rod, faces the spot it fishes,
// throws the line a moment later, and stops as soon as it walks on.

#include "core/events/LocalEvent.h"
#include "minigames/fishing/FishingMiniGameBehaviourBase.h"

namespace tolvan {

class FishingMiniGameBehaviourOtherPlayer : public FishingMiniGameBehaviourBase {
public:
    static void RegisterType();

    static constexpr float ThrowDelaySeconds = 2.867f;
    static constexpr float TurnSeconds = 0.1f;

    void SetInteractionPosition(const engine::Vector3& position) override { InteractionPosition = position; }
    // The line goes out towards the spot.
    void Throw();
    bool IsThrowPending() const { return static_cast<bool>(throwAction); }

    void OnDestroy() override;

    engine::Vector3 InteractionPosition;

protected:
    void SetUp() override;

private:
    engine::Routine TakeUpTheRod();
    engine::Routine ThrowLater();
    void OnFarmerWalks();
    void StopListening();
    engine::RoutineHandle throwAction;
    LocalEvent<>::Handler walkHandler;
    bool listening = false;
};

}  // namespace tolvan
