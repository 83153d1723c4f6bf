/*
 * Keeps one quest's portrait, icon and popup in step with its progress. UpdatePortrait swaps in a
 * new snapshot, redraws the icon, hands the snapshot to the popup and compares it with the
 * previous one to decide whether to open that popup. Taps, finished objectives and quest
 * completion all lead to DisplayPopout, which closes another portrait's popup and then opens
 * either the conversation or this portrait's own popup. Conversation quests leave UpdatePortrait
 * early and never fill the popup.
 */
#include "quests/hud/OnScreenQuestPortrait.h"

#include <string>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcDesc.h"
#include "npc/npcs/NpcDialogUi.h"
#include "npc/npcs/NpcDialogsDesc.h"
#include "quests/DescProgression.h"
#include "quests/hud/OnScreenQuestPopout.h"
#include "quests/ui/QuestDescUtils.h"
#include "quests/ui/QuestUtils.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/OnScreenQuests.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

constexpr int PortraitIconSize = 150;

// Tries the sources in order: a ready-made override icon, then a head snapshot built from the part
// selection, then a snapshot of the model. With none of them the result is an empty sprite.
engine::SpriteRef NpcIcon(const NpcDesc& npc) {
    if (npc.OverrideIcon != nullptr) return npc.OverrideIcon;
    if (npc.customizationPartSelection.IsValid()) {
        const protocol::CharacterPartSelectionModule selection = npc.customizationPartSelection.ToNetworkModule();
        return UiUtils::CreateIconFromPartSelection(PortraitIconSize, PortraitIconSize, IconSnapshotMode::CharacterHead,
                                                    &selection);
    }
    if (npc.Model.empty()) return nullptr;
    engine::GameObject* holder = engine::GameObject::Create("QuestPortraitSource");
    // The model is instantiated under an inactive holder, so the temporary copy is not shown in
    // the scene while its snapshot is taken.
    holder->SetActive(false);
    engine::SpriteRef sprite;
    if (engine::GameObject* source = npc.Model.Instantiate(holder->transform()))
        sprite = UiUtils::CreateIconFromCopy(source, PortraitIconSize, PortraitIconSize, IconSnapshotMode::WholeObject);
    // Destroying the holder takes the model copy with it; it has to wait until the snapshot has
    // been made.
    engine::Object::DestroyImmediate(holder);
    return sprite;
}

}  // namespace

void OnScreenQuestPortrait::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        OnScreenQuestPopout::RegisterType();
        engine::TypeRegistry::Register<OnScreenQuestPortrait>("Tolvan.OnScreenQuestPortrait")
            .Base<BaseUi>()
            .Field("portraitButton", &OnScreenQuestPortrait::portraitButton)
            .Field("portraitIcon", &OnScreenQuestPortrait::portraitIcon)
            .Field("dialogueNotification", &OnScreenQuestPortrait::dialogueNotification)
            .Field("questPopout", &OnScreenQuestPortrait::questPopout);
        return true;
    }();
    (void)registered;
}

std::string OnScreenQuestPortrait::UiIdentifier() const {
    // Empty without a quest, and the subscribe code takes that as nothing to register.
    return quest && quest->Desc != nullptr ? UiElementPrefix + std::to_string(quest->Desc->id) : std::string();
}

void OnScreenQuestPortrait::OnSubscribe() {
    if (TolvanButton* button = portraitButton.Get())
        button->AddListener(Delegate<>(this, &OnScreenQuestPortrait::OnPortraitTapped));
    // Kept as registered, so that unsubscribing removes this same text even if the portrait has
    // been given another quest since.
    registeredIdentifier = UiIdentifier();
    if (!registeredIdentifier.empty())
        Game::TutorialManager().UiRegistry.RegisterIdentifier(registeredIdentifier, *gameObject());
}

void OnScreenQuestPortrait::OnUnsubscribe() {
    // The delegate is rebuilt from the same object and method, which is how the listener added in
    // OnSubscribe is found again.
    if (TolvanButton* button = portraitButton.Get())
        button->RemoveListener(Delegate<>(this, &OnScreenQuestPortrait::OnPortraitTapped));
    if (!registeredIdentifier.empty())
        Game::TutorialManager().UiRegistry.UnregisterIdentifier(registeredIdentifier, *gameObject(), true);
    registeredIdentifier.clear();
}

void OnScreenQuestPortrait::OnPortraitTapped() {
    // The popup is requested before the event goes out, so a handler of the event does not run
    // ahead of it.
    DisplayPopout();
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(UiIdentifier());
}

