#pragma once

// Every write to the audio facility, in order, so tests read what would have been heard:
// plays and stops of sources, their volume and pitch changes, and mixer parameter writes.
// There is no device; this is the output.

#include <cstddef>
#include <cstdint>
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
    // The mixer group a source plays through ("effects", "music"), empty when none.
    std::string group = {};
};

class AudioLog {
public:
    static const std::vector<AudioLogEntry>& Entries();
    static void Record(AudioLogEntry entry);
    static void Clear();
    // The entries of one kind.
    static std::vector<AudioLogEntry> OfKind(AudioLogEntry::Kind kind);
    // The entries recorded since `cursor` (a count of entries ever recorded, 0 at first),
    // which then moves past them. A reader that fell behind a trim gets what is left.
    static std::vector<AudioLogEntry> Since(std::uint64_t& cursor);

    // A long run keeps only the newest entries.
    static constexpr std::size_t MaxEntries = 100000;
};

}  // namespace tolvan::engine
