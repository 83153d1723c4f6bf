/*
 * Drives the frame by building a default tree of steps over the clock, the World and the phase
 * callbacks, then running whichever tree is installed. The constructor claims the single running
 * slot, resets Time and stores the tree in FrameLoopState; Frame runs it, and its nodes call back
 * into RunPhase and DeliverAppEvents. The RunFrames, RunFor and RunUntil helpers move a manual
 * clock before each frame. Exceptions derived from std::exception that escape a phase callback or
 * an application event handler are logged, so the others still get their turn.
 */
#include "engine/time/Player.h"

#include <exception>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/internal/World.h"
#include "engine/time/Time.h"
#include "engine/time/internal/FrameLoopState.h"

namespace tolvan::engine {

namespace {
Player* current = nullptr;
// Phases index the callback table directly. The enum starts at 1 and ends at 14, so the table has
// 15 slots and slot 0 stays empty.
constexpr int PhaseCount = static_cast<int>(FramePhase::Scenes) + 1;
}  // namespace

Player::Player(std::shared_ptr<IClock> clock) : clock_(clock ? std::move(clock) : std::make_shared<ManualClock>()) {
    // Thrown before any shared state changes, so the player already running keeps its time and its
    // loop.
    if (current != nullptr) throw std::logic_error("Only one engine::Player may run at a time");
    current = this;
    phases_.resize(PhaseCount);
    Time::Reset();
    // Both marks take the clock's present reading, so the first frame's delta covers only the time
    // since construction, whatever value the clock started from.
    lastClock_ = clock_->Now();
    startClock_ = lastClock_;
    // The steps of Frame() as the default frame-loop tree, in the order of Player.h.
    namespace f = frameloop;
    // The update may be left empty: RunOnce skips it, and the node then serves only as a named
    // position in the tree.
    const auto leaf = [](std::string_view type, std::function<void()> update = {}) {
        return FrameLoopNode{type, std::move(update), {}, {}};
    };
    const auto branch = [](std::string_view type, std::vector<FrameLoopNode> nodes, std::function<void()> update = {}) {
        return FrameLoopNode{type, std::move(update), {}, std::move(nodes)};
    };
    FrameLoopNode root;
    // 1, 2
    root.subSystemList.push_back(leaf(f::FrameBegin::Name, [this] {
        const double now = clock_->Now();
        // A clock that stands still or goes back gives a delta of 0, and the mark still follows
        // it. Readings of 5.0, 4.0 and 4.5 give 0 and then 0.5.
        const double delta = now > lastClock_ ? now - lastClock_ : 0.0;
        lastClock_ = now;
        Time::BeginFrame(delta);
        RunPhase(FramePhase::Clock);
        DeliverAppEvents();
        RunPhase(FramePhase::AppEvents);
    }));
    // 3, 4
    root.subSystemList.push_back(leaf(f::InputAndNetwork::Name, [this] {
        RunPhase(FramePhase::Input);
        RunPhase(FramePhase::NetworkPoll);
    }));
    // 5
    root.subSystemList.push_back(leaf(f::StartCalls::Name, [this] {
        World::Get().RunStarts();
        RunPhase(FramePhase::Start);
    }));
    // 6
    root.subSystemList.push_back(leaf(f::FixedStep::Name, [this] { RunPhase(FramePhase::RigidBody); }));
    // 7, 8
    root.subSystemList.push_back(branch(f::ScriptUpdate::Name,
                                        {leaf(f::Routines::Name,
                                              [this] {
                                                  World& world = World::Get();
                                                  world.routines.ResumeFrame();
                                                  world.RunTimedDestroys();
                                                  RunPhase(FramePhase::Routines);
                                              })},
                                        [this] {
                                            // This is the branch's own update, so it runs before
                                            // the Routines sub-node even though it is written
                                            // after it.
                                            World::Get().RunUpdates();
                                            RunPhase(FramePhase::Update);
                                        }));
    // 9, 10
    root.subSystemList.push_back(branch(f::BeforeLate::Name,
                                        {leaf(f::TimelineBegin::Name),
                                         leaf(f::ClipAnimation::Name, [this] { RunPhase(FramePhase::Animation); }),
                                         leaf(f::TimelineEnd::Name), leaf(f::ParticlesBegin::Name),
                                         leaf(f::LateScripts::Name, [this] {
                                             World::Get().RunLateUpdates();
                                             RunPhase(FramePhase::LateUpdate);
                                         })}));
    // 11 to 14
    root.subSystemList.push_back(branch(
        f::AfterLate::Name,
        {leaf(f::TimelineLate::Name), leaf(f::DelayedScripts::Name), leaf(f::ClothBegin::Name),
         leaf(f::CanvasLayout::Name), leaf(f::CanvasUpdate::Name), leaf(f::ParticlesEnd::Name),
         leaf(f::CustomRenderTextures::Name), leaf(f::Renderers::Name, [this] { RunPhase(FramePhase::Render); }),
         leaf(f::SkinnedMeshes::Name), leaf(f::TimelineImages::Name), leaf(f::ClothEnd::Name),
         leaf(f::FinishRendering::Name,
              [this] {
                  World& world = World::Get();
                  world.routines.ResumeEndOfFrame();
                  world.RunEndOfFrame();
                  RunPhase(FramePhase::EndOfFrame);
              }),
         leaf(f::BatchMode::Name),
         leaf(f::Present::Name,
              [this] {
                  // Deferred destruction comes after the Render and EndOfFrame steps, so callbacks
                  // in those phases run before the objects go.
                  World::Get().RunDeferredDestroys();
                  RunPhase(FramePhase::Destroy);
              }),
         leaf(f::ShaderErrors::Name), leaf(f::ProfilerEndFrame::Name, [this] {
             World::Get().AdvanceSceneOperations();
             RunPhase(FramePhase::Scenes);
         })}));
    FrameLoopState& loops = FrameLoopState::Get();
    loops.player = this;
    // Copied first and moved second, because root is left without its contents by the move. The
    // nodes capture this player, so neither tree may run after it is gone.
    loops.defaultLoop = root;
    loops.loop = std::move(root);
    loops.pending.reset();
}

Player::~Player() {
    // Objects are destroyed while Current() still returns this player, so their teardown code can
    // reach it. The loop state is cleared last because its nodes hold a pointer to this player.
    Shutdown();
    if (current == this) current = nullptr;
    if (FrameLoopState& loops = FrameLoopState::Get(); loops.player == this) loops = FrameLoopState{};
}

Player* Player::Current() { return current; }

ManualClock* Player::manualClock() const { return dynamic_cast<ManualClock*>(clock_.get()); }

int Player::AddPhaseCallback(FramePhase phase, std::function<void()> callback) {
    const int index = static_cast<int>(phase);
    // Ids start at 1, so the 0 returned for an invalid phase or an empty callback never names an
    // entry.
    if (index < 1 || index >= PhaseCount || !callback) return 0;
    const int id = nextCallbackId_++;
    phases_[static_cast<std::size_t>(index)].push_back(
        {id, std::make_shared<const std::function<void()>>(std::move(callback))});
    return id;
}

// Searches each phase, since an id does not tell which one it belongs to; an unknown id changes
// nothing. The emptied entry stays in the list until a later RunPhase sweeps it out.
void Player::RemovePhaseCallback(int id) {
    for (auto& list : phases_) {
        for (auto& entry : list) {
            // Cleared, not erased: the phase may be running right now.
            if (entry.id == id) entry.callback = nullptr;
        }
    }
}

void Player::RunPhase(FramePhase phase) {
    auto& list = phases_[static_cast<std::size_t>(phase)];
    if (list.empty()) return;
    bool removed = false;
    // Goes by index and rereads the size each turn, because a callback may add another to this
    // phase. That can move the vector's storage, which would invalidate an iterator, and the
    // newcomer still runs in this pass.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].callback) {
            removed = true;
            continue;
        }
        // A share, so a callback that removes itself stays valid while it runs; copying the
        // function itself would allocate each frame.
        const std::shared_ptr<const std::function<void()>> callback = list[i].callback;
        try {
            (*callback)();
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
    }
    if (removed) {
        // Erasing waits until the loop is over, so no index shifts under it and no callback is
        // skipped.
        std::erase_if(list, [](const PhaseCallback& entry) { return !entry.callback; });
    }
}

