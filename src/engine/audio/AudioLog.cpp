/*
 * Collects audio events in one process-wide list beside a running count, from which readers with a
 * cursor work out what is new to them.
 */
#include "engine/audio/AudioLog.h"

#include <utility>

namespace tolvan::engine {

namespace {
std::vector<AudioLogEntry>& Log() {
    static std::vector<AudioLogEntry> entries;
    return entries;
}

// Entries ever recorded, trimmed ones included.
std::uint64_t& Recorded() {
    static std::uint64_t recorded = 0;
    return recorded;
}
}  // namespace

const std::vector<AudioLogEntry>& AudioLog::Entries() { return Log(); }

void AudioLog::Record(AudioLogEntry entry) {
    auto& entries = Log();
    // Drops the oldest half at once, so the costly shift is rare: 100000 entries become 50000,
    // then 50001 with the new one.
    if (entries.size() >= MaxEntries) entries.erase(entries.begin(), entries.begin() + MaxEntries / 2);
    entries.push_back(std::move(entry));
    ++Recorded();
}

void AudioLog::Clear() {
    // List and count are reset together, because Since subtracts one from the other.
    Log().clear();
    Recorded() = 0;
}

std::vector<AudioLogEntry> AudioLog::Since(std::uint64_t& cursor) {
    const auto& entries = Log();
    // The number of entries trimmed so far. With 100001 recorded and 50001 kept it is 50000, so a
    // cursor of 20 is raised to 50000 and gets all that is kept.
    const std::uint64_t first = Recorded() - entries.size();
    if (cursor > Recorded()) cursor = Recorded();  // the log was cleared meanwhile
    const std::uint64_t from = cursor < first ? first : cursor;
    std::vector<AudioLogEntry> found(entries.begin() + static_cast<std::ptrdiff_t>(from - first), entries.end());
    cursor = Recorded();
    return found;
}

std::vector<AudioLogEntry> AudioLog::OfKind(AudioLogEntry::Kind kind) {
    std::vector<AudioLogEntry> found;
    for (const AudioLogEntry& entry : Log()) {
        if (entry.kind == kind) found.push_back(entry);
    }
    return found;
}

}  // namespace tolvan::engine
