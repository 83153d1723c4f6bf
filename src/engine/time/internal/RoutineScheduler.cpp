/*
 * Steps coroutines through their waits: a routine runs until it suspends, its wait is filed in the
 * polled list, a timer heap or the end-of-frame list, and ResumeFrame and ResumeEndOfFrame resume
 * whatever is due in start order. The lists hold copies of slot index and generation, not
 * pointers, so stopping a routine needs no search: its old places fail a check when their turn
 * comes. Routine bodies, predicates and destructors of a routine's locals can call back in and
 * grow the tables, so references into them are fetched again after such calls. Time must already
 * hold the new frame when a step begins.
 */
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
// Marks a hole in order_. Ended routines leave one behind so that the positions kept in the other
// records stay right until CompactOrder.
constexpr std::uint32_t Dead = std::numeric_limits<std::uint32_t>::max();

// Orders the timer heaps so the earliest (then the first started) is on top.
bool LaterTimer(const RoutineScheduler::Timer& a, const RoutineScheduler::Timer& b) {
    // The standard heap functions keep the greatest element in front, hence the reversed
    // comparison. Of two timers due at 2.0 with seq 7 and 3, seq 3 comes out first.
    return a.until > b.until || (a.until == b.until && a.who.seq > b.who.seq);
}

template <typename Place>
bool StartedEarlier(const Place& a, const Place& b) {
    return a.seq < b.seq;
}
}  // namespace

// Gives out a slot with a fresh start number and the last position in order_; the caller fills in
// coroutine, host and parent. The tables may grow here, so a Slot or Record reference taken before
// the call must not be used after it.
std::uint32_t RoutineScheduler::Allocate() {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        // std::greater makes this a min-heap: with 5, 2 and 9 free, 2 is handed out.
        std::pop_heap(freeSlots_.begin(), freeSlots_.end(), std::greater<>());
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        // Both tables grow together, so one index serves both. They begin with one entry, which
        // makes 1 the first index given out and leaves 0 to mean "none" in links and handles.
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        records_.emplace_back();
    }
    Slot& s = slots_[index];
    s.live = true;
    s.running = false;
    s.stopRequested = false;
    // polled_ may still hold a place of the slot's former routine. Its older generation keeps it
    // from counting for the new one, which must file its own.
    s.polled = false;
    s.kind = Routine::WaitKind::None;
    Record& r = records_[index];
    r.ownsTarget = false;
    // Slots are reused but start numbers are not, so order is decided by seq and not by index.
    r.seq = nextSeq_++;
    r.target = {};
    r.parent = {};
    r.orderPosition = static_cast<std::uint32_t>(order_.size());
    order_.push_back(index);
    ++live_;
    return index;
}

// Appends to a doubly linked list whose links are slot indices. With routine 3 alone, first and
// last are both 3; adding 7 sets the hostNext of 3 to 7 and last to 7. A null host gets no list.
void RoutineScheduler::LinkToHost(std::uint32_t index, Component* host) {
    Record& r = records_[index];
    r.host = host;
    r.hostPrevious = 0;
    r.hostNext = 0;
    if (host == nullptr) return;
    ++host->routineCount_;
    // Started last, so last in start order.
    HostRoutines& list = hosts_[host];
    r.hostPrevious = list.last;
    if (list.last != 0) {
        records_[list.last].hostNext = index;
    } else {
        list.first = index;
    }
    list.last = index;
}

// Clears r.host at the end, so a second call does nothing. That matters because Stop unlinks a
// running routine early and Finish unlinks it again later, when the host may be gone.
void RoutineScheduler::UnlinkFromHost(std::uint32_t index) {
    Record& r = records_[index];
    Component* host = r.host;
    if (host == nullptr) return;
    --host->routineCount_;
    const auto found = hosts_.find(host);
    HostRoutines& list = found->second;
    if (r.hostPrevious != 0) {
        records_[r.hostPrevious].hostNext = r.hostNext;
    } else {
        list.first = r.hostNext;
    }
    if (r.hostNext != 0) {
        records_[r.hostNext].hostPrevious = r.hostPrevious;
    } else {
        list.last = r.hostPrevious;
    }
    // A freed host's address may come back as another host.
    if (list.first == 0) hosts_.erase(found);
    r.host = nullptr;
    r.hostPrevious = 0;
    r.hostNext = 0;
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.valid()) return {};
    const std::uint32_t index = Allocate();
    Slot& s = slots_[index];
    s.coroutine = routine.Release();
    s.coroutine.promise().scheduler = this;
    s.coroutine.promise().index = index;
    LinkToHost(index, host);
    // Taken before the first step: the routine may end inside Resume and its slot go to another,
    // and then this handle is merely stale instead of naming the newcomer.
    const RoutineHandle handle(index, s.generation);
    Resume(index);
    return handle;
}

