/*
 * Offers the event pass for hard currency: it shows the event's artwork, the time left and the
 * rewards the purchase would bring, then takes the player through a confirmation to the server
 * request. Setup must run first, as it stores the event and the rewards that the other methods
 * read. Update keeps the countdown current. The purchase path runs from the buy button through
 * OnPurchaseButton and the confirmation popup to RequestPurchase, which marks the purchase as
 * pending on the shared event.
 */
#include "economy/events/EventPassPurchaseUi.h"

#include <map>
#include <string>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/loca/LocalizableString.h"
#include "economy/RunningEvent.h"
#include "economy/Wallet.h"
#include "economy/events/EventPassPurchaseRowUi.h"
#include "economy/events/EventWindowParts.h"
#include "economy/records/EventDesc.h"
#include "economy/records/Price.h"
#include "economy/ui/ShopUi.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "protocol/EventBuyPremiumPassRequestModule.h"
#include "world/assets/TemplateAsset.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseUi.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void EventPassPurchaseUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        // The row type is registered here as well, since rowPrototype's instances are searched for
        // that component.
        EventPassPurchaseRowUi::RegisterType();
        engine::TypeRegistry::Register<EventPassPurchaseUi>("Tolvan.EventPassPurchaseUi")
            .Base<BaseWindow>()
            .Field("backgroundBacker", &EventPassPurchaseUi::backgroundBacker)
            .Field("backgroundColor", &EventPassPurchaseUi::backgroundColor)
            .Field("backgroundGradient", &EventPassPurchaseUi::backgroundGradient)
            .Field("artworkLeft", &EventPassPurchaseUi::artworkLeft)
            .Field("closeButton", &EventPassPurchaseUi::closeButton)
            .Field("buyButton", &EventPassPurchaseUi::buyButton)
            .Field("titleText", &EventPassPurchaseUi::titleText)
            .Field("timeLeftText", &EventPassPurchaseUi::timeLeftText)
            .Field("rewardsText", &EventPassPurchaseUi::rewardsText)
            .Field("noRewardsText", &EventPassPurchaseUi::noRewardsText)
            .Field("priceText", &EventPassPurchaseUi::priceText)
            .Field("parentList", &EventPassPurchaseUi::parentList)
            .Field("list", &EventPassPurchaseUi::list)
            .FieldWith("rowPrototype",
                       [](EventPassPurchaseUi& ui, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(ui.rowPrototype, json, context);
                       });
        return true;
    }();
    (void)registered;
}

void EventPassPurchaseUi::OnCreate() {
    BaseWindow::OnCreate();
    // Added once in OnCreate, whereas the buy button's listener depends on the event's price and
    // is therefore replaced in each Setup.
    if (closeButton) closeButton->AddListener([self = engine::Handle<EventPassPurchaseUi>(this)] {
            if (EventPassPurchaseUi* ui = self.Get()) ui->Close();
        });
}

void EventPassPurchaseUi::Setup(std::shared_ptr<RunningEvent> runningEvent_, std::vector<EventPassItemReward> rewards_) {
    runningEvent = std::move(runningEvent_);
    rewards = std::move(rewards_);
    const auto desc = runningEvent != nullptr ? runningEvent->EventDesc() : nullptr;
    // The event and rewards are already stored by now, but without a record the widgets and the
    // buy button stay as they were.
    if (desc == nullptr) return;
    const std::string name = LocalizableString::Get(desc->locaName);
    if (titleText) titleText->SetText(LocalizableString("events.pass.title", false, "eventName", name).ToString());
    if (backgroundBacker) backgroundBacker->SetSprite(desc->eventPassBackground);
    if (backgroundColor) backgroundColor->SetColor(desc->eventPassBackgroundColor);
    if (backgroundGradient) backgroundGradient->SetColor(desc->eventPassBackgroundGradient);
    if (priceText) priceText->SetText(std::to_string(desc->passGemPrice));
    if (artworkLeft) artworkLeft->SetSprite(desc->premiumDetailsLeftArtwork);
    const bool any = !rewards.empty();
    if (rewardsText) rewardsText->gameObject()->SetActive(any);
    if (noRewardsText) noRewardsText->gameObject()->SetActive(!any);
    // Picks the label that was just made visible, so the text key and the label always agree: an
    // empty reward list uses the noRewards pair.
    const auto& shown = any ? rewardsText : noRewardsText;
    if (shown)
        shown->SetText(LocalizableString(any ? "events.pass.description.rewards" : "events.pass.description.noRewards",
                                         false, "eventName", name, "eventDescription",
                                         LocalizableString::Get(desc->locaDescription))
                           .ToString());
    // Resets the remembered seconds so that a value left from an earlier Setup does not carry over
    // into the first refresh for this event.
    lastTimeLeftSeconds = -1;
    RefreshTimeLeft();
    // Comes before the button check, so a layout without a buy button still lists its rewards.
    UpdateRewards();
    if (!buyButton) return;
    // Setup can run more than once; a listener left over would open a second confirmation,
    // possibly with the earlier price.
    buyButton->RemoveAllListeners();
    if (buyButton->TextComponent) buyButton->TextComponent->SetLocalizedText("events.pass.purchase");
    // Uses the same passGemPrice as the label, and the listener keeps a copy, so the confirmation
    // asks for the amount shown.
    const Price price = Price::CreatePrice(Wallet::HardCurrencyDescId, desc->passGemPrice);
    buyButton->AddListener([self = engine::Handle<EventPassPurchaseUi>(this), price] {
        if (EventPassPurchaseUi* ui = self.Get()) ui->OnPurchaseButton(price);
    });
}

