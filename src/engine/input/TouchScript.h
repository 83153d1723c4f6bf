#pragma once

// Timed touches read from a text file, injected into the frame loop as the tests inject
// them, so that a scripted run can tap the screen. One touch event a line:
//     <seconds> <x> <y> <phase> [finger]
// seconds since the player started, x and y in screen pixels, phase one of "began",
// "moved", "ended", "canceled", and the finger 0..9 (0, the primary pointer, when left out;
// two fingers pinch). A line "<seconds> type <text>" types the rest of the line into the
// focused text field instead. Blank lines and lines starting with '#'
// are skipped. Events are injected in time order (the file's order among equal times), each
// in the first frame whose clock has reached its time.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace tolvan::engine {

class Player;

class TouchScript {
public:
    struct Entry {
        double seconds = 0.0;
        Vector2 position;
        TouchPhase phase = TouchPhase::Began;
        int finger = 0;
        // Typed text instead of a touch.
        std::optional<std::string> typed;
    };

    // Nothing, with `error` naming the line, for a line that is not a touch.
    static std::optional<TouchScript> Parse(std::string_view text, std::string& error);
    static std::optional<TouchScript> Load(const std::filesystem::path& file, std::string& error);

    // Injects the events due by `seconds`; returns how many it injected.
    std::size_t InjectDue(double seconds);
    bool Finished() const { return next_ >= entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    // Injects from the player's input phase on, by the player's clock.
    void Install(Player& player);

private:
    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

}  // namespace tolvan::engine
