/*
 * Fills one row from a daily quest entry and the design record it names, and sends the claim when
 * its button is pressed. UpdateData may run again and again on the same row: it hides the row when
 * the record is missing, and otherwise refreshes the objective, progress, buttons and rewards.
 * Only the first condition is displayed and helped with, while being done depends on all
 * conditions. Pressing the claim button leaves the row as it is; the new state comes with a later
 * UpdateData.
 */
#include "quests/ui/DailyQuestsElementUi.h"

#include <memory>
#include <string>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/util/ExtensionMethods.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/DailyQuestClaimRequestModule.h"
#include "quests/Quest.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestDescUtils.h"
#include "services/analytics/Tracking.h"
#include "ui/kernel/IUiSounds.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/WindowsStackManager.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/IconTextUi.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"

namespace tolvan {

// The static's initializer runs on the first call only, so repeated calls cost nothing. The base
// and the widget types the row works with are registered ahead of it.
void DailyQuestsElementUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        IconTextUi::RegisterType();
        engine::TypeRegistry::Register<DailyQuestsElementUi>("Tolvan.DailyQuestsElementUi")
            .Base<BaseUi>()
            .Field("ClaimButton", &DailyQuestsElementUi::ClaimButton)
            .Field("helperButton", &DailyQuestsElementUi::helperButton)
            .Field("iconImage", &DailyQuestsElementUi::iconImage)
            .Field("detailsText", &DailyQuestsElementUi::detailsText)
            .Field("progressText", &DailyQuestsElementUi::progressText)
            .Field("checkMark", &DailyQuestsElementUi::checkMark)
            .Field("rewardsContainer", &DailyQuestsElementUi::rewardsContainer)
            .FieldWith("rewardTemplate",
                       [](DailyQuestsElementUi& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(target.rewardTemplate, json, context);
                       });
        return true;
    }();
    (void)registered;
}

// The index is the entry's position in the daily list; it is what a claim later sends, so it must
// match that list and not some display order.
void DailyQuestsElementUi::UpdateData(const protocol::DailyQuestEntryModule& dailyQuest, int32_t index) {
    DesignDB* design = GetDesignDb();
    const auto desc = design != nullptr ? design->GetById<QuestDesc>(dailyQuest.descId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("DailyQuestsElementUi: there is no quest desc " + std::to_string(dailyQuest.descId) +
                                " for daily quest " + std::to_string(index));
        gameObject()->SetActive(false);
        return;
    }
    // Brings the row back if an earlier call hid it for want of a record.
    gameObject()->SetActive(true);
    ShowObjective(*desc);
    if (TolvanText* shown = progressText.Get()) {
        shown->gameObject()->SetActive(!dailyQuest.claimed);
        // The text helper works on a QuestModule, so the entry's id and counters are wrapped in a
        // temporary one. The 0 selects the first condition.
        shown->SetText(QuestDescUtils::GetQuestProgress(
            *desc, protocol::QuestModule(dailyQuest.descId, dailyQuest.conditionProgress), 0));
    }
    ShowButtons(*desc, Quest::AreAllConditionsMet(*desc, dailyQuest.conditionProgress), dailyQuest.claimed, index);
    ShowRewards(*desc);
}

void DailyQuestsElementUi::ShowObjective(const QuestDesc& desc) {
    if (engine::Image* icon = iconImage.Get()) {
        icon->SetSprite(QuestDescUtils::GetQuestIcon(desc, 0));
        DesignDB* design = GetDesignDb();
        // An id of 0 or less is not looked up, and the icon then gets its sprite but no tooltip
        // here.
        const int32_t aboutId = QuestDescUtils::GetConditionDescId(desc, 0);
        // The record belongs to the design database, which keeps it for the whole run.
        const ObjDesc* about = design != nullptr && aboutId > 0 ? design->GetById<ObjDesc>(aboutId).get() : nullptr;
        if (about != nullptr && icon->rectTransform() != nullptr) {
            // The icon has to take part in pointer hit tests, or the tooltip would never be
            // triggered.
            icon->raycastTarget = true;
            TooltipHelper::SetupAsDescriptionTooltip(TooltipUi::GetInstance(), icon->rectTransform(),
                                                     [about] { return about; });
        }
    }
    if (TolvanText* details = detailsText.Get())
        details->SetText(QuestDescUtils::GetQuestObjectiveLoca(desc, 0, true, false, true));
}

