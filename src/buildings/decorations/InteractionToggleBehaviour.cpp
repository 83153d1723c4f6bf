/*
 * Switches a decoration on and off for a farmer's click and bounces it on a tap. Interact decides
 * between Play and Stop at the moment of the click and carries that out after the start delay.
 * Play starts the sound before the animation and particle routines, because both may take their
 * running time from that sound's clip. The on state is not stored in a member: IsPlaying works it
 * out from the sound, state machine, clips or particles, so whatever starts or stops these also
 * changes what the next click does.
 */
#include "buildings/decorations/InteractionToggleBehaviour.h"

#include <cmath>
#include <numbers>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/ui/UiPresenter.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

// The state machine's bool parameter, written by Play and Stop and read back by IsPlaying.
constexpr const char* kIsPlaying = "IsPlaying";

}  // namespace

// Taken before any bounce has run, so Bounce has a rest scale to offset from and return to.
void InteractionToggleBehaviour::Awake() { defaultScale = transform()->localScale(); }

// After every part of the object has woken, so emitters that play on waking are caught too.
void InteractionToggleBehaviour::Start() {
    if (engine::ParticleSystem* particles = Particles.Get()) particles->Stop(true);
    if (engine::Animation* player = ClipPlayer.Get()) {
        player->Stop();
        // IsPlaying takes a speed above zero to mean on, so the states are set to zero to make a
        // fresh object read as off.
        for (const auto& state : player->states()) {
            state->speed = 0.0f;
            state->wrapMode = engine::WrapMode::Once;
        }
    }
}

bool InteractionToggleBehaviour::AnimatorIsSetupCorrectly() const {
    const engine::Animator* machine = StateMachine.Get();
    return machine != nullptr && machine->HasParameter(kIsPlaying);
}

engine::Vector3 InteractionToggleBehaviour::GetInteractionPosition(const FarmerView* interactingFarmer,
                                                                   float objectRadius) {
    const engine::Vector3 origin = transform()->position();
    engine::Vector3 direction =
        interactingFarmer != nullptr ? engine::Vector3(interactingFarmer->transform()->position() - origin) : engine::Vector3{};
    direction = direction.normalized();
    // A farmer standing on the object's centre gives no direction: approach from the front.
    if (direction.sqrMagnitude() == 0.0f) direction = transform()->forward();
    // With the building at the origin, radius 1, no offset and a farmer at (3, 0, 4), the
    // direction is (0.6, 0, 0.8) and the distance 1.15, which gives (0.69, 0, 0.92).
    return origin + direction * (objectRadius + ApproachMargin + InteractionDistanceOffset);
}

bool InteractionToggleBehaviour::Interact(FarmerView* farmerView) {
    // Only the farmer's gesture depends on the clip and the farmer; the object is toggled without
    // them too.
    if (InteractionClip != nullptr && farmerView != nullptr) {
        farmerView->PlayCustomAnimationClip(InteractionClip);
        farmerView->RotateTowardsPoint(transform()->position());
    }
    // Fixed at the click, so a change of state during the delay does not turn a stop into a play.
    // With Restart this is false and each click plays anew.
    const bool stop = OnSecondClick == SecondClickAction::Stop && IsPlaying();
    // The action may run after the delay, when this component could be gone; the handle then
    // yields null and nothing happens.
    engine::Handle<InteractionToggleBehaviour> self(this);
    auto toggle = [self, stop] {
        if (InteractionToggleBehaviour* alive = self.Get()) stop ? alive->Stop() : alive->Play();
    };
    if (UiManager* ui = Game::UI().Get())
        ui->AddTimeDelayedAction(toggle, InteractionStartDelay, true);
    else
        toggle();
    return true;
}

// The first source that applies decides: a running start sound means on, otherwise a state machine
// answers alone, then a clip player, and particles count only when neither exists.
bool InteractionToggleBehaviour::IsPlaying() const {
    if (StartSound.IsPlaying()) return true;
    if (const engine::Animator* machine = StateMachine.Get()) return machine->GetBool(kIsPlaying);
    if (const engine::Animation* player = ClipPlayer.Get()) {
        for (const auto& state : player->states())
            if (state->speed > 0.0f) return true;
        return false;
    }
    const engine::ParticleSystem* particles = Particles.Get();
    return particles != nullptr && particles->isPlaying();
}

void InteractionToggleBehaviour::SetClipSpeeds(float speed) {
    if (engine::Animation* player = ClipPlayer.Get())
        for (const auto& state : player->states()) state->speed = speed;
}

// Also serves as restart: both sounds are silenced first, so an earlier start or stop sound does
// not run on under the new one.
void InteractionToggleBehaviour::Play() {
    StartSound.Stop();
    StopSound.Stop();
    StartSound.Play(this);
    if (engine::Animator* machine = StateMachine.Get()) machine->SetBool(kIsPlaying, true);
    if (ClipPlayer) {
        // A routine still waiting from the last run would cut this one short. With a pause after 1
        // second and a restart at 0.6, it would freeze the new run after 0.4 seconds.
        if (animationRoutine) animationRoutine.Stop();
        animationRoutine = StartCoroutine(AnimationRoutine());
    }
    if (Particles) {
        if (particleRoutine) particleRoutine.Stop();
        particleRoutine = StartCoroutine(ParticleRoutine());
    }
    ReportPlay();
}

