#pragma once

// The windows that are open, bottom first; the focused one is the last opened that is
// still open. Every focus change is posted with its kind: the first window stacked on an
// empty stack, a change in between, or the last window gone.

#include <functional>
#include <memory>
#include <vector>

#include "core/events/LocalEvent.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class BaseWindow;

enum class StackedWindowType : int {
    FirstWindowOnStack = 0,
    IntermediateWindow = 1,
    LastWindowOnStack = 2,
};

// Held in a shared_ptr (the window manager's), so that a window closing after the stack
// is gone finds nothing to remove from.
class WindowsStackManager : public std::enable_shared_from_this<WindowsStackManager> {
public:
    // Its own first handler gives the new focused window OnFocus().
    WindowsStackManager();

    engine::Handle<BaseWindow> FocussedWindow;
    // The new focused window (null once the stack is empty) and the kind of change.
    LocalEvent<BaseWindow*, StackedWindowType> OnFocussedWindowChanged;

    bool IsStackEmpty() const { return windowStack.empty(); }
    std::size_t Count() const { return windowStack.size(); }

    // Puts the window on top and removes it again when its next close reaches its
    // next-window point.
    void StackWindow(BaseWindow* win);
    // Removes its first occurrence; no focus change, no event.
    void RemoveFromStack(BaseWindow* window);
    // From the bottom (First) or the top (Last); without a predicate the bottom or top one.
    BaseWindow* FindFirstWindow(const std::function<bool(BaseWindow*)>& predicate = {}) const;
    BaseWindow* FindLastWindow(const std::function<bool(BaseWindow*)>& predicate = {}) const;
    // Empties the stack, then closes every window that was on it, bottom first.
    void ClearStack();
    // A scene change: forgets the windows without closing them.
    void ForgetWindows() { windowStack.clear(); }

private:
    void RemoveAfterClose(const engine::Handle<BaseWindow>& window);
    BaseWindow* TopWindow() const;

    std::vector<engine::Handle<BaseWindow>> windowStack;
};

}  // namespace tolvan
