#include "engine/time/Player.h"

#include <exception>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/internal/World.h"
#include "engine/time/Time.h"

namespace tolvan::engine {

namespace {
Player* current = nullptr;
constexpr int PhaseCount = static_cast<int>(FramePhase::Scenes) + 1;
}  // namespace

Player::Player(std::shared_ptr<IClock> clock) : clock_(clock ? std::move(clock) : std::make_shared<ManualClock>()) {
    if (current != nullptr) throw std::logic_error("Only one engine::Player may run at a time");
    current = this;
    phases_.resize(PhaseCount);
    Time::Reset();
    lastClock_ = clock_->Now();
    startClock_ = lastClock_;
}

Player::~Player() {
    Shutdown();
    if (current == this) current = nullptr;
}

Player* Player::Current() { return current; }

ManualClock* Player::manualClock() const { return dynamic_cast<ManualClock*>(clock_.get()); }

int Player::AddPhaseCallback(FramePhase phase, std::function<void()> callback) {
    const int index = static_cast<int>(phase);
    if (index < 1 || index >= PhaseCount || !callback) return 0;
    const int id = nextCallbackId_++;
    phases_[static_cast<std::size_t>(index)].push_back(
        {id, std::make_shared<const std::function<void()>>(std::move(callback))});
    return id;
}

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
        std::erase_if(list, [](const PhaseCallback& entry) { return !entry.callback; });
    }
}

void Player::DeliverAppEvents() {
    std::vector<AppEvent> events = Application::TakeQueuedEvents();
    if (events.empty()) return;
    World& world = World::Get();
    bool quit = false;
    for (const AppEvent& event : events) {
        for (const Handle<Component>& handle : world.ActiveComponents()) {
            Component* component = handle.Get();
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
    if (quit) {
        quitRequested_ = true;
        Application::NotifyQuitting();
    }
}

void Player::Frame() {
    if (shutDown_) return;
    World& world = World::Get();
    // 1
    const double now = clock_->Now();
    const double delta = now > lastClock_ ? now - lastClock_ : 0.0;
    lastClock_ = now;
    Time::BeginFrame(delta);
    RunPhase(FramePhase::Clock);
    // 2
    DeliverAppEvents();
    RunPhase(FramePhase::AppEvents);
    // 3, 4
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::NetworkPoll);
    // 5
    world.RunStarts();
    RunPhase(FramePhase::Start);
    // 6
    RunPhase(FramePhase::RigidBody);
    // 7
    world.RunUpdates();
    RunPhase(FramePhase::Update);
    // 8
    world.routines.ResumeFrame();
    world.RunTimedDestroys();
    RunPhase(FramePhase::Routines);
    // 9
    RunPhase(FramePhase::Animation);
    // 10
    world.RunLateUpdates();
    RunPhase(FramePhase::LateUpdate);
    // 11
    RunPhase(FramePhase::Render);
    // 12
    world.routines.ResumeEndOfFrame();
    world.RunEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    // 13
    world.RunDeferredDestroys();
    RunPhase(FramePhase::Destroy);
    // 14
    world.AdvanceSceneOperations();
    RunPhase(FramePhase::Scenes);
}

void Player::RunFrames(int frames, double dt) {
    ManualClock* manual = manualClock();
    if (manual == nullptr) throw std::logic_error("Player::RunFrames needs a manual clock");
    for (int i = 0; i < frames; ++i) {
        manual->Advance(dt);
        Frame();
    }
}

void Player::RunFor(double seconds, double dt) {
    ManualClock* manual = manualClock();
    if (manual == nullptr) throw std::logic_error("Player::RunFor needs a manual clock");
    if (dt <= 0.0) throw std::invalid_argument("Player::RunFor needs a positive dt");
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
    return predicate();
}

void Player::Quit() {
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
    shutDown_ = true;
    World::Get().DestroyEverything();
}

}  // namespace tolvan::engine
