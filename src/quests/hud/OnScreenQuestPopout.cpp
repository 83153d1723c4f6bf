/*
 * Fills and times the small popup that lists a quest's objectives. Setup takes a quest snapshot
 * and either refreshes the existing rows or rebuilds them, while UpdatePopout pulls the live
 * quest, runs Setup and restarts the timer that closes the popup. Open and an update of a popup
 * already on screen both go through UpdatePopout, which also records this popup in the shared
 * CurrentPopout. That slot lets portraits and the scrolling column find and close whichever popup
 * was used last.
 */
#include "quests/hud/OnScreenQuestPopout.h"

#include <string>

#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/util/ExtensionMethods.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/Quests.h"
#include "quests/hud/OnScreenQuestPopoutItem.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestDescUtils.h"
#include "tutorial/TutorialHacks.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/DelayedActions.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void OnScreenQuestPopout::RegisterType() {
    // The static local runs the lambda once, however many owners ask for registration; the types
    // used by the fields are registered first.
    static const bool registered = [] {
        BasePopup::RegisterType();
        TolvanText::RegisterType();
        OnScreenQuestPopoutItem::RegisterType();
        engine::TypeRegistry::Register<OnScreenQuestPopout>("Tolvan.OnScreenQuestPopout")
            .Base<BasePopup>()
            .Field("objectivesObject", &OnScreenQuestPopout::objectivesObject)
            .Field("header", &OnScreenQuestPopout::header)
            .FieldWith("itemTemplate",
                       [](OnScreenQuestPopout& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(target.itemTemplate, json, context);
                       });
        return true;
    }();
    (void)registered;
}

void OnScreenQuestPopout::OnCreate() {
    BasePopup::OnCreate();
    // Assigned after the base call, so this value stands whatever the base leaves in the field.
    showParameterBoolNameHash = AnimHashes::Show;
}

void OnScreenQuestPopout::Open() {
    BasePopup::Open();
    UpdatePopout();
}

void OnScreenQuestPopout::Close() {
    // Cancelled before closing, or a timer from this showing could fire later and close the popup
    // after it has been opened again.
    RemoveDelayedCloseAction();
    BasePopup::Close();
}

void OnScreenQuestPopout::RemoveDelayedCloseAction() {
    if (closePopoutAction == nullptr) return;
    if (UiManager* ui = Game::UI().Get()) ui->RemoveTimeDelayedAction(closePopoutAction);
    closePopoutAction = nullptr;
}

void OnScreenQuestPopout::UpdatePopout() {
    // A quest that is no longer active returns null here, so the rows keep the last snapshot. A
    // finished quest relies on this to still have rows to animate.
    if (currentQuest && currentQuest->Desc != nullptr) {
        if (const Quest* active = Game::Quests().TryGetActiveQuest(currentQuest->Desc->id))
            Setup(QuestSnapshot::Of(*active));
    }
    if (isQuestComplete) {
        for (const engine::Handle<OnScreenQuestPopoutItem>& row : popoutItems) {
            if (OnScreenQuestPopoutItem* item = row.Get()) {
                // UpdateVisuals must come first: for a subtask last seen as unfinished it shows
                // the missing amount again, which would undo the finished look.
                item->UpdateVisuals();
                item->PlayCompleteAnimation();
            }
        }
    }
    CurrentPopout = engine::Handle<OnScreenQuestPopout>(this);
    // Dropping the old timer before adding a new one restarts the countdown: opened at 0 s and
    // refreshed at 2 s, the popup closes at 5 s.
    RemoveDelayedCloseAction();
    if (TutorialHacks::DisableQuestPoputTimeout) return;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<OnScreenQuestPopout> self(this);
    closePopoutAction = ui->AddTimeDelayedAction(
        [self] {
            if (OnScreenQuestPopout* popout = self.Get()) {
                // Forgotten before Close, so that Close does not ask the manager to remove the
                // action that is running right now.
                popout->closePopoutAction = nullptr;
                popout->Close();
            }
        },
        CooldownTime, true);
}

void OnScreenQuestPopout::Setup(const QuestSnapshot& ownerQuest) {
    // Must be worked out before currentQuest is overwritten, or the new quest would be compared
    // with itself.
    const bool sameQuest = currentQuest && currentQuest->Desc != nullptr && ownerQuest.Desc != nullptr &&
                           currentQuest->Desc->id == ownerQuest.Desc->id;
    currentQuest = ownerQuest;
    if (sameQuest) {
        // Bounded by both lists, so three rows and four subtasks update three rows and create
        // none.
        for (std::size_t i = 0; i < popoutItems.size() && i < ownerQuest.SubTasks.size(); ++i)
            if (OnScreenQuestPopoutItem* item = popoutItems[i].Get())
                item->Setup(ownerQuest.Desc, ownerQuest.SubTasks[i], static_cast<int>(i));
        return;
    }
    if (ownerQuest.Desc == nullptr) return;
    if (TolvanText* title = header.Get()) title->SetLocalizedText(ownerQuest.Desc->locaName);
    if (engine::Transform* rows = objectivesObject.Get()) ExtensionMethods::DestroyChildren(rows);
    popoutItems.clear();
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    for (std::size_t i = 0; i < ownerQuest.SubTasks.size(); ++i) {
        const int index = static_cast<int>(i);
        const SubTaskProgress progress = ownerQuest.SubTasks[i];
        const std::shared_ptr<const QuestDesc> desc = ownerQuest.Desc;
        // OnPostAwake is one static hook shared by UI creation, so it is set just before
        // CreateChild and cleared right after; left set, it would also run for elements created
        // later. The cast skips created elements of other types.
        BaseUi::OnPostAwake = [desc, progress, index](BaseUi* created) {
            if (auto* item = dynamic_cast<OnScreenQuestPopoutItem*>(created)) item->Setup(desc, progress, index);
        };
        auto* item = ui->CreateChild<OnScreenQuestPopoutItem>(itemTemplate, objectivesObject.Get());
        BaseUi::OnPostAwake = nullptr;
        if (item == nullptr) continue;
        item->SetIcon(QuestDescUtils::GetQuestIcon(*desc, index));
        // UpdateVisuals can show the checkmark but never hides it, so a new row gets its hidden
        // state here.
        if (engine::GameObject* mark = item->checkmark.Get()) mark->SetActive(progress.completed);
        popoutItems.emplace_back(item);
    }
}

}  // namespace tolvan
