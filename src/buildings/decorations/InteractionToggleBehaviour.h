#pragma once

// A decoration the farmer switches on and off: while on it plays its animation (through a
// state machine's "IsPlaying" or a clip player), its sound and its particles; a tap makes it
// bounce. Local presentation only: nothing is sent, and only this client sees it.

#include "buildings/IBuildingCustomInteractionBehaviour.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "services/audio/AudioPlayerField.h"

namespace tolvan {

enum class SecondClickAction : int32_t { Restart = 0, Stop = 1 };
enum class LoopState : int32_t { PlayOnce = 0, PlayLooped = 1 };
enum class AnimationPlayMode : int32_t {
    PlayToEnd = 0,
    StopAfterAudioClipEnds = 1,
    PauseAfterTime = 2,
    PauseAfterAudioClipEnds = 3
};
enum class ParticlesPlayMode : int32_t { StopAfterTime = 0, StopAfterAudioClipEnds = 1 };

class InteractionToggleBehaviour : public engine::Component, public IBuildingCustomInteractionBehaviour {
public:
    static constexpr float BounceSeconds = 0.25f;
    static constexpr float BounceScale = 0.15f;
    // Kept between the building's edge and the farmer.
    static constexpr float ApproachMargin = 0.15f;

    SecondClickAction OnSecondClick = SecondClickAction::Restart;
    LoopState LoopSetting = LoopState::PlayOnce;
    float ClickBouncingStrength = 1.0f;
    float InteractionDistanceOffset = 0.0f;
    engine::Handle<engine::Animation> ClipPlayer;
    AnimationPlayMode AnimationClipPlayMode = AnimationPlayMode::PlayToEnd;
    float AnimationSecondsTillPause = 1.0f;
    engine::Handle<engine::Animator> StateMachine;
    engine::AnimationClipRef InteractionClip;
    float InteractionStartDelay = 0.0f;
    engine::Handle<engine::ParticleSystem> Particles;
    ParticlesPlayMode ParticlesPlayDurationMode = ParticlesPlayMode::StopAfterTime;
    float ParticlesDurationInSecs = 0.0f;
    AudioPlayerField StartSound;
    AudioPlayerField StopSound;

    // IBuildingCustomInteractionBehaviour.
    engine::Vector3 GetInteractionPosition(const FarmerView* interactingFarmer, float objectRadius) override;
    bool Interact(FarmerView* farmerView) override;
    void OnBeginBuildingMovement() override {}
    void OnTap() override;

    bool IsPlaying() const;
    void Play();
    void Stop();

    // Template checks; the running game does not call them.
    bool AnimationPlayModeIsPauseAfterTime() const { return AnimationClipPlayMode == AnimationPlayMode::PauseAfterTime; }
    bool ParticlePlayModeIsStopAfterTime() const { return ParticlesPlayDurationMode == ParticlesPlayMode::StopAfterTime; }
    bool IsPlayedOnce() const { return LoopSetting == LoopState::PlayOnce; }
    bool AnimatorIsSetupCorrectly() const;

    const engine::Vector3& DefaultScale() const { return defaultScale; }

    void Awake() override;
    void Start() override;

private:
    // One line for the player: what switched on, its clip and its particles.
    void ReportPlay() const;
    void SetClipSpeeds(float speed);
    engine::Routine AnimationRoutine();
    engine::Routine ParticleRoutine();
    engine::Routine Bounce();
    engine::Routine WaitRealSeconds(float seconds);

    engine::Vector3 defaultScale = engine::Vector3::one;
    engine::RoutineHandle bounceRoutine;
    engine::RoutineHandle animationRoutine;
    engine::RoutineHandle particleRoutine;
};

}  // namespace tolvan
