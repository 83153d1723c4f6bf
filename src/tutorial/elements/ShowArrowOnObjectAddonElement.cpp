/*
 * Points an arrow at a world target, optionally restricts interaction to it, and reacts to the
 * first tap on it. An empty worldObjectName selects a scene view found by desc, and a name selects
 * an object from the world registry; the two modes use different locks and different tap events.
 * OnSceneReady chooses the mode and sets everything up, both kinds of tap end in OnTapped, and
 * deactivation removes what remains.
 */
#include "tutorial/elements/ShowArrowOnObjectAddonElement.h"

#include "core/Game.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/ui/TutorialArrowUi.h"
#include "tutorial/views/FindViewHelper.h"
#include "ui/kernel/LockManager.h"
#include "world/views/ObjView.h"

namespace tolvan {

using namespace tutorial_elements;

void ShowArrowOnObjectAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = ShowArrowOnObjectAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.ShowArrowOnObjectAddonElement")
            .Base<TutorialAddonElement>()
            .Field("worldObjectName", &E::worldObjectName)
            .Field("useViewIdFromLastQuickHelp", &E::useViewIdFromLastQuickHelp)
            .Field("overrideQuestDescId", &E::overrideQuestDescId)
            .Field("closestViewOrigin", &E::closestViewOrigin)
            .Field("ignoreConstructionSites", &E::ignoreConstructionSites)
            .Field("lockInteractionToObject", &E::lockInteractionToObject)
            .Field("lockInteractionToObjectAfterInteracted", &E::lockInteractionToObjectAfterInteracted)
            .Field("blockUntilInteracted", &E::blockUntilInteracted)
            .Field("hideArrowIfAnyUiOpen", &E::hideArrowIfAnyUiOpen)
            .Field("arrowOffset", &E::arrowOffset)
            .Field("hideArrow", &E::hideArrow);
        return true;
    }();
    (void)registered;
}

void ShowArrowOnObjectAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    hasInteractedWithObject = false;
    // The target is looked up only once the scene is ready; until then there is no arrow, lock or
    // tap subscription.
    WhenSceneReady(*this, [this] { OnSceneReady(); });
}

void ShowArrowOnObjectAddonElement::OnSceneReady() {
    if (IsViewUsed()) {
        const TutorialAddon* addon = Parent();
        ObjView* view = FindViewHelper::FindClosestView(useViewIdFromLastQuickHelp, overrideQuestDescId,
                                                        addon != nullptr ? addon->GetQuestDesc().get() : nullptr,
                                                        closestViewOrigin, ignoreConstructionSites);
        // Without a target the step shows and locks nothing. It also never subscribes, so a
        // blocking step stays unfinished.
        if (view == nullptr) return;
        closestView = engine::Handle<ObjView>(view);
        // Static and therefore shared by all elements of this type. It is written even when
        // hideArrow suppresses the arrow.
        LastArrowOnObjectViewId = view->ObjectId;
        PointAt(*view->gameObject());
        if (lockInteractionToObject) Locks().WorldLockToView = closestView;
        tapped = EventSubscription::Listen<TolvanEvent::ObjectViewTapped>(
            Game::EventBus(), [this](const engine::Handle<ObjView>& tappedView) {
                // The second test rejects a match between two empty handles, which would otherwise
                // compare equal as null pointers once the target is gone.
                if (tappedView.Get() == closestView.Get() && closestView) OnTapped();
            });
        return;
    }
    engine::GameObject* object = Game::TutorialManager().WorldRegistry.GetElementByIdentifier(worldObjectName);
    if (object == nullptr) return;
    worldObject = engine::Handle<engine::GameObject>(object);
    PointAt(*object);
    // A registered object is restricted through the UI lock, although it is looked up in the world
    // registry; ClearLock has to make the same distinction.
    if (lockInteractionToObject) Locks().UiLockToUiElement = worldObject;
    tapped = EventSubscription::Listen<TolvanEvent::GameObjectInteracted>(
        Game::EventBus(), [this](const engine::Handle<engine::GameObject>& interacted) {
            if (interacted.Get() == worldObject.Get() && worldObject) OnTapped();
        });
}

void ShowArrowOnObjectAddonElement::PointAt(engine::GameObject& target) {
    // Only the arrow is skipped. The lock and the tap subscription are set up by the caller and
    // work without it.
    if (hideArrow) return;
    TutorialArrowUi* arrow = TutorialArrowUi::Create(ArrowDirections::Top);
    if (arrow == nullptr) return;
    tutorialArrowUi = engine::Handle<TutorialArrowUi>(arrow);
    arrow->SetWorldPosition(target, hideArrowIfAnyUiOpen, false, arrowOffset);
}

void ShowArrowOnObjectAddonElement::OnTapped() {
    // The subscription lives until deactivation, so further taps on the target still arrive; only
    // the first may advance the tutorial.
    if (hasInteractedWithObject) return;
    hasInteractedWithObject = true;
    // With the flag set, the lock stays on after the tap and is lifted on deactivation.
    if (!lockInteractionToObjectAfterInteracted) ClearLock();
    if (tutorialArrowUi) engine::Object::Destroy(tutorialArrowUi->gameObject());
    tutorialArrowUi = {};
    // Comes last, after the flag, lock and arrow are updated, because moving on can deactivate
    // this element.
    if (blockUntilInteracted) Advance(*this);
}

void ShowArrowOnObjectAddonElement::ClearLock() {
    // Follows the same test as OnSceneReady, so worldObjectName must not change while the step is
    // active, or the wrong lock would be cleared.
    if (IsViewUsed()) Locks().WorldLockToView = {};
    else Locks().UiLockToUiElement = {};
}

void ShowArrowOnObjectAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        // The handle is empty if the arrow was hidden, could not be created or was already removed
        // by a tap.
        if (tutorialArrowUi) engine::Object::Destroy(tutorialArrowUi->gameObject());
        tutorialArrowUi = {};
        tapped.Reset();
        if (lockInteractionToObject) ClearLock();
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
