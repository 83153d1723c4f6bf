#pragma once

// The client-wide publish/subscribe channel (one instance, on Game). Models post a
// TolvanEvent with a payload after they change; windows, tutorials, analytics and views
// that subscribed react.
//
// Handler lists never change while a post delivers: Subscribe and Unsubscribe are queued
// and applied at the start of the next outermost Post (of any event). So a handler is
// first called by a post that begins after its Subscribe and after every post running at
// that moment has ended; an unsubscribed handler is skipped for the rest of a running
// delivery and removed at the next outermost post. Handlers run in subscription order; a
// handler subscribed twice runs twice.
//
// Posters and listeners use the typed forms, checked against the event table at compile
// time (EventPayloadOf, EventListener):
//
//   bus.Post<TolvanEvent::TutorialAdded>(descId);                 // std::int32_t, exactly
//   bus.Post<TolvanEvent::SurveyUpdate>();                        // an event without payload
//   bus.Listen<TolvanEvent::TutorialAdded>(this, &Quests::OnAdded);   // OnAdded(const std::int32_t&)
//   bus.Unlisten<TolvanEvent::TutorialAdded>(this, &Quests::OnAdded);
//
// They are the untyped Subscribe, Unsubscribe and Post underneath, with the same queueing,
// order and equality; those stay for code that knows an event only at run time (tutorial
// data names events, tests post by number).
//
// Main thread only.

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/events/EventListener.h"
#include "core/events/EventPayload.h"
#include "core/events/EventPayloadOf.h"
#include "core/collections/Pair.h"
#include "core/events/TolvanEvent.h"

namespace tolvan {

struct EventHandlerContainer {
    explicit EventHandlerContainer(::tolvan::EventHandler handler) : EventHandler(std::move(handler)) {}

    bool PendingRemove = false;
    // Set once the container has left the queue for its event's list.
    bool Listed = false;
    ::tolvan::EventHandler EventHandler;
};

class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // One subscription's own container, from its queueing on: what Unsubscribe of a
    // registration undoes without searching the lists. Shared, since the bus drops its
    // share when it sweeps the container out.
    using Registration = std::shared_ptr<const EventHandlerContainer>;

    // Queues the subscription; it takes effect at the start of the next outermost post.
    void Subscribe(TolvanEvent eventType, EventHandler handler);
    // The same, keeping the registration for Unsubscribe.
    [[nodiscard]] Registration SubscribeRegistered(TolvanEvent eventType, EventHandler handler);

    // Drops a queued subscription of an equal handler, or marks the first subscribed equal
    // handler for removal at the next outermost post. An unknown handler is a logged error.
    void Unsubscribe(TolvanEvent eventType, const EventHandler& handler);
    // Undoes that very subscription as Unsubscribe of its handler would, in constant time:
    // a teardown unsubscribes a listener per object, and a search for each among all
    // of them cost the teardown the walks of the list. One already removed is quiet.
    void Unsubscribe(TolvanEvent eventType, const Registration& registration);

    // Every handler made for `target` (a member handler or a typed member listener), on
    // every event: dropped when only queued, else marked for removal like Unsubscribe. For
    // an object rebuilt in place, whose constructor subscribed what its destructor left.
    void UnsubscribeTarget(const void* target);

    // Delivers synchronously to the event's handlers, in order. An exception raised by a
    // handler reaches the caller unchanged (the later handlers are not called) and the bus
    // stays usable.
    void Post(TolvanEvent eventType, EventPayload data = {});

    // clang-format off
    // Posts E with exactly its table payload: no conversion, since a reader gets back only
    // exactly the type that was posted.
    template <TolvanEvent E, class P = EventPayloadOf<E>>
        requires EventHasPayload<E> && std::same_as<std::remove_cvref_t<P>, EventPayloadOf<E>>
    void Post(P&& payload) {
        Post(E, EventPayload(std::forward<P>(payload)));
    }

    // Posts E, an event without payload.
    template <TolvanEvent E>
        requires std::is_void_v<EventPayloadOf<E>>
    void Post() {
        Post(E, EventPayload());
    }

    // Subscribe and Unsubscribe of a typed listener (EventListener.h says which shapes).
    template <TolvanEvent E, class T, class M>
        requires EventListenerMethod<E, T, M>
    void Listen(T* target, M method) {
        Subscribe(E, EventListener<E>::Of(target, method));
    }
    template <TolvanEvent E, class F>
        requires EventListenerFunction<E, F>
    void Listen(F* function) {
        Subscribe(E, EventListener<E>::Of(function));
    }
    template <TolvanEvent E, class T, class M>
        requires EventListenerMethod<E, T, M>
    void Unlisten(T* target, M method) {
        Unsubscribe(E, EventListener<E>::IdentityOf(target, method));
    }
    template <TolvanEvent E, class F>
        requires EventListenerFunction<E, F>
    void Unlisten(F* function) {
        Unsubscribe(E, EventListener<E>::Of(function));
    }

    // Listen when `listen` is true, else Unlisten: for listeners switched on and off together.
    template <TolvanEvent E, class T, class M>
        requires EventListenerMethod<E, T, M>
    void SetListening(bool listen, T* target, M method) {
        listen ? Listen<E>(target, method) : Unlisten<E>(target, method);
    }
    template <TolvanEvent E, class F>
        requires EventListenerFunction<E, F>
    void SetListening(bool listen, F* function) {
        listen ? Listen<E>(function) : Unlisten<E>(function);
    }
    // clang-format on

    bool IsCurrentlyExecutingPost() const { return isCurrentlyExecutingPost_; }
    void SetIsCurrentlyExecutingPost(bool value) { isCurrentlyExecutingPost_ = value; }

    void ResetCurrentlyExecutingFlag(bool isTopLevelCall);

    // What the bus holds, for diagnostics and tests.
    bool HasSubscriberList(TolvanEvent eventType) const;
    // Containers in the event's list, those marked for removal included.
    std::size_t GetSubscriberCount(TolvanEvent eventType) const;
    std::size_t GetPendingAddCount() const { return pendingAdds.size(); }
    std::size_t GetPendingRemoveCount() const { return pendingRemoveCount; }

private:
    using ContainerList = std::vector<std::shared_ptr<EventHandlerContainer>>;

    void UpdatePendingSubscribers();

    struct SubscriberList {
        ContainerList containers;
        // How many containers at the front are known to be marked for removal: views torn
        // down in the order they came unsubscribe from the front, and a search that walked
        // past every one marked before it would cost the square of their number.
        std::size_t leadingMarked = 0;
        // Containers marked for removal anywhere in the list.
        std::size_t marked = 0;
    };
    // Marks a subscribed container for removal at the next outermost post.
    void MarkForRemoval(TolvanEvent eventType, SubscriberList& list, EventHandlerContainer& container);

    std::unordered_map<TolvanEvent, SubscriberList> subscribers;
    // A removal is only a mark on its container: the events whose lists hold marked ones,
    // each once, and how many are marked. A teardown unsubscribes tens of thousands of
    // handlers in one go, and a list of them, regrown as it went, cost the heap more than
    // the marks themselves.
    std::vector<TolvanEvent> eventsWithRemovals;
    std::size_t pendingRemoveCount = 0;
    // Each queued subscription's container, made when it is queued so that a registration
    // can name it.
    std::vector<Pair<TolvanEvent, std::shared_ptr<EventHandlerContainer>>> pendingAdds;
    bool isCurrentlyExecutingPost_ = false;
};

}  // namespace tolvan
