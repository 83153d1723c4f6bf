/*
 * Fills a popup with reward cells, previews the selected one and leads on to the event pass
 * window. Setup sorts the rewards and hands them to SetRewards, which reuses the cells already in
 * the container and selects the first. Clicks on a cell and that first selection both go through
 * OnSelectReward. The claim button closes the popup and shows the event pass, with a notification
 * in between when the bonus tiers have just been reached. The callbacks hold handles instead of
 * raw pointers, so they do nothing once the popup is gone.
 */
#include "economy/events/EventClaimUi.h"

#include <string>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "economy/RunningEvent.h"
#include "economy/events/EventPassItemUi.h"
#include "economy/events/EventPassUi.h"
#include "economy/events/EventWindowParts.h"
#include "economy/records/EventDesc.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/widgets/PanelRotation.h"
#include "world/assets/TemplateAsset.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/NotificationPopup.h"

namespace tolvan {

void EventClaimUi::RegisterType() {
    // The initializer of the static runs on the first call only, so calling this again registers
    // nothing twice.
    static const bool registered = [] {
        BasePopup::RegisterType();
        EventPassItemUi::RegisterType();
        // Builds the reader for one template member, since templates are read through
        // TemplateAsset::ReadField. The inner lambda copies the member pointer because it outlives
        // this call.
        const auto templateField = [](engine::Template EventClaimUi::*field) {
            return [field](EventClaimUi& ui, const nlohmann::json& json, engine::ReadContext& context) {
                TemplateAsset::ReadField(ui.*field, json, context);
            };
        };
        engine::TypeRegistry::Register<EventClaimUi>("Tolvan.EventClaimUi")
            .Base<BasePopup>()
            .Field("claimButton", &EventClaimUi::claimButton)
            .Field("previewContainer", &EventClaimUi::previewContainer)
            .Field("textTier", &EventClaimUi::textTier)
            .Field("textItems", &EventClaimUi::textItems)
            .Field("textItemPreview", &EventClaimUi::textItemPreview)
            .Field("imageItemPreview", &EventClaimUi::imageItemPreview)
            .FieldWith("rewardItemTemplate", templateField(&EventClaimUi::rewardItemTemplate))
            .FieldWith("bonusRewardItemTemplate", templateField(&EventClaimUi::bonusRewardItemTemplate))
            .Field("itemsContainer", &EventClaimUi::itemsContainer)
            .Field("rotator", &EventClaimUi::rotator)
            .FieldWith("characterTemplate", templateField(&EventClaimUi::characterTemplate))
            .Field("characterAnimatorController", &EventClaimUi::characterAnimatorController)
            .Field("renderToTextureUi", &EventClaimUi::renderToTextureUi);
        return true;
    }();
    (void)registered;
}

void EventClaimUi::Setup(std::shared_ptr<RunningEvent> runningEvent_, const std::vector<EventPassItemReward>& rewards,
                         bool isPremium, bool premiumJustBought, int32_t level) {
    runningEvent = std::move(runningEvent_);
    // Has to come before SetRewards, which selects the first cell and so already calls
    // preview.Show.
    preview.SetUp({&characterTemplate, characterAnimatorController, rotator.Get(), renderToTextureUi.Get()});
    const auto desc = runningEvent != nullptr ? runningEvent->EventDesc() : nullptr;
    // The comparison is strict because level is one past the last tier shown in the text. With a
    // bonus start of 10, level 10 still gets normal cells (tier 9) and level 11 gets bonus cells
    // (tier 10).
    const bool bonus = desc != nullptr && desc->bonusTiersStartLevel < level;
    const std::vector<EventPassItemReward> shown = RunningEvent::SortRewards(rewards);
    SetRewards(shown, isPremium, bonus);
    if (textTier)
        textTier->SetText(LocalizableString(premiumJustBought ? "events.popup.claim.text.boughtPremium"
                                                              : "events.popup.claim.text.level",
                                            false, "tier", level - 1)
                              .ToString());
    // Counted as shown: a reward without a record has no cell, and the count names the cells.
    if (textItems)
        textItems->SetText(shown.empty() ? LocalizableString::Get("events.popup.claim.text.noItems")
                                         : LocalizableString("events.popup.claim.text.items", false, "items",
                                                             static_cast<int>(shown.size()))
                                               .ToString());
    if (!claimButton) return;
    if (claimButton->TextComponent) claimButton->TextComponent->SetLocalizedText("events.popup.claim.button");
    // Without this, a second Setup on the same popup would leave two listeners, and one click
    // would run the closing steps twice.
    claimButton->RemoveAllListeners();
    claimButton->AddListener([self = engine::Handle<EventClaimUi>(this), premiumJustBought] {
        if (EventClaimUi* popup = self.Get()) popup->CloseAndShowEventPassUi(premiumJustBought);
    });
}

void EventClaimUi::SetRewards(const std::vector<EventPassItemReward>& rewards, bool isPremium, bool isBonus) {
    if (!itemsContainer) return;
    // Dropped first, because the cell selected before may be refilled with another reward or
    // destroyed below.
    selectedItem = {};
    engine::Transform* container = itemsContainer.Get();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // Cells from an earlier call are refilled by position. A new one is created only where no
        // child with the component exists, and isBonus picks the template for those.
        EventPassItemUi* cell = static_cast<int>(i) < container->childCount()
                                    ? container->GetChild(static_cast<int>(i))->gameObject()->GetComponent<EventPassItemUi>()
                                    : nullptr;
        if (cell == nullptr) {
            engine::GameObject* created = (isBonus ? bonusRewardItemTemplate : rewardItemTemplate).Instantiate(container);
            cell = created != nullptr ? created->GetComponent<EventPassItemUi>() : nullptr;
        }
        if (cell == nullptr) continue;
        // A reused cell may still carry the mark of the earlier selection, which selectedItem no
        // longer knows about.
        cell->SetSelected(false);
        cell->SetReward(rewards[i].Reward, static_cast<int>(i), rewards[i].IsPremium, false, isPremium,
                        [self = engine::Handle<EventClaimUi>(this)](EventPassItemUi& item) {
                            if (EventClaimUi* popup = self.Get()) popup->OnSelectReward(item);
                        });
    }
    // Removes what an earlier, longer list left over: with five cells and three rewards, the
    // children at 3 and 4 go.
    EventWindowParts::DestroyChildrenFrom(container, static_cast<int>(rewards.size()));
    // Takes the same path as a click, so the preview matches the first cell from the start.
    // Without cells the preview container is hidden instead.
    if (container->childCount() > 0)
        if (auto* first = container->GetChild(0)->gameObject()->GetComponent<EventPassItemUi>()) OnSelectReward(*first);
    if (previewContainer) previewContainer->SetActive(container->childCount() > 0);
}

