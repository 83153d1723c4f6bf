#pragma once

// A typed listener subscribed for as long as this object lives: destroying, resetting or
// overwriting it unsubscribes the listener (queued like every unsubscribe of the bus). For
// listeners whose lifetime is a scope, a test or a member, and for callables, which cannot
// be built anew to unsubscribe:
//
//   EventSubscription seen = EventSubscription::Listen<TolvanEvent::SceneSynced>(
//       Game::EventBus(), [&](const engine::Handle<SceneView>& scene) { ... });
//
// The bus must outlive the subscription.

#include <utility>

#include "core/events/EventBus.h"
#include "core/events/EventHandler.h"
#include "core/events/EventListener.h"
#include "core/events/TolvanEvent.h"

namespace tolvan {

class EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    EventSubscription(EventSubscription&& other) noexcept
        : bus_(std::exchange(other.bus_, nullptr)), event_(other.event_), registration_(std::move(other.registration_)) {}
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            bus_ = std::exchange(other.bus_, nullptr);
            event_ = other.event_;
            registration_ = std::move(other.registration_);
        }
        return *this;
    }
    ~EventSubscription() { Reset(); }

    // clang-format off
    template <TolvanEvent E, class T, class M>
        requires EventListenerMethod<E, T, M>
    [[nodiscard]] static EventSubscription Listen(EventBus& bus, T* target, M method) {
        return EventSubscription(bus, E, EventListener<E>::Of(target, method));
    }
    template <TolvanEvent E, class F>
        requires EventListenerFunction<E, F>
    [[nodiscard]] static EventSubscription Listen(EventBus& bus, F* function) {
        return EventSubscription(bus, E, EventListener<E>::Of(function));
    }
    template <TolvanEvent E, class F>
        requires EventListenerCallable<E, F>
    [[nodiscard]] static EventSubscription Listen(EventBus& bus, F&& callable) {
        return EventSubscription(bus, E, EventListener<E>::Of(std::forward<F>(callable)));
    }
    // clang-format on

    // An untyped handler: for events known only at run time and handlers that read the
    // payload as it comes.
    [[nodiscard]] static EventSubscription Subscribe(EventBus& bus, TolvanEvent event, EventHandler handler) {
        return EventSubscription(bus, event, std::move(handler));
    }

    // Unsubscribes now (without a search: the subscription knows its place); nothing when
    // not subscribed.
    void Reset() {
        if (bus_ != nullptr) std::exchange(bus_, nullptr)->Unsubscribe(event_, std::exchange(registration_, nullptr));
    }

    bool IsSubscribed() const { return bus_ != nullptr; }

private:
    EventSubscription(EventBus& bus, TolvanEvent event, EventHandler handler)
        : bus_(&bus), event_(event), registration_(bus.SubscribeRegistered(event, std::move(handler))) {}

    EventBus* bus_ = nullptr;
    TolvanEvent event_{};
    EventBus::Registration registration_;
};

}  // namespace tolvan
