#pragma once

// The flags of a scene's mood: the day-night phase in the low four bits (one of them once a
// phase is known) and the weather above.

#include <cstdint>
#include <string>

namespace tolvan {

enum class LevelMood : int32_t { None = 0, Sunrise = 1, Day = 2, Sunset = 4, Night = 8, Rain = 16, Clear = 32 };
enum class DayNightLevelMood : int32_t { Sunrise = 1, Day = 2, Sunset = 4, Night = 8 };
enum class RainLevelMood : int32_t { Rain = 16 };

constexpr int32_t DayNightMask = 15;

constexpr LevelMood operator|(LevelMood a, LevelMood b) {
    return static_cast<LevelMood>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr LevelMood operator&(LevelMood a, LevelMood b) {
    return static_cast<LevelMood>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr LevelMood Without(LevelMood mood, LevelMood flags) {
    return static_cast<LevelMood>(static_cast<int32_t>(mood) & ~static_cast<int32_t>(flags));
}
// True when the two sets share a flag.
constexpr bool Meets(LevelMood mood, LevelMood flags) { return (mood & flags) != LevelMood::None; }
constexpr LevelMood DayNightPart(LevelMood mood) { return mood & static_cast<LevelMood>(DayNightMask); }
constexpr LevelMood WithDayNight(LevelMood mood, LevelMood phase) {
    return Without(mood, static_cast<LevelMood>(DayNightMask)) | DayNightPart(phase);
}

// The flags' names joined by ", " in bit order ("Day, Rain"), "None" for none, and the
// number itself when a bit has no name: two different sets never read alike.
std::string LevelMoodText(LevelMood mood);

}  // namespace tolvan
