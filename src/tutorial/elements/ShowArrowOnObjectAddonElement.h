#pragma once

// A tutorial step that points the arrow at a world object: the scene view the quest is about
// (the closest of its desc) or an object registered in the world registry. It can restrict
// world interaction to it and hold the tutorial until it is tapped.

#include <string>
#include <vector>

#include "core/events/EventSubscription.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class ObjView;
class TutorialArrowUi;

class ShowArrowOnObjectAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return !blockUntilInteracted || hasInteractedWithObject; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    bool IsViewUsed() const { return worldObjectName.empty(); }

    // The object id of the last view an object arrow pointed at; below 0 before the first.
    static inline int32_t LastArrowOnObjectViewId = -1;

    std::string worldObjectName;
    bool useViewIdFromLastQuickHelp = false;
    int32_t overrideQuestDescId = -1;
    std::vector<engine::Vector3> closestViewOrigin;
    bool ignoreConstructionSites = false;
    bool lockInteractionToObject = false;
    bool lockInteractionToObjectAfterInteracted = false;
    bool blockUntilInteracted = false;
    bool hideArrowIfAnyUiOpen = false;
    engine::Vector2 arrowOffset;
    bool hideArrow = false;

private:
    void OnSceneReady();
    void PointAt(engine::GameObject& target);
    void OnTapped();
    void ClearLock();

    engine::Handle<ObjView> closestView;
    engine::Handle<engine::GameObject> worldObject;
    engine::Handle<TutorialArrowUi> tutorialArrowUi;
    bool hasInteractedWithObject = false;
    EventSubscription tapped;
};

}  // namespace tolvan
