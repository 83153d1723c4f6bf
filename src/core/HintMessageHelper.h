#pragma once

// Changes the hint line of the intro and loading screens to a random hint: fades the
// hint group out, sets the text of a random key "<prefix><1..count>", fades it back in.
//
// The screen hands over what the routine touches as a HintTarget (the UI widgets and the
// fade come from the screen's template), so the routine itself needs no widget types.

#include <functional>
#include <string>
#include <string_view>

namespace tolvan {

struct HintTarget {
    // Sets the hint text component's text.
    std::function<void(const std::string& text)> SetText;
    // Fades the group's alpha to `alpha` over `seconds`, then calls `done`.
    std::function<void(float alpha, float seconds, std::function<void()> done)> FadeAlpha;
};

class HintMessageHelper {
public:
    // Starts the fade out and stores the current game time in `textStartTime` at once
    // (the caller times the next hint from it). `textStartTime` must outlive the call
    // only, not the fade. A count below 1 counts as 1.
    static void ShowRandomMessage(const HintTarget& target, float textFadeTime, std::string_view locaKeyPrefix,
                                  int hintMessageCount, float& textStartTime);

    // The key of hint `number` (1-based).
    static std::string HintKey(std::string_view locaKeyPrefix, int number);
};

}  // namespace tolvan
