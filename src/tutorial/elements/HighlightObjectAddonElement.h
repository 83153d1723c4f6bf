#pragma once

// A tutorial step that outlines the view the last object arrow pointed at; it can hold the
// tutorial until that view is tapped. The outline stays until the tutorial ends.

#include "core/events/EventSubscription.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class ObjView;

class HighlightObjectAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return !blockUntilInteracted || hasInteractedWithObject; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    bool useViewIdFromLastArrowOnObject = false;
    bool blockUntilInteracted = false;

private:
    void Highlight();

    bool hasInteractedWithObject = false;
    engine::Handle<ObjView> closestView;
    engine::Handle<engine::Camera> cam;
    EventSubscription tapped;
};

}  // namespace tolvan
