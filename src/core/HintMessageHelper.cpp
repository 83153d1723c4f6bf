/*
 * Swaps a hint text while it is invisible: fade to 0, set a randomly chosen text, fade back to 1.
 */
#include "core/HintMessageHelper.h"

#include <algorithm>

#include "core/LocalizableString.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace tolvan {

std::string HintMessageHelper::HintKey(std::string_view locaKeyPrefix, int number) {
    return std::string(locaKeyPrefix) + std::to_string(number);
}

void HintMessageHelper::ShowRandomMessage(const HintTarget& target, float textFadeTime,
                                          std::string_view locaKeyPrefix, int hintMessageCount,
                                          float& textStartTime) {
    textStartTime = engine::Time::time();
    // A count of 0 or less is treated as 1, so the hint with number 1 is used.
    const int count = std::max(hintMessageCount, 1);
    // Captures copies, since the fade may call this after the function has returned, when the
    // viewed prefix could be gone.
    auto showNext = [target, textFadeTime, prefix = std::string(locaKeyPrefix), count] {
        const int number = engine::Random::Range(0, count) + 1;
        if (target.SetText) target.SetText(LocalizableString::Get(HintKey(prefix, number)));
        if (target.FadeAlpha) target.FadeAlpha(1.0f, textFadeTime, [] {});
    };
    if (target.FadeAlpha) {
        target.FadeAlpha(0.0f, textFadeTime, std::move(showNext));
    } else {
        // Without a fade the text is set at once.
        showNext();
    }
}

}  // namespace tolvan
