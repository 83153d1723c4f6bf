/*
 * Connects coroutines to the scheduler held by the World. Handles forward their questions to it,
 * and the waits defined here are filed with it under the promise's index; a promise without a
 * scheduler passes through them without suspending. Frames come from a shared pool, and a Routine
 * owns its frame until it is released or destroyed.
 */
#include "engine/time/Routine.h"

#include "engine/scene/internal/World.h"
#include "engine/time/internal/RoutineFramePool.h"
#include "engine/time/internal/RoutineScheduler.h"

namespace tolvan::engine {

bool RoutineHandle::IsRunning() const { return World::Get().routines.IsRunning(*this); }

void RoutineHandle::Stop() const { World::Get().routines.Stop(*this); }

void* Routine::promise_type::operator new(std::size_t size) { return RoutineFramePool::Get().Allocate(size); }

// Takes the size as well as the pointer, so the pool gets back the same byte count it was asked
// for.
void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    RoutineFramePool::Get().Free(frame, size);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test, assigning a routine to itself would destroy its frame and keep a handle
    // to it.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {
Routine::Awaiter Wait(Routine::promise_type& promise, Routine::WaitKind kind, double until,
                      std::function<bool()> predicate) {
    if (promise.scheduler == nullptr) return Routine::Awaiter{true};
    // Filed before the coroutine suspends, because await_transform runs ahead of await_suspend;
    // that is why Awaiter's own await_suspend has nothing to do.
    promise.scheduler->SetWait(promise.index, kind, until, std::move(predicate));
    return Routine::Awaiter{false};
}
}  // namespace

Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Wait(*this, WaitKind::EndOfFrame, 0.0, {});
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return Wait(*this, WaitKind::Seconds, wait.seconds, {});
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return Wait(*this, WaitKind::Realtime, wait.seconds, {});
}
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil wait) {
    return Wait(*this, WaitKind::Until, 0.0, std::move(wait.predicate));
}
Routine::Awaiter Routine::promise_type::await_transform(WaitWhile wait) {
    return Wait(*this, WaitKind::While, 0.0, std::move(wait.predicate));
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
    promise_type& promise = parent.promise();
    // Returning false resumes the parent at once, here without having started the nested routine.
    if (promise.scheduler == nullptr) return false;
    return promise.scheduler->StartNested(promise.index, *nested);
}

void Routine::HandleAwaiter::await_suspend(Handle parent) {
    promise_type& promise = parent.promise();
    if (promise.scheduler != nullptr) promise.scheduler->WaitFor(promise.index, target);
}

}  // namespace tolvan::engine