// Tells the caller whether the parent has to suspend. The child keeps its parent as a handle, so a
// parent that ends first just leaves a stale one.
bool RoutineScheduler::StartNested(std::uint32_t parent, Routine& nested) {
    if (!nested.valid()) return false;
    Component* host = records_[parent].host;
    const RoutineHandle parentHandle(parent, slots_[parent].generation);
    const std::uint32_t index = Allocate();
    {
        Slot& s = slots_[index];
        s.coroutine = nested.Release();
        s.coroutine.promise().scheduler = this;
        s.coroutine.promise().index = index;
        records_[index].parent = parentHandle;
    }
    LinkToHost(index, host);
    const RoutineHandle child(index, slots_[index].generation);
    // The link is set before the child's first step, so if the parent is stopped during it, the
    // parent's Finish still finds the child and stops it too.
    slots_[parent].kind = Routine::WaitKind::Routine;
    records_[parent].target = child;
    records_[parent].ownsTarget = true;
    Resume(index);
    // A child that ends normally later resumes the parent straight from Finish. The polled place
    // is for a child that was stopped, which does not resume its parent; the parent then notices
    // at its own turn.
    if (IsRunning(child)) {
        ++slots_[parent].waitSerial;
        EnterPolled(parent);
        return true;
    }
    // Finished at once: the parent goes on without suspending.
    slots_[parent].kind = Routine::WaitKind::None;
    records_[parent].target = {};
    records_[parent].ownsTarget = false;
    return false;
}

// Waits for a routine this one does not own: stopping the waiter leaves the target running, and
// the target's end is noticed by polling. Begun in frame 10, the wait lasts until frame 11 at
// least, even if the target has already ended.
void RoutineScheduler::WaitFor(std::uint32_t parent, RoutineHandle target) {
    Slot& p = slots_[parent];
    p.kind = Routine::WaitKind::Routine;
    records_[parent].target = target;
    records_[parent].ownsTarget = false;
    p.readyFrame = Time::frameCount() + 1;
    ++p.waitSerial;
    EnterPolled(parent);
}

void RoutineScheduler::FileNextFrame(std::uint32_t index) {
    Slot& s = slots_[index];
    s.kind = Routine::WaitKind::NextFrame;
    ++s.waitSerial;
    s.readyFrame = Time::frameCount() + 1;
    if (!s.polled) EnterPolled(index);
}

// For the two timed kinds `until` comes in as a duration and is stored as a moment: 2.0 at game
// time 12.5 becomes 14.5. The other kinds ignore it.
void RoutineScheduler::SetWait(std::uint32_t index, Routine::WaitKind kind, double until,
                               std::function<bool()> predicate) {
    Slot& s = slots_[index];
    Record& r = records_[index];
    s.kind = kind;
    // Raised before Place copies it below, so the new place is current and earlier ones are stale.
    ++s.waitSerial;
    const int frame = Time::frameCount();
    // Even a wait of zero seconds lasts until the next frame, so a loop of such waits cannot run
    // on within one frame.
    s.readyFrame = frame + 1;
    switch (kind) {
        case Routine::WaitKind::Seconds: r.until = Time::timeAsDouble() + until; break;
        case Routine::WaitKind::Realtime: r.until = Time::realtimeSinceStartupAsDouble() + until; break;
        // Frame 20 has had its end step once endOfFrameDone_ is 20. A wait begun before that is
        // ready in frame 20, one begun during or after it in frame 21.
        case Routine::WaitKind::EndOfFrame: s.readyFrame = endOfFrameDone_ >= frame ? frame + 1 : frame; break;
        default: break;
    }
    // The assignment also drops a predicate left from an earlier wait; when both are empty there
    // is nothing to do.
    if (predicate || r.predicate) r.predicate = std::move(predicate);
    switch (kind) {
        case Routine::WaitKind::Seconds:
            gameTimers_.push_back({r.until, Place(index)});
            std::push_heap(gameTimers_.begin(), gameTimers_.end(), LaterTimer);
            break;
        case Routine::WaitKind::Realtime:
            realTimers_.push_back({r.until, Place(index)});
            std::push_heap(realTimers_.begin(), realTimers_.end(), LaterTimer);
            break;
        case Routine::WaitKind::EndOfFrame: endOfFrame_.push_back(Place(index)); break;
        default: EnterPolled(index); break;
    }
}

