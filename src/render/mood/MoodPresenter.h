#pragma once

// The player's line for the scene's mood: the phase by the server clock, what the scene
// shows, and the rain.

#include <string>

namespace tolvan {

class MoodPresenter {
public:
    // Empty while the scene has no mood.
    static std::string Summary();
    static void Install();
};

}  // namespace tolvan
