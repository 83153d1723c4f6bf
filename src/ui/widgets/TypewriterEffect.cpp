#include "ui/widgets/TypewriterEffect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/io/Utf8.h"

namespace tolvan {

namespace {

// Letters are characters, never bytes, so a reveal never cuts a character in half.
std::vector<char32_t> Letters(const std::string& text) {
    return engine::Utf8::Decode(engine::Utf8::Sanitize(text)).value_or(std::vector<char32_t>{});
}

}  // namespace

void TypewriterEffect::Progress(float deltaTime) {
    timeElapsed += deltaTime;
    if (!TargetText) return;
    const auto length = static_cast<int>(Letters(*TargetText).size());
    const double due = std::trunc(static_cast<double>(timeElapsed) * LettersPerSecond);
    // Wide, so a skipped line's huge count cannot wrap.
    if (!(due <= static_cast<double>(length)) || due < 0) {
        VisibleLetters = length;
        Completed = true;
        return;
    }
    VisibleLetters = static_cast<int>(due);
}

std::optional<std::string> TypewriterEffect::GetCurrentText() const {
    if (!TargetText) return std::nullopt;
    std::vector<char32_t> letters = Letters(*TargetText);
    letters.resize(std::min(letters.size(), static_cast<std::size_t>(std::max(VisibleLetters, 0))));
    return engine::Utf8::Encode(letters).value_or(std::string());
}

void TypewriterEffect::Reset() {
    Completed = false;
    VisibleLetters = 0;
    timeElapsed = 0.0f;
}

}  // namespace tolvan
