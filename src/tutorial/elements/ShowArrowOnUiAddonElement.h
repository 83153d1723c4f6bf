#pragma once

// A tutorial step that points the arrow at a registered UI element. It can restrict the
// interface to that element, hold the tutorial until the element is used, and rewind the
// tutorial when the player presses something else.

#include <memory>
#include <string>

#include "core/events/EventSubscription.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"
#include "tutorial/ui/TutorialArrowUi.h"

namespace tolvan {

struct FrameDelayedAction;

class ShowArrowOnUiAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return !blockUntilInteracted || hasInteractedWithObject; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    void Reset() override;

    // The identifier actually pointed at.
    virtual std::string UiIdentifier() const { return uiIdentifier; }

    std::string uiIdentifier;
    ArrowDirections arrowDirection = ArrowDirections::Top;
    engine::Vector2 arrowOffset;
    bool lockInteractionToObject = false;
    bool lockInteractionToObjectAfterInteracted = false;
    bool blockUntilInteracted = false;
    bool invisibleArrow = false;
    // When set, the arrow itself is registered under it for later steps.
    std::string arrowUiIdentifier;
    bool ignroreLockAllTemporaryWhileUiElementIsNotAvailable = false;
    engine::Handle<TutorialAddonElement> resetToAddonElementOnWrongInteraction;

protected:
    void ActivateArrow(TutorialAddon& parent);

private:
    void OnTargetFound(engine::GameObject& target);
    void ShowArrow(engine::GameObject& target);
    void OnUiElementInteracted(const std::string* identifier);
    void DestroyArrow();

    engine::Handle<TutorialArrowUi> tutorialArrowUi;
    bool hasInteractedWithObject = false;
    std::string queuedIdentifier;
    EventSubscription uiElementInteracted;
    std::shared_ptr<FrameDelayedAction> pendingArrow;
};

}  // namespace tolvan
