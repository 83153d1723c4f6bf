#pragma once

// Every write to the audio facility, in order, so tests read what would have been heard:
// plays and stops of sources, their volume and pitch changes, and mixer parameter writes.
// There is no device; this is the output.

#include <cstddef>
#include <string>
#include <vector>

namespace tolvan::engine {

struct AudioLogEntry {
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause, Ended, Volume, Pitch, MixerSet, MixerClear };
    Kind kind;
    // The source's object name, or the mixer's name for mixer writes.
    std::string target;
    // The clip's name, or the mixer parameter's name.
    std::string what;
    float value = 0.0f;
};

class AudioLog {
public:
    static const std::vector<AudioLogEntry>& Entries();
    static void Record(AudioLogEntry entry);
    static void Clear();
    // The entries of one kind.
    static std::vector<AudioLogEntry> OfKind(AudioLogEntry::Kind kind);

    // A long run keeps only the newest entries.
    static constexpr std::size_t MaxEntries = 100000;
};

}  // namespace tolvan::engine
