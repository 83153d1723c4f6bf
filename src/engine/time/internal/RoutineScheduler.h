#pragma once

// Runs the routines of all hosts (engine-internal; game code uses Component::StartCoroutine
// and RoutineHandle). Entries live in a slot table; resumption follows start order.

#include <cstdint>
#include <functional>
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

private:
    struct Entry {
        Routine::Handle coroutine{};
        Component* host = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
        std::uint32_t orderPosition = 0;
        Routine::WaitKind kind = Routine::WaitKind::None;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
        bool ownsTarget = false;  // the awaited routine is nested in this one
        int readyFrame = 0;
        double until = 0.0;
        std::function<bool()> predicate;
        RoutineHandle target;  // awaited routine
        RoutineHandle parent;  // routine awaiting this one as nested
    };

    std::uint32_t Allocate();
    void Resume(std::uint32_t index);
    void Finish(std::uint32_t index, bool resumeParent);
    bool Ready(std::uint32_t index, int frame, double time, double realtime);

    std::vector<Entry> entries_ = std::vector<Entry>(1);  // 0 is never used
    std::vector<std::uint32_t> order_;
    std::size_t holes_ = 0;
    std::uint32_t freeHead_ = 0;
    std::size_t live_ = 0;
    int endOfFrameDone_ = -1;
};

}  // namespace tolvan::engine
