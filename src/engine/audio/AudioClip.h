#pragma once

// A sound asset: its name and length. No samples are kept; sources only need the length to
// know when a clip that does not loop has ended.

#include <memory>
#include <string>

namespace tolvan::engine {

class AudioClip {
public:
    std::string name;
    // Seconds; never negative or NaN (Create clamps to 0 with an error).
    float length = 0.0f;
    int frequency = 44100;
    int channels = 2;

    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace tolvan::engine
