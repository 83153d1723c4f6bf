/*
 * Splits millisecond durations into whole units and joins them as text, cutting off parts of a
 * second rather than rounding. FormatTimeString and ToMinutesAndSeconds clear one string kept
 * between calls, append their pieces to it and return a copy, so a returned text survives the next
 * call.
 */
#include "net/time/TimeFormatter.h"

#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"

namespace tolvan {

namespace {
constexpr std::string_view Days = "time.abbreviation_days";
constexpr std::string_view Hours = "time.abbreviation_hours";
constexpr std::string_view Minutes = "time.abbreviation_minutes";
constexpr std::string_view Seconds = "time.abbreviation_seconds";
}  // namespace

// One string for the whole process, so text left by the previous call is still in it until the
// caller clears it.
std::string& TimeFormatter::Builder() {
    static std::string sb = [] {
        std::string s;
        s.reserve(16);
        return s;
    }();
    return sb;
}

void TimeFormatter::AppendTimeString(std::string& builder, std::int64_t amount, std::string_view locaString,
                                     bool showZeros, bool prependSpace) {
    // Leaving here before the space is added keeps a skipped unit from leaving a trailing blank.
    if (amount == 0 && !showZeros) return;
    if (prependSpace) builder += ' ';
    builder += std::to_string(amount);
    builder += LocalizableString::Get(locaString);
}

// The largest unit above 0 picks the pair, and smaller units are dropped: 7'500'000 ms is 7'500 s,
// so 2 hours and 5 minutes; 90'000'000 ms gives 1 day and 1 hour. At 7'200'000 the minutes are 0
// and appear only with showZeros.
std::string TimeFormatter::FormatTimeString(std::int64_t durationMilliseconds, bool showZeros) {
    const std::int64_t totalSeconds = durationMilliseconds / 1000;
    const std::int64_t days = totalSeconds / 86400;
    const std::int64_t hours = totalSeconds / 3600 % 24;
    const std::int64_t minutes = totalSeconds / 60 % 60;
    const std::int64_t seconds = totalSeconds % 60;
    std::string& sb = Builder();
    sb.clear();
    if (days > 0) {
        AppendTimeString(sb, days, Days, showZeros, false);
        AppendTimeString(sb, hours, Hours, showZeros, true);
    } else if (hours > 0) {
        AppendTimeString(sb, hours, Hours, showZeros, false);
        AppendTimeString(sb, minutes, Minutes, showZeros, true);
    } else if (minutes > 0) {
        AppendTimeString(sb, minutes, Minutes, showZeros, false);
        AppendTimeString(sb, seconds, Seconds, showZeros, true);
    } else {
        // A duration under a minute always shows its seconds, 0 included.
        AppendTimeString(sb, seconds, Seconds, showZeros || seconds <= 0, false);
    }
    return sb;
}

std::string TimeFormatter::ToSecondsString(std::int64_t durationMilliseconds) {
    std::string text = std::to_string(durationMilliseconds / 1000 % 60);
    text += LocalizableString::Get(Seconds);
    return text;
}

// With the flag, 4'800'000 ms gives 01:20:00; without it the minutes run past 59 and give 80:00.
std::string TimeFormatter::ToMinutesAndSeconds(std::int64_t durationMilliseconds, bool showHoursIfMinutesMoreThan59) {
    const std::int64_t totalSeconds = durationMilliseconds / 1000;
    std::string& sb = Builder();
    sb.clear();
    if (showHoursIfMinutesMoreThan59 && totalSeconds >= 3600) {
        return FormatMinAlloc({totalSeconds / 3600 % 24, totalSeconds / 60 % 60, totalSeconds % 60}, sb);
    }
    return FormatMinAlloc({totalSeconds / 60, totalSeconds % 60}, sb);
}

// Appends to whatever the builder holds, so the caller clears it first. 5 becomes 05, while 120
// keeps its three digits.
std::string TimeFormatter::FormatMinAlloc(std::initializer_list<std::int64_t> elements, std::string& builder) {
    bool first = true;
    for (std::int64_t element : elements) {
        if (!first) builder += ':';
        first = false;
        if (element < 10) builder += '0';
        builder += std::to_string(element);
    }
    return builder;
}

void TimeFormatter::RunTests() {
    engine::Debug::Log("======Running tests for TimeFormatter==========");
    for (bool showHours : {true, false}) {
        for (std::int64_t ms : {1'200'000, 3'600'000, 4'800'000, 100'000}) {
            engine::Debug::Log(ToMinutesAndSeconds(ms, showHours));
        }
    }
    engine::Debug::Log("======Finished running tests for TimeFormatter==========");
}

}  // namespace tolvan