void Player::DeliverAppEvents() {
    // Works on the batch taken here; an event that a handler queues meanwhile is not part of it.
    std::vector<AppEvent> events = Application::TakeQueuedEvents();
    if (events.empty()) return;
    World& world = World::Get();
    bool quit = false;
    for (const AppEvent& event : events) {
        // The component list is asked for again with each event, so a pause handler that enables
        // or disables something affects who hears the next event.
        for (const Handle<Component>& handle : world.ActiveComponents()) {
            Component* component = handle.Get();
            // Tested at the moment of delivery, since a handler called earlier in this loop may
            // have destroyed or disabled the component.
            if (component == nullptr || !component->isActiveAndEnabled()) continue;
            try {
                switch (event.kind) {
                    case AppEvent::Kind::Pause: component->OnApplicationPause(event.value); break;
                    case AppEvent::Kind::Focus: component->OnApplicationFocus(event.value); break;
                    case AppEvent::Kind::Quit: component->OnApplicationQuit(); break;
                }
            } catch (const std::exception& error) {
                Debug::LogException(error);
            }
        }
        if (event.kind == AppEvent::Kind::Quit) quit = true;
    }
    // The notices wait until the whole batch is delivered, and several Quit events in it lead to a
    // single call here.
    if (quit) {
        quitRequested_ = true;
        Application::NotifyQuitting();
    }
}

