#pragma once

// The frame loop. One Player at a time owns the run: its clock, the phase callbacks, and the
// scene objects (destroyed, with OnDisable / OnDestroy, when it shuts down).
//
// Frame() runs, in order:
//   1 Clock            frame count + 1, real time, capped and scaled game delta
//   2 AppEvents        queued pause / focus / quit reach active components
//   3 Input            (hooks: the event system)
//   4 NetworkPoll      (hooks: the io_context poll)
//   5 Start            pending Starts in wake order
//   6 RigidBody        (hooks)
//   7 Update           Update of started, enabled components on active objects
//   8 Routines         routines resume; timed destroys fall due; then hooks (tweens)
//   9 Animation        (hooks: navigation agents, animators)
//  10 LateUpdate       LateUpdate, then hooks (constraints)
//  11 Render           (hooks: layouts, culling groups, cameras)
//  12 EndOfFrame       end-of-frame routines, OnEndOfFrame, then hooks
//  13 Destroy          deferred destruction in call order
//  14 Scenes           scene operations advance
// Phase callbacks run after the engine's own work of their phase, in the order added.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Clock.h"

namespace tolvan::engine {

enum class FramePhase : int {
    Clock = 1,
    AppEvents,
    Input,
    NetworkPoll,
    Start,
    RigidBody,
    Update,
    Routines,
    Animation,
    LateUpdate,
    Render,
    EndOfFrame,
    Destroy,
    Scenes,
};

class Player {
public:
    // A manual clock unless one is given.
    explicit Player(std::shared_ptr<IClock> clock = nullptr);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The running player, or nullptr.
    static Player* Current();

    IClock& clock() const { return *clock_; }
    // The manual clock, or nullptr when the player runs on another.
    ManualClock* manualClock() const;

    // One frame at the clock's current time.
    void Frame();

    // Manual clock only (a logic_error otherwise): advance by dt, then one frame; n times.
    void RunFrames(int frames, double dt = 1.0 / 30.0);
    // Frames of dt until `seconds` of clock time have passed (at least one frame).
    void RunFor(double seconds, double dt = 1.0 / 30.0);
    // Frames of dt until the predicate holds (checked before each frame); false if it still
    // does not after maxFrames.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 1000, double dt = 1.0 / 30.0);

    // Callbacks other layers add to a phase. Ids are never reused; removing during a frame
    // takes effect at once (a removed callback is not called again).
    int AddPhaseCallback(FramePhase phase, std::function<void()> callback);
    void RemovePhaseCallback(int id);

    // Clock seconds since the player started.
    double RealtimeSinceStart() const { return clock_->Now() - startClock_; }

    // Quit was delivered to the components (step 2); the executable ends its loop.
    bool quitRequested() const { return quitRequested_; }

    // Ends the run as a quit would: active components get OnApplicationQuit (unless a queued
    // quit already reached them) and the before-quit notices run. The executable calls it.
    void Quit();

    // Destroys every scene object (persistent ones too) with OnDisable / OnDestroy. Also run
    // by the destructor.
    void Shutdown();

private:
    struct PhaseCallback {
        int id;
        // Shared, so a phase holds the callback it runs by a count, not by a copy: one that
        // removes itself stays valid while it runs, and no frame copies a callable (a
        // capture that is not trivially copyable made each copy an allocation).
        std::shared_ptr<const std::function<void()>> callback;
    };
    void RunPhase(FramePhase phase);
    void DeliverAppEvents();

    std::shared_ptr<IClock> clock_;
    double lastClock_ = 0.0;
    double startClock_ = 0.0;
    std::vector<std::vector<PhaseCallback>> phases_;
    int nextCallbackId_ = 1;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace tolvan::engine
