#pragma once

// One granted reward as the reward flow shows it.

#include <cstdint>
#include <memory>

#include "world/desc/ObjDesc.h"

namespace tolvan {

class RewardData {
public:
    // -1 means none for the source object, the replaced desc and the effect desc.
    RewardData(std::shared_ptr<const ObjDesc> desc_, int32_t amount_, int32_t sourceObjectId_ = -1,
               int32_t replacedDescId_ = -1, int32_t rewardEffectDataDescId_ = -1)
        : desc(std::move(desc_)),
          amount(amount_),
          sourceObjectId(sourceObjectId_),
          replacedDescId(replacedDescId_),
          rewardEffectDataDescId(rewardEffectDataDescId_) {}

    // Its icons land later than those of an ordinary reward.
    bool IsDelayedBonusReward() const { return rewardEffectDataDescId >= 0; }

    std::shared_ptr<const ObjDesc> desc;
    int32_t amount;
    int32_t sourceObjectId;
    int32_t replacedDescId;
    int32_t rewardEffectDataDescId;
    // The slot of the open reward window it came from; -1: none, so it starts at its source.
    int32_t slotIndex = -1;
};

}  // namespace tolvan
