/*
 * Queues and fills the popup for one reward of a gift from a friend. EnqueueGiftPopup resolves the
 * reward's desc and the gift's view in the scene, and queues nothing if either is missing. When
 * the popup's turn comes, Setup adds the sender, the remaining gifts and the gift-back button to
 * the plain item display, provided the gift is still there.
 */
#include "ui/popups/GiftReceivedPopup.h"

#include <memory>
#include <string>
#include <utility>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "economy/RewardData.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "protocol/DescAmountModule.h"
#include "social/GiftObjectView.h"
#include "social/GiftingManager.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void GiftReceivedPopup::RegisterType() {
    static const bool registered = [] {
        ItemReceivedPopup::RegisterType();
        engine::TypeRegistry::Register<GiftReceivedPopup>("Tolvan.GiftReceivedPopup")
            .Base<ItemReceivedPopup>()
            .Field("friendNameText", &GiftReceivedPopup::friendNameText)
            .Field("friendImage", &GiftReceivedPopup::friendImage)
            .Field("giftsLeftAmountText", &GiftReceivedPopup::giftsLeftAmountText)
            .Field("giftBackButton", &GiftReceivedPopup::giftBackButton);
        return true;
    }();
    (void)registered;
}

void GiftReceivedPopup::EnqueueGiftPopup(const protocol::DescAmountModule& rewardEntry, int32_t giftId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    std::shared_ptr<const ObjDesc> desc =
        frontEnd != nullptr ? frontEnd->DesignDB().GetById(rewardEntry.descId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("GiftReceivedPopup: gift reward of unknown desc " + std::to_string(rewardEntry.descId) +
                                "; not shown");
        return;
    }
    const RewardData reward(std::move(desc), rewardEntry.amount);
    // A handle is kept because the popup may be shown much later than it is queued. If several
    // views carried the same id, the last one found would be used.
    engine::Handle<GiftObjectView> gift;
    for (GiftObjectView* view : engine::GameObject::FindObjectsOfType<GiftObjectView>())
        if (view->GiftId == giftId) gift = engine::Handle<GiftObjectView>(view);
    if (!gift) {
        engine::Debug::LogWarning("GiftReceivedPopup: no gift " + std::to_string(giftId) + " in the scene; not shown");
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The reward and handle are captured by value, as this function has returned by the time a
    // queued popup is filled. The fallback names the base class because the two-argument Setup
    // here hides the base's version; it fills only the item part.
    ui->EnqueueUiElement<GiftReceivedPopup>(
        [reward, gift](GiftReceivedPopup& popup) {
            // The gift may leave the scene while the popup waits in the queue.
            if (const GiftObjectView* view = gift.Get()) popup.Setup(reward, *view);
            else popup.ItemReceivedPopup::Setup(reward);
        },
        0.0f);
}

void GiftReceivedPopup::Setup(const RewardData& rewardData, const GiftObjectView& giftObject) {
    ItemReceivedPopup::Setup(rewardData);
    if (friendNameText) friendNameText->SetText(giftObject.SourcePlayerName);
    if (friendImage) {
        // Kept in a named local because the icon call below takes its address.
        const protocol::CharacterPartSelectionModule appearance = giftObject.SourcePlayerAppearance.ToNetworkModule();
        friendImage->SetSprite(UiUtils::CreateIconFromPartSelection(SenderPortraitSize, SenderPortraitSize,
                                                                    IconSnapshotMode::CharacterHead, &appearance));
    }
    const GiftingManager& gifting = Game::Gifting();
    // The count is read once, at Setup, and does not follow later changes while the popup is open.
    if (giftsLeftAmountText) giftsLeftAmountText->SetText(std::to_string(gifting.AvailableGifts));
    if (giftBackButton) {
        // Copied out of the view so that the listener can still name the sender after the gift has
        // left the scene.
        const int64_t sender = giftObject.SourcePlayerId;
        giftBackButton->gameObject()->SetActive(gifting.CanGiftBackTo(sender));
        // Setting the popup up again would otherwise add a second listener, and one tap would send
        // two gifts.
        giftBackButton->RemoveAllListeners();
        giftBackButton->AddListener([self = engine::Handle<GiftReceivedPopup>(this), sender] {
            if (GiftReceivedPopup* popup = self.Get()) popup->GiftBack(sender);
        });
    }
    // Comes after the base Setup, so the gift caption is the one that remains whatever header was
    // set there.
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText(locaKeyHeaderGift);
}

void GiftReceivedPopup::GiftBack(int64_t playerId) {
    // Sends first, then closes, so one tap both returns the gift and dismisses the popup.
    Game::Gifting().SendGiftTo(playerId, true);
    Close();
}

}  // namespace tolvan
