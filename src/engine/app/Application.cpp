/*
 * Keeps the process-wide lifecycle state behind one mutex, so events may be queued from a
 * different thread than the one that takes them. Quitting has two separate stages: Quit raises the
 * request flag and queues an event, while NotifyQuitting marks the app as quitting and runs the
 * listeners. Neither stage triggers the other; the caller has to link them.
 */
#include "engine/app/Application.h"

#include <map>
#include <mutex>

#include "engine/app/Log.h"

namespace tolvan::engine {

namespace {

const char* const DefaultIdentifier = "com.tolvan.client";

struct State {
    std::mutex mutex;
    std::vector<AppEvent> queued;
    bool quitRequested = false;
    bool quitting = false;
    std::map<int, std::function<void()>> beforeQuit;  // ids grow, so the map keeps adding order
    int nextListenerId = 1;
    std::string identifier = DefaultIdentifier;
};

// Built on first use, so it is ready even for calls made during static initialisation elsewhere.
State& Get() {
    static State state;
    return state;
}

void Queue(AppEvent event) {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    state.queued.push_back(event);
}

}  // namespace

void Application::QueuePause(bool paused) { Queue({AppEvent::Kind::Pause, paused}); }

void Application::QueueFocus(bool focused) { Queue({AppEvent::Kind::Focus, focused}); }

// The flag and the event change under one lock, so two racing calls still queue a single Quit. The
// push is done directly because Queue would lock the same non-recursive mutex again and deadlock.
void Application::Quit() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    if (state.quitRequested) return;
    state.quitRequested = true;
    state.queued.push_back({AppEvent::Kind::Quit, true});
}

bool Application::IsQuitRequested() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    return state.quitRequested;
}

std::vector<AppEvent> Application::TakeQueuedEvents() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    std::vector<AppEvent> taken;
    // Swapping hands over the whole batch at once; an event queued after this waits for the next
    // call.
    taken.swap(state.queued);
    return taken;
}

int Application::AddBeforeQuitListener(std::function<void()> listener) {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    const int id = state.nextListenerId++;
    state.beforeQuit.emplace(id, std::move(listener));
    return id;
}

void Application::RemoveBeforeQuitListener(int id) {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    state.beforeQuit.erase(id);
}

// Listeners run from a copy with the mutex released, so they may call back into Application
// without deadlocking. One added while this runs is not in the copy and isn't called.
void Application::NotifyQuitting() {
    State& state = Get();
    std::vector<std::pair<int, std::function<void()>>> listeners;
    {
        std::lock_guard lock(state.mutex);
        if (state.quitting) return;
        state.quitting = true;
        listeners.assign(state.beforeQuit.begin(), state.beforeQuit.end());
    }
    for (auto& [id, listener] : listeners) {
        {
            // One notice may withdraw a later one (a client shutting down another).
            std::lock_guard lock(state.mutex);
            // Looked up again just before each call, since the copy still holds listeners removed
            // in the meantime.
            if (state.beforeQuit.find(id) == state.beforeQuit.end()) continue;
        }
        try {
            listener();
        } catch (const std::exception& error) {
            // One failing notice must not keep the others (the preference flush) from running.
            Debug::LogException(error);
        }
    }
}

bool Application::IsQuitting() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    return state.quitting;
}

const std::string& Application::Identifier() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    return state.identifier;
}

void Application::SetIdentifier(std::string identifier) {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    state.identifier = std::move(identifier);
}

// The listener id counter is left running, so an id handed out before the reset can't remove a
// listener added after it.
void Application::Reset() {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    state.queued.clear();
    state.quitRequested = false;
    state.quitting = false;
    state.beforeQuit.clear();
    state.identifier = DefaultIdentifier;
}

}  // namespace tolvan::engine
