#pragma once

// Changes the hint line of the intro and loading screens to a random hint: fades the
// hint group out, sets the text of a random key "<prefix><1..count>", fades it back in.
//
// The routine itself works on a HintTarget (set the text, fade the alpha), so it needs no
// widget types; the widget form builds one from the screen's text and canvas group, with
// the fades as tweens of the group's alpha.

#include <functional>
#include <string>
#include <string_view>

namespace tolvan {

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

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

    // The same on the screen's widgets. Either may be absent (no text: only the fade; no
    // group: the text changes at once). A fade still running from an earlier hint is
    // dropped, so a quick tap never lets two hints race for the text.
    static void ShowRandomMessage(engine::Text* hintText, engine::CanvasGroup* fadeGroup, float textFadeTime,
                                  std::string_view locaKeyPrefix, int hintMessageCount, float& textStartTime);

    // Calls `onTap` on every tap on `trigger`: through its Button when it has one, else
    // through a pointer-click entry of its EventTrigger (added when missing). Nothing when
    // `trigger` is null.
    static void ListenForTap(engine::GameObject* trigger, std::function<void()> onTap);

    // The key of hint `number` (1-based).
    static std::string HintKey(std::string_view locaKeyPrefix, int number);
};

}  // namespace tolvan
