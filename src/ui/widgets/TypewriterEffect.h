#pragma once

// The letter-by-letter reveal of a dialogue line.

#include <optional>
#include <string>

namespace tolvan {

class TypewriterEffect {
public:
    std::optional<std::string> TargetText;
    bool Completed = false;
    float LettersPerSecond = 30.0f;
    int VisibleLetters = 0;

    // Advances the reveal; the line completes once more letters are due than it has.
    void Progress(float deltaTime);
    // The first VisibleLetters characters; nothing without a target text.
    std::optional<std::string> GetCurrentText() const;
    // The next Progress completes the line.
    void SkipToEnd() { timeElapsed = 100000.0f; }
    void Reset();

private:
    float timeElapsed = 0.0f;
};

}  // namespace tolvan
