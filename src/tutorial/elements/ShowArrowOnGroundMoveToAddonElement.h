#pragma once

// A tutorial step that marks a ground point with the arrow and a ring; it can lock all
// interaction meanwhile and hold the tutorial until the farmer has walked there.

#include "core/events/EventSubscription.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class TutorialArrowUi;

class ShowArrowOnGroundMoveToAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return !blockUntilReached || hasReachedDestination; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    engine::Vector3 destinationPosition;
    bool lockInteractionToGround = false;
    bool blockUntilReached = false;
    float reachDistance = 4.0f;

private:
    void OnPlayerReachedDestination();
    void DestroyMarkers();

    engine::Handle<TutorialArrowUi> tutorialArrowUi;
    engine::Handle<engine::GameObject> ring;
    bool hasReachedDestination = false;
    EventSubscription reached;
};

}  // namespace tolvan
