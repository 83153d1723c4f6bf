#include "engine/time/internal/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>

#include "engine/app/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace tolvan::engine {

namespace {
constexpr std::uint32_t Dead = std::numeric_limits<std::uint32_t>::max();

// Orders the timer heaps so the earliest (then the first started) is on top.
bool LaterTimer(const RoutineScheduler::Timer& a, const RoutineScheduler::Timer& b) {
    return a.until > b.until || (a.until == b.until && a.who.seq > b.who.seq);
}

bool StartedEarlier(const RoutineScheduler::Waiting& a, const RoutineScheduler::Waiting& b) { return a.seq < b.seq; }
}  // namespace

std::uint32_t RoutineScheduler::Allocate() {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        std::pop_heap(freeSlots_.begin(), freeSlots_.end(), std::greater<>());
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    e.live = true;
    e.running = false;
    e.stopRequested = false;
    e.ownsTarget = false;
    e.polled = false;
    e.seq = nextSeq_++;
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
    if (IsRunning(child)) {
        ++entries_[parent].waitSerial;
        EnterPolled(parent);
        return true;
    }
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
    ++p.waitSerial;
    EnterPolled(parent);
}

void RoutineScheduler::WaitNextFrame(std::uint32_t index) {
    Entry& e = entries_[index];
    e.kind = Routine::WaitKind::NextFrame;
    ++e.waitSerial;
    e.readyFrame = Time::frameCount() + 1;
    if (e.predicate) e.predicate = nullptr;
    EnterPolled(index);
}

void RoutineScheduler::SetWait(std::uint32_t index, Routine::WaitKind kind, double until,
                               std::function<bool()> predicate) {
    Entry& e = entries_[index];
    e.kind = kind;
    ++e.waitSerial;
    const int frame = Time::frameCount();
    e.readyFrame = frame + 1;
    switch (kind) {
        case Routine::WaitKind::Seconds: e.until = Time::timeAsDouble() + until; break;
        case Routine::WaitKind::Realtime: e.until = Time::realtimeSinceStartupAsDouble() + until; break;
        case Routine::WaitKind::EndOfFrame: e.readyFrame = endOfFrameDone_ >= frame ? frame + 1 : frame; break;
        default: break;
    }
    if (predicate || e.predicate) e.predicate = std::move(predicate);
    switch (kind) {
        case Routine::WaitKind::Seconds:
            gameTimers_.push_back({e.until, Place(index)});
            std::push_heap(gameTimers_.begin(), gameTimers_.end(), LaterTimer);
            break;
        case Routine::WaitKind::Realtime:
            realTimers_.push_back({e.until, Place(index)});
            std::push_heap(realTimers_.begin(), realTimers_.end(), LaterTimer);
            break;
        case Routine::WaitKind::EndOfFrame: endOfFrame_.push_back(Place(index)); break;
        default: EnterPolled(index); break;
    }
}

RoutineScheduler::Waiting RoutineScheduler::Place(std::uint32_t index) const {
    const Entry& e = entries_[index];
    return Waiting{e.seq, index, e.generation, e.waitSerial};
}

bool RoutineScheduler::Polled(Routine::WaitKind kind) {
    switch (kind) {
        case Routine::WaitKind::NextFrame:
        case Routine::WaitKind::Until:
        case Routine::WaitKind::While:
        case Routine::WaitKind::Routine: return true;
        default: return false;
    }
}

void RoutineScheduler::EnterPolled(std::uint32_t index) {
    Entry& e = entries_[index];
    if (e.polled) return;
    e.polled = true;
    pendingPolled_.push_back(Place(index));
}

bool RoutineScheduler::Current(const Waiting& w) const {
    const Entry& e = entries_[w.index];
    return e.live && e.generation == w.generation && e.waitSerial == w.serial;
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
    for (Entry& e : entries_) e.polled = false;
    polled_.clear();
    pendingPolled_.clear();
    gameTimers_.clear();
    realTimers_.clear();
    endOfFrame_.clear();
    staleTimers_ = 0;
    ++clearEpoch_;
    endOfFrameDone_ = -1;
}

