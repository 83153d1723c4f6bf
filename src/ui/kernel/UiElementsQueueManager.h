#pragma once

// The popup queue: elements that arrive while a window is open (rewards, notices, dialogs)
// wait here and are shown one at a time, as a rule only when no window is open. A queued
// element opens one frame after it is taken; the queue can be held back for some seconds.

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"

namespace tolvan {

class BaseUiElement;
class UiManager;
class WindowsStackManager;
enum class StackedWindowType : int;

// Held in a shared_ptr (the window manager's): actions it leaves with windows and delayed
// actions find nothing once it is gone.
class UiElementsQueueManager : public std::enable_shared_from_this<UiElementsQueueManager> {
public:
    // `owner` runs its delayed actions and holds `stack`; both outlive the queue's use.
    UiElementsQueueManager(UiManager& owner, WindowsStackManager& stack);
    // Listens to the stack's focus changes; called once the queue sits in its shared_ptr.
    void Attach();

    // The element taken from the queue last, until it closes.
    engine::Handle<BaseUiElement> CurrentlyShownElement;

    void EnqueueUiElement(BaseUiElement* uiElement, std::function<void()> setupAction, float stallSeconds);
    // No element is taken before real time now + waitTime (a later stall replaces this one).
    void StallQueueForSeconds(float waitTime);
    void DequeueNextElement();
    // Empties the queue and closes the shown element, if any.
    void ClearQueue();
    // A scene change: forgets the queue and the shown element without closing anything.
    void ForgetQueue();
    BaseUiElement* FindFirstElement(const std::function<bool(BaseUiElement*)>& predicate) const;
    std::size_t Count() const { return elementsQueue.size(); }

private:
    struct UiElementsQueueData {
        engine::Handle<BaseUiElement> Element;
        std::function<void()> SetupAction;
    };

    bool IsShowingElement() const;
    // Takes the next element when no window is open and none is shown.
    void DequeueWhenFree();
    void OnFocussedWindowChanged(StackedWindowType type);
    void OnElementEnded(const engine::Handle<BaseUiElement>& element);
    std::string HeadName() const;

    UiManager& owner;
    WindowsStackManager& stack;
    float timeNextDequeueAllowed = -1.0f;
    bool stalledElementWaitingForDequeuing = false;
    std::deque<UiElementsQueueData> elementsQueue;
};

}  // namespace tolvan