RoutineScheduler::Waiting RoutineScheduler::Place(std::uint32_t index) const {
    const Slot& s = slots_[index];
    return Waiting{records_[index].seq, index, s.generation, s.waitSerial};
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

// A routine has at most one place across polled_ and pendingPolled_, and the flag stands for it.
// New places go to the pending list because ResumeFrame may be walking polled_ and relies on its
// order.
void RoutineScheduler::EnterPolled(std::uint32_t index) {
    Slot& s = slots_[index];
    if (s.polled) return;
    s.polled = true;
    pendingPolled_.push_back({records_[index].seq, index, s.generation});
}

// The generation catches a slot that was reused, the serial a routine that has moved on: a place
// taken at serial 5 is stale once Resume has raised it to 6.
bool RoutineScheduler::Current(const Waiting& w) const {
    const Slot& s = slots_[w.index];
    return s.live && s.generation == w.generation && s.waitSerial == w.serial;
}

// True while a routine is waiting as well as while it executes. A requested stop counts as ended
// at once, though the frame still exists until the routine suspends.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.index_ == 0 || handle.index_ >= slots_.size()) return false;
    const Slot& s = slots_[handle.index_];
    return s.live && s.generation == handle.generation_ && !s.stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& s = slots_[handle.index_];
    if (s.running) {
        // It is executing right now (it stopped itself, or a callee did): it ends when it
        // next suspends.
        s.stopRequested = true;
        // The host may be freed before it suspends (it destroyed its own object), so the
        // routine lets go of it now.
        UnlinkFromHost(handle.index_);
        return;
    }
    // A suspended routine is gone when this returns. Passing false keeps its parent from being
    // resumed in the middle of the caller's stop.
    Finish(handle.index_, false);
}

void RoutineScheduler::StopAll(Component* host) {
    if (host == nullptr) return;
    // Every stop takes the routine off its host's list; one started meanwhile (by a local's
    // destructor) joins at the end and is stopped too.
    for (auto found = hosts_.find(host); found != hosts_.end(); found = hosts_.find(host)) {
        // The list is looked up anew each round, as Stop may erase the host's entry and
        // destructors may change the map.
        const std::uint32_t index = found->second.first;
        Stop(RoutineHandle(index, slots_[index].generation));
    }
}

void RoutineScheduler::Clear() {
    // Walks by position and rereads the size, because destroying a frame can start further
    // routines, which join at the end of order_ and are ended too.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::uint32_t index = order_[i];
        if (index == Dead) continue;
        const Slot& s = slots_[index];
        // A routine in the middle of its step cannot have its frame destroyed, so it is passed
        // over and stays live.
        if (s.live && !s.running) Finish(index, false);
    }
    // The flags must go along with the lists: EnterPolled would refuse a slot still flagged, and
    // its routine would never get another turn.
    for (Slot& s : slots_) s.polled = false;
    polled_.clear();
    pendingPolled_.clear();
    gameTimers_.clear();
    realTimers_.clear();
    endOfFrame_.clear();
    staleTimers_ = 0;
    ++clearEpoch_;
    endOfFrameDone_ = -1;
}

// The one way into a routine's step apart from ResumeFrameWaiter. Raising the serial retires the
// place that led here, and `running` turns a Stop from inside into a request, so the slot cannot
// change hands before the step returns.
void RoutineScheduler::Resume(std::uint32_t index) {
    const Routine::Handle coroutine = slots_[index].coroutine;
    {
        Slot& s = slots_[index];
        // Only condition waits hold a predicate.
        if (s.kind == Routine::WaitKind::Until || s.kind == Routine::WaitKind::While)
            records_[index].predicate = nullptr;
        s.kind = Routine::WaitKind::None;
        ++s.waitSerial;
        s.running = true;
    }
    coroutine.resume();
    slots_[index].running = false;
    Settle(index, coroutine);
}