void InteractionToggleBehaviour::ReportPlay() const {
    std::string shown = "decoration: " + gameObject()->name() + " switched on";
    if (const engine::Animation* player = ClipPlayer.Get(); player != nullptr && player->clip != nullptr)
        shown += ", playing " + player->clip->name;
    if (Particles) shown += ", with particles";
    engine::UiPresenter::Notice(shown);
}

void InteractionToggleBehaviour::Stop() {
    StartSound.Stop();
    StopSound.Stop();
    StopSound.Play(this);
    if (engine::Animator* machine = StateMachine.Get()) machine->SetBool(kIsPlaying, false);
    if (engine::Animation* player = ClipPlayer.Get()) {
        // The other two modes are pauses, so they keep the clip's time where it stood.
        const bool rewind = AnimationClipPlayMode == AnimationPlayMode::PlayToEnd ||
                            AnimationClipPlayMode == AnimationPlayMode::StopAfterAudioClipEnds;
        for (const auto& state : player->states()) {
            state->speed = 0.0f;
            if (rewind) state->SetNormalizedTime(0.0f);
        }
    }
    if (engine::ParticleSystem* particles = Particles.Get()) particles->Stop(true);
}

engine::Routine InteractionToggleBehaviour::WaitRealSeconds(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
}

engine::Routine InteractionToggleBehaviour::AnimationRoutine() {
    engine::Animation* player = ClipPlayer.Get();
    if (player == nullptr) co_return;
    player->Play();
    // A looped object ignores the play mode and gets no timed end here; its clips run until Stop
    // sets their speed to zero.
    if (LoopSetting == LoopState::PlayLooped) {
        for (const auto& state : player->states()) {
            state->wrapMode = engine::WrapMode::Loop;
            state->speed = 1.0f;
        }
        co_return;
    }
    // Modes that end by time or sound loop the clip so it fills the wait. A 0.4 second clip paused
    // after 1 second halts halfway through its third pass.
    for (const auto& state : player->states()) {
        state->wrapMode =
            AnimationClipPlayMode == AnimationPlayMode::PlayToEnd ? engine::WrapMode::Once : engine::WrapMode::Loop;
        state->speed = 1.0f;
    }
    switch (AnimationClipPlayMode) {
        case AnimationPlayMode::PauseAfterTime:
            co_await WaitRealSeconds(AnimationSecondsTillPause);
            SetClipSpeeds(0.0f);
            co_return;
        case AnimationPlayMode::PlayToEnd:
            for (const auto& state : player->states()) state->time = 0.0f;
            co_return;
        case AnimationPlayMode::StopAfterAudioClipEnds:
        case AnimationPlayMode::PauseAfterAudioClipEnds:
            // Without a playing start sound there is no length to wait for, so the routine ends
            // here and leaves the clips looping.
            if (!StartSound.IsPlaying()) {
                engine::Debug::LogWarning("AudioPlayer not playing! " + gameObject()->name(), this);
                co_return;
            }
            co_await WaitRealSeconds(StartSound.GetCurrentAudioClipLength());
            // Fetched again because the player may have been destroyed during the wait.
            if ((player = ClipPlayer.Get()) == nullptr) co_return;
            for (const auto& state : player->states()) {
                state->speed = 0.0f;
                if (AnimationClipPlayMode == AnimationPlayMode::StopAfterAudioClipEnds) state->time = 0.0f;
            }
            co_return;
    }
}

engine::Routine InteractionToggleBehaviour::ParticleRoutine() {
    engine::ParticleSystem* particles = Particles.Get();
    if (particles == nullptr) co_return;
    particles->Play(true);
    // Looped particles have no timed end and run until Stop.
    if (LoopSetting != LoopState::PlayOnce) co_return;
    const float seconds = ParticlesPlayDurationMode == ParticlesPlayMode::StopAfterAudioClipEnds
                              ? StartSound.GetCurrentAudioClipLength()
                              : ParticlesDurationInSecs;
    co_await WaitRealSeconds(seconds);
    if ((particles = Particles.Get()) != nullptr) particles->Stop(true);
}

// The running bounce is stopped first, so that two routines never write the scale in the same
// frame.
void InteractionToggleBehaviour::OnTap() {
    if (bounceRoutine) bounceRoutine.Stop();
    bounceRoutine = StartCoroutine(Bounce());
}

// Widens x and z while flattening y, then returns. Halfway, q and eased are both 0.5 and k is 1,
// so with strength 0.15 a scale of (1, 1, 1) becomes (1.15, 0.85, 1.15).
engine::Routine InteractionToggleBehaviour::Bounce() {
    const float start = engine::Time::realtimeSinceStartup();
    const float strength = ClickBouncingStrength * BounceScale;
    while (true) {
        const float q = (engine::Time::realtimeSinceStartup() - start) / BounceSeconds;
        if (q >= 1.0f) break;
        const float eased = (1.0f - std::cos(std::numbers::pi_v<float> * q)) / 2.0f;
        const float k = std::sin(std::numbers::pi_v<float> * eased);
        transform()->SetLocalScale({defaultScale.x + k * strength, defaultScale.y - k * strength,
                                    defaultScale.z + k * strength});
        co_await engine::NextFrame{};
    }
    // The last frame drawn falls somewhere before q reaches 1, so the exact rest scale is written
    // here.
    transform()->SetLocalScale(defaultScale);
}

}  // namespace tolvan
