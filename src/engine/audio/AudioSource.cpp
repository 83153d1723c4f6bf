/*
 * Simulates playback as a clock and a pair of flags, writing each audible change to AudioLog. A
 * source is playing, paused or stopped, and playing_ and paused_ are never both set. Enabled
 * sources sit in a shared list that UpdateAll walks to move their clocks, and disabling a source
 * takes it off the list and stops it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/audio/AudioLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/FrameHooks.h"

namespace tolvan::engine {

std::vector<AudioSource*> AudioSource::enabled_;

namespace {
std::string ClipName(const AudioClipRef& clip) { return clip ? clip->name : std::string(); }
}  // namespace

void AudioSource::Record(int kind, float value) const {
    AudioLog::Record({static_cast<AudioLogEntry::Kind>(kind), gameObject()->name(), ClipName(clip), value,
                      outputAudioMixerGroup ? outputAudioMixerGroup->name : std::string()});
}

void AudioSource::SetVolume(float volume) {
    // Tested first because clamp would let NaN through. Infinity needs no test: it clamps to 1.
    if (std::isnan(volume)) {
        Debug::LogError("AudioSource " + gameObject()->name() + ": volume NaN refused");
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Record(static_cast<int>(AudioLogEntry::Kind::Volume), volume_);
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) {
        Debug::LogError("AudioSource " + gameObject()->name() + ": pitch must be finite");
        return;
    }
    pitch_ = pitch;
    Record(static_cast<int>(AudioLogEntry::Kind::Pitch), pitch_);
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the range is 0 to 0, so the time becomes 0.
    const float length = clip ? clip->length : 0.0f;
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
}

void AudioSource::Play() {
    if (!clip) {
        Debug::LogWarning("AudioSource " + gameObject()->name() + ": Play without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource " + gameObject()->name() + ": cannot play while disabled or inactive");
        return;
    }
    // Play starts over from 0, even when the source is playing or paused; UnPause is what resumes.
    time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    Record(static_cast<int>(AudioLogEntry::Kind::Play), volume_);
}

void AudioSource::Stop() {
    const bool wasPlaying = playing_ || paused_;
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    // Stopping an idle source logs nothing, so OnDisable can call this regardless of state.
    if (wasPlaying) Record(static_cast<int>(AudioLogEntry::Kind::Stop), volume_);
}

void AudioSource::Pause() {
    if (!playing_) return;
    // time_ is kept, so UnPause goes on from the same spot.
    playing_ = false;
    paused_ = true;
    Record(static_cast<int>(AudioLogEntry::Kind::Pause), volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    playing_ = true;
    paused_ = false;
    Record(static_cast<int>(AudioLogEntry::Kind::UnPause), volume_);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning("AudioSource " + gameObject()->name() + ": PlayOneShot without a clip");
        return;
    }
    // Logged directly, because Record would name the source's own clip. Flags and clock stay as
    // they are, so a running clip goes on.
    AudioLog::Record({AudioLogEntry::Kind::PlayOneShot, gameObject()->name(), oneShot->name, volume_ * volumeScale,
                      outputAudioMixerGroup ? outputAudioMixerGroup->name : std::string()});
}

void AudioSource::Advance(float seconds) {
    if (!playing_ || !clip) return;
    // The size of the pitch sets the speed, so a negative pitch also moves the clock forward.
    time_ += seconds * std::fabs(pitch_);
    if (time_ < clip->length) return;
    // With length 2, time 1.9 and a step of 0.3 at pitch 1, the clock reaches 2.2 and a loop goes
    // on from 0.2. A clip of length 0 ends even when looping, as fmod by 0 gives NaN.
    if (loop && clip->length > 0.0f) {
        time_ = std::fmod(time_, clip->length);
        return;
    }
    playing_ = false;
    time_ = 0.0f;
    Record(static_cast<int>(AudioLogEntry::Kind::Ended), volume_);
}

void AudioSource::UpdateAll(float unscaledDeltaTime) {
    if (!std::isfinite(unscaledDeltaTime) || unscaledDeltaTime <= 0.0f) return;
    // A source may be destroyed by code reacting to another; read each through its handle.
    std::vector<Handle<AudioSource>> snapshot(enabled_.begin(), enabled_.end());
    for (const Handle<AudioSource>& handle : snapshot) {
        if (AudioSource* source = handle.Get()) source->Advance(unscaledDeltaTime);
    }
}

void AudioSource::Awake() { FrameHooks::EnsureInstalled(); }

void AudioSource::OnEnable() {
    FrameHooks::EnsureInstalled();
    enabled_.push_back(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
    // Clears a pause as well, so enabling the source again does not resume the old position.
    Stop();
}

}  // namespace tolvan::engine
