#pragma once

// A sound source on a scene object. Nothing is heard: playing advances the source's time
// in real time, once a frame, and a clip that does not loop stops by itself at its end.
// Every play, stop and level change goes to the AudioLog.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    // 0 is 2D, 1 fully 3D.
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    // Degrees.
    float spread = 0.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    float volume() const { return volume_; }
    // Clamped to [0, 1]; NaN is refused with an error.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

    // Seconds into the clip; setting it is clamped to the clip.
    float time() const { return time_; }
    void SetTime(float seconds);
    bool isPlaying() const { return playing_; }

    // From the start of the clip (a source without a clip logs a warning and stays silent).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // A one-shot plays beside whatever the source plays; it is only recorded.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);

    // Advances every playing source by the real time of the frame.
    static void UpdateAll(float unscaledDeltaTime);
    // The enabled sources, for tests and tools.
    static const std::vector<AudioSource*>& EnabledSources() { return enabled_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds);
    void Record(int kind, float value) const;

    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float time_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;

    static std::vector<AudioSource*> enabled_;
};

}  // namespace tolvan::engine
