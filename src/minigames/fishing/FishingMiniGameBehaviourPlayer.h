#pragma once

// The own farmer's fishing: the casting and the catch are the timing bar's to start.

#include "minigames/fishing/FishingMiniGameBehaviourBase.h"

namespace tolvan {

class FishingMiniGameBehaviourPlayer : public FishingMiniGameBehaviourBase {
public:
    static void RegisterType();

    void PlayCastingStartAnim() const { SetTrigger("TriggerCasting"); }
    void PlayFishCaughtAnim() const { SetTrigger("TriggerFishCaught"); }
    void PlayFishMissedAnim() const { SetTrigger("TriggerFishMissed"); }
    void PlayFishBitesAnim() const { SetTrigger("TriggerFishBites"); }

protected:
    void SetUp() override;

private:
    engine::Routine ShowToolNextFrame();
};

}  // namespace tolvan
