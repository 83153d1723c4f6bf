/*
 * Shows one reward as a cell whose look depends on whether the reward belongs to the pass and
 * whether the player owns the pass. SetReward updates the received mark each time, rebuilds the
 * rest only for a changed reward or pass flag, and schedules ShowIcon to bring the picture in
 * later. Clicks are handed back to the owner together with the cell, and the owner drives the
 * selection through SetSelected.
 */
#include "economy/events/EventPassItemUi.h"

#include <string>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "economy/RunningEvent.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void EventPassItemUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<EventPassItemUi>("Tolvan.EventPassItemUi")
            .Base<BaseUi>()
            .Field("button", &EventPassItemUi::button)
            .Field("frameNormal", &EventPassItemUi::frameNormal)
            .Field("framePremium", &EventPassItemUi::framePremium)
            .Field("selected", &EventPassItemUi::selected)
            .Field("checkmark", &EventPassItemUi::checkmark)
            .Field("premiumBadge", &EventPassItemUi::premiumBadge)
            .Field("iconPremium", &EventPassItemUi::iconPremium)
            .Field("iconReward", &EventPassItemUi::iconReward);
        return true;
    }();
    (void)registered;
}

void EventPassItemUi::SetReward(const DescAmount& reward, int rewardCount, bool itemIsPremium_, bool isReceived,
                                bool isPremium_, std::function<void(EventPassItemUi&)> onClick) {
    // Runs before the early return so that mark and IsReceived stay current. A received pass
    // reward without the pass gives false; the same reward with the pass, or a free reward, gives
    // true.
    received = isReceived && (isPremium_ || !itemIsPremium_);
    SetShown(checkmark, received);
    // hasReward keeps a new cell from matching by chance on its default values. The click handler
    // is not compared, so a cell that returns here keeps the one it was given before.
    if (hasReward && Reward.descId == reward.descId && Reward.amount == reward.amount && isPremium == isPremium_)
        return;
    hasReward = true;
    Reward = reward;
    itemIsPremium = itemIsPremium_;
    isPremium = isPremium_;
    if (button) {
        // A reused cell would otherwise keep its old listener and report one click several times.
        button->RemoveAllListeners();
        button->AddListener([self = engine::Handle<EventPassItemUi>(this), onClick = std::move(onClick)] {
            if (EventPassItemUi* cell = self.Get(); cell != nullptr && onClick) onClick(*cell);
        });
    }
    SetShown(frameNormal, !itemIsPremium);
    SetShown(framePremium, itemIsPremium);
    // A pass reward shows either this icon, when the pass is owned, or the badge below, when it is
    // not; a free reward shows neither.
    if (iconPremium) iconPremium->gameObject()->SetActive(itemIsPremium && isPremium);
    SetShown(premiumBadge, itemIsPremium && !isPremium);
    DesignDB* designDb = GetDesignDb();
    itemDesc = designDb != nullptr ? designDb->GetById(reward.descId) : nullptr;
    // Hidden until ShowIcon runs, so a reused cell does not display the previous reward's picture
    // during the delay.
    if (iconReward) iconReward->gameObject()->SetActive(false);
    UiManager* ui = Game::UI().Get();
    // ShowIcon reads the cell's members when the timer fires, so a timer left from an earlier
    // reward shows the current one.
    const auto show = [self = engine::Handle<EventPassItemUi>(this)] {
        if (EventPassItemUi* cell = self.Get()) cell->ShowIcon();
    };
    // The delay grows with rewardCount: 10 gives 0.2 seconds and 0 gives none. Without a UI
    // manager the icon is shown at once.
    if (ui != nullptr) ui->AddTimeDelayedAction(show, static_cast<float>(rewardCount) * IconDelaySeconds, true);
    else ShowIcon();
}

void EventPassItemUi::ShowIcon() {
    // Checked before the icon handle, because the second message reads the record's name. Either
    // failure leaves the icon hidden.
    if (itemDesc == nullptr) {
        engine::Debug::LogError("EventPassItemUi: there is no reward record " + std::to_string(Reward.descId));
        return;
    }
    if (!iconReward) {
        engine::Debug::LogError("EventPassItemUi: the cell has no reward icon for " + itemDesc->descName());
        return;
    }
    iconReward->SetSprite(RunningEvent::GetRewardSprite(Reward.descId, 128, 128));
    iconReward->gameObject()->SetActive(true);
}

void EventPassItemUi::SetSelected(bool state) { SetShown(selected, state); }

}  // namespace tolvan