void RoutineScheduler::Resume(std::uint32_t index) {
    Routine::Handle coroutine = entries_[index].coroutine;
    {
        Entry& e = entries_[index];
        e.kind = Routine::WaitKind::None;
        ++e.waitSerial;
        if (e.predicate) e.predicate = nullptr;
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

    if (e.kind == Routine::WaitKind::Seconds || e.kind == Routine::WaitKind::Realtime) ++staleTimers_;
    e.live = false;
    e.polled = false;
    e.running = false;
    e.stopRequested = false;
    e.predicate = nullptr;
    e.coroutine = {};
    e.host = nullptr;
    if (++e.generation == 0) e.generation = 1;
    order_[e.orderPosition] = Dead;
    ++holes_;
    freeSlots_.push_back(index);
    std::push_heap(freeSlots_.begin(), freeSlots_.end(), std::greater<>());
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

void RoutineScheduler::CompactOrder() {
    if (holes_ == 0 || holes_ * 4 < order_.size()) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (order_[i] == Dead) continue;
        entries_[order_[i]].orderPosition = static_cast<std::uint32_t>(out);
        order_[out++] = order_[i];
    }
    order_.resize(out);
    holes_ = 0;
}

void RoutineScheduler::DropStaleTimers() {
    if (staleTimers_ < 64 || staleTimers_ * 2 < gameTimers_.size() + realTimers_.size()) return;
    for (std::vector<Timer>* heap : {&gameTimers_, &realTimers_}) {
        std::erase_if(*heap, [this](const Timer& t) { return !Current(t.who); });
        std::make_heap(heap->begin(), heap->end(), LaterTimer);
    }
    staleTimers_ = 0;
}

void RoutineScheduler::MergePending() {
    if (pendingPolled_.empty()) return;
    std::sort(pendingPolled_.begin(), pendingPolled_.end(), StartedEarlier);
    merged_.clear();
    merged_.reserve(polled_.size() + pendingPolled_.size());
    std::merge(polled_.begin(), polled_.end(), pendingPolled_.begin(), pendingPolled_.end(),
               std::back_inserter(merged_), StartedEarlier);
    polled_.swap(merged_);
    pendingPolled_.clear();
}

void RoutineScheduler::TakeDueTimers(std::vector<Timer>& heap, double now, int frame) {
    notYet_.clear();
    while (!heap.empty() && heap.front().until <= now) {
        std::pop_heap(heap.begin(), heap.end(), LaterTimer);
        const Timer timer = heap.back();
        heap.pop_back();
        if (!Current(timer.who)) continue;
        if (entries_[timer.who.index].readyFrame > frame) {
            notYet_.push_back(timer);
        } else {
            due_.push_back(timer.who);
        }
    }
    for (const Timer& timer : notYet_) {
        heap.push_back(timer);
        std::push_heap(heap.begin(), heap.end(), LaterTimer);
    }
}

bool RoutineScheduler::PollTurn(const Waiting& w, int frame, double time, double realtime) {
    {
        Entry& e = entries_[w.index];
        // The slot went to another routine: its flag is that routine's.
        if (!e.live || e.generation != w.generation) return false;
        if (!Polled(e.kind)) {
            e.polled = false;
            return false;
        }
        if (e.running || e.stopRequested) return true;
    }
    if (entries_[w.index].kind == Routine::WaitKind::NextFrame) {
        // Most routines wait a frame at a time: no predicate to ask, nothing to throw.
        if (frame >= entries_[w.index].readyFrame) Resume(w.index);
    } else {
        const RoutineHandle self(w.index, w.generation);
        bool ready = false;
        try {
            ready = Ready(w.index, frame, time, realtime);
        } catch (const std::exception& exception) {
            Debug::LogException(exception);
            Stop(self);
        }
        if (ready && IsRunning(self)) Resume(w.index);
    }
    Entry& after = entries_[w.index];
    if (!after.live || after.generation != w.generation) return false;
    if (!Polled(after.kind)) {
        after.polled = false;
        return false;
    }
    return true;
}

void RoutineScheduler::TimerTurn(const Waiting& w) {
    if (!Current(w)) return;
    const Entry& e = entries_[w.index];
    if (e.running || e.stopRequested) return;
    Resume(w.index);
}

void RoutineScheduler::Prefetch(std::size_t position) const {
    // Many routines are memory-bound: the entry and the coroutine frame are cold. Asking
    // for them a few turns ahead hides most of the wait.
    constexpr std::size_t kEntryAhead = 16;
    constexpr std::size_t kFrameAhead = 8;
    if (position + kEntryAhead < polled_.size()) __builtin_prefetch(&entries_[polled_[position + kEntryAhead].index]);
    if (position + kFrameAhead < polled_.size()) {
        const Entry& e = entries_[polled_[position + kFrameAhead].index];
        if (e.coroutine) __builtin_prefetch(e.coroutine.address());
    }
}

void RoutineScheduler::ResumeFrame() {
    CompactOrder();
    DropStaleTimers();
    const int frame = Time::frameCount();
    const double time = Time::timeAsDouble();
    const double realtime = Time::realtimeSinceStartupAsDouble();
    // Routines started during this step already ran to their first wait; they wait in
    // pendingPolled_ or in a timer queue with a later frame.
    MergePending();
    due_.clear();
    TakeDueTimers(gameTimers_, time, frame);
    TakeDueTimers(realTimers_, realtime, frame);
    std::sort(due_.begin(), due_.end(), StartedEarlier);
    const std::uint64_t epoch = clearEpoch_;
    // Polled routines and due timers together, in start order. Nothing but this loop
    // changes polled_, so the ones that keep their place move down in it.
    std::size_t kept = 0;
    std::size_t p = 0;
    std::size_t d = 0;
    while (p < polled_.size() || d < due_.size()) {
        if (d == due_.size() || (p < polled_.size() && polled_[p].seq < due_[d].seq)) {
            Prefetch(p);
            const Waiting w = polled_[p++];
            const bool keep = PollTurn(w, frame, time, realtime);
            if (clearEpoch_ != epoch) return;
            if (keep) polled_[kept++] = w;
        } else {
            TimerTurn(due_[d++]);
            if (clearEpoch_ != epoch) return;
        }
    }
    polled_.resize(kept);
}

void RoutineScheduler::ResumeEndOfFrame() {
    const int frame = Time::frameCount();
    endOfFrameDone_ = frame;
    if (endOfFrame_.empty()) return;
    // Waits begun during this step go to a fresh list and resume at the next frame's end.
    endOfFrameTurn_.clear();
    endOfFrameTurn_.swap(endOfFrame_);
    std::sort(endOfFrameTurn_.begin(), endOfFrameTurn_.end(), StartedEarlier);
    const std::uint64_t epoch = clearEpoch_;
    for (std::size_t i = 0; i < endOfFrameTurn_.size(); ++i) {
        const Waiting w = endOfFrameTurn_[i];
        if (!Current(w)) continue;
        const Entry& e = entries_[w.index];
        if (e.running || e.stopRequested) continue;
        if (e.readyFrame > frame) {
            endOfFrame_.push_back(w);
            continue;
        }
        Resume(w.index);
        if (clearEpoch_ != epoch) return;
    }
}

}  // namespace tolvan::engine
