/*
 * Matches the column of quest portraits to the list of active quests. Each quest update first
 * removes portraits of quests that have left the list, then refreshes the remaining ones and
 * finally adds portraits for new quests. When a removed quest plays its completion, the adding
 * step is put off by a timer, guarded by waitingForCompletedQuestAnimation and
 * addNewQuestsDelayedAction. The map from quest record to portrait decides what counts as already
 * shown, so an entry leaves it as soon as the quest does, even while its portrait is still on
 * screen.
 */
#include "ui/hud/OnScreenQuests.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "quests/DescProgression.h"
#include "quests/Quest.h"
#include "quests/Quests.h"
#include "quests/hud/OnScreenQuestPopout.h"
#include "quests/hud/OnScreenQuestPortrait.h"
#include "quests/subtasks/SubTaskDialogue.h"
#include "quests/ui/QuestUtils.h"
#include "tutorial/TutorialHacks.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// A popout shown and not on its way out.
bool IsOpen(const OnScreenQuestPopout* popout) { return popout != nullptr && popout->IsShown && !popout->IsClosing; }

}  // namespace

void OnScreenQuests::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        OnScreenQuestPortrait::RegisterType();
        engine::TypeRegistry::Register<OnScreenQuests>("Tolvan.OnScreenQuests")
            .Base<BaseUi>()
            .Field("scrollRect", &OnScreenQuests::scrollRect)
            .Field("questPortraitGrid", &OnScreenQuests::questPortraitGrid);
        return true;
    }();
    (void)registered;
}

void OnScreenQuests::Awake() {
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->onValueChanged.AddListener([](engine::Vector2) {
            // Scrolling reports many changes in a row; IsOpen skips a popup that is already
            // closing, so Close is not called again for each of them.
            if (OnScreenQuestPopout* popout = OnScreenQuestPopout::CurrentPopout.Get(); IsOpen(popout)) popout->Close();
        });
    }
}

void OnScreenQuests::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::QuestsUpdated>(this, &OnScreenQuests::OnQuestsUpdated);
    Game::TutorialManager().UiRegistry.RegisterIdentifier(uiIdentifier, *gameObject());
}

void OnScreenQuests::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::QuestsUpdated>(this, &OnScreenQuests::OnQuestsUpdated);
    Game::TutorialManager().UiRegistry.UnregisterIdentifier(uiIdentifier, *gameObject(), true);
}

void OnScreenQuests::OnQuestsUpdated() {
    const engine::Handle<OnScreenQuests> self(this);
    // The refresh is handed to the scene sync flag because the scene filter needs a loaded level.
    // The handle covers a column destroyed before the handler runs.
    Game::IsSceneSyncCompleted().AddHandler([self] {
        if (OnScreenQuests* column = self.Get()) column->UpdateQuestPortraits();
    });
}

void OnScreenQuests::OpenQuestPortraitPopout(const QuestDesc& questDesc) {
    for (const auto& [desc, portrait] : activePortraitsByQuestId) {
        // The pointer is compared first, then the id, so another copy of the same quest record
        // still finds its portrait.
        if (desc.get() == &questDesc || (desc != nullptr && desc->id == questDesc.id)) {
            if (OnScreenQuestPortrait* shown = portrait.Get()) shown->DisplayPopout();
            return;
        }
    }
}