void DailyQuestsElementUi::ShowButtons(const QuestDesc& desc, bool done, bool claimed, int32_t index) {
    TolvanButton* claim = ClaimButton.Get();
    // The buttons are reused by each update, so the old listeners go first. Otherwise, after three
    // updates, one press would send three claims.
    if (claim != nullptr) claim->RemoveAllListeners();
    TolvanButton* helper = helperButton.Get();
    if (helper != nullptr) helper->RemoveAllListeners();
    if (engine::GameObject* mark = checkMark.Get()) mark->SetActive(done && claimed);
    if (claim != nullptr) claim->gameObject()->SetActive(done && !claimed);
    if (done) {
        if (helper != nullptr) helper->gameObject()->SetActive(false);
        if (claim != nullptr) {
            // The listener holds a handle instead of the raw pointer and resolves it at the press,
            // so a row that is gone by then is skipped.
            const engine::Handle<DailyQuestsElementUi> self(this);
            claim->AddListener([self, index] {
                if (DailyQuestsElementUi* row = self.Get()) row->OnClaimButton(index);
            });
        }
        // A done quest needs no help, so the helper stays hidden and without a listener.
        return;
    }
    const Condition* first = desc.ConditionAt(0);
    // A quest without conditions has no first one and gets no help button.
    const bool helps = first != nullptr && first->SupportsQuickHelp();
    if (helper == nullptr) return;
    helper->gameObject()->SetActive(helps);
    if (!helps) return;
    // The design database keeps the record for the whole run.
    const QuestDesc* kept = &desc;
    helper->AddListener([kept] { OnHelperButton(*kept); });
}

// Static and given only the design record, so it does not depend on the row still existing once
// the window stack is cleared.
void DailyQuestsElementUi::OnHelperButton(const QuestDesc& desc) {
    Tracking::TrackQuestSubTaskHelpButton(desc, 0);
    // The windows are cleared before the help runs, so that what it shows is not covered by them
    // and windows it opens are not cleared in turn.
    if (UiManager* ui = Game::UI().Get()) ui->WindowsStackManager().ClearStack();
    if (const Condition* first = desc.ConditionAt(0)) first->ExecuteQuickHelp();
}

void DailyQuestsElementUi::ShowRewards(const QuestDesc& desc) {
    engine::Transform* container = rewardsContainer.Get();
    if (container == nullptr) return;
    // Rewards are rebuilt on each update; without this the widgets of earlier updates would pile
    // up in the container.
    ExtensionMethods::DestroyChildren(container);
    for (const DescAmount& reward : desc.rewards) {
        engine::GameObject* made = rewardTemplate.Instantiate(container);
        // A reward whose template yields no object or no IconTextUi is passed over, and the rest
        // are still shown.
        if (auto* widget = made != nullptr ? made->GetComponent<IconTextUi>() : nullptr)
            widget->SetIconAndText(reward, true);
    }
}

// Only asks the server for the claim and plays the sound. The entry is not marked as claimed here,
// so the button stays until an update brings the new state.
void DailyQuestsElementUi::OnClaimButton(int32_t index) {
    ModuleSender::SendToServer(protocol::DailyQuestClaimRequestModule(index));
    if (IUiSounds* sounds = IUiSounds::Reach("DailyQuestsElementUi")) sounds->PlayClaimDailyGoalsReward();
}

}  // namespace tolvan
