#include "engine/time/internal/RoutineScheduler.h"

#include <exception>
#include <limits>

#include "engine/app/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace tolvan::engine {

namespace {
constexpr std::uint32_t Dead = std::numeric_limits<std::uint32_t>::max();
}

std::uint32_t RoutineScheduler::Allocate() {
    std::uint32_t index;
    if (freeHead_ != 0) {
        index = freeHead_;
        freeHead_ = entries_[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    e.live = true;
    e.running = false;
    e.stopRequested = false;
    e.ownsTarget = false;
    e.kind = Routine::WaitKind::None;
    e.target = {};
    e.parent = {};
    e.orderPosition = static_cast<std::uint32_t>(order_.size());
    order_.push_back(index);
    ++live_;
    return index;
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.valid()) return {};
    const std::uint32_t index = Allocate();
    Entry& e = entries_[index];
    e.coroutine = routine.Release();
    e.host = host;
    e.coroutine.promise().scheduler = this;
    e.coroutine.promise().index = index;
    if (host != nullptr) ++host->routineCount_;
    const RoutineHandle handle(index, e.generation);
    Resume(index);
    return handle;
}

bool RoutineScheduler::StartNested(std::uint32_t parent, Routine& nested) {
    if (!nested.valid()) return false;
    Component* host = entries_[parent].host;
    const RoutineHandle parentHandle(parent, entries_[parent].generation);
    const std::uint32_t index = Allocate();
    {
        Entry& e = entries_[index];
        e.coroutine = nested.Release();
        e.host = host;
        e.parent = parentHandle;
        e.coroutine.promise().scheduler = this;
        e.coroutine.promise().index = index;
    }
    if (host != nullptr) ++host->routineCount_;
    const RoutineHandle child(index, entries_[index].generation);
    {
        Entry& p = entries_[parent];
        p.kind = Routine::WaitKind::Routine;
        p.target = child;
        p.ownsTarget = true;
    }
    Resume(index);
    if (IsRunning(child)) return true;
    // Finished at once: the parent goes on without suspending.
    Entry& p = entries_[parent];
    p.kind = Routine::WaitKind::None;
    p.target = {};
    p.ownsTarget = false;
    return false;
}

void RoutineScheduler::WaitFor(std::uint32_t parent, RoutineHandle target) {
    Entry& p = entries_[parent];
    p.kind = Routine::WaitKind::Routine;
    p.target = target;
    p.ownsTarget = false;
    p.readyFrame = Time::frameCount() + 1;
}

void RoutineScheduler::SetWait(std::uint32_t index, Routine::WaitKind kind, double until,
                               std::function<bool()> predicate) {
    Entry& e = entries_[index];
    e.kind = kind;
    const int frame = Time::frameCount();
    e.readyFrame = frame + 1;
    switch (kind) {
        case Routine::WaitKind::Seconds: e.until = Time::timeAsDouble() + until; break;
        case Routine::WaitKind::Realtime: e.until = Time::realtimeSinceStartupAsDouble() + until; break;
        case Routine::WaitKind::EndOfFrame: e.readyFrame = endOfFrameDone_ >= frame ? frame + 1 : frame; break;
        default: break;
    }
    e.predicate = std::move(predicate);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.index_ == 0 || handle.index_ >= entries_.size()) return false;
    const Entry& e = entries_[handle.index_];
    return e.live && e.generation == handle.generation_ && !e.stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Entry& e = entries_[handle.index_];
    if (e.running) {
        // It is executing right now (it stopped itself, or a callee did): it ends when it
        // next suspends.
        e.stopRequested = true;
        // The host may be freed before it suspends (it destroyed its own object), so the
        // routine lets go of it now.
        if (e.host != nullptr) {
            --e.host->routineCount_;
            e.host = nullptr;
        }
        return;
    }
    Finish(handle.index_, false);
}

void RoutineScheduler::StopAll(Component* host) {
    if (host == nullptr || host->routineCount_ == 0) return;
    for (std::size_t i = 0; i < order_.size() && host->routineCount_ > 0; ++i) {
        const std::uint32_t index = order_[i];
        if (index == Dead) continue;
        Entry& e = entries_[index];
        if (e.live && e.host == host && !e.stopRequested) Stop(RoutineHandle(index, e.generation));
    }
}

void RoutineScheduler::Clear() {
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::uint32_t index = order_[i];
        if (index == Dead) continue;
        Entry& e = entries_[index];
        if (e.live && !e.running) Finish(index, false);
    }
    endOfFrameDone_ = -1;
}

