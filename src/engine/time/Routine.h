#pragma once

// Routines: C++20 coroutines hosted by a component, resumed by the frame loop.
//
//   Routine Blink(Component& self) {          // or a member function returning Routine
//       co_await WaitForSeconds{0.5f};         // game time (scaled)
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return ready; }};
//       co_await OtherRoutine();               // runs it on the same host, waits for its end
//   }
//   RoutineHandle h = component->StartCoroutine(Blink(*component));
//
// A started routine runs at once up to its first wait. Waits resume no earlier than the next
// frame's routine step (step 8), in start order; WaitForEndOfFrame resumes at the end-of-frame
// step (12) of the current frame. Stopping (the handle, StopAllCoroutines, deactivating or
// destroying the host) destroys the coroutine frame and its locals; a routine that stops
// itself ends when it next suspends. An exception escaping a routine is logged and ends it.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace tolvan::engine {

class Component;
class RoutineScheduler;

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// Names one started routine; empty when starting failed. Cheap to copy.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Started and not yet finished or stopped.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Realtime, Until, While, EndOfFrame, Routine };

    struct Awaiter {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const noexcept {}
    };
    // Awaiting a nested routine: suspends only if the nested one did not finish at once.
    struct NestedAwaiter {
        Routine* nested;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    struct HandleAwaiter {
        RoutineHandle target;
        bool await_ready() const noexcept { return !target.IsRunning(); }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t index = 0;
        // The commonest wait is only marked here; the scheduler files it once the routine
        // has handed back control, so a routine's turn makes no call of its own for it.
        bool waitsNextFrame = false;
        std::exception_ptr error;

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        Awaiter await_transform(NextFrame) noexcept {
            if (scheduler == nullptr) return Awaiter{true};
            waitsNextFrame = true;
            return Awaiter{false};
        }
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForSeconds wait);
        Awaiter await_transform(WaitForSecondsRealtime wait);
        Awaiter await_transform(WaitUntil wait);
        Awaiter await_transform(WaitWhile wait);
        NestedAwaiter await_transform(Routine&& nested) { return NestedAwaiter{&nested}; }
        HandleAwaiter await_transform(RoutineHandle target) { return HandleAwaiter{target}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is destroyed unrun.
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_{};
};

}  // namespace tolvan::engine
