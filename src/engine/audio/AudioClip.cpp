/*
 * Builds clips whose length the playback code can compare and divide by without checking for NaN.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <utility>

#include "engine/app/Log.h"

namespace tolvan::engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // Infinity is refused too. The error is logged before the overwrite so it shows the length
    // that was given.
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0.0f) {
        Debug::LogErrorFormat("AudioClip {}: length {} is not a duration; using 0", clip->name, lengthSeconds);
        lengthSeconds = 0.0f;
    }
    clip->length = lengthSeconds;
    return clip;
}

}  // namespace tolvan::engine
