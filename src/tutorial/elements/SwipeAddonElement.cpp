/*
 * Drives the repeated swipe demonstration for the steps derived from it. A cycle locks the UI,
 * waits for the start element to be registered, narrows the lock to it, waits a short delay and
 * calls the derived StartSwipeAnimation, which is expected to hand a path to Run. When the icon
 * reaches the end of the path, Move calls Search, where the derived class can begin the next
 * cycle. CreateSwipeIcon has to come before a run, and StopSwipe ends the cycle at either waiting
 * point it owns: the delay or the movement.
 */
#include "tutorial/elements/SwipeAddonElement.h"

#include <utility>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/Vector3Lerper.h"
#include "tutorial/ui/TutorialSwipeIconUi.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/scene/LevelController.h"

namespace tolvan {

using namespace tutorial_elements;

TutorialSwipeIconUi* SwipeAddonElement::SwipeIcon() const { return swipeIconUi.Get(); }

// Stopping first removes the icon of an earlier demonstration, so there is never more than one.
TutorialSwipeIconUi* SwipeAddonElement::CreateSwipeIcon() {
    StopSwipe();
    swipeIconUi = engine::Handle<TutorialSwipeIconUi>(TutorialSwipeIconUi::Create());
    return swipeIconUi.Get();
}

// Cancelling the earlier timer keeps two found elements in a row from starting two runs.
void SwipeAddonElement::StartAfterDelay() {
    Cancel(pendingStart);
    pendingStart = AfterSeconds(*this, StartDelaySeconds, [this] {
        pendingStart.reset();
        StartSwipeAnimation();
    });
}

void SwipeAddonElement::Run(std::vector<engine::Vector3> path, PathSpace space, bool showIcon) {
    routine.Stop();
    routine = StartCoroutine(Move(std::move(path), space, showIcon));
}

// A coroutine that moves the icon one step per frame. The path is taken by value so that the
// points live in the coroutine while it is suspended, after the caller has returned.
engine::Routine SwipeAddonElement::Move(std::vector<engine::Vector3> path, PathSpace space, bool showIcon) {
    const Vector3Lerper lerper(path);
    const auto place = [this, space](const engine::Vector3& point) {
        if (!swipeIconUi) return;
        if (space == PathSpace::World) swipeIconUi->transform()->SetPosition(point);
        else swipeIconUi->transform()->SetLocalPosition(point);
    };
    if (showIcon && swipeIconUi) swipeIconUi->gameObject()->SetActive(true);
    const float duration = swipeAnimationDuration > 0.0f ? swipeAnimationDuration : 0.0f;
    // Progress is the share of the duration that has passed: 0.25 s of 1 s asks for the point at
    // 0.25. A duration of zero or less goes straight to the end point, which avoids dividing by
    // zero.
    for (passedTime = 0.0f; passedTime <= duration; passedTime += engine::Time::deltaTime()) {
        place(lerper.GetPoint(duration > 0.0f ? passedTime / duration : 1.0f));
        co_await engine::NextFrame{};
    }
    // Frame times rarely add up to the exact duration, so the end point is set explicitly.
    place(lerper.GetPoint(1.0f));
    if (swipeIconUi) swipeIconUi->gameObject()->SetActive(false);
    Search();
}

void SwipeAddonElement::StopSwipe() {
    Cancel(pendingStart);
    routine.Stop();
    if (swipeIconUi) engine::Object::Destroy(swipeIconUi->gameObject());
    swipeIconUi = {};
}

void SwipeAddonElement::AwaitStartElement(const std::string& identifier) {
    LockAllWhileSearching();
    // The callback may run much later, so it holds a handle instead of a bare this and gives up if
    // the step is gone or no longer active.
    Game::TutorialManager().UiRegistry.ExecuteOnElementByIdentifier(
        identifier, [self = engine::Handle<SwipeAddonElement>(this)](engine::GameObject& start) {
            if (!self || !self->IsActive()) return;
            LockToStart(start);
            self->startElement = engine::Handle<engine::GameObject>(&start);
            self->StartAfterDelay();
        });
}

engine::GameObject* SwipeAddonElement::StartElementForRun(const std::string& identifier) {
    if (!swipeIconUi) {
        engine::Debug::Log("StartSwipeAnimation aborted! swipeIconUi is null");
        return nullptr;
    }
    if (!startElement)
        startElement =
            engine::Handle<engine::GameObject>(Game::TutorialManager().UiRegistry.GetElementByIdentifier(identifier));
    if (!startElement) engine::Debug::Log("StartSwipeAnimation aborted! uiElementGameObject is null");
    return startElement.Get();
}

void SwipeAddonElement::LockAllWhileSearching() { Locks().LockAllTemporary = true; }

void SwipeAddonElement::LockToStart(engine::GameObject& start) {
    Locks().LockAllTemporary = false;
    Locks().UiLockToUiElement = engine::Handle<engine::GameObject>(&start);
}

void SwipeAddonElement::ClearLocks() {
    Locks().LockAllTemporary = false;
    Locks().UiLockToUiElement = {};
}

void SwipeAddonElement::StopDragging() {
    if (DragAndDropHandler* drag = DragAndDropHandler::Current()) drag->StopObjDragging();
}

// Without an icon or a rectangle as its parent there is no canvas to convert to, and the element's
// unconverted position is returned.
engine::Vector3 SwipeAddonElement::CanvasPointOf(const engine::GameObject& uiElement) const {
    const auto* parent =
        swipeIconUi ? dynamic_cast<const engine::RectTransform*>(swipeIconUi->transform()->parent()) : nullptr;
    if (parent == nullptr) return uiElement.transform()->position();
    const engine::Vector2 point =
        UiUtils::GetCanvasSpaceCoordinatesFromUiElement(*parent, uiElement.transform()->position());
    return {point.x, point.y, 0.0f};
}

// Needs the level's main camera as well as the icon's parent; if either is missing the result is
// the zero point.
engine::Vector3 SwipeAddonElement::CanvasPointOf(const engine::Vector3& worldPoint) const {
    const auto* parent =
        swipeIconUi ? dynamic_cast<const engine::RectTransform*>(swipeIconUi->transform()->parent()) : nullptr;
    const LevelController* level = Game::LevelController().Get();
    const engine::Camera* camera = level != nullptr ? level->CamMain.Get() : nullptr;
    if (parent == nullptr || camera == nullptr) return {};
    const engine::Vector2 point = UiUtils::GetCanvasSpaceCoordinatesFromWorldSpace(*camera, *parent, worldPoint);
    return {point.x, point.y, 0.0f};
}

}  // namespace tolvan
