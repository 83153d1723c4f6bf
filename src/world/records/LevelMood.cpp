/*
 * Turns a set of mood flags into readable text by testing it against a table of names.
 */
#include "world/records/LevelMood.h"

#include <array>
#include <utility>

namespace tolvan {

std::string LevelMoodText(LevelMood mood) {
    // The table's order is the order of the names in the text, so a new flag belongs at its bit
    // position.
    static constexpr std::array<std::pair<LevelMood, const char*>, 6> Names{{{LevelMood::Sunrise, "Sunrise"},
                                                                             {LevelMood::Day, "Day"},
                                                                             {LevelMood::Sunset, "Sunset"},
                                                                             {LevelMood::Night, "Night"},
                                                                             {LevelMood::Rain, "Rain"},
                                                                             {LevelMood::Clear, "Clear"}}};
    // Without this case the loop would name nothing, 0 would equal 0 below, and the result would
    // be empty.
    if (mood == LevelMood::None) return "None";
    int32_t named = 0;
    std::string text;
    for (const auto& [flag, name] : Names) {
        if (!Meets(mood, flag)) continue;
        named |= static_cast<int32_t>(flag);
        if (!text.empty()) text += ", ";
        text += name;
    }
    // Day with Rain is 18 and both bits are named, giving "Day, Rain"; with an extra bit 64 the
    // mood is 82, named stays 18, and the text is "82".
    if (named != static_cast<int32_t>(mood)) return std::to_string(static_cast<int32_t>(mood));
    return text;
}

}  // namespace tolvan
