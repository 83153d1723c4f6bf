#pragma once

// The headless stand-in for the display. After each frame in which something visible changed
// it prints one line per changed element, in draw order:
//     <path of the object from its scene root>: <what it shows>
// What an object shows, joined by spaces: its visible text (markup removed, line breaks as
// " / "), a slider's value or a filled image's fill as a whole percentage ("8%"), a toggle as
// "[x]" or "[ ]". Only what the player could see counts: active objects under an enabled
// canvas, drawn graphics with visible alpha above 0 (canvas groups included). An element that
// disappears prints "<path>: (hidden)" once. Then a line per clip that started to play in
// the frame, from the audio log: "audio: music <clip>" for the music group, else
// "audio: sound <clip>".
// That is the detailed form, for tests and debugging. The player's form (PlayerLog) prints the
// same frames as a player's session: one timestamped line per thing a player would notice.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tolvan::engine {

class UiPresenter {
public:
    enum class Form { Detailed, Player };

    static void Enable(std::ostream& out, Form form = Form::Detailed);
    static void Disable();
    static bool enabled();

    // What is visible now, one "path: text" line per element, in draw order.
    static std::vector<std::string> Snapshot();
    // The lines that changed since the last call (prints them when enabled); the frame's
    // end step calls it.
    static std::vector<std::string> PresentFrame();
    // The world behind the UI as one text (the game's objects by kind); a frame in which it
    // changes prints "world: <text>". None by default.
    static void SetWorldSummary(std::function<std::string()> summary);
    // Another such text under its own label, printed after the world's as "<label>: <text>"
    // when it changes; a second call with a label replaces its source.
    static void SetSummary(const std::string& label, std::function<std::string()> summary);

    // A line for what the world shows once, not as a lasting state (an actor arriving); it
    // is printed with the next frame's lines, after the world's.
    static void Notice(std::string line);
    // A notice only the detailed form prints: a step of something the player form reports at
    // its start and end (an actor's position on its way).
    static void Detail(std::string line);
    // Prints what the player's form still holds back; the session ends.
    static void Finish();

    // Forgets what was shown.
    static void Reset();
};

}  // namespace tolvan::engine
