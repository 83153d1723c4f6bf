#pragma once

// A multicast callback list owned by one object: a window that closed, a button that was
// tapped. Three forms: LocalEvent<> (no payload), LocalEvent<T> and LocalEvent<T, U>.
//
// Unlike the event bus there is no queueing: Subscribe and Unsubscribe change the owner's
// list at once. The list itself is never modified in place; every change builds a new one,
// and Post calls the list taken at the moment of the call. So a handler added during a post
// is not called by that post, and one removed during a post is still called by it if it
// comes later.
//
// Main thread only.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "core/events/Delegate.h"

namespace tolvan {

template <class... Ts>
class LocalEvent {
    static_assert(sizeof...(Ts) <= 2, "LocalEvent carries at most two payload values");

public:
    using Handler = Delegate<Ts...>;

    LocalEvent() : state_(std::make_shared<State>()) {}
    LocalEvent(const LocalEvent&) = delete;
    LocalEvent& operator=(const LocalEvent&) = delete;
    // A moved-from event is empty and still usable.
    LocalEvent(LocalEvent&& other) noexcept : state_(std::exchange(other.state_, std::make_shared<State>())) {}
    LocalEvent& operator=(LocalEvent&& other) noexcept {
        if (this != &other) {
            state_ = std::exchange(other.state_, std::make_shared<State>());
        }
        return *this;
    }

    // Appends the handler; the same handler added twice is called twice.
    void Subscribe(Handler handler) {
        auto next = std::make_shared<List>(*state_->handlerDelegate);
        next->push_back(std::move(handler));
        state_->handlerDelegate = std::move(next);
    }

    // Appends a wrapper that first removes itself from this event and then calls the
    // handler, so it runs exactly once even if the handler posts this event again. The
    // wrapper is not equal to `handler`: Unsubscribe(handler) leaves it in place.
    void SubscribeOnce(Handler handler) {
        const std::uint64_t key = Handler::NewKey();
        std::weak_ptr<State> owner = state_;
        Subscribe(Handler::WithKey(key, [owner, key, handler = std::move(handler)](Ts... values) {
            if (auto state = owner.lock()) {
                RemoveLastMatching(*state, [key](const Handler& entry) { return entry.AnonymousKey() == key; });
            }
            handler(values...);
        }));
    }

    // Removes the last entry equal to `handler`; nothing when there is none.
    void Unsubscribe(const Handler& handler) {
        RemoveLastMatching(*state_, [&handler](const Handler& entry) { return entry == handler; });
    }

    void RemoveAllHandlers() { state_->handlerDelegate = std::make_shared<List>(); }

    // Calls every entry of the list as it is now, in order. An exception raised by a
    // handler stops the post and reaches the caller.
    void Post(Ts... values) const {
        const std::shared_ptr<const List> taken = state_->handlerDelegate;
        for (const Handler& handler : *taken) {
            handler(values...);
        }
    }

    std::size_t GetHandlerCount() const { return state_->handlerDelegate->size(); }
    bool HasHandlers() const { return !state_->handlerDelegate->empty(); }

private:
    using List = std::vector<Handler>;

    struct State {
        std::shared_ptr<const List> handlerDelegate = std::make_shared<List>();
    };

    template <class Match>
    static void RemoveLastMatching(State& state, Match match) {
        const List& current = *state.handlerDelegate;
        const auto at = std::find_if(current.rbegin(), current.rend(), match);
        if (at == current.rend()) {
            return;
        }
        auto next = std::make_shared<List>(current);
        next->erase(next->begin() + (std::distance(at, current.rend()) - 1));
        state.handlerDelegate = std::move(next);
    }

    std::shared_ptr<State> state_;
};

}  // namespace tolvan
