#pragma once

// The app's lifecycle as the engine reports it: pause, focus and quit are queued here
// (by the platform, the executable or tests) and the frame loop takes them at its start
// and delivers them to components. Quitting also runs the before-quit notices once.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::engine {

struct AppEvent {
    enum class Kind { Pause, Focus, Quit } kind;
    bool value;
};

class Application {
public:
    // Pause(true) when the app goes to the background, Pause(false) on return.
    static void QueuePause(bool paused);
    static void QueueFocus(bool focused);
    // Asks the app to end: queues Quit (once) and sets the flag the executable's loop reads.
    static void Quit();
    static bool IsQuitRequested();

    // The events queued since the last call, in order; the queue is empty afterwards.
    static std::vector<AppEvent> TakeQueuedEvents();

    // Before-quit notices (the HTTP client stops reporting errors, the preferences are
    // written). They run once, from NotifyQuitting.
    static int AddBeforeQuitListener(std::function<void()> listener);
    static void RemoveBeforeQuitListener(int id);
    // Runs the before-quit notices in the order they were added, once; later calls do
    // nothing. Called when quitting begins: by the frame loop after it delivered Quit to
    // the components, and by the executable when its loop ends.
    static void NotifyQuitting();
    static bool IsQuitting();

    // "com.tolvan.client" unless set.
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);
    // The platform folder name the content server uses.
    static std::string_view Platform() { return "android"; }
    static bool IsEditor() { return false; }
    static bool IsPlaying() { return true; }

    // Back to the state at start-up (tests).
    static void Reset();
};

}  // namespace tolvan::engine
