#pragma once

// One playing or pooled copy of a sound asset, on its own scene object. Whoever keeps an
// instance also keeps its id and compares it later (HasId) to learn whether the instance
// has since been stopped and handed to someone else.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "services/audio/AudioEvent.h"

namespace tolvan {

class AudioSourceDestroyGuard;

enum class AudioLoopMode { PlayAsMarkedInSource = 0, ForceLooped = 1, ForcePlayOnce = 2 };

class AudioInstance : public std::enable_shared_from_this<AudioInstance> {
public:
    enum class FadeOutAction { Stop = 0, Destroy = 1 };

    // Wraps the source of a fresh copy of the event's template; the guard on its object
    // is added (or reused) and pointed at the instance by Create.
    static std::shared_ptr<AudioInstance> Create(AudioEventPtr audioEvent, engine::AudioSource* source);

    AudioEventPtr AudioEvent;
    engine::Handle<engine::AudioSource> AudioSource;
    engine::Handle<::tolvan::AudioSourceDestroyGuard> AudioSourceDestroyGuard;
    float InitialVolume = 1.0f;
    bool markedForDestruction = false;
    int runningFadeId = -1;
    float timeAtLastStop = 0.0f;
    bool LoopedInSource = false;

    void Play(bool continueWhereStoppedLastTime);
    void PlayWithFadeIn(float fadeInTime, bool continueWhereStoppedLastTime);
    void PlayAndDestroy();
    void Stop();
    void FadeOut(float time, FadeOutAction fadeOutAction);
    void FadeOutAndStop(float fadeOutTime) { FadeOut(fadeOutTime, FadeOutAction::Stop); }
    void FadeOutAndDestroy(float fadeOutTime) { FadeOut(fadeOutTime, FadeOutAction::Destroy); }
    void ResetVolume();

    // Ids count hand-outs, so two hand-outs never share one, even within one frame
    // (a time stamp would: two callers would then stop each other's sounds). -1 until the
    // first hand-out.
    static std::int64_t NextId();
    std::int64_t SetId(std::int64_t newId) { return id = newId; }
    std::int64_t GetId() const { return id; }
    bool HasId(std::int64_t other) const { return id == other; }

    // The guard's call when the source's object is destroyed.
    void OnAudioSourceDestroyed();

private:
    // Cancels the running volume tween, if any.
    void CancelFade();

    std::int64_t id = -1;
};

using AudioInstancePtr = std::shared_ptr<AudioInstance>;

}  // namespace tolvan
