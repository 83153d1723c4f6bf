/*
 * Shows queued elements one by one: DequeueNextElement is tried when an element arrives, when the
 * shown one ends, when the window stack reports a focus change and when a stall runs out. It tests
 * only the stall time and the empty queue itself; its callers test for open windows and a shown
 * element. CurrentlyShownElement marks the slot as taken from dequeuing until OnElementEnded or
 * ForgetQueue clears it. Callbacks hold weak pointers, so the object must sit in its shared_ptr
 * before Attach or any dequeuing.
 */
#include "ui/kernel/UiElementsQueueManager.h"

#include <string>
#include <utility>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/WindowsStackManager.h"

namespace tolvan {

namespace {

std::string NameOf(const BaseUiElement* element) { return element != nullptr ? element->name() : "null"; }

}  // namespace

UiElementsQueueManager::UiElementsQueueManager(UiManager& owner, WindowsStackManager& stack)
    : owner(owner), stack(stack) {}

void UiElementsQueueManager::Attach() {
    stack.OnFocussedWindowChanged.Subscribe([weak = weak_from_this()](BaseWindow*, StackedWindowType type) {
        if (auto queue = weak.lock()) queue->OnFocussedWindowChanged(type);
    });
}

bool UiElementsQueueManager::IsShowingElement() const { return static_cast<bool>(CurrentlyShownElement); }

std::string UiElementsQueueManager::HeadName() const {
    return elementsQueue.empty() ? std::string("none") : NameOf(elementsQueue.front().Element.Get());
}

void UiElementsQueueManager::EnqueueUiElement(BaseUiElement* uiElement, std::function<void()> setupAction,
                                              float stallSeconds) {
    const bool showing = IsShowingElement();
    engine::Debug::LogFormat(
        "Enqueue uiElement. {} IsStack empty? {} Is already showing queued element: {} Elements in Queue: {} "
        "TimeNow: {} Next Dequeue allowed at time: {}",
        NameOf(uiElement), stack.IsStackEmpty(), showing ? NameOf(CurrentlyShownElement.Get()) : std::string("no"),
        elementsQueue.size(), engine::Time::realtimeSinceStartup(), timeNextDequeueAllowed);
    elementsQueue.push_back({engine::Handle<BaseUiElement>(uiElement), std::move(setupAction)});
    // The stall is set before the attempt below, so it already holds back the element just added.
    if (stallSeconds > 0.0f) StallQueueForSeconds(stallSeconds);
    if (stack.IsStackEmpty() && !showing) DequeueNextElement();
}

void UiElementsQueueManager::StallQueueForSeconds(float waitTime) {
    timeNextDequeueAllowed = engine::Time::realtimeSinceStartup() + waitTime;
}

void UiElementsQueueManager::DequeueNextElement() {
    const float now = engine::Time::realtimeSinceStartup();
    if (timeNextDequeueAllowed > now) {
        // With a stall until 12.0 and the time at 10.0, nothing is taken and one retry is
        // scheduled 2.0 seconds ahead; the flag keeps further calls from scheduling more.
        if (!stalledElementWaitingForDequeuing) {
            stalledElementWaitingForDequeuing = true;
            owner.AddTimeDelayedAction(
                [weak = weak_from_this()] {
                    auto queue = weak.lock();
                    if (!queue) return;
                    // A window or another element may have come up during the stall; their
                    // end hands over as usual.
                    queue->stalledElementWaitingForDequeuing = false;
                    // If the stall was extended meanwhile, say to 15.0, this call schedules a new
                    // retry, which works only because the flag was cleared first.
                    queue->DequeueWhenFree();
                },
                timeNextDequeueAllowed - now, true);
        }
        return;
    }
    stalledElementWaitingForDequeuing = false;
    if (elementsQueue.empty()) return;

    UiElementsQueueData next = std::move(elementsQueue.front());
    elementsQueue.pop_front();
    BaseUiElement* element = next.Element.Get();
    // Set a frame before the element opens, so that elements enqueued in between see the slot
    // taken and wait.
    CurrentlyShownElement = element;
    engine::Debug::LogFormat("Dequeued one Ui element. {} Elements left: {}", NameOf(element), elementsQueue.size());
    if (element == nullptr) {
        // Skipped, so the elements behind it need not wait for another trigger.
        constexpr const char* DequeuedNull =
            "UiElementsQueueManager.DequeueNextElement(): Dequeued a null (=destroyed?) element. This shouldn't happen. Exiting.";
        engine::Debug::LogError(DequeuedNull);
        CurrentlyShownElement = nullptr;
        DequeueNextElement();
        return;
    }
    const engine::Handle<BaseUiElement> handle = next.Element;
    // Subscribed before Open, so an end reported while opening is not missed. The handle tells
    // OnElementEnded which element ended.
    element->OnTriggerNextWindowAction.SubscribeOnce([weak = weak_from_this(), handle] {
        if (auto queue = weak.lock()) queue->OnElementEnded(handle);
    });
    owner.AddFrameDelayedAction(
        [handle, setup = std::move(next.SetupAction)] {
            // Setup runs before Open, and the handle is looked up only afterwards, because setup
            // or the frame in between may have destroyed the element.
            if (setup) setup();
            if (BaseUiElement* shown = handle.Get()) shown->Open();
        },
        1, true);
}

void UiElementsQueueManager::DequeueWhenFree() {
    if (stack.IsStackEmpty() && !IsShowingElement()) DequeueNextElement();
}

void UiElementsQueueManager::OnElementEnded(const engine::Handle<BaseUiElement>& element) {
    // An element forgotten on a scene change may end later (when it is destroyed); the
    // element shown since then is not its business.
    if (CurrentlyShownElement.id() != element.id()) return;
    // Cleared before the next dequeue, which stores its own element here.
    CurrentlyShownElement = nullptr;
    // A window that is still on the stack hands over through the stack (its removal runs
    // after this); a window already off the stack and anything else hand over here.
    if (stack.IsStackEmpty() && !elementsQueue.empty()) {
        engine::Debug::LogFormat("Stack still empty. Popping element from queue: {} Items left: {}", HeadName(),
                                 elementsQueue.size());
        DequeueNextElement();
    }
}

void UiElementsQueueManager::OnFocussedWindowChanged(StackedWindowType type) {
    if (type != StackedWindowType::LastWindowOnStack || elementsQueue.empty()) return;
    // One at a time: the element shown from the queue hands over when it ends.
    if (IsShowingElement()) return;
    // The head is still queued at this point, so with 3 entries the log says 2 are left.
    engine::Debug::LogFormat("Stack empty. Popping element from queue...{} Items left: {}", HeadName(),
                             elementsQueue.size() - 1);
    DequeueNextElement();
}

void UiElementsQueueManager::ClearQueue() {
    // Emptied before Close, so that an end reported by the closing element finds nothing to take
    // next.
    elementsQueue.clear();
    if (BaseUiElement* shown = CurrentlyShownElement.Get()) shown->Close();
}

// timeNextDequeueAllowed stays as it is, so a running stall also holds back elements enqueued
// after this.
void UiElementsQueueManager::ForgetQueue() {
    CurrentlyShownElement = nullptr;
    elementsQueue.clear();
    stalledElementWaitingForDequeuing = false;
}

// Looks without taking: the element stays queued. Destroyed entries are passed over, and an empty
// predicate accepts the first living one.
BaseUiElement* UiElementsQueueManager::FindFirstElement(const std::function<bool(BaseUiElement*)>& predicate) const {
    for (const UiElementsQueueData& entry : elementsQueue) {
        BaseUiElement* element = entry.Element.Get();
        if (element != nullptr && (!predicate || predicate(element))) return element;
    }
    return nullptr;
}

}  // namespace tolvan