void RoutineScheduler::Resume(std::uint32_t index) {
    Routine::Handle coroutine = entries_[index].coroutine;
    {
        Entry& e = entries_[index];
        e.kind = Routine::WaitKind::None;
        e.predicate = nullptr;
        e.running = true;
    }
    coroutine.resume();
    Entry& e = entries_[index];
    e.running = false;
    if (e.stopRequested || coroutine.done()) Finish(index, !e.stopRequested);
}

void RoutineScheduler::Finish(std::uint32_t index, bool resumeParent) {
    Entry& e = entries_[index];
    if (!e.live) return;
    Routine::Handle coroutine = e.coroutine;
    const RoutineHandle parent = e.parent;
    const RoutineHandle target = e.target;
    const bool ownsTarget = e.ownsTarget;
    Component* host = e.host;
    std::exception_ptr error = coroutine ? coroutine.promise().error : nullptr;
    const RoutineHandle self(index, e.generation);

    e.live = false;
    e.running = false;
    e.stopRequested = false;
    e.predicate = nullptr;
    e.coroutine = {};
    e.host = nullptr;
    if (++e.generation == 0) e.generation = 1;
    order_[e.orderPosition] = Dead;
    ++holes_;
    e.nextFree = freeHead_;
    freeHead_ = index;
    --live_;
    if (host != nullptr) --host->routineCount_;

    if (coroutine) coroutine.destroy();
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            Debug::LogException(exception);
        } catch (...) {
            Debug::LogError("A routine ended with an exception that is not a std::exception");
        }
    }
    // A nested routine the stopped one was waiting for stops with it.
    if (ownsTarget) Stop(target);
    if (resumeParent && IsRunning(parent)) {
        Entry& p = entries_[parent.index_];
        if (!p.running && p.kind == Routine::WaitKind::Routine && p.target == self) {
            p.target = {};
            p.ownsTarget = false;
            Resume(parent.index_);
        }
    }
}

bool RoutineScheduler::Ready(std::uint32_t index, int frame, double time, double realtime) {
    const Entry& e = entries_[index];
    if (frame < e.readyFrame) return false;
    switch (e.kind) {
        case Routine::WaitKind::NextFrame: return true;
        case Routine::WaitKind::Seconds: return time >= e.until;
        case Routine::WaitKind::Realtime: return realtime >= e.until;
        case Routine::WaitKind::Until:
        case Routine::WaitKind::While: {
            if (!e.predicate) return true;
            const bool until = e.kind == Routine::WaitKind::Until;
            const std::uint32_t generation = e.generation;
            // The predicate may start routines (the entries move) or stop this one (its
            // predicate is cleared), so it runs from here and goes back afterwards.
            std::function<bool()> predicate = std::move(entries_[index].predicate);
            const bool value = predicate();
            Entry& after = entries_[index];
            if (after.live && after.generation == generation && !after.predicate)
                after.predicate = std::move(predicate);
            return until ? value : !value;
        }
        case Routine::WaitKind::Routine: return !IsRunning(e.target);
        default: return false;
    }
}

void RoutineScheduler::ResumeFrame() {
    if (holes_ > 0 && holes_ * 4 >= order_.size()) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < order_.size(); ++i) {
            if (order_[i] == Dead) continue;
            entries_[order_[i]].orderPosition = static_cast<std::uint32_t>(out);
            order_[out++] = order_[i];
        }
        order_.resize(out);
        holes_ = 0;
    }
    const int frame = Time::frameCount();
    const double time = Time::timeAsDouble();
    const double realtime = Time::realtimeSinceStartupAsDouble();
    // Routines started during this step already ran to their first wait.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = order_[i];
        if (index == Dead) continue;
        const Entry& e = entries_[index];
        if (!e.live || e.running || e.stopRequested) continue;
        const RoutineHandle self(index, e.generation);
        bool ready = false;
        try {
            ready = Ready(index, frame, time, realtime);
        } catch (const std::exception& exception) {
            Debug::LogException(exception);
            Stop(self);
            continue;
        }
        if (ready && IsRunning(self)) Resume(index);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    const int frame = Time::frameCount();
    endOfFrameDone_ = frame;
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = order_[i];
        if (index == Dead) continue;
        const Entry& e = entries_[index];
        if (!e.live || e.running || e.stopRequested) continue;
        if (e.kind == Routine::WaitKind::EndOfFrame && e.readyFrame <= frame) Resume(index);
    }
}

}  // namespace tolvan::engine
