#pragma once

// The fishing sequence on one farmer, put on it when the server says the farmer fishes: the
// rod in the hand while it lasts, then the line pulled in and the hands free again. The own
// farmer and the others' farmers each have their kind; the farmer replaces one of its kind
// when it casts again.

#include <cstdint>

#include "avatars/IFishingBehaviour.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace tolvan {

class FarmerView;
struct AnimatorControllerLinks;

class FishingMiniGameBehaviourBase : public engine::Component, public IFishingBehaviour {
public:
    static constexpr int32_t FishingRodToolDescId = 40031;
    static constexpr const char* FishingEndedTrigger = "TriggerFishingEnded";

    // The set-up when attached: the farmer fishes and holds the rod.
    void Awake() override;
    void FinishFishingBehaviour(float remainingTime) override;
    void SetInteractionPosition(const engine::Vector3& /*position*/) override {}

    engine::Handle<FarmerView> farmerView;

protected:
    // The kinds add their own steps after the common ones.
    virtual void SetUp() {}
    // The rod's model, hidden while the farmer takes it up and shown the next frame.
    void ShowTool(bool show) const;
    void SetTrigger(const char* trigger) const;
    // The farmer runs the fishing controller the visual database links (when it loads).
    void UseFishingController(engine::AssetRef AnimatorControllerLinks::*link);

private:
    engine::Routine EndAfter(float remainingTime);
    bool finishing = false;
};

}  // namespace tolvan