void OnScreenQuests::UpdateQuestPortraits() {
    const std::vector<Quest>& active = Game::Quests().Active;
    if (engine::ScrollRect* scroll = scrollRect.Get())
        scroll->SetEnabled(static_cast<int>(active.size()) >= minActiveQuestsForScrolling);
    // Has to run before the loop below: it also drops entries with a null record, and the loop
    // reads desc->id without a check.
    RemoveFinishedQuestPortraits();
    for (const auto& [desc, portrait] : activePortraitsByQuestId) {
        const Quest* quest = Game::Quests().TryGetActiveQuest(desc->id);
        if (quest == nullptr) {
            engine::Debug::LogError("UpdateQuestPortraits: Quest not found");
            continue;
        }
        if (OnScreenQuestPortrait* shown = portrait.Get()) shown->UpdatePortrait(*quest);
    }
    // Adding at once could open a new quest's popup, and DisplayPopout would then close the one
    // still showing the finished quest.
    if (!waitingForCompletedQuestAnimation) {
        AddNewQuestPortraits();
        return;
    }
    UiManager* ui = Game::UI().Get();
    // One pending action is enough. Further updates during the wait still remove and refresh
    // portraits but stop here, and the action reads the active list afresh when it runs.
    if (addNewQuestsDelayedAction != nullptr || ui == nullptr) return;
    const engine::Handle<OnScreenQuests> self(this);
    addNewQuestsDelayedAction = ui->AddTimeDelayedAction(
        [self] {
            OnScreenQuests* column = self.Get();
            if (column == nullptr) return;
            // Both are reset before adding, so the next update can add directly or schedule a new
            // wait.
            column->waitingForCompletedQuestAnimation = false;
            column->addNewQuestsDelayedAction = nullptr;
            column->AddNewQuestPortraits();
        },
        AddNewQuestsDelay, true);
}

void OnScreenQuests::RemoveFinishedQuestPortraits() {
    // Collected first and erased afterwards, since erasing from the map inside the loop over it
    // would invalidate the iterator in use.
    std::vector<std::shared_ptr<const QuestDesc>> gone;
    for (const auto& [desc, portrait] : activePortraitsByQuestId)
        if (desc == nullptr || Game::Quests().TryGetActiveQuest(desc->id) == nullptr) gone.push_back(desc);
    UiManager* ui = Game::UI().Get();
    for (const std::shared_ptr<const QuestDesc>& desc : gone) {
        // The pointer is taken before the entry is erased. With the entry gone, later updates
        // neither refresh this portrait nor complete it a second time.
        OnScreenQuestPortrait* portrait = activePortraitsByQuestId[desc].Get();
        activePortraitsByQuestId.erase(desc);
        if (desc == nullptr || portrait == nullptr) continue;
        // A conversation, or a quest that ends in a dialog, has nothing to show as finished.
        if (QuestUtils::IsDialogQuest(*desc) || desc->outroDialogDescId != -1) {
            engine::Object::Destroy(portrait->gameObject());
            continue;
        }
        waitingForCompletedQuestAnimation = true;
        portrait->CompleteQuest();
        const engine::Handle<engine::GameObject> object(portrait->gameObject());
        if (ui != nullptr) {
            // The portrait outlives its popup: 3.0 s on screen plus 0.4 s for the closing
            // animation gives 3.4 s. The handle is checked because the object may have been
            // destroyed earlier, for example with the whole column.
            ui->AddTimeDelayedAction(
                [object] {
                    if (engine::GameObject* shown = object.Get()) engine::Object::Destroy(shown);
                },
                OnScreenQuestPopout::CloseDuration, true);
        }
    }
}

void OnScreenQuests::AddNewQuestPortraits() {
    // These point into the active list, so they hold only while that list is not changed; they are
    // used up within this call.
    std::vector<const Quest*> fresh;
    for (const Quest& quest : Game::Quests().Active) {
        if (quest.Desc == nullptr || !IsQuestAvailableInCurrentScene(*quest.Desc)) continue;
        const bool shown = std::ranges::any_of(activePortraitsByQuestId,
                                               [&](const auto& entry) { return entry.first->id == quest.Desc->id; });
        if (!shown) fresh.push_back(&quest);
    }
    std::ranges::stable_sort(fresh, [](const Quest* a, const Quest* b) { return QuestComparison(*a, *b); });
    // Passed by reference through the loop, so at most one new quest per batch opens its popup,
    // the first in sorted order that qualifies.
    bool hasShownFirstPopout = false;
    for (std::size_t index = 0; index < fresh.size(); ++index) {
        OnScreenQuestPortrait* portrait = SpawnQuestPortrait(*fresh[index], hasShownFirstPopout);
        if (portrait == nullptr) continue;
        activePortraitsByQuestId[fresh[index]->Desc] = engine::Handle<OnScreenQuestPortrait>(portrait);
        // New portraits take the front places: two new ones beside three older ones get positions
        // 0 and 1, and the older ones move behind them.
        portrait->transform()->SetSiblingIndex(static_cast<int>(index));
    }
}