void RoutineScheduler::Settle(std::uint32_t index, Routine::Handle coroutine) {
    Routine::promise_type& promise = coroutine.promise();
    // The promise only marks the next-frame wait; it is filed here, after the routine has
    // suspended.
    if (promise.waitsNextFrame) {
        promise.waitsNextFrame = false;
        FileNextFrame(index);
    }
    const Slot& s = slots_[index];
    // A requested stop outweighs reaching the end in the same step: the parent is then not resumed
    // directly.
    if (s.stopRequested || coroutine.done()) Finish(index, !s.stopRequested);
}

// Copies what it needs, frees the slot and unlinks the host before any foreign code runs.
// Destructors, the nested stop and the parent's step therefore meet consistent tables, and s and r
// must not be used after the destroy.
void RoutineScheduler::Finish(std::uint32_t index, bool resumeParent) {
    Slot& s = slots_[index];
    if (!s.live) return;
    Record& r = records_[index];
    const Routine::Handle coroutine = s.coroutine;
    const RoutineHandle parent = r.parent;
    const RoutineHandle target = r.target;
    const bool ownsTarget = r.ownsTarget;
    std::exception_ptr error = coroutine ? coroutine.promise().error : nullptr;
    const RoutineHandle self(index, s.generation);

    // The timer's place stays in its heap; the count tells DropStaleTimers when a sweep is worth
    // it.
    if (s.kind == Routine::WaitKind::Seconds || s.kind == Routine::WaitKind::Realtime) ++staleTimers_;
    s.live = false;
    s.polled = false;
    s.running = false;
    s.stopRequested = false;
    s.coroutine = {};
    r.predicate = nullptr;
    // Makes every handle and place of the ended routine stale. On overflow the count skips 0.
    if (++s.generation == 0) s.generation = 1;
    order_[r.orderPosition] = Dead;
    ++holes_;
    freeSlots_.push_back(index);
    std::push_heap(freeSlots_.begin(), freeSlots_.end(), std::greater<>());
    --live_;
    UnlinkFromHost(index);

    // Destroys the routine's locals and the promise, which is why the error was copied out above.
    if (coroutine) coroutine.destroy();
    // An exception is logged and goes no further; a waiting parent carries on as after a normal
    // end.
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
        const Slot& p = slots_[parent.index_];
        Record& pr = records_[parent.index_];
        // A parent that is still running is inside StartNested, which lets it go on by itself.
        // Otherwise it must still be waiting for exactly this routine. If A awaits B and B awaits
        // C, the end of C resumes B, and if B then ends, A, all in one frame.
        if (!p.running && p.kind == Routine::WaitKind::Routine && pr.target == self) {
            pr.target = {};
            pr.ownsTarget = false;
            Resume(parent.index_);
        }
    }
}

bool RoutineScheduler::Ready(std::uint32_t index, int frame, double time, double realtime) {
    const Slot& s = slots_[index];
    if (frame < s.readyFrame) return false;
    switch (s.kind) {
        case Routine::WaitKind::NextFrame: return true;
        case Routine::WaitKind::Seconds: return time >= records_[index].until;
        case Routine::WaitKind::Realtime: return realtime >= records_[index].until;
        case Routine::WaitKind::Until:
        case Routine::WaitKind::While: {
            if (!records_[index].predicate) return true;
            const bool until = s.kind == Routine::WaitKind::Until;
            const std::uint32_t generation = s.generation;
            // The predicate may start routines (the tables move) or stop this one (its
            // predicate is cleared), so it runs from here and goes back afterwards.
            std::function<bool()> predicate = std::move(records_[index].predicate);
            const bool value = predicate();
            // Read again by index, since the predicate may have moved the tables. It is put back
            // only if the same routine is still there and has not been given another.
            const Slot& after = slots_[index];
            Record& afterRecord = records_[index];
            if (after.live && after.generation == generation && !afterRecord.predicate)
                afterRecord.predicate = std::move(predicate);
            return until ? value : !value;
        }
        // An ended, stopped or empty target counts as ready.
        case Routine::WaitKind::Routine: return !IsRunning(records_[index].target);
        default: return false;
    }
}

void RoutineScheduler::CompactOrder() {
    // Compacts once a quarter of the list is holes: with 100 entries, 24 holes are left alone and
    // 25 are closed up. The cost is thus spread over many ends.
    if (holes_ == 0 || holes_ * 4 < order_.size()) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (order_[i] == Dead) continue;
        records_[order_[i]].orderPosition = static_cast<std::uint32_t>(out);
        order_[out++] = order_[i];
    }
    order_.resize(out);
    holes_ = 0;
}

