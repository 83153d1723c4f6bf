#pragma once

// A friend's gift opened: the reward as the item popup shows it, with who sent it, how many
// gifts the player has left today, and a button to send one back.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/popups/ItemReceivedPopup.h"

namespace tolvan {

class GiftObjectView;
namespace protocol {
class DescAmountModule;
}

class GiftReceivedPopup : public ItemReceivedPopup {
public:
    static constexpr int SenderPortraitSize = 128;

    const char* locaKeyHeaderGift = "popup.itemreceived.gift.header";
    engine::Handle<TolvanText> friendNameText;
    engine::Handle<engine::Image> friendImage;
    engine::Handle<TolvanText> giftsLeftAmountText;
    engine::Handle<TolvanButton> giftBackButton;

    // Registers "Tolvan.GiftReceivedPopup" (once).
    static void RegisterType();
    // The popup of one reward of the gift with that id, queued; none when the gift is not in
    // the scene (it was claimed elsewhere or the scene changed) or the reward's record is
    // unknown.
    static void EnqueueGiftPopup(const protocol::DescAmountModule& reward, int32_t giftId);

    void Setup(const RewardData& rewardData, const GiftObjectView& giftObject);
    void GiftBack(int64_t playerId);
};

}  // namespace tolvan
