/*
 * Runs the daily quests popup: a row per quest, the progress bar, the reward chest with its
 * tooltip, and the time left today. Open and the list event go through UpdateContent, which makes
 * the rows on its first run and then only refills them; the event for a single quest refreshes its
 * row and the bar. Row i always stands for entry i, and claims and reward anchors rely on that.
 * When the single-quest event finds the whole list complete, the popup closes itself after a
 * delay. Listeners hold handles, so a late call on a destroyed popup does nothing.
 */
#include "quests/ui/DailyQuestsUi.h"
#include "core/util/ExtensionMethods.h"

#include <string>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "economy/records/ChestDesc.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "quests/DailyQuests.h"
#include "quests/records/DailyQuestConfigDesc.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/DailyQuestsBarUi.h"
#include "quests/ui/DailyQuestsElementUi.h"
#include "tutorial/ContextTutorialManager.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "ui/widgets/IconTextUi.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

// Registers the row, bar and widget types before the popup itself, so that owners of the popup
// need to call only this one.
void DailyQuestsUi::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        DailyQuestsElementUi::RegisterType();
        DailyQuestsBarUi::RegisterType();
        IconTextUi::RegisterType();
        engine::TypeRegistry::Register<DailyQuestsUi>("Tolvan.DailyQuestsUi")
            .Base<BasePopup>()
            .Field("header", &DailyQuestsUi::header)
            .Field("timeText", &DailyQuestsUi::timeText)
            .Field("questsParent", &DailyQuestsUi::questsParent)
            .FieldWith("questElementTemplate",
                       [](DailyQuestsUi& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(target.questElementTemplate, json, context);
                       })
            .Field("dailyQuestsBarUi", &DailyQuestsUi::dailyQuestsBarUi)
            .Field("giftboxImage", &DailyQuestsUi::giftboxImage)
            .Field("giftboxTooltipContainer", &DailyQuestsUi::giftboxTooltipContainer)
            .FieldWith("giftboxTooltipEntryTemplate",
                       [](DailyQuestsUi& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(target.giftboxTooltipEntryTemplate, json, context);
                       })
            .Field("giftboxTooltip", &DailyQuestsUi::giftboxTooltip);
        return true;
    }();
    (void)registered;
}

void DailyQuestsUi::OnCreate() {
    BasePopup::OnCreate();
    // Belongs to creation rather than OnSubscribe: OnUnsubscribe does not remove the tooltip
    // handlers, so hooking them up at each subscription would stack them.
    InitializeTooltip();
}

void DailyQuestsUi::InitializeTooltip() {
    engine::Image* chest = giftboxImage.Get();
    if (chest == nullptr) return;
    auto* trigger = chest->gameObject()->GetComponent<PointerEventsTrigger>();
    // The chest image may already carry a trigger; one is added only if it does not, so that a
    // press is not handled by two.
    if (trigger == nullptr) trigger = chest->gameObject()->AddComponent<PointerEventsTrigger>();
    // Without the visual database the trigger keeps the delay it already has.
    if (const VisualDB* visuals = GetVisualDb()) trigger->SetTooltipTriggerDelayMillis(visuals->TooltipDelayMillis);
    trigger->InitHandlers();
    const engine::Handle<DailyQuestsUi> self(this);
    // The tooltip object is looked up when the event fires, not captured now, so a popup or
    // tooltip that has gone is tolerated.
    trigger->OnTriggerTooltipHandler.Subscribe([self] {
        DailyQuestsUi* popup = self.Get();
        if (engine::GameObject* tooltip = popup != nullptr ? popup->giftboxTooltip.Get() : nullptr)
            tooltip->SetActive(true);
    });
    // Hides the tooltip on release, including a short press that never showed it; deactivating it
    // again does no harm.
    trigger->OnPointerUpHandler.Subscribe([self](engine::PointerEventData*) {
        DailyQuestsUi* popup = self.Get();
        if (engine::GameObject* tooltip = popup != nullptr ? popup->giftboxTooltip.Get() : nullptr)
            tooltip->SetActive(false);
    });
}

