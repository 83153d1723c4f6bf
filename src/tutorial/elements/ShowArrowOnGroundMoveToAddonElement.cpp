/*
 * Marks a spot on the ground with an arrow and a ring, and can keep the tutorial waiting until the
 * player's farmer arrives there. Activation creates the markers, takes the optional global lock
 * and, for a blocking step, listens for arrivals. An arrival close enough removes the markers and
 * advances the tutorial. Deactivation cleans up whatever is left, so it also covers steps that end
 * without an arrival.
 */
#include "tutorial/elements/ShowArrowOnGroundMoveToAddonElement.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/math/Transform.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/ui/TutorialArrowUi.h"
#include "ui/kernel/LockManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/FxPrefabs.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

using namespace tutorial_elements;

namespace {

// Just above the ground, so that the ring is not hidden in it.
constexpr float RingLift = 0.01f;

}  // namespace

void ShowArrowOnGroundMoveToAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = ShowArrowOnGroundMoveToAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.ShowArrowOnGroundMoveToAddonElement")
            .Base<TutorialAddonElement>()
            .Field("destinationPosition", &E::destinationPosition)
            .Field("lockInteractionToGround", &E::lockInteractionToGround)
            .Field("blockUntilReached", &E::blockUntilReached)
            .Field("reachDistance", &E::reachDistance);
        return true;
    }();
    (void)registered;
}

void ShowArrowOnGroundMoveToAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // An element can be activated again after a rewind, and a stale true would make IsFinished()
    // report a blocking step as done at once.
    hasReachedDestination = false;
    if (TutorialArrowUi* arrow = TutorialArrowUi::Create(ArrowDirections::Top)) {
        tutorialArrowUi = engine::Handle<TutorialArrowUi>(arrow);
        arrow->SetWorldPosition(destinationPosition);
    }
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto fx = frontEnd != nullptr ? frontEnd->VisualDB().FxPrefabs() : nullptr;
    // The ring is optional: without a front end, an effects set or a prefab the step runs with the
    // arrow alone.
    if (fx != nullptr && !fx->WalkpathTorusLoop.empty()) {
        const engine::Vector3 at(destinationPosition.x, destinationPosition.y + RingLift, destinationPosition.z);
        ring = engine::Handle<engine::GameObject>(fx->WalkpathTorusLoop.Instantiate(at, engine::Quaternion::identity));
    }
    if (lockInteractionToGround) Locks().LockAll = true;
    // A step that does not block has no use for arrivals, since IsFinished() is true for it from
    // the start.
    if (blockUntilReached)
        reached = EventSubscription::Listen<TolvanEvent::PlayerReachedDestination>(
            Game::EventBus(), [this] { OnPlayerReachedDestination(); });
}

void ShowArrowOnGroundMoveToAddonElement::OnPlayerReachedDestination() {
    const FarmerView* me = Game::Me().Get();
    // The event tells that some destination was reached, not which one, so the distance decides.
    // With the default reachDistance of 4, stopping 3 or exactly 4 units away counts; at 5 the
    // call returns and the subscription stays, so a later walk can still succeed. Height is part
    // of the distance, measured from destinationPosition without the ring's lift.
    if (me == nullptr || engine::Vector3::Distance(me->transform()->position(), destinationPosition) > reachDistance)
        return;
    // Set before Advance so that IsFinished() already returns true when the tutorial moves on.
    hasReachedDestination = true;
    DestroyMarkers();
    Advance(*this);
}

void ShowArrowOnGroundMoveToAddonElement::DestroyMarkers() {
    if (tutorialArrowUi) engine::Object::Destroy(tutorialArrowUi->gameObject());
    if (ring) engine::Object::Destroy(ring.Get());
    // Emptied handles make a second call harmless, as happens when deactivation follows an
    // arrival.
    tutorialArrowUi = {};
    ring = {};
}

void ShowArrowOnGroundMoveToAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        DestroyMarkers();
        reached.Reset();
        // The lock outlasts the arrival itself and is released here.
        if (lockInteractionToGround) Locks().LockAll = false;
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
