#pragma once

// Animation: the clip player, for objects that play named clips without a state machine.
// Each clip added becomes a named state with its own speed, time and wrap mode; Play starts
// a state from where its time stands (from 0 once it has ended or was rewound) and stops the
// others. Playing states advance in the frame's animation step (step 9) by the game time:
// their curves drive the transforms below the object, and their events call the named
// methods on the object's components each time the time passes them.
//
// Wrap modes: Once stops at the end and puts the time back to 0; Loop starts over; PingPong
// runs back and forth; ClampForever holds the last frame and keeps playing. Default takes the
// component's wrapMode, and Default there takes the clip's own (Loop for a looping clip, else
// Once). Headless nothing is off screen, so the culling type is kept for the game only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
enum class AnimationCullingType { AlwaysAnimate, BasedOnRenderers };

class AnimationState {
public:
    std::string name;
    AnimationClipRef clip;
    float speed = 1.0f;
    float time = 0.0f;
    WrapMode wrapMode = WrapMode::Default;
    // Playing.
    bool enabled = false;

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float value) { time = value * length(); }
};

class Animation final : public Component {
public:
    // The default clip: Play() plays it, and it plays by itself at start when asked to.
    AnimationClipRef clip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;
    AnimationCullingType cullingType = AnimationCullingType::BasedOnRenderers;

    Animation() = default;
    Animation(const Animation& other);
    Animation& operator=(const Animation& other);

    // A state named `newName` playing the clip (replacing a state of that name). A null clip
    // is refused with an error.
    void AddClip(AnimationClipRef clipToAdd, std::string newName);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // nullptr without such a state.
    AnimationState* GetState(std::string_view name);
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // False (with a warning) when there is nothing by that name to play.
    bool Play();
    bool Play(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Puts the curves' values of every playing state at its current time.
    void Sample();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The frame's step for every enabled clip player.
    static void UpdateAll(float deltaTime);
    void Advance(float deltaTime);

private:
    WrapMode EffectiveWrap(const AnimationState& state) const;
    void SampleState(const AnimationState& state);
    void FireEvents(const AnimationState& state, float from, float to);

    std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace tolvan::engine
