/*
 * Decides whether the journal button is shown and how full its bar is, both from the journal's
 * current state. Awake looks up the story's chain before the first update, since visibility can
 * depend on it. Each journal event repeats that update: visibility first, then the bar if the
 * button is shown.
 */
#include "ui/hud/JournalButtonUi.h"

#include <algorithm>

#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "quests/Journal.h"
#include "quests/records/QuestChainDesc.h"
#include "quests/records/QuestDesc.h"
#include "world/design/DesignDB.h"
#include "world/desc/DesignDBConstants.h"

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

// Subscribed for the button's whole life, not while enabled: the hidden button must still
// hear the update that shows it.
void JournalButtonUi::Awake() {
    TapHudButton::Awake();
    DesignDB* design = GetDesignDb();
    journalQuestChainDesc = design != nullptr ? design->GetById<QuestChainDesc>(DesignDBConstants::JournalQuestChainDescId) : nullptr;
    // The callback goes through a handle and checks it, so it does nothing once the button is
    // gone.
    const engine::Handle<JournalButtonUi> self(this);
    journalChanged = EventSubscription::Listen<TolvanEvent::OnJournalQuestsUpdate>(Game::EventBus(), [self] {
        if (JournalButtonUi* button = self.Get()) button->OnJournalQuestsUpdate();
    });
    // Sets the starting state without waiting for an event.
    OnJournalQuestsUpdate();
}

void JournalButtonUi::OnDestroy() {
    // Ended before the base is torn down, so no journal update reaches a half-destroyed button.
    journalChanged.Reset();
    TapHudButton::OnDestroy();
}

void JournalButtonUi::OnJournalQuestsUpdate() {
    UpdateVisibility();
    if (IsVisible()) UpdateProgressBar();
}

void JournalButtonUi::UpdateVisibility() { gameObject()->SetActive(IsVisible()); }

bool JournalButtonUi::IsVisible() const {
    const Journal& journal = Game::Journal();
    // An active chapter is enough by itself, even without the chain. Between chapters the button
    // stays if the chain's first quest is completed.
    if (journal.ActiveChapter() != nullptr) return true;
    if (journalQuestChainDesc == nullptr || journalQuestChainDesc->quests.empty()) return false;
    const int32_t first = journalQuestChainDesc->quests.front();
    return journal.IsJournalQuestCompleted(first);
}

void JournalButtonUi::UpdateProgressBar() {
    engine::Image* bar = progressBar.Get();
    if (bar == nullptr) return;
    const Quest* chapter = Game::Journal().ActiveChapter();
    // An empty list must leave here, or the division below would divide by zero.
    if (chapter == nullptr || chapter->SubTasks.empty()) {
        bar->SetFillAmount(0.0f);
        return;
    }
    int met = 0;
    for (const auto& subTask : chapter->SubTasks)
        if (subTask != nullptr && subTask->IsCompleted()) ++met;
    // Two of five conditions met fill 0.4; without the casts the integer division would give 0.
    bar->SetFillAmount(static_cast<float>(met) / static_cast<float>(chapter->SubTasks.size()));
}

}  // namespace tolvan