void Player::Frame() {
    if (shutDown_) return;
    FrameLoopState& loops = FrameLoopState::Get();
    // A tree installed during the last frame takes over now, never under a running node.
    if (loops.pending) {
        loops.loop = std::move(*loops.pending);
        loops.pending.reset();
    }
    FrameLoop::Run(loops.loop);
}

void Player::RunFrames(int frames, double dt) {
    ManualClock* manual = manualClock();
    if (manual == nullptr) throw std::logic_error("Player::RunFrames needs a manual clock");
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame measures dt as its real delta.
        manual->Advance(dt);
        Frame();
    }
}

void Player::RunFor(double seconds, double dt) {
    ManualClock* manual = manualClock();
    if (manual == nullptr) throw std::logic_error("Player::RunFor needs a manual clock");
    // With a dt of zero or less the clock would never reach a later end, and the loop could not
    // finish.
    if (dt <= 0.0) throw std::invalid_argument("Player::RunFor needs a positive dt");
    // The loop's test allows a slack of 1e-9 for rounding. Adding 0.1 ten times from 0 gives
    // 0.9999999999999999, which would otherwise cost an eleventh frame for one second.
    const double end = manual->Now() + seconds;
    do {
        manual->Advance(dt);
        Frame();
    } while (manual->Now() < end - 1e-9);
}

bool Player::RunUntil(const std::function<bool()>& predicate, int maxFrames, double dt) {
    ManualClock* manual = manualClock();
    if (manual == nullptr) throw std::logic_error("Player::RunUntil needs a manual clock");
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        manual->Advance(dt);
        Frame();
    }
    // One more check after the last frame, so a result which that frame produced counts. With
    // maxFrames of 2 the predicate is asked up to three times; with 0 it is asked once and no
    // frame runs.
    return predicate();
}

void Player::Quit() {
    // DeliverAppEvents sets this flag, so when a frame has already delivered a quit only the
    // notices below are left to do.
    if (!quitRequested_) {
        // Anything queued meanwhile (pause, focus) goes first, in order; a queued Quit
        // among them counts as this one.
        Application::Quit();
        DeliverAppEvents();
    }
    Application::NotifyQuitting();
}

void Player::Shutdown() {
    if (shutDown_) return;
    // Set before the destruction starts, so a Shutdown or Frame called from a component's teardown
    // returns at once instead of entering again.
    shutDown_ = true;
    World::Get().DestroyEverything();
}

}  // namespace tolvan::engine
