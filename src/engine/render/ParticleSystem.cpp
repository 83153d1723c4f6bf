/*
 * Keeps a particle run as three flags and two clocks: time_ counts the current cycle, lifeLeft_
 * how long the last particles remain. Play, Stop, Pause and Clear only set this state; Update
 * advances it and is where the stop action runs. A stop request therefore leaves finishPending_
 * set, and Update calls Finish once nothing is alive.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace tolvan::engine {

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) const {
    // The cast lets the const IsAlive, which only reads, share this list with the methods that
    // change the systems.
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren)) {
        // A paused system keeps its time and resumes where it was; only one that is neither
        // playing nor paused starts at zero.
        if (!system->paused_ && !system->playing_) system->time_ = 0.0f;
        system->playing_ = true;
        system->paused_ = false;
        // Restart relies on this: its Stop sets the flag, and clearing it here keeps the stop
        // action from running.
        system->finishPending_ = false;
        system->emitting_ = true;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Systems(withChildren)) {
        const bool wasRunning = system->playing_ || system->paused_;
        // Covers a Stop that follows Play before any Update has filled lifeLeft_.
        if (wasRunning && system->emitting_ && system->emission.enabled)
            system->lifeLeft_ = std::max(system->lifeLeft_, system->main.startLifetime);
        system->playing_ = false;
        system->paused_ = false;
        system->emitting_ = false;
        system->time_ = 0.0f;
        // Stopping an idle system requests no stop action, while a repeated Stop keeps a request
        // still waiting.
        system->finishPending_ = system->finishPending_ || wasRunning;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->lifeLeft_ = 0.0f;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren)) {
        // A stopped system is skipped, so its leftover particles go on ageing in Update.
        if (!system->playing_) continue;
        system->playing_ = false;
        system->paused_ = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren)) system->lifeLeft_ = 0.0f;
}

void ParticleSystem::Restart(bool withChildren) {
    Stop(withChildren, ParticleSystemStopBehavior::StopEmittingAndClear);
    Play(withChildren);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : Systems(withChildren))
        if (system->IsAliveSelf()) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (paused_) return;
    const float dt = Time::deltaTime();
    if (playing_ && emitting_) {
        // Held at the full lifetime while emitting, so the countdown starts one update after
        // emission ends. With duration 5, lifetime 5, no loop and steps of 1 s, emission ends on
        // update 5 and the stop action runs on update 10.
        if (emission.enabled) lifeLeft_ = std::max(0.0f, main.startLifetime);
        time_ += dt;
        if (time_ >= main.duration) {
            if (main.loop && main.duration > 0.0f) {
                // Carries the overshoot into the next cycle: 5.2 with duration 5 becomes 0.2. The
                // check above keeps a zero duration out of fmod, which would give NaN.
                time_ = std::fmod(time_, main.duration);
            } else {
                time_ = main.duration;
                emitting_ = false;
            }
        }
    } else if (lifeLeft_ > 0.0f) {
        lifeLeft_ = std::max(0.0f, lifeLeft_ - dt);
    }
    // A run that reached its end stops by itself once its particles are gone.
    if (playing_ && !emitting_ && lifeLeft_ <= 0.0f) {
        playing_ = false;
        finishPending_ = true;
    }
    if (finishPending_ && !IsAliveSelf()) {
        // Cleared before the action, so each request runs it once.
        finishPending_ = false;
        Finish();
    }
}

void ParticleSystem::Finish() {
    switch (main.stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable: gameObject()->SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Object::Destroy(gameObject()); break;
    }
}

}  // namespace tolvan::engine
