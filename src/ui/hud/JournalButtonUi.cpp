#include "ui/hud/JournalButtonUi.h"

#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "quests/Journal.h"
#include "quests/records/QuestDesc.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void JournalButtonUi::RegisterType() {
    static const bool registered = [] {
        TapHudButton::RegisterType();
        engine::TypeRegistry::Register<JournalButtonUi>("Tolvan.JournalButtonUi")
            .Base<TapHudButton>()
            .Field("progressBar", &JournalButtonUi::progressBar);
        return true;
    }();
    (void)registered;
}

void JournalButtonUi::OnTap() { CallHook(OpenJournal, "JournalButtonUi", "the journal window"); }

void JournalButtonUi::OnSubscribe() {
    const engine::Handle<JournalButtonUi> self(this);
    journalChanged = EventSubscription::Listen<TolvanEvent::OnJournalQuestsUpdate>(Game::EventBus(), [self] {
        if (JournalButtonUi* button = self.Get()) button->UpdateProgressBar();
    });
    UpdateProgressBar();
}

void JournalButtonUi::OnUnsubscribe() { journalChanged.Reset(); }

void JournalButtonUi::UpdateProgressBar() {
    engine::Image* bar = progressBar.Get();
    if (bar == nullptr) return;
    const auto& quest = Game::Journal().ChapterQuest;
    DesignDB* design = GetDesignDb();
    const auto desc = quest && design != nullptr ? design->GetById<QuestDesc>(quest->descId) : nullptr;
    if (desc == nullptr || desc->conditions.empty()) {
        bar->SetFillAmount(0.0f);
        return;
    }
    int met = 0;
    for (std::size_t i = 0; i < desc->conditions.size(); ++i)
        if (i < quest->conditionProgress.size() && quest->conditionProgress[i] >= desc->conditions[i].targetCount) ++met;
    bar->SetFillAmount(static_cast<float>(met) / static_cast<float>(desc->conditions.size()));
}

}  // namespace tolvan