void EventPassPurchaseUi::Update() {
    BaseWindow::Update();
    // RefreshTimeLeft reads the event without a check of its own, and Update can run before Setup
    // has supplied one.
    if (runningEvent != nullptr) RefreshTimeLeft();
}

void EventPassPurchaseUi::RefreshTimeLeft() {
    // lastTimeLeftSeconds carries over from one call to the next. An empty result means there is
    // nothing to write, so the label keeps its text.
    const std::string text = EventWindowParts::TimeLeft("events.pass.timeLeft", runningEvent->EndTime, lastTimeLeftSeconds);
    if (timeLeftText && !text.empty()) timeLeftText->SetText(text);
}

void EventPassPurchaseUi::UpdateRewards() {
    if (!list) return;
    // Drops the earlier rows and template samples first, so that repeated calls do not pile up
    // rows.
    EventWindowParts::DestroyChildrenFrom(list.Get(), 0);
    // One row a reward, amounts summed, in the order of each reward's first row.
    std::vector<EventPassItemReward> merged;
    // Maps a record id to its index in merged. Rewards (7, 100), (9, 1), (7, 50) give the indexes
    // 7 to 0 and 9 to 1, and the merged amounts 150 and 1.
    std::map<int32_t, std::size_t> at;
    for (const EventPassItemReward& reward : rewards) {
        // merged.size() is the index the reward will get if it is new. For a known id, emplace
        // leaves the map alone and returns the existing entry, whose index receives the amount.
        const auto [found, added] = at.emplace(reward.Reward.descId, merged.size());
        if (added) merged.push_back({reward.Reward, true});
        else merged[found->second].Reward.amount += reward.Reward.amount;
    }
    DesignDB* designDb = GetDesignDb();
    // Sorting comes after merging, so the order of first appearance is the input to SortRewards
    // and not necessarily the order on screen.
    for (const EventPassItemReward& reward : RunningEvent::SortRewards(merged)) {
        const auto desc = designDb != nullptr ? designDb->GetById(reward.Reward.descId) : nullptr;
        engine::GameObject* row = rowPrototype.Instantiate(list.Get());
        if (auto* rowUi = row != nullptr ? row->GetComponent<EventPassPurchaseRowUi>() : nullptr; rowUi && desc)
            rowUi->Setup(*desc, reward.Reward.amount);
    }
    // Lays the list out now, so the new rows are measured without waiting for the next layout
    // pass. A parent that is unbound or not a RectTransform is skipped.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(parentList.Get()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void EventPassPurchaseUi::OnPurchaseButton(const Price& price) {
    // Shows the menu while the confirmation is open; both the confirm and the cancel callback
    // below hide it again.
    EventWindowParts::ShowUpperRightMenu(true);
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The setup lambda borrows this method's locals by reference, but the confirm callback runs
    // after the method has returned and so copies the handle and the price.
    const engine::Handle<EventPassPurchaseUi> self(this);
    ui->OpenElement<ConfirmPurchaseUi>([&](ConfirmPurchaseUi& popup) {
        popup.Setup(
            price, "popup.confirmpurchase.event_premium.header", "popup.confirmpurchase.event_premium.text",
            "popup.confirmpurchase.event_premium.ok", "popup.confirmpurchase.event_premium.cancel",
            [self, price] {
                // Affordability is tested on confirming, not on opening, so a balance that changed
                // in between counts. If it falls short, the gem shop opens, no request is sent and
                // this window is not closed.
                if (Game::CanAfford(price)) {
                    if (EventPassPurchaseUi* window = self.Get()) window->RequestPurchase();
                } else {
                    ShopUi::OpenTab(ShopType::Gems);
                }
                EventWindowParts::ShowUpperRightMenu(false);
            },
            [] { EventWindowParts::ShowUpperRightMenu(false); }, true);
    });
}

void EventPassPurchaseUi::RequestPurchase() {
    if (runningEvent == nullptr) return;
    // The flag sits on the shared event, not on this window, so closing and reopening the window
    // does not allow a second request while one is pending.
    if (runningEvent->PassPurchasePending) {
        engine::Debug::LogWarning("EventPassPurchaseUi: the pass of event " + std::to_string(runningEvent->UniqueId) +
                                  " is already being bought");
    } else if (ModuleSender::SendToServer(protocol::EventBuyPremiumPassRequestModule(runningEvent->UniqueId))) {
        // Set only once the send has succeeded; after a failed send the flag stays clear and the
        // player can try again.
        runningEvent->PassPurchasePending = true;
    } else {
        engine::Debug::LogError("EventPassPurchaseUi: the pass could not be bought: no connection");
    }
    // Reached whether the request was sent, was already pending or failed, so the window does not
    // wait for the server's answer.
    Close();
}

}  // namespace tolvan
