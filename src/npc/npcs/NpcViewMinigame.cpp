// NpcView: the bubble over the NPC while a quest minigame of its quest runs.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Flag.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "minigames/Minigame.h"
#include "minigames/MinigameDesc.h"
#include "npc/npcs/NpcView.h"
#include "quests/Quests.h"
#include "quests/records/CounterCondition.h"
#include "quests/records/QuestDesc.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

template <class T>
std::shared_ptr<T> Record(int32_t descId) {
    // An id of 0 or less stands for no record, and the design data is read only once the front end
    // exists; both cases give null, so callers need a single check.
    if (descId <= 0 || !FrontEnd::IsInstantiated()) return nullptr;
    return FrontEnd::Instance()->DesignDB().GetById<T>(descId);
}

// The sum of the quest's objective counts: the progress that ends the minigame.
int32_t TargetProgressOf(const QuestDesc& quest) {
    // Objectives of 3 and 2 give a target of 5; a quest without conditions gives 0.
    int32_t sum = 0;
    for (const auto& condition : quest.conditions) sum += TargetCountOf(condition.get());
    return sum;
}

// Accepts a null minigame, so a caller that gets a description back also knows its minigame
// pointer is not null.
std::shared_ptr<MinigameDesc> DescOf(const Minigame* minigame) {
    return minigame != nullptr ? Record<MinigameDesc>(minigame->MinigameDescId) : nullptr;
}

}  // namespace

std::optional<std::string> NpcView::MinigameBubbleTextKey(const std::vector<std::string>& texts, int progress,
                                                          int targetProgress) {
    // No texts leave the bubble empty; a progress below 0 still counts from the first text.
    if (texts.empty()) return std::nullopt;
    // The last text is kept for the step before the goal, wherever the cycle stands. With three
    // texts and a target of 5, progress 0 to 3 picks texts 0, 1, 2, 0, and progress 4 picks text 2
    // where the cycle would give 1.
    if (progress == targetProgress - 1) return texts.back();
    const int count = static_cast<int>(texts.size());
    // The second modulo lifts a negative remainder into range: with three texts, -1 becomes 2.
    return texts[static_cast<std::size_t>(((progress % count) + count) % count)];
}

// One flag drives all three handlers, so they are added and removed as a set.
void NpcView::SetMinigameListening(bool listen) {
    EventBus& bus = Game::EventBus();
    bus.SetListening<TolvanEvent::MinigameStarted>(listen, this, &NpcView::OnMinigameStarted);
    bus.SetListening<TolvanEvent::MinigameProgressUpdate>(listen, this, &NpcView::OnMinigameProgressUpdate);
    bus.SetListening<TolvanEvent::MinigameEnded>(listen, this, &NpcView::OnMinigameEnded);
}

void NpcView::OnMinigameStarted(const Minigame* minigame) {
    const engine::Handle<NpcView> self(this);
    // The handler can outlive this call, so it holds a handle instead of `this` and compares the
    // minigame pointer with the running one before following it. A destroyed view or a replaced
    // minigame stops here.
    Game::IsSceneSyncCompleted().AddHandler([self, minigame] {
        NpcView* view = self.Get();
        if (view == nullptr || minigame != &Game::Minigame()) return;
        const std::shared_ptr<MinigameDesc> desc = DescOf(minigame);
        const std::shared_ptr<QuestDesc> quest = desc != nullptr ? Record<QuestDesc>(desc->questDescId) : nullptr;
        if (quest != nullptr && quest->npcDescId != view->DescId()) return;
        UiManager* ui = Game::UI().Get();
        if (ui == nullptr) return;
        view->DestroyMinigameBubble();
        // Spawned empty, filled by the progress handler and shown last, so the bubble does not
        // appear before its text is set.
        view->minigameBubble = ui->BubbleManager().SpawnSpeechBubble(view, "");
        view->OnMinigameProgressUpdate(minigame);
        if (BubbleUi* bubble = view->minigameBubble.Get()) bubble->Show();
    });
}

void NpcView::OnMinigameProgressUpdate(const Minigame* minigame) {
    BubbleUi* bubble = minigameBubble.Get();
    const std::shared_ptr<MinigameDesc> desc = DescOf(minigame);
    if (bubble == nullptr || desc == nullptr) return;
    const std::shared_ptr<QuestDesc> quest = Record<QuestDesc>(desc->questDescId);
    const std::optional<std::string> key =
        MinigameBubbleTextKey(desc->locaBubbleTexts, minigame->Progress(), quest != nullptr ? TargetProgressOf(*quest) : 0);
    bubble->SetContent(key ? LocalizableString::Get(*key) : std::string());
}

void NpcView::OnMinigameEnded(const Minigame* /*minigame*/) {
    if (BubbleUi* bubble = minigameBubble.Get()) bubble->Hide();
    DestroyMinigameBubble();
    const engine::Handle<NpcView> self(this);
    Game::IsSceneSyncCompleted().AddHandler([self] {
        if (NpcView* view = self.Get()) view->ShowQuestBubble();
    });
}

void NpcView::ShowQuestBubble() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The first active quest of this NPC gets the bubble. Without one, a bubble already held is
    // left as it is.
    for (const Quest& active : Game::Quests().Active) {
        if (active.Desc->npcDescId != DescId()) continue;
        DestroyMinigameBubble();
        minigameBubble = ui->BubbleManager().SpawnNpcQuestBubble(this);
        if (BubbleUi* bubble = minigameBubble.Get(); bubble != nullptr && gameObject()->activeInHierarchy()) bubble->Show();
        return;
    }
}

void NpcView::DestroyMinigameBubble() {
    // The field holds either the speech bubble or the quest bubble, and this removes whichever is
    // there. The handle is cleared first, so the view no longer refers to a bubble that is being
    // destroyed.
    BubbleUi* bubble = minigameBubble.Get();
    minigameBubble = {};
    if (bubble == nullptr) return;
    if (UiManager* ui = Game::UI().Get()) ui->BubbleManager().DestroyBubble(bubble);
}

}  // namespace tolvan