void EventClaimUi::OnSelectReward(EventPassItemUi& itemUi) {
    // The old cell is unmarked before the new one is marked, so choosing the same cell again
    // leaves it selected.
    if (EventPassItemUi* previous = selectedItem.Get()) previous->SetSelected(false);
    selectedItem = engine::Handle<EventPassItemUi>(&itemUi);
    itemUi.SetSelected(true);
    if (textItemPreview) textItemPreview->SetText(EventPassUi::RewardName(itemUi.Reward));
    // Show reports whether the character displays the item. If not, the flat image takes its
    // place, and its sprite is requested only then.
    const bool onCharacter = preview.Show(itemUi.itemDesc.get());
    if (imageItemPreview) {
        imageItemPreview->gameObject()->SetActive(!onCharacter);
        if (!onCharacter) imageItemPreview->SetSprite(RunningEvent::GetRewardSprite(itemUi.Reward.descId, 256, 256));
    }
}

void EventClaimUi::CloseAndShowEventPassUi(bool premiumJustBought) {
    // The steps below still use runningEvent and this popup's handle, so they rely on the object
    // outliving the Close call.
    Close();
    const auto desc = runningEvent != nullptr ? runningEvent->EventDesc() : nullptr;
    UiManager* ui = Game::UI().Get();
    // Equality limits the notification to the one level where the bonus tiers begin: with a start
    // of 10 it appears at level 10 and not at 11. The level is read from the event now, not taken
    // from Setup. A non-null desc implies that runningEvent is set.
    if (!premiumJustBought && desc != nullptr && ui != nullptr && runningEvent->Level() == desc->bonusTiersStartLevel) {
        ui->OpenElement<NotificationPopup>([self = engine::Handle<EventClaimUi>(this)](NotificationPopup& popup) {
            popup.Setup("events.popup.reachedbonustiers.header", "events.popup.reachedbonustiers.body");
            // With the close button hidden, the player goes on through OK, whose callback opens
            // the event pass.
            popup.ShowCloseButton(false);
            popup.SetupNewButton(NotificationPopup::ButtonType::TextButtonGreen, "buttons.ok", [self] {
                if (EventClaimUi* claim = self.Get()) claim->ShowEventPass();
            });
        });
        return;
    }
    ShowEventPass();
}

void EventClaimUi::ShowEventPass() {
    UiManager* ui = Game::UI().Get();
    EventPassUi* pass = ui != nullptr ? ui->GetUiElementInstance<EventPassUi>() : nullptr;
    if (pass == nullptr) return;
    // The event is set and the old selection cleared before the window is filled, since the
    // instance may still hold those of an earlier showing.
    pass->SetEvent(runningEvent);
    pass->ResetSelectedItem();
    // A window already on screen is refilled in place. One that is closing counts as not shown and
    // is opened again.
    if (pass->IsShown && !pass->IsClosing) pass->Setup();
    else pass->Open();
}

}  // namespace tolvan
