#pragma once

// The client-side visual configuration handed to the front end at start-up. Its
// templates, sprites, colours and sounds join as the features that read them arrive.

#include <string>

namespace tolvan {

class VisualDB {
public:
    virtual ~VisualDB() = default;

    // The scene that plays as the start cinematic of a new player; empty when none.
    std::string StartCinematicSceneName;
    // Press-and-hold time after which a tooltip opens.
    int TooltipDelayMillis = 0;
};

}  // namespace tolvan