void RoutineScheduler::DropStaleTimers() {
    // Sweeps only from 64 stale places on, and when they make up half of all timers: 64 among 200
    // stay, 100 among 200 go. Until then TakeDueTimers discards them as they fall due.
    if (staleTimers_ < 64 || staleTimers_ * 2 < gameTimers_.size() + realTimers_.size()) return;
    for (std::vector<Timer>* heap : {&gameTimers_, &realTimers_}) {
        std::erase_if(*heap, [this](const Timer& t) { return !Current(t.who); });
        // Erasing from the middle breaks the heap order, so it is rebuilt.
        std::make_heap(heap->begin(), heap->end(), LaterTimer);
    }
    staleTimers_ = 0;
}

// polled_ is already in start order, so only the newcomers are sorted and then merged in: 1, 4, 9
// with 6, 2 gives 1, 2, 4, 6, 9.
void RoutineScheduler::MergePending() {
    if (pendingPolled_.empty()) return;
    std::sort(pendingPolled_.begin(), pendingPolled_.end(), StartedEarlier<PolledPlace>);
    merged_.clear();
    merged_.reserve(polled_.size() + pendingPolled_.size());
    std::merge(polled_.begin(), polled_.end(), pendingPolled_.begin(), pendingPolled_.end(),
               std::back_inserter(merged_), StartedEarlier<PolledPlace>);
    polled_.swap(merged_);
    pendingPolled_.clear();
}

