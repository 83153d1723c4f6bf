#pragma once

// Runs the routines of all hosts (engine-internal; game code uses Component::StartCoroutine
// and RoutineHandle). Routines live in a slot table, split into what every frame's turn
// reads and what only the rarer paths need; resumption follows start order, and each host
// keeps a list of its own routines so stopping it costs only those.
// A frame looks only at routines that can be due: those waiting on time sit in a timer
// queue until their moment, those waiting for the end of the frame in a list of their
// own, and only waits that must be asked every frame (next frame, conditions, other
// routines) are walked each frame.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/time/Routine.h"

namespace tolvan::engine {

class Component;

class RoutineScheduler {
public:
    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* host, Routine routine);
    // Starts `nested` for `parent` (same host); false if it finished at once.
    bool StartNested(std::uint32_t parent, Routine& nested);
    void WaitFor(std::uint32_t parent, RoutineHandle target);
    void Stop(RoutineHandle handle);
    void StopAll(Component* host);
    bool IsRunning(RoutineHandle handle) const;
    void Clear();

    void SetWait(std::uint32_t index, Routine::WaitKind kind, double until, std::function<bool()> predicate);

    // Frame step 8 and 12.
    void ResumeFrame();
    void ResumeEndOfFrame();

    std::size_t count() const { return live_; }

    // A place in one of the wait lists; stale once the routine has waited anew or ended.
    struct Waiting {
        std::uint64_t seq;
        std::uint32_t index;
        std::uint32_t generation;
        std::uint32_t serial;
    };
    // A place in the polled list, which needs no wait serial: a turn asks the slot itself
    // what the routine waits for. Smaller, so a frame's walk reads less.
    struct PolledPlace {
        std::uint64_t seq;
        std::uint32_t index;
        std::uint32_t generation;
    };
    struct Timer {
        double until;
        Waiting who;
    };

private:
    // What a frame's turn reads, packed so the walk over many routines stays in few cache lines.
    struct Slot {
        Routine::Handle coroutine{};
        std::uint32_t generation = 1;
        std::uint32_t waitSerial = 0;
        int readyFrame = 0;
        Routine::WaitKind kind = Routine::WaitKind::None;
        bool live : 1 = false;
        bool running : 1 = false;
        bool stopRequested : 1 = false;
        bool polled : 1 = false;  // has a place in polled_ or pendingPolled_
    };
    // What only starting, stopping and the rarer waits need.
    struct Record {
        Component* host = nullptr;
        // The host's routines in start order, so stopping a host visits only its own.
        std::uint32_t hostPrevious = 0;
        std::uint32_t hostNext = 0;
        std::uint32_t orderPosition = 0;
        bool ownsTarget = false;  // the awaited routine is nested in this one
        std::uint64_t seq = 0;    // start order
        double until = 0.0;
        std::function<bool()> predicate;
        RoutineHandle target;  // awaited routine
        RoutineHandle parent;  // routine awaiting this one as nested
    };

    std::uint32_t Allocate();
    void Resume(std::uint32_t index);
    // After a routine handed back control: files the wait it marked, or ends it.
    void Settle(std::uint32_t index, Routine::Handle coroutine);
    // The commonest turn, kept lean: a routine waiting a frame at a time. True when it
    // waits a frame again and keeps its place.
    bool ResumeFrameWaiter(std::uint32_t index, int frame);
    void Finish(std::uint32_t index, bool resumeParent);
    bool Ready(std::uint32_t index, int frame, double time, double realtime);
    bool Current(const Waiting& w) const;
    Waiting Place(std::uint32_t index) const;
    static bool Polled(Routine::WaitKind kind);
    void MergePending();
    void TakeDueTimers(std::vector<Timer>& heap, double now, int frame);
    // One polled routine's turn; whether it keeps its place in the polled list.
    bool PollTurn(const PolledPlace& w, int frame, double time, double realtime);
    // The turn of a routine waiting on a condition or another routine.
    void PollCondition(const PolledPlace& w, int frame, double time, double realtime);
    void TimerTurn(const Waiting& w);
    void CompactOrder();
    void Prefetch(std::size_t position) const;
    void DropStaleTimers();
    void EnterPolled(std::uint32_t index);
    void FileNextFrame(std::uint32_t index);
    void LinkToHost(std::uint32_t index, Component* host);
    void UnlinkFromHost(std::uint32_t index);

    // Ends of a host's list of routines; a host without routines has none.
    struct HostRoutines {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
    };
    std::unordered_map<const Component*, HostRoutines> hosts_;
    // Indexed alike; 0 is never used.
    std::vector<Slot> slots_ = std::vector<Slot>(1);
    std::vector<Record> records_ = std::vector<Record>(1);
    std::vector<std::uint32_t> order_;
    std::size_t holes_ = 0;
    // Free slots, lowest first: routines started together get neighbouring slots even after
    // many came and went in another order, so a frame walks the table front to back.
    std::vector<std::uint32_t> freeSlots_;
    std::size_t live_ = 0;
    int endOfFrameDone_ = -1;
    std::uint64_t nextSeq_ = 0;
    // In start order. Routines that begin a polled wait away from their place (a new
    // routine, one back from a timer) wait in pendingPolled_ until the next frame merges them.
    std::vector<PolledPlace> polled_;
    std::vector<PolledPlace> pendingPolled_;
    // Min-heaps by due time, game time and real time.
    std::vector<Timer> gameTimers_;
    std::vector<Timer> realTimers_;
    std::vector<Waiting> endOfFrame_;
    // Scratch of one step, kept for its capacity.
    std::vector<Waiting> due_;
    std::vector<Timer> notYet_;
    std::vector<PolledPlace> merged_;
    std::vector<Waiting> endOfFrameTurn_;
    // Timer places left behind by routines that ended while waiting.
    std::size_t staleTimers_ = 0;
    // Counts Clear calls, so a step that a routine cleared from inside stops at once.
    std::uint64_t clearEpoch_ = 0;
};

}  // namespace tolvan::engine
