#pragma once

// What a farmer knows of the fishing behaviour the fishing minigame puts on it: the farmer
// adds it by its registered name (the minigame sits above the farmers), tells another
// player's farmer where it casts, and ends it early.

#include "engine/math/Math.h"

namespace tolvan {

class IFishingBehaviour {
public:
    virtual ~IFishingBehaviour() = default;
    // Ends the fishing: the line comes in, and after `remainingTime` seconds the farmer has
    // its hands free again and the behaviour is gone.
    virtual void FinishFishingBehaviour(float remainingTime) = 0;
    // Where another player's farmer casts; the own farmer's behaviour ignores it.
    virtual void SetInteractionPosition(const engine::Vector3& position) = 0;
};

}  // namespace tolvan