void OnScreenQuestPortrait::UpdatePortrait(const Quest& newQuest) {
    // The old snapshot is moved out before the new one replaces it. On the first update it is
    // empty, so objectives that were already done do not count as just finished.
    std::optional<QuestSnapshot> oldState = std::move(quest);
    quest = QuestSnapshot::Of(newQuest);
    const bool dialog = newQuest.Desc != nullptr && QuestUtils::IsDialogQuest(*newQuest.Desc);
    if (engine::GameObject* mark = dialogueNotification.Get()) mark->SetActive(dialog);
    UpdatePortraitIcon();
    if (dialog) return;
    // The popup gets the new snapshot before it may be opened below.
    if (OnScreenQuestPopout* popout = questPopout.Get()) popout->Setup(*quest);
    TryOpenPopoutOnSubtaskFinished(oldState);
}

void OnScreenQuestPortrait::UpdatePortraitIcon() {
    engine::Image* icon = portraitIcon.Get();
    if (icon == nullptr || !quest || quest->Desc == nullptr) return;
    const QuestDesc& desc = *quest->Desc;
    DesignDB* design = GetDesignDb();
    // Ids of 0 or less mean no giver; those quests, and ids that the database does not find, use
    // an objective icon instead.
    const auto npc = design != nullptr && desc.npcDescId > 0 ? design->GetById<NpcDesc>(desc.npcDescId) : nullptr;
    if (npc != nullptr) {
        icon->SetSprite(NpcIcon(*npc));
        return;
    }
    // Finds the first unfinished subtask. With done, done, open the result is index 2; when all
    // are done the index equals the size and the icon of subtask 0 is used.
    int open = 0;
    while (open < static_cast<int>(quest->SubTasks.size()) && quest->SubTasks[static_cast<std::size_t>(open)].completed)
        ++open;
    icon->SetSprite(QuestDescUtils::GetQuestIcon(desc, open < static_cast<int>(quest->SubTasks.size()) ? open : 0));
}

void OnScreenQuestPortrait::TryOpenPopoutOnSubtaskFinished(const std::optional<QuestSnapshot>& oldState) {
    if (!oldState || !quest) return;
    bool justFinished = false;
    bool anyOpen = false;
    for (std::size_t i = 0; i < quest->SubTasks.size(); ++i) {
        const bool done = quest->SubTasks[i].completed;
        // A subtask beyond the end of the old list counts as not done before.
        const bool wasDone = i < oldState->SubTasks.size() && oldState->SubTasks[i].completed;
        // Going from open, open to done, open sets both flags and opens the popup; going from
        // done, open to done, done leaves anyOpen false and does not.
        justFinished = justFinished || (done && !wasDone);
        anyOpen = anyOpen || !done;
    }
    // The last objective opens nothing here: the completion does when the quest leaves.
    if (!justFinished || !anyOpen) return;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<OnScreenQuestPortrait> self(this);
    // Runs a frame later and checks again, because several portraits can finish an objective in
    // one update. Once one popup is shown the others stay closed, and if it is this portrait's
    // own, its rows were already refreshed by Setup. The handle covers a portrait destroyed in
    // between.
    ui->AddFrameDelayedAction(
        [self] {
            const OnScreenQuestPopout* current = OnScreenQuestPopout::CurrentPopout.Get();
            if (current != nullptr && current->IsShown) return;
            if (OnScreenQuestPortrait* portrait = self.Get()) portrait->DisplayPopout();
        },
        1, true);
}

void OnScreenQuestPortrait::DisplayPopout() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr || !quest || quest->Desc == nullptr) return;
    ui->Catalogue().OnScreenQuests.Instance();
    OnScreenQuestPopout* own = questPopout.Get();
    // One popup at a time: another portrait's is closed first, while this portrait's own is left
    // for the refresh below.
    if (OnScreenQuestPopout* current = OnScreenQuestPopout::CurrentPopout.Get();
        current != nullptr && current != own && current->IsShown)
        current->Close();
    const QuestDesc& desc = *quest->Desc;
    std::shared_ptr<NpcDialogsDesc> dialogs;
    // This overload also fills dialogs, which the queued callback captures by value so the record
    // lives until the dialog is set up.
    if (QuestUtils::IsDialogQuest(desc, dialogs)) {
        ui->EnqueueUiElement<NpcDialogUi>([dialogs](NpcDialogUi& dialog) { dialog.Setup(dialogs); }, 0.0f);
    } else if (own != nullptr) {
        // A popup already on screen is refreshed and its close timer restarted, instead of being
        // opened twice.
        if (own->IsShown) own->UpdatePopout();
        else own->Open();
    }
    // Raises the stored value from 0 to 1 once the quest has been displayed. SpawnQuestPortrait
    // opens popups by itself only at 0, so the same quest does not pop up again when its portrait
    // is recreated.
    if (Game::DescProgression().GetValue(desc.id) <= 0) Game::DescProgression().SetDesc(desc.id, 1);
}

void OnScreenQuestPortrait::CompleteQuest() {
    if (TolvanButton* button = portraitButton.Get()) button->SetInteractable(false);
    // Must be set before DisplayPopout, because UpdatePopout reads the flag to play the completion
    // animation.
    if (OnScreenQuestPopout* popout = questPopout.Get()) popout->isQuestComplete = true;
    DisplayPopout();
}

}  // namespace tolvan
