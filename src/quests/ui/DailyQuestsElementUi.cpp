#include "quests/ui/DailyQuestsElementUi.h"

#include <string>

#include "core/ModuleSender.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/DailyQuestClaimRequestModule.h"
#include "quests/records/QuestDesc.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void DailyQuestsElementUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<DailyQuestsElementUi>("Tolvan.DailyQuestsElementUi")
            .Base<BaseUi>()
            .Field("ClaimButton", &DailyQuestsElementUi::ClaimButton)
            .Field("detailsText", &DailyQuestsElementUi::detailsText)
            .Field("progressText", &DailyQuestsElementUi::progressText)
            .Field("checkMark", &DailyQuestsElementUi::checkMark);
        return true;
    }();
    (void)registered;
}

void DailyQuestsElementUi::UpdateData(const protocol::DailyQuestEntryModule& dailyQuest, int32_t index) {
    DesignDB* design = GetDesignDb();
    const auto desc = design != nullptr ? design->GetById<QuestDesc>(dailyQuest.descId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("DailyQuestsElementUi: there is no quest desc " + std::to_string(dailyQuest.descId) +
                                " for daily quest " + std::to_string(index));
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const QuestConditionDesc* first = desc->conditions.empty() ? nullptr : &desc->conditions.front();
    if (TolvanText* details = detailsText.Get()) {
        details->SetText(first != nullptr && !first->conditionLoca.empty() ? Loca::GetExternal(first->conditionLoca)
                                                                            : Loca::GetExternal(desc->locaName));
    }
    const int32_t progress = dailyQuest.conditionProgress.empty() ? 0 : dailyQuest.conditionProgress.front();
    const int32_t target = first != nullptr ? first->targetCount : 0;
    if (TolvanText* shown = progressText.Get()) {
        shown->gameObject()->SetActive(!dailyQuest.claimed);
        shown->SetText(std::to_string(progress) + "/" + std::to_string(target));
    }
    const bool done = desc->AllConditionsMet(dailyQuest.conditionProgress);
    if (engine::GameObject* mark = checkMark.Get()) mark->SetActive(done && dailyQuest.claimed);
    if (TolvanButton* claim = ClaimButton.Get()) {
        claim->gameObject()->SetActive(done && !dailyQuest.claimed);
        claim->RemoveAllListeners();
        if (done) {
            const engine::Handle<DailyQuestsElementUi> self(this);
            claim->AddListener([self, index] {
                if (DailyQuestsElementUi* row = self.Get()) row->OnClaimButton(index);
            });
        }
    }
}

void DailyQuestsElementUi::OnClaimButton(int32_t index) {
    ModuleSender::SendToServer(protocol::DailyQuestClaimRequestModule(index));
}

}  // namespace tolvan
