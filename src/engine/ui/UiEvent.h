#pragma once

// UiEvent<Args...>: the listener list of a widget (a button's click, a slider's value change).
// Listeners run in the order added. A listener removed while the event runs is not called
// afterwards; one added while it runs waits for the next Invoke.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace tolvan::engine {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        const int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        listeners_.erase(
            std::remove_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; }),
            listeners_.end());
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            const bool stillThere =
                std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == entry.id; });
            if (stillThere && entry.listener) entry.listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace tolvan::engine
