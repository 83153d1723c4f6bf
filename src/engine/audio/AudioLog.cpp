#include "engine/audio/AudioLog.h"

#include <utility>

namespace tolvan::engine {

namespace {
std::vector<AudioLogEntry>& Log() {
    static std::vector<AudioLogEntry> entries;
    return entries;
}
}  // namespace

const std::vector<AudioLogEntry>& AudioLog::Entries() { return Log(); }

void AudioLog::Record(AudioLogEntry entry) {
    auto& entries = Log();
    if (entries.size() >= MaxEntries) entries.erase(entries.begin(), entries.begin() + MaxEntries / 2);
    entries.push_back(std::move(entry));
}

void AudioLog::Clear() { Log().clear(); }

std::vector<AudioLogEntry> AudioLog::OfKind(AudioLogEntry::Kind kind) {
    std::vector<AudioLogEntry> found;
    for (const AudioLogEntry& entry : Log()) {
        if (entry.kind == kind) found.push_back(entry);
    }
    return found;
}

}  // namespace tolvan::engine
