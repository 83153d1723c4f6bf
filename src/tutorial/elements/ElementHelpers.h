#pragma once

// What many tutorial steps share: waiting for the scene, deferring by frames or seconds
// through the window manager, and the lock manager. Every deferred call holds the step only
// weakly and runs only while the step is still active, since the tutorial can end (and its
// object go away) before the wait is over.

#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class LockManager;
class QuestDesc;
class ObjView;
struct FrameDelayedAction;
struct TimeDelayedAction;

namespace tutorial_elements {

LockManager& Locks();

// Runs `action` once the scene is ready (at once when it is), if `element` still exists and
// is active then.
void WhenSceneReady(TutorialAddonElement& element, std::function<void()> action);
// Runs `action` once the own farmer exists (at once when it does), with the same guard.
void WhenMeSet(TutorialAddonElement& element, std::function<void()> action);
// One or more frames later through the window manager, dropped on a scene change; none
// without a window manager (logged).
std::shared_ptr<FrameDelayedAction> AfterFrames(TutorialAddonElement& element, int frames,
                                                std::function<void()> action);
// Real seconds later through the window manager, dropped on a scene change.
std::shared_ptr<TimeDelayedAction> AfterSeconds(TutorialAddonElement& element, float seconds,
                                                std::function<void()> action);
void Cancel(std::shared_ptr<FrameDelayedAction>& pending);
void Cancel(std::shared_ptr<TimeDelayedAction>& pending);

// Runs the add-on's advance step, so that the next step starts in this frame.
void Advance(TutorialAddonElement& element);

// The quest record of that id; none without a front end or for another kind of record.
std::shared_ptr<const QuestDesc> FindQuestDesc(int32_t questDescId);

// The first scene view of that desc in registry order, optionally not a construction site.
ObjView* FirstViewOfDesc(int32_t descId, bool ignoreConstructionSites);

}  // namespace tutorial_elements
}  // namespace tolvan