// Adds to due_ without clearing it, because both heaps feed the same list; the caller sorts it by
// start order afterwards.
void RoutineScheduler::TakeDueTimers(std::vector<Timer>& heap, double now, int frame) {
    notYet_.clear();
    while (!heap.empty() && heap.front().until <= now) {
        std::pop_heap(heap.begin(), heap.end(), LaterTimer);
        const Timer timer = heap.back();
        heap.pop_back();
        if (!Current(timer.who)) continue;
        if (slots_[timer.who.index].readyFrame > frame) {
            // Due by time but not yet by frame. Pushed straight back it would be on top again and
            // the loop would not end, so it is set aside until the loop is over.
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

// The result must match the polled flag: true keeps both place and flag, false means the place is
// dropped and the flag is cleared or belongs to another routine.
bool RoutineScheduler::PollTurn(const PolledPlace& w, int frame, double time, double realtime) {
    {
        Slot& s = slots_[w.index];
        if (s.generation == w.generation && s.live && !s.running && !s.stopRequested &&
            s.kind == Routine::WaitKind::NextFrame && frame >= s.readyFrame) {
            if (ResumeFrameWaiter(w.index, frame)) return true;
        } else {
            // The slot went to another routine: its flag is that routine's.
            if (!s.live || s.generation != w.generation) return false;
            if (!Polled(s.kind)) {
                s.polled = false;
                return false;
            }
            if (s.running || s.stopRequested) return true;
            // A next-frame wait that gets here has not reached its frame, so it just keeps its
            // place.
            if (s.kind != Routine::WaitKind::NextFrame) PollCondition(w, frame, time, realtime);
        }
    }
    Slot& after = slots_[w.index];
    if (!after.live || after.generation != w.generation) return false;
    // The routine turned to a timer or the end of the frame. Clearing the flag lets its next
    // polled wait file a new place.
    if (!Polled(after.kind)) {
        after.polled = false;
        return false;
    }
    return true;
}

bool RoutineScheduler::ResumeFrameWaiter(std::uint32_t index, int frame) {
    const Routine::Handle coroutine = slots_[index].coroutine;
    {
        Slot& s = slots_[index];
        s.kind = Routine::WaitKind::None;
        ++s.waitSerial;
        s.running = true;
    }
    coroutine.resume();
    Slot& after = slots_[index];
    after.running = false;
    Routine::promise_type& promise = coroutine.promise();
    // If a stop was requested, the mark is left for Settle, which ends the routine.
    if (promise.waitsNextFrame && !after.stopRequested) {
        // Waits a frame again; the frame cannot have moved on inside the routine step.
        promise.waitsNextFrame = false;
        after.kind = Routine::WaitKind::NextFrame;
        ++after.waitSerial;
        after.readyFrame = frame + 1;
        // The flag is normally still set. A Clear from inside the step removed it with the list,
        // and the routine then needs a new place.
        if (!after.polled) EnterPolled(index);
        return true;
    }
    Settle(index, coroutine);
    return false;
}

void RoutineScheduler::PollCondition(const PolledPlace& w, int frame, double time, double realtime) {
    const RoutineHandle self(w.index, w.generation);
    bool ready = false;
    try {
        ready = Ready(w.index, frame, time, realtime);
    } catch (const std::exception& exception) {
        Debug::LogException(exception);
        // A condition that throws ends only its own routine; the rest of the frame goes on.
        Stop(self);
    }
    // Asked again because a predicate can stop its own routine and still return true.
    if (ready && IsRunning(self)) Resume(w.index);
}

void RoutineScheduler::TimerTurn(const Waiting& w) {
    // Checked a second time: an earlier turn in this same step may have stopped the routine after
    // it entered due_.
    if (!Current(w)) return;
    const Slot& s = slots_[w.index];
    if (s.running || s.stopRequested) return;
    Resume(w.index);
}

void RoutineScheduler::Prefetch(std::size_t position) const {
    // Many routines are memory-bound: the slot and the coroutine frame are cold. Asking
    // for them a few turns ahead hides most of the wait.
    constexpr std::size_t kSlotAhead = 32;
    // Shorter than the slot distance because the frame's address is read from the slot, which was
    // asked for 16 turns earlier.
    constexpr std::size_t kFrameAhead = 16;
    if (position + kSlotAhead < polled_.size()) __builtin_prefetch(&slots_[polled_[position + kSlotAhead].index]);
    if (position + kFrameAhead < polled_.size()) {
        const Slot& s = slots_[polled_[position + kFrameAhead].index];
        if (s.coroutine) __builtin_prefetch(s.coroutine.address());
    }
}

void RoutineScheduler::ResumeFrame() {
    CompactOrder();
    DropStaleTimers();
    // Read once, so that all routines in this step are judged by the same moment.
    const int frame = Time::frameCount();
    const double time = Time::timeAsDouble();
    const double realtime = Time::realtimeSinceStartupAsDouble();
    // Routines started during this step already ran to their first wait; they wait in
    // pendingPolled_ or in a timer queue with a later frame.
    MergePending();
    due_.clear();
    TakeDueTimers(gameTimers_, time, frame);
    TakeDueTimers(realTimers_, realtime, frame);
    std::sort(due_.begin(), due_.end(), StartedEarlier<Waiting>);
    const std::uint64_t epoch = clearEpoch_;
    // Polled routines and due timers together, in start order. Nothing but this loop
    // changes polled_, so the ones that keep their place move down in it.
    std::size_t kept = 0;
    std::size_t p = 0;
    std::size_t d = 0;
    while (p < polled_.size() || d < due_.size()) {
        // Merges two sorted lists: polled 2 and 5 with a timer of seq 3 run as 2, 3, 5.
        if (d == due_.size() || (p < polled_.size() && polled_[p].seq < due_[d].seq)) {
            Prefetch(p);
            const PolledPlace w = polled_[p++];
            const bool keep = PollTurn(w, frame, time, realtime);
            // Clear has emptied polled_, so writing to it or resizing it to `kept` would bring
            // back dead places.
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
    // Set before any routine runs, and also when the list is empty, so that waits begun from here
    // on are filed for the next frame.
    endOfFrameDone_ = frame;
    if (endOfFrame_.empty()) return;
    // Waits begun during this step go to a fresh list and resume at the next frame's end.
    endOfFrameTurn_.clear();
    endOfFrameTurn_.swap(endOfFrame_);
    std::sort(endOfFrameTurn_.begin(), endOfFrameTurn_.end(), StartedEarlier<Waiting>);
    const std::uint64_t epoch = clearEpoch_;
    for (std::size_t i = 0; i < endOfFrameTurn_.size(); ++i) {
        // A copy, because the routine's step may call back into the scheduler.
        const Waiting w = endOfFrameTurn_[i];
        if (!Current(w)) continue;
        const Slot& s = slots_[w.index];
        if (s.running || s.stopRequested) continue;
        if (s.readyFrame > frame) {
            endOfFrame_.push_back(w);
            continue;
        }
        Resume(w.index);
        if (clearEpoch_ != epoch) return;
    }
}

}  // namespace tolvan::engine
