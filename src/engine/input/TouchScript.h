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
//
// A touch may name its place instead of pixels, worked out when it is due:
//     <seconds> at <x> <y> <z> <phase> [finger]       a point of the world, through the camera
//     <seconds> on <path>[#n] <phase> [finger]        an object by name (see TouchTarget); a
//                                                     path with blanks goes in double quotes
// A touch down on a target that is not there yet waits for it, up to kTargetWait seconds
// of frames, and everything after it in the script waits as long; a target that never
// comes is logged, and that finger's touch is left out to its end. Once one has not come,
// the next touches down on targets do not wait, until a target is found again. A later
// phase of a touch whose target went away lands where the touch last was. A scene object
// that is on the screen but behind another is awaited the same way, and tapped where it
// shows when it does not step out.
//     <seconds> if-on <path>[#n] <phase> [finger]     as "on", for something that may or may
//                                                     not be open: when it is not on screen
//                                                     the touch is left out at once, with no
//                                                     wait, no line and no miss counted

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/TouchTarget.h"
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
        // A named place instead of `position`.
        std::optional<TouchTarget> target;
        // "if-on": a missing target is no miss.
        bool ifShown = false;
        int line = 0;
    };

    static constexpr double kTargetWait = 5.0;
    static constexpr int kFingers = 10;

    // Nothing, with `error` naming the line, for a line that is not a touch.
    static std::optional<TouchScript> Parse(std::string_view text, std::string& error);
    static std::optional<TouchScript> Load(const std::filesystem::path& file, std::string& error);

    // Injects the events due by `seconds`; returns how many it injected.
    std::size_t InjectDue(double seconds);
    bool Finished() const { return next_ >= entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    // Injects from the player's input phase on, by the player's clock.
    void Install(Player& player);

    // How far the script runs behind its times, from waits for targets.
    double Delay() const { return delay_; }

private:
    // False while the entry must wait for its target.
    bool InjectEntry(const Entry& entry, double seconds);

    std::vector<Entry> entries_;
    std::size_t next_ = 0;
    double delay_ = 0.0;
    bool waiting_ = false;
    // The last touch on a target found nothing: the next ones are not waited for.
    bool missedLast_ = false;
    bool lost_[kFingers] = {};
    Vector2 last_[kFingers] = {};
};

}  // namespace tolvan::engine