// Everything attached here is taken off in OnUnsubscribe, and the two must be changed together, or
// reopening would attach a listener twice.
void DailyQuestsUi::OnSubscribe() {
    BasePopup::OnSubscribe();
    const engine::Handle<DailyQuestsUi> self(this);
    if (header && header->CloseButton)
        header->CloseButton->AddListener([self] {
            if (DailyQuestsUi* popup = self.Get()) popup->Close();
        });
    if (header && header->HelpButton)
        header->HelpButton->AddListener(
            [] { ContextTutorialManager::ShowContextTutorialPopup(HelpTutorialDataDescId); });
    // The subscription is kept in a member because OnUnsubscribe ends it through Reset.
    listChanged = EventSubscription::Listen<TolvanEvent::OnDailyQuestsUpdate>(Game::EventBus(), [self] {
        if (DailyQuestsUi* popup = self.Get()) popup->UpdateContent(Game::DailyQuests().Entries);
    });
    entryChanged =
        EventSubscription::Listen<TolvanEvent::OnDailyQuestsSingleQuestUpdate>(Game::EventBus(), [self](int32_t index) {
            if (DailyQuestsUi* popup = self.Get()) popup->OnSingleQuestUpdate(index);
        });
}

// Undoes OnSubscribe in reverse, with the base class last. RemoveAllListeners also drops listeners
// that other code put on these header buttons.
void DailyQuestsUi::OnUnsubscribe() {
    if (header && header->CloseButton) header->CloseButton->RemoveAllListeners();
    if (header && header->HelpButton) header->HelpButton->RemoveAllListeners();
    listChanged.Reset();
    entryChanged.Reset();
    BasePopup::OnUnsubscribe();
}

void DailyQuestsUi::Open() {
    BasePopup::Open();
    // The list may have changed while the popup was closed and not listening, so each opening
    // refreshes the content.
    UpdateContent(Game::DailyQuests().Entries);
}

void DailyQuestsUi::Setup() {
    // Later refreshes keep the existing rows, and with them the handles stored below.
    if (contentCreated) return;
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText("dailyquests.header");
    engine::Transform* parent = questsParent.Get();
    // Clears what already stands under the parent, so that its children are exactly the rows made
    // here, in the order of the entries.
    ExtensionMethods::DestroyChildren(parent);
    dailyQuestsElementUis.clear();
    for (std::size_t i = 0; i < Game::DailyQuests().Entries.size(); ++i) {
        engine::GameObject* made = questElementTemplate.Instantiate(parent);
        auto* row = made != nullptr ? made->GetComponent<DailyQuestsElementUi>() : nullptr;
        // Stored even when the row is null. Skipping a failed row would shift the later ones, and
        // row i would no longer show entry i.
        dailyQuestsElementUis.emplace_back(row);
    }
    contentCreated = true;
}

// Both callers pass the list that Setup counts its rows from, so on the first run rows and entries
// match in number.
void DailyQuestsUi::UpdateContent(const std::vector<protocol::DailyQuestEntryModule>& entries) {
    Setup();
    // The bar reads the progress from the shared daily quests itself and does not use the entries
    // passed in.
    if (DailyQuestsBarUi* bar = dailyQuestsBarUi.Get()) bar->UpdateProgress();
    // The rows are made once; entries beyond them have no row to show in.
    for (std::size_t i = 0; i < entries.size() && i < dailyQuestsElementUis.size(); ++i) {
        if (DailyQuestsElementUi* row = dailyQuestsElementUis[i].Get())
            row->UpdateData(entries[i], static_cast<int32_t>(i));
    }
    ShowChest();
}

