#pragma once

// A one-shot readiness latch. Code that must wait until something is ready (the scene is
// loaded, the own farmer exists) adds a handler; the handler runs once, as soon as the flag
// is true, or at once if it already is. A flag can wait for other flags: it is true when it
// has been set and none of its dependencies is still pending.
//
//   waiting (not set)        --Set, no dependency pending-->   true: queued handlers run
//   waiting                  --Set, a dependency pending-->    set but blocked
//   set but blocked          --last dependency true-->         true: queued handlers run
//   any                      --Unset-->                        waiting
//
// Every handler runs at most once per AddHandler. Main thread only.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "core/events/Delegate.h"
#include "core/ILoadable.h"

namespace tolvan {

class Flag : public ILoadable {
public:
    using Handler = Delegate<>;

    Flag();
    ~Flag() override;
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;
    // A moved-from flag is a fresh, unset flag.
    Flag(Flag&& other) noexcept;
    Flag& operator=(Flag&& other) noexcept;

    // A flag is its own readiness.
    Flag& IsLoaded() override { return *this; }

    // Runs `newHandler` before returning if the flag is true; otherwise queues it.
    virtual void AddHandler(Handler newHandler);
    // Drops the last queued entry equal to `removeHandler`; nothing when absent.
    virtual void RemoveHandler(const Handler& removeHandler);

    // Sets the flag; the first Set of a waiting flag may make it true and run its handlers.
    void Set();
    // Clears the set state only: the pending dependencies and queued handlers stay.
    void Unset();

    // Waits for `depFlag` as well (nothing if it is null or already true).
    void AddDep(Flag* depFlag);
    // AddDep with the readiness flag of each of `deps`, in order; null entries are skipped.
    void Depend(std::span<ILoadable* const> deps);
    void Depend(std::initializer_list<ILoadable*> deps) {
        Depend(std::span<ILoadable* const>(deps.begin(), deps.size()));
    }

    // Runs `handler` once all `deps` are true: at once if none is pending.
    static void Schedule(Handler handler, std::span<ILoadable* const> deps);
    static void Schedule(Handler handler, std::initializer_list<ILoadable*> deps) {
        Schedule(std::move(handler), std::span<ILoadable* const>(deps.begin(), deps.size()));
    }

    // True when set and no dependency is pending.
    bool IsTrue() const;
    explicit operator bool() const { return IsTrue(); }

    // Dependencies not yet true, and handlers waiting; for diagnostics and tests.
    std::uint32_t GetPendingDepCount() const;
    std::size_t GetWaitingHandlerCount() const;

private:
    struct State;
    static void Check(std::shared_ptr<State> state);

    // Shared with the handlers this flag put on its dependencies, so a dependency that
    // becomes true after this flag is gone finds a flag with no handlers and does nothing.
    std::shared_ptr<State> state_;
};

}  // namespace tolvan
