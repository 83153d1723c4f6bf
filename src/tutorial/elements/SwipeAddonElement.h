#pragma once

// What the swipe demonstrations share: an icon that glides along a path, again and again,
// from where a drag starts to where it ends; the wait of a quarter second before each run;
// and the lock that lets only the start of the drag be used.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class TutorialSwipeIconUi;
struct TimeDelayedAction;

class SwipeAddonElement : public TutorialAddonElement {
public:
    static constexpr float StartDelaySeconds = 0.25f;

    // The moving icon while the demonstration lasts; none before and after.
    TutorialSwipeIconUi* SwipeIcon() const;

    float swipeAnimationDuration = 1.0f;

protected:
    // Where the path is drawn: the icon's local position among canvas points, or its world
    // position among UI elements' world positions.
    enum class PathSpace { Canvas, World };

    TutorialSwipeIconUi* CreateSwipeIcon();
    // Looks for the drag's start again; a run ends by calling it.
    virtual void Search() = 0;
    virtual void StartSwipeAnimation() = 0;

    void StartAfterDelay();
    void Run(std::vector<engine::Vector3> path, PathSpace space, bool showIcon);
    // Stops the run and a pending start, and removes the icon.
    void StopSwipe();

    // Locks everything, waits for the element registered under the identifier, then allows
    // only it and starts a run after the delay.
    void AwaitStartElement(const std::string& identifier);
    // The element awaited, looked up again when it went; none (logged) when the icon or the
    // element is missing.
    engine::GameObject* StartElementForRun(const std::string& identifier);

    static void LockAllWhileSearching();
    static void LockToStart(engine::GameObject& start);
    static void ClearLocks();
    static void StopDragging();

    // The point of a UI element, or of a world point seen through the level's camera, in
    // the icon's parent rectangle.
    engine::Vector3 CanvasPointOf(const engine::GameObject& uiElement) const;
    engine::Vector3 CanvasPointOf(const engine::Vector3& worldPoint) const;

    float passedTime = 0.0f;

private:
    engine::Routine Move(std::vector<engine::Vector3> path, PathSpace space, bool showIcon);

    engine::Handle<TutorialSwipeIconUi> swipeIconUi;
    engine::Handle<engine::GameObject> startElement;
    engine::RoutineHandle routine;
    std::shared_ptr<TimeDelayedAction> pendingStart;
};

}  // namespace tolvan
