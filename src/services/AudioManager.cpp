/*
 * Keeps a handle to the first audio manager that awakes; a later one does not replace it, and only
 * the holder clears it when destroyed.
 */
#include "services/AudioManager.h"

#include "engine/scene/Handle.h"

namespace tolvan {

namespace {
engine::Handle<AudioManager>& Current() {
    static engine::Handle<AudioManager> current;
    return current;
}
}  // namespace

AudioManager* AudioManager::Instance() { return Current().Get(); }

void AudioManager::Awake() {
    if (!Current()) Current() = this;
}

void AudioManager::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

}  // namespace tolvan
