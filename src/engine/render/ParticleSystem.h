#pragma once

// ParticleSystem as data: no particle is simulated, only the system's state as the game reads
// it. Playing emits until `duration` has passed (for ever when looping); the particles then
// stay alive for main.startLifetime seconds of game time, after which the system is no longer
// alive and its stop action runs (Destroy destroys the object, Disable deactivates it).
// Clear drops the particles at once. "withChildren" reaches every ParticleSystem below.

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {

enum class ParticleSystemStopAction { None, Disable, Destroy };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge, MeshRenderer };

struct ParticleSystemBurst {
    float time = 0.0f;
    int minCount = 0;
    int maxCount = 0;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
};

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        // Radians, as the engine keeps them.
        float startRotation = 0.0f;
        Color startColor = Color::white;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        float rateOverTimeMultiplier = 1.0f;
        std::vector<ParticleSystemBurst> bursts;
        int burstCount() const { return static_cast<int>(bursts.size()); }
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        // The shape when shapeType is MeshRenderer.
        Handle<engine::MeshRenderer> meshRenderer;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    ParticleSystem() = default;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Clear and play again from the start.
    void Restart(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && !IsAliveSelf(); }
    bool isEmitting() const { return playing_ && emitting_; }
    // Emitting, or particles left (of this system or, with children, below).
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle.
    float time() const { return time_; }

    void OnEnable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Systems(bool withChildren) const;
    bool IsAliveSelf() const { return isEmitting() || lifeLeft_ > 0.0f; }
    void Finish();

    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    // Game seconds the last emitted particles still live.
    float lifeLeft_ = 0.0f;
    // Stopped (or run to its end) and waiting for its particles to die before the stop action.
    bool finishPending_ = false;
};

}  // namespace tolvan::engine
