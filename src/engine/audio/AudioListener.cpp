/*
 * Keeps the enabled listeners in a shared list, in the order they were enabled, and treats the
 * last one as current.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/math/Transform.h"

namespace tolvan::engine {

namespace {
std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}
}  // namespace

AudioListener* AudioListener::Current() { return Listeners().empty() ? nullptr : Listeners().back(); }

std::optional<Vector3> AudioListener::Position() {
    AudioListener* listener = Current();
    if (listener == nullptr) return std::nullopt;
    return listener->transform()->position();
}

void AudioListener::OnEnable() { Listeners().push_back(this); }

void AudioListener::OnDisable() {
    auto& listeners = Listeners();
    // Removes this listener wherever it stands: with A then B enabled, disabling B makes A current
    // again.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

}  // namespace tolvan::engine
