#pragma once

// One granted reward as the reward flow shows it.

#include <cstdint>
#include <memory>
#include <string>

#include "world/desc/ObjDesc.h"

namespace tolvan {

class RewardData {
public:
    // -1 means none for the source object, the replaced desc, the effect desc and the slot.
    // The short form names no slot: a reward that came from no reward window starts at its
    // source, not at the anchor of a window's first slot.
    RewardData(std::shared_ptr<const ObjDesc> desc_, int32_t amount_, int32_t sourceObjectId_ = -1,
               int32_t replacedDescId_ = -1, int32_t rewardEffectDataDescId_ = -1)
        : desc(std::move(desc_)),
          amount(amount_),
          sourceObjectId(sourceObjectId_),
          replacedDescId(replacedDescId_),
          rewardEffectDataDescId(rewardEffectDataDescId_) {}
    RewardData(std::shared_ptr<const ObjDesc> desc_, int32_t amount_, int32_t sourceObjectId_, int32_t replacedDescId_,
               int32_t rewardEffectDataDescId_, int32_t slotIndex_)
        : RewardData(std::move(desc_), amount_, sourceObjectId_, replacedDescId_, rewardEffectDataDescId_) {
        slotIndex = slotIndex_;
    }

    // Its icons land later than those of an ordinary reward.
    bool IsDelayedBonusReward() const { return rewardEffectDataDescId >= 0; }
    // Held at the int range: a hostile list of huge amounts must not wrap to a loss.
    void AddAmount(int32_t n);

    const std::shared_ptr<const ObjDesc>& RewardDesc() const { return desc; }
    void SetRewardDesc(std::shared_ptr<const ObjDesc> value) { desc = std::move(value); }
    int32_t Amount() const { return amount; }
    void SetAmount(int32_t value) { amount = value; }
    int32_t SourceObjectId() const { return sourceObjectId; }
    void SetSourceObjectId(int32_t value) { sourceObjectId = value; }
    int32_t ReplacedDescId() const { return replacedDescId; }
    void SetReplacedDescId(int32_t value) { replacedDescId = value; }
    int32_t RewardEffectDataDescId() const { return rewardEffectDataDescId; }
    void SetRewardEffectDataDescId(int32_t value) { rewardEffectDataDescId = value; }
    int32_t SlotIndex() const { return slotIndex; }
    void SetSlotIndex(int32_t value) { slotIndex = value; }

    std::string ToString() const;

    std::shared_ptr<const ObjDesc> desc;
    int32_t amount;
    int32_t sourceObjectId;
    int32_t replacedDescId;
    int32_t rewardEffectDataDescId;
    // The slot of the open reward window it came from; -1: none, so it starts at its source.
    int32_t slotIndex = -1;
};

}  // namespace tolvan
