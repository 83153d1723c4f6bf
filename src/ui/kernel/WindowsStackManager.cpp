/*
 * Keeps the open windows in one list, in the order they were opened, and posts an event when the
 * focus changes. StackWindow appends a window and ties it to that window's next close, which leads
 * to RemoveAfterClose; both set FocussedWindow before they post, so handlers read the new value.
 * The list does not own its windows, so entries are matched by handle id and read through Get,
 * which can give null.
 */
#include "ui/kernel/WindowsStackManager.h"

#include <algorithm>

#include "ui/kernel/BaseWindow.h"

namespace tolvan {

WindowsStackManager::WindowsStackManager() {
    OnFocussedWindowChanged.Subscribe([](BaseWindow* window, StackedWindowType) {
        if (window != nullptr) window->OnFocus();
    });
}

void WindowsStackManager::StackWindow(BaseWindow* win) {
    if (win == nullptr) return;
    // Read before the push, which makes the list non-empty: the first window posts
    // FirstWindowOnStack, a second one IntermediateWindow.
    const bool wasEmpty = windowStack.empty();
    const engine::Handle<BaseWindow> window(win);
    windowStack.push_back(window);
    // The weak pointer keeps the subscription from holding the manager alive.
    win->OnTriggerNextWindowAction.SubscribeOnce([weak = weak_from_this(), window] {
        if (auto stack = weak.lock()) stack->RemoveAfterClose(window);
    });
    FocussedWindow = window;
    OnFocussedWindowChanged.Post(
        win, wasEmpty ? StackedWindowType::FirstWindowOnStack : StackedWindowType::IntermediateWindow);
}

void WindowsStackManager::RemoveAfterClose(const engine::Handle<BaseWindow>& window) {
    const auto at = std::find_if(windowStack.begin(), windowStack.end(),
                                 [&](const engine::Handle<BaseWindow>& entry) { return entry.id() == window.id(); });
    if (at != windowStack.end()) windowStack.erase(at);
    // The top is posted even when it did not change: with A, B and C stacked, closing B posts C
    // again, so C gets another OnFocus.
    BaseWindow* top = TopWindow();
    FocussedWindow = top;
    if (windowStack.empty()) {
        OnFocussedWindowChanged.Post(nullptr, StackedWindowType::LastWindowOnStack);
    } else {
        OnFocussedWindowChanged.Post(top, StackedWindowType::IntermediateWindow);
    }
}

void WindowsStackManager::RemoveFromStack(BaseWindow* window) {
    const engine::Handle<BaseWindow> target(window);
    const auto at = std::find_if(windowStack.begin(), windowStack.end(),
                                 [&](const engine::Handle<BaseWindow>& entry) { return entry.id() == target.id(); });
    if (at != windowStack.end()) windowStack.erase(at);
}

BaseWindow* WindowsStackManager::TopWindow() const {
    // A window destroyed without closing may still stand in the list; it is skipped.
    for (auto it = windowStack.rbegin(); it != windowStack.rend(); ++it) {
        if (BaseWindow* window = it->Get()) return window;
    }
    return nullptr;
}

// Entries whose window is gone are passed over before the predicate runs, so it never receives
// null.
BaseWindow* WindowsStackManager::FindFirstWindow(const std::function<bool(BaseWindow*)>& predicate) const {
    for (const engine::Handle<BaseWindow>& entry : windowStack) {
        BaseWindow* window = entry.Get();
        if (window != nullptr && (!predicate || predicate(window))) return window;
    }
    return nullptr;
}

BaseWindow* WindowsStackManager::FindLastWindow(const std::function<bool(BaseWindow*)>& predicate) const {
    for (auto it = windowStack.rbegin(); it != windowStack.rend(); ++it) {
        BaseWindow* window = it->Get();
        if (window != nullptr && (!predicate || predicate(window))) return window;
    }
    return nullptr;
}

void WindowsStackManager::ClearStack() {
    // Moved to a local first, because a Close may come back through RemoveAfterClose and erase
    // from windowStack while this loop runs.
    const std::vector<engine::Handle<BaseWindow>> windows = std::move(windowStack);
    windowStack.clear();
    FocussedWindow = nullptr;
    for (const engine::Handle<BaseWindow>& entry : windows) {
        if (BaseWindow* window = entry.Get()) window->Close();
    }
}

}  // namespace tolvan
