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
// Main thread only.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Delegate.h"
#include "core/EventPayload.h"
#include "core/Pair.h"
#include "core/TolvanEvent.h"

namespace tolvan {

// Takes the payload, returns nothing. Build it from (this, &Class::Method) so that the same
// expression unsubscribes it again; the method may take `const EventPayload&` or nothing.
using EventHandler = Delegate<const EventPayload&>;

struct EventHandlerContainer {
    explicit EventHandlerContainer(::tolvan::EventHandler handler) : EventHandler(std::move(handler)) {}

    bool PendingRemove = false;
    ::tolvan::EventHandler EventHandler;
};

class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Queues the subscription; it takes effect at the start of the next outermost post.
    void Subscribe(TolvanEvent eventType, EventHandler handler);

    // Drops a queued subscription of an equal handler, or marks the first subscribed equal
    // handler for removal at the next outermost post. An unknown handler is a logged error.
    void Unsubscribe(TolvanEvent eventType, const EventHandler& handler);

    // Delivers synchronously to the event's handlers, in order. An exception raised by a
    // handler reaches the caller unchanged (the later handlers are not called) and the bus
    // stays usable.
    void Post(TolvanEvent eventType, EventPayload data = {});

    bool IsCurrentlyExecutingPost() const { return isCurrentlyExecutingPost_; }
    void SetIsCurrentlyExecutingPost(bool value) { isCurrentlyExecutingPost_ = value; }

    void ResetCurrentlyExecutingFlag(bool isTopLevelCall);

    // What the bus holds, for diagnostics and tests.
    bool HasSubscriberList(TolvanEvent eventType) const;
    // Containers in the event's list, those marked for removal included.
    std::size_t GetSubscriberCount(TolvanEvent eventType) const;
    std::size_t GetPendingAddCount() const { return pendingAdds.size(); }
    std::size_t GetPendingRemoveCount() const { return pendingRemoves.size(); }

private:
    using ContainerList = std::vector<std::shared_ptr<EventHandlerContainer>>;

    void UpdatePendingSubscribers();

    std::unordered_map<TolvanEvent, ContainerList> subscribers;
    std::vector<Pair<TolvanEvent, std::shared_ptr<EventHandlerContainer>>> pendingRemoves;
    std::vector<Pair<TolvanEvent, EventHandler>> pendingAdds;
    bool isCurrentlyExecutingPost_ = false;
};

}  // namespace tolvan