// The chest comes from the daily quest configuration; if the configuration, the database or the
// record is missing, the image and tooltip stay as they are.
void DailyQuestsUi::ShowChest() {
    const auto config = DailyQuests::Config();
    DesignDB* design = GetDesignDb();
    const auto chest = config != nullptr && design != nullptr
                           ? design->GetById<ChestDesc>(config->completionRewardChestDescId)
                           : nullptr;
    if (chest == nullptr) return;
    // The large icon is preferred, with the ordinary one as the fallback.
    if (engine::Image* image = giftboxImage.Get())
        image->SetSprite(chest->BigIcon != nullptr ? chest->BigIcon : chest->Icon);
    // The helper is generic over the entry widget, so the two callbacks tell it how an IconTextUi
    // takes its icon and its text.
    UiUtils::DisplayRewardPoolContent<IconTextUi>(
        chest->rewardPools, giftboxTooltipEntryTemplate, giftboxTooltipContainer.Get(),
        [](IconTextUi& entry, engine::SpriteRef icon) { entry.SetIcon(std::move(icon)); },
        [](IconTextUi& entry, const std::string& text) { entry.SetText(text); });
}

// Gives the claim button's transform as the starting point for a reward. The activity check comes
// first because it also checks the index, which makes the element access below valid.
engine::Transform* DailyQuestsUi::GetRewardStartAnchor(int index) {
    if (!IsRewardSourceActive(index)) return nullptr;
    DailyQuestsElementUi* row = dailyQuestsElementUis[static_cast<std::size_t>(index)].Get();
    TolvanButton* claim = row != nullptr ? row->ClaimButton.Get() : nullptr;
    return claim != nullptr ? claim->gameObject()->transform() : nullptr;
}

// The index may come from outside the rows' range, so negative and too large values answer false.
// A row hidden for a missing quest record also counts as inactive.
bool DailyQuestsUi::IsRewardSourceActive(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= dailyQuestsElementUis.size()) return false;
    const DailyQuestsElementUi* row = dailyQuestsElementUis[static_cast<std::size_t>(index)].Get();
    return row != nullptr && row->gameObject()->activeInHierarchy();
}

void DailyQuestsUi::OnSingleQuestUpdate(int32_t index) {
    const std::vector<protocol::DailyQuestEntryModule>& entries = Game::DailyQuests().Entries;
    // Checked against the entries first and the rows separately below, since a list that has grown
    // can hold entries without a row; the bar is still updated for those.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
    if (static_cast<std::size_t>(index) < dailyQuestsElementUis.size()) {
        if (DailyQuestsElementUi* row = dailyQuestsElementUis[static_cast<std::size_t>(index)].Get())
            row->UpdateData(entries[static_cast<std::size_t>(index)], index);
    }
    if (DailyQuestsBarUi* bar = dailyQuestsBarUi.Get()) bar->UpdateProgress();
    // With 5 entries and a count of 4 the popup stays open; at 5 it goes on to schedule the
    // closing. The index check above guarantees at least one entry, so 0 of 0 cannot get here.
    // Opening a list that is already complete does not pass through this method and closes
    // nothing.
    if (DailyQuests::CountProgress(entries) != static_cast<int32_t>(entries.size())) return;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The action runs later, when the player may already have closed the popup, so it resolves a
    // handle instead of using this.
    const engine::Handle<DailyQuestsUi> self(this);
    ui->AddTimeDelayedAction(
        [self] {
            if (DailyQuestsUi* popup = self.Get()) popup->Close();
        },
        CloseDelayAfterLastClaimSeconds, true);
}

void DailyQuestsUi::Update() {
    BasePopup::Update();
    const auto second = static_cast<int64_t>(engine::Time::time());
    // Runs every frame but rebuilds the text once per whole second: times from 12.0 up to 13.0
    // truncate to 12 and return here.
    if (second == lastUpdateSecond) return;
    lastUpdateSecond = second;
    if (TolvanText* shown = timeText.Get()) {
        // The remaining time comes from the server's clock, so a wrongly set device clock is not
        // what decides it; the engine time above only paces the refresh.
        const std::string left = TimeFormatter::FormatTimeString(ServerTime::GetMilisecondsToMidnightInMillis(), false);
        shown->SetText(LocalizableString("dailyquests.remainingtime", "remainingtime", left, false).ToString());
    }
}

}  // namespace tolvan