// Expects a quest with a record, which the caller has checked. Returns null when there is no UI
// manager or the portrait could not be created.
OnScreenQuestPortrait* OnScreenQuests::SpawnQuestPortrait(const Quest& quest, bool& hasShownFirstPopout) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return nullptr;
    const Quest* record = &quest;
    // The raw pointer is enough here, because the hook is cleared right after CreateChild while
    // the caller's quest is still alive.
    BaseUi::OnPostAwake = [record](BaseUi* created) {
        if (auto* portrait = dynamic_cast<OnScreenQuestPortrait*>(created)) portrait->UpdatePortrait(*record);
    };
    auto* portrait = ui->CreateChild<OnScreenQuestPortrait>(TOLVAN_UI_PREFAB(MiscElements, OnScreenQuestPortrait),
                                                            questPortraitGrid.Get());
    BaseUi::OnPostAwake = nullptr;
    if (portrait == nullptr) return nullptr;
    if (TutorialHacks::HasTutorialCompleted() && !hasShownFirstPopout &&
        Game::DescProgression().GetValue(quest.Desc->id) == 0 && !QuestUtils::IsDialogQuest(*quest.Desc)) {
        portrait->DisplayPopout();
        hasShownFirstPopout = true;
    }
    return portrait;
}

bool OnScreenQuests::IsQuestAvailableInCurrentScene(const QuestDesc& questDesc) {
    // A quest without a filter is available in every scene.
    if (questDesc.locationFilterSceneGroups.empty()) return true;
    const SceneView* level = Game::GameLevel().Get();
    if (level == nullptr) {
        engine::Debug::LogWarningFormat(
            "QuestPortrait for {0} can not check for the scene group filter because the GameLevel is null",
            questDesc.descName());
        // Without a level the quest is held back for now; as it gets no map entry, the next update
        // tests it again.
        return false;
    }
    return std::ranges::find(questDesc.locationFilterSceneGroups, level->SceneGroupId()) !=
           questDesc.locationFilterSceneGroups.end();
}

// Looks for a dialogue subtask that is still open; null entries and completed ones do not count.
bool OnScreenQuests::HasDialogTask(const Quest& quest) {
    return std::ranges::any_of(quest.SubTasks, [](const auto& subTask) {
        return subTask != nullptr && !subTask->IsCompleted() &&
               dynamic_cast<const SubTaskDialogue*>(subTask.get()) != nullptr;
    });
}

// Returns true when q1 belongs before q2; both need a record. The order is open dialogue first,
// then all conditions met, not yet cleared, lower label, higher required level and higher id. Each
// rule decides only when the two differ, and equal quests give false, as the sort requires. With
// all else equal, quest 7 at level 10 precedes quest 9 at level 5, but at the same level quest 9
// comes first.
bool OnScreenQuests::QuestComparison(const Quest& q1, const Quest& q2) {
    const QuestDesc& a = *q1.Desc;
    const QuestDesc& b = *q2.Desc;
    if (HasDialogTask(q1) != HasDialogTask(q2)) return HasDialogTask(q1);
    if (q1.AllConditionsMet() != q2.AllConditionsMet()) return q1.AllConditionsMet();
    const bool clearedA = Game::DescProgression().IsCleared(a.id);
    const bool clearedB = Game::DescProgression().IsCleared(b.id);
    if (clearedA != clearedB) return !clearedA;
    if (a.questLabel != b.questLabel) return a.questLabel < b.questLabel;
    if (a.requiredLevel != b.requiredLevel) return a.requiredLevel > b.requiredLevel;
    return a.id > b.id;
}

}  // namespace tolvan
