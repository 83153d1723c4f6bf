/*
 * Locks the UI, finds the dialogs of the quest's dialogue condition and opens the NPC dialog with
 * them once the scene is ready. The lookup is done at activation and its result is captured by the
 * deferred action, which therefore needs neither the addon nor the quest. Deactivation releases
 * the lock and closes the dialog if it is still showing.
 */
#include "tutorial/elements/QuestDialogAddonElement.h"

#include <memory>
#include <string>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcDialogUi.h"
#include "npc/npcs/NpcDialogsDesc.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/ShownWindows.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

using namespace tutorial_elements;

void QuestDialogAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<QuestDialogAddonElement>("Tolvan.QuestDialogAddonElement")
            .Base<TutorialAddonElement>();
        return true;
    }();
    (void)registered;
}

void QuestDialogAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // Set before the lookup and the wait for the scene, so the lock already holds while the dialog
    // is on its way.
    Locks().LockAll = true;
    std::shared_ptr<NpcDialogsDesc> dialogs;
    const auto& quest = addon.GetQuestDesc();
    FrontEnd* frontEnd = FrontEnd::Instance();
    // The loop does not stop at a match: with two dialogue conditions, the result for the second
    // replaces the first. Null conditions fall through the cast.
    if (quest != nullptr && frontEnd != nullptr)
        for (const auto& condition : quest->conditions)
            if (const auto* dialogue = dynamic_cast<const ConditionDialogue*>(condition.get()))
                dialogs = frontEnd->DesignDB().GetById<NpcDialogsDesc>(dialogue->targetDescId);
    if (dialogs == nullptr)
        engine::Debug::LogError("DialogDesc is null for Quest: " + (quest != nullptr ? quest->name : std::string()) +
                                    " with id: " + std::to_string(quest != nullptr ? quest->id : -1),
                                this);
    WhenSceneReady(*this, [dialogs] {
        UiManager* ui = Game::UI().Get();
        NpcDialogUi* dialog = ui != nullptr ? ui->Catalogue().NpcDialogUi.Instance() : nullptr;
        if (dialog == nullptr) return;
        // The content goes in before the dialog is opened, so it does not appear with that of an
        // earlier use.
        dialog->Setup(dialogs);
        dialog->Open();
    });
}

void QuestDialogAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        // LockAll is a single shared flag, so a step that is not active leaves it alone; clearing
        // it then could end a lock set elsewhere.
        Locks().LockAll = false;
        if (UiManager* ui = Game::UI().Get())
            if (NpcDialogUi* dialog = Created(ui->Catalogue().NpcDialogUi);
                dialog != nullptr && dialog->gameObject()->activeInHierarchy())
                dialog->Close();
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
