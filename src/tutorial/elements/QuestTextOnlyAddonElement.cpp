/*
 * Creates a tutorial dialog under a full UI lock and, once the scene is ready, fills it with the
 * quest's id and the text of its first condition. The handle in openDialogGameObject links
 * activation to deactivation, which releases the lock and destroys the dialog.
 */
#include "tutorial/elements/QuestTextOnlyAddonElement.h"

#include <string>

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/ui/TutorialDialogUi.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

using namespace tutorial_elements;

void QuestTextOnlyAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<QuestTextOnlyAddonElement>("Tolvan.QuestTextOnlyAddonElement")
            .Base<TutorialAddonElement>();
        return true;
    }();
    (void)registered;
}

void QuestTextOnlyAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    Locks().LockAll = true;
    UiManager* ui = Game::UI().Get();
    TutorialDialogUi* dialog =
        ui != nullptr ? ui->CreateChild<TutorialDialogUi>(TOLVAN_UI_PREFAB(Tutorialements, TutorialDialogUi)) : nullptr;
    if (dialog == nullptr) return;
    // Stored before the deferred setup, so the dialog can be destroyed even if the tutorial ends
    // before the scene is ready.
    openDialogGameObject = engine::Handle<engine::GameObject>(dialog->gameObject());
    WhenSceneReady(*this, [this, handle = engine::Handle<TutorialDialogUi>(dialog)] {
        // The quest is read when the action runs, not at activation. The conditional yields a
        // temporary, which the const reference keeps alive to the end of the action.
        const auto& quest = Parent() != nullptr ? Parent()->GetQuestDesc() : nullptr;
        if (!handle || quest == nullptr) return;
        // The objective's own text, where the condition gives one.
        const std::string text =
            quest->conditions.empty() || quest->conditions.front() == nullptr
                ? std::string()
                : Loca::GetExternal(quest->conditions.front()->conditionLoca);
        // The text is empty if the quest has no conditions or the first is null; later conditions
        // are not consulted.
        handle->Setup(quest->id, text, true);
    });
}

void QuestTextOnlyAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        Locks().LockAll = false;
        // The dialog was created for this activation alone, so it is destroyed instead of being
        // kept for reuse. The handle is empty if it has already gone.
        if (openDialogGameObject) engine::Object::Destroy(openDialogGameObject.Get());
        openDialogGameObject = {};
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
