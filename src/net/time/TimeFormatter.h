#pragma once

// Short texts of durations for timers: the two largest units with their localized
// abbreviations ("2h 5m" style), or a clock-style "mm:ss" / "hh:mm:ss". Main thread only
// (one shared builder).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

class TimeFormatter {
public:
    TimeFormatter() = delete;

    static std::string FormatTimeString(std::int64_t durationMilliseconds, bool showZeros);
    static void AppendTimeString(std::string& builder, std::int64_t amount, std::string_view locaString, bool showZeros,
                                 bool prependSpace);
    // The seconds within the minute and the seconds abbreviation.
    static std::string ToSecondsString(std::int64_t durationMilliseconds);
    static std::string ToMinutesAndSeconds(std::int64_t durationMilliseconds, bool showHoursIfMinutesMoreThan59);
    // Appends the numbers, two digits at least, joined by ":"; returns the builder's text.
    static std::string FormatMinAlloc(std::initializer_list<std::int64_t> elements, std::string& builder);
    // Prints the clock-style texts of a few durations between banner lines.
    static void RunTests();

private:
    static std::string& Builder();
};

}  // namespace tolvan
