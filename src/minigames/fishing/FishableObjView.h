#pragma once

// A fishing spot: a harvestable whose interaction opens the timing bar over the own farmer
// instead of the plain harvest. The farmer walks there and the interaction request goes out
// as for any harvestable; one tap on the bar sends the cast (perfect or not) and the server
// decides what it yields. The farmer casts, waits and pulls the line in on its own clock.

#include <cstdint>

#include "engine/time/Routine.h"
#include "production/harvesting/HarvestableObjView.h"

namespace tolvan {

class FishableObjDesc;
class FishingMiniGameBehaviourPlayer;

class FishableObjView : public HarvestableObjView {
public:
    using BaseView = HarvestableObjView;
    static constexpr const char* ViewClassName = "FishableObjView";
    static constexpr float LinepullJingleDelaySeconds = 0.4f;

    // When the pull-in starts after the tap and how long it lasts, from the spot's
    // interaction time.
    struct FinishTiming {
        float delaySeconds = 0.0f;
        float remainingSeconds = 0.0f;
    };
    static FinishTiming FinishTimingFor(int32_t harvestDurationMs);

    // Registers "Tolvan.FishableObjView" (once).
    static void RegisterType();

    const FishableObjDesc* ObjDesc() const;

    // A spot with nothing left to fish ignores taps: no sound, no walk, no message.
    void OnTap() override;
    void DoInteraction() override;
    void InteractionFailedResponseModule(int32_t objId, protocol::InteractionFailReason reason) override;

    void CastingStart();
    void CastingComplete(bool isPerfect);
    // The own farmer fishes (the server's word has put its fishing on it).
    bool CanCast() const;

private:
    engine::Routine PlayLinepullLater();
    engine::Routine FinishLater(engine::Handle<FishingMiniGameBehaviourPlayer> behaviour, FinishTiming timing);
};

}  // namespace tolvan
