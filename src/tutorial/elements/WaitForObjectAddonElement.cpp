/*
 * Looks for a view of the wanted desc, first on activation and then on each update, by polling and
 * not through an event. Both paths end in Finish, which releases the lock, marks the step done and
 * advances. Deactivation releases the lock if the step is still active.
 */
#include "tutorial/elements/WaitForObjectAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/elements/ElementHelpers.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {

using namespace tutorial_elements;

void WaitForObjectAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<WaitForObjectAddonElement>("Tolvan.WaitForObjectAddonElement")
            .Base<TutorialAddonElement>()
            .Field("objectDescId", &WaitForObjectAddonElement::objectDescId)
            .Field("ignoreConstructionSites", &WaitForObjectAddonElement::ignoreConstructionSites)
            .Field("lockInteractionsWhileWaiting", &WaitForObjectAddonElement::lockInteractionsWhileWaiting);
        return true;
    }();
    (void)registered;
}

void WaitForObjectAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (lockInteractionsWhileWaiting) Locks().LockAll = true;
    isFinished = false;
    // A negative id, which is the default, means there is nothing to wait for, so the step
    // finishes during its own activation.
    if (objectDescId < 0 || FirstViewOfDesc(objectDescId, ignoreConstructionSites) != nullptr) Finish();
}

void WaitForObjectAddonElement::Update() {
    // Without the isFinished test, a view that stays in the scene would call Finish and advance
    // the tutorial on every update.
    if (!IsActive() || isFinished) return;
    if (FirstViewOfDesc(objectDescId, ignoreConstructionSites) != nullptr) Finish();
}

void WaitForObjectAddonElement::Finish() {
    // Unlocks before Advance, so that a lock taken by a following step is not cleared afterwards.
    // A step set not to lock leaves the flag as it found it.
    if (lockInteractionsWhileWaiting) Locks().LockAll = false;
    isFinished = true;
    Advance(*this);
}

void WaitForObjectAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive() && lockInteractionsWhileWaiting) Locks().LockAll = false;
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
