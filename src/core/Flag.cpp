#include "core/Flag.h"

#include <algorithm>
#include <utility>

namespace tolvan {

struct Flag::State {
    std::vector<Handler> handler;  // the waiting handlers, in the order they were added
    std::uint32_t deps = 0;
    bool value = false;

    bool IsTrue() const { return value && deps == 0; }
};

Flag::Flag() : state_(std::make_shared<State>()) {}

Flag::~Flag() {
    if (state_) {
        state_->handler.clear();
    }
}

Flag::Flag(Flag&& other) noexcept : state_(std::exchange(other.state_, std::make_shared<State>())) {}

Flag& Flag::operator=(Flag&& other) noexcept {
    if (this != &other) {
        state_->handler.clear();
        state_ = std::exchange(other.state_, std::make_shared<State>());
    }
    return *this;
}

void Flag::AddHandler(Handler newHandler) {
    if (state_->IsTrue()) {
        newHandler();
        return;
    }
    state_->handler.push_back(std::move(newHandler));
}

void Flag::RemoveHandler(const Handler& removeHandler) {
    auto& waiting = state_->handler;
    const auto at = std::find(waiting.rbegin(), waiting.rend(), removeHandler);
    if (at != waiting.rend()) {
        waiting.erase(std::next(at).base());
    }
}

void Flag::Set() {
    if (state_->value) {
        return;
    }
    state_->value = true;
    Check(state_);
}

void Flag::Unset() { state_->value = false; }

void Flag::AddDep(Flag* depFlag) {
    if (depFlag == nullptr || depFlag->IsTrue()) {
        return;
    }
    ++state_->deps;
    // Holds the state, not the flag: the state outlives a flag destroyed before `depFlag`.
    std::shared_ptr<State> dependent = state_;
    depFlag->AddHandler([dependent] {
        if (dependent->deps > 0) {
            --dependent->deps;
        }
        Check(dependent);
    });
}

void Flag::Depend(std::span<ILoadable* const> deps) {
    for (ILoadable* loadable : deps) {
        if (loadable != nullptr) {
            AddDep(&loadable->IsLoaded());
        }
    }
}

void Flag::Schedule(Handler handler, std::span<ILoadable* const> deps) {
    Flag flag;
    flag.Depend(deps);
    flag.AddHandler(std::move(handler));
    flag.Set();
    // The dependencies' handlers keep the state; the handler must still run once they are
    // all true, so this flag's end does not clear it.
    flag.state_.reset();
}

// By value: a handler may destroy the flag that owns `state`.
void Flag::Check(std::shared_ptr<State> state) {
    if (!state->IsTrue()) {
        return;
    }
    // Taken out before the calls: a handler that unsets and sets the flag again, or adds
    // handlers, must not make a handler run twice or lose a newly queued one.
    std::vector<Handler> running = std::exchange(state->handler, {});
    for (std::size_t i = 0; i < running.size(); ++i) {
        try {
            running[i]();
        } catch (...) {
            // The handlers after the one that failed have not run yet: they wait again,
            // ahead of any queued meanwhile.
            state->handler.insert(state->handler.begin(), std::make_move_iterator(running.begin() + i + 1),
                                  std::make_move_iterator(running.end()));
            throw;
        }
    }
}

bool Flag::IsTrue() const { return state_->IsTrue(); }

std::uint32_t Flag::GetPendingDepCount() const { return state_->deps; }

std::size_t Flag::GetWaitingHandlerCount() const { return state_->handler.size(); }

}  // namespace tolvan
