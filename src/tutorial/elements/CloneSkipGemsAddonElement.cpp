/*
 * Waits for the registered button, copies it and rewires the copy to send a skip request for one
 * building. The building is looked up when the copy is made, not when it is pressed, and the press
 * sends its object id. Deactivation removes the copy and, unless the ignore flag is set, the
 * temporary lock.
 */
#include "tutorial/elements/CloneSkipGemsAddonElement.h"

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/ProductionBuildingSkipProduceRequestModule.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/UiClones.h"
#include "tutorial/views/FindViewHelper.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/views/ObjView.h"

namespace tolvan {

using namespace tutorial_elements;

void CloneSkipGemsAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = CloneSkipGemsAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.CloneSkipGemsAddonElement")
            .Base<TutorialAddonElement>()
            .Field("registeredUiElement", &E::registeredUiElement)
            .Field("cloneIdentifier", &E::cloneIdentifier)
            .Field("buildingDescId", &E::buildingDescId)
            .Field("closestViewOrigin", &E::closestViewOrigin)
            .Field("ignroreLockAllTemporaryWhileUiElementIsNotAvailable",
                   &E::ignroreLockAllTemporaryWhileUiElementIsNotAvailable);
        return true;
    }();
    (void)registered;
}

void CloneSkipGemsAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // With the flag set, this step leaves LockAllTemporary alone throughout: here, in MakeClone
    // and on deactivation. The three checks must stay in agreement, or a lock could be left on or
    // another holder's lock cleared.
    if (!ignroreLockAllTemporaryWhileUiElementIsNotAvailable) Locks().LockAllTemporary = true;
    // The element may be registered later, when this step is gone or no longer active; the handle
    // and the IsActive check cover both cases.
    Game::TutorialManager().UiRegistry.ExecuteOnElementByIdentifier(
        registeredUiElement, [self = engine::Handle<CloneSkipGemsAddonElement>(this)](engine::GameObject& original) {
            if (self && self->IsActive()) self->MakeClone(original);
        });
}

void CloneSkipGemsAddonElement::MakeClone(engine::GameObject& original) {
    if (!ignroreLockAllTemporaryWhileUiElementIsNotAvailable) Locks().LockAllTemporary = false;
    engine::GameObject* clone = CloneUiElement(original, cloneIdentifier);
    if (clone == nullptr) return;
    // Stored before the button is looked up, so that a copy without a button is still removed on
    // deactivation.
    clonedUiElement = engine::Handle<engine::GameObject>(clone);
    // Without a parent tutorial the search gets no quest and has to rely on the other arguments.
    const TutorialAddon* addon = Parent();
    ObjView* building = FindViewHelper::FindClosestView(
        false, buildingDescId, addon != nullptr ? addon->GetQuestDesc().get() : nullptr, closestViewOrigin, true);
    TolvanButton* button = clone->GetComponent<TolvanButton>();
    if (button == nullptr) return;
    if (button->TextComponent) button->TextComponent->SetLocalizedText("tooltips.no_cost");
    button->RemoveAllListeners();
    // Holds a handle because the building can vanish while the copy is on screen. If it is gone,
    // or none was found, the press sends nothing.
    button->AddListener([target = engine::Handle<ObjView>(building)] {
        if (!target) return;
        protocol::ProductionBuildingSkipProduceRequestModule skip;
        skip.objId = target->ObjectId;
        skip.expectedCost = TutorialSkipCost;
        skip.currencyDescId = SkipCurrencyDescId;
        if (!ModuleSender::SendToServer(skip))
            engine::Debug::LogWarning("CloneSkipGemsAddonElement: the skip could not be sent");
    });
}

void CloneSkipGemsAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        if (!ignroreLockAllTemporaryWhileUiElementIsNotAvailable) Locks().LockAllTemporary = false;
        // The handle is empty if the original never appeared or the copying failed, and then there
        // is nothing to remove.
        if (clonedUiElement) RemoveClonedElement(cloneIdentifier);
        clonedUiElement = {};
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
