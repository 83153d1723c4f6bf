#include "core/events/EventBus.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/Log.h"

namespace tolvan {

namespace {

// Restores the flag on every way out of a post, normal or by an exception.
class ExecutingFlagGuard {
public:
    ExecutingFlagGuard(EventBus& bus, bool isTopLevelCall) : bus_(bus), isTopLevelCall_(isTopLevelCall) {}
    ~ExecutingFlagGuard() { bus_.ResetCurrentlyExecutingFlag(isTopLevelCall_); }
    ExecutingFlagGuard(const ExecutingFlagGuard&) = delete;
    ExecutingFlagGuard& operator=(const ExecutingFlagGuard&) = delete;

private:
    EventBus& bus_;
    bool isTopLevelCall_;
};

}  // namespace

void EventBus::Subscribe(TolvanEvent eventType, EventHandler handler) {
    pendingAdds.emplace_back(eventType, std::make_shared<EventHandlerContainer>(std::move(handler)));
}

EventBus::Registration EventBus::SubscribeRegistered(TolvanEvent eventType, EventHandler handler) {
    Subscribe(eventType, std::move(handler));
    return pendingAdds.back().Value;
}

void EventBus::Unsubscribe(TolvanEvent eventType, const Registration& registration) {
    if (registration == nullptr || registration->PendingRemove) return;
    if (!registration->Listed) {
        const auto queued = std::find_if(pendingAdds.begin(), pendingAdds.end(),
                                         [&](const auto& pair) { return pair.Value == registration; });
        if (queued != pendingAdds.end()) pendingAdds.erase(queued);
        return;
    }
    // A listed container is in its event's list, and lists are never removed.
    const auto list = subscribers.find(eventType);
    if (list == subscribers.end()) return;
    // The bus's own container: the registration only lends it as const.
    MarkForRemoval(eventType, list->second, const_cast<EventHandlerContainer&>(*registration));
}

void EventBus::Unsubscribe(TolvanEvent eventType, const EventHandler& handler) {
    const auto queued = std::find_if(pendingAdds.begin(), pendingAdds.end(), [&](const auto& pair) {
        return pair.Key == eventType && pair.Value->EventHandler == handler;
    });
    if (queued != pendingAdds.end()) {
        pendingAdds.erase(queued);
        return;
    }

    const auto list = subscribers.find(eventType);
    if (list == subscribers.end()) {
        engine::Debug::LogError("Tried to unsubscribe unknown handler! " + TolvanEventName(eventType));
        return;
    }
    // The first equal registration not yet marked: a handler subscribed twice and
    // unsubscribed twice must lose both, or its target would still be called after it
    // believes itself gone. One that is only already marked is being removed: quiet.
    ContainerList& containers = list->second.containers;
    std::size_t& marked = list->second.leadingMarked;
    for (std::size_t i = marked; i < containers.size(); ++i) {
        const auto& container = containers[i];
        if (container->PendingRemove || !(container->EventHandler == handler)) continue;
        MarkForRemoval(eventType, list->second, *container);
        while (marked < containers.size() && containers[marked]->PendingRemove) ++marked;
        return;
    }
    const bool alreadyBeingRemoved = std::any_of(containers.begin(), containers.end(), [&](const auto& container) {
        return container->PendingRemove && container->EventHandler == handler;
    });
    if (alreadyBeingRemoved) {
        return;
    }
    engine::Debug::LogError("Unsubscribe: Tried to unsubscribe unknown handler! " + TolvanEventName(eventType));
}

void EventBus::UnsubscribeTarget(const void* target) {
    if (target == nullptr) return;
    std::erase_if(pendingAdds, [target](const auto& pair) { return pair.Value->EventHandler.Target() == target; });
    for (auto& [eventType, list] : subscribers) {
        for (const auto& container : list.containers) {
            if (container->PendingRemove || container->EventHandler.Target() != target) continue;
            MarkForRemoval(eventType, list, *container);
        }
    }
}

void EventBus::MarkForRemoval(TolvanEvent eventType, SubscriberList& list, EventHandlerContainer& container) {
    container.PendingRemove = true;
    if (list.marked++ == 0) eventsWithRemovals.push_back(eventType);
    ++pendingRemoveCount;
}

void EventBus::Post(TolvanEvent eventType, EventPayload data) {
    const bool isTopLevelCall = !isCurrentlyExecutingPost_;
    isCurrentlyExecutingPost_ = true;
    ExecutingFlagGuard guard(*this, isTopLevelCall);

    if (isTopLevelCall) {
        UpdatePendingSubscribers();
    }

    for (const auto& pair : pendingAdds) {
        if (pair.Key == eventType) {
            engine::Debug::LogError(
                "Handler pending to be added, which would be called. If you need this feature, we need to "
                "implement it!");
        }
    }

    const auto found = subscribers.find(eventType);
    if (found == subscribers.end() || found->second.containers.empty()) {
        return;
    }
    data.SetEvent(eventType);

    // Map nodes keep their address, so this reference stays valid even if a handler
    // manages to change the map; the length check below catches a changed list.
    ContainerList& list = found->second.containers;
    const std::size_t length = list.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (i < list.size()) {
            // Keeps the container alive for the call, whatever the handler does.
            const std::shared_ptr<EventHandlerContainer> container = list[i];
            if (container->PendingRemove) {
                engine::Debug::Log("Skipping handler execution due to being scheduled for removal");
            } else {
                const EventHandler handler = container->EventHandler;
                handler(data);
            }
        }
        if (list.size() != length) {
            throw std::logic_error(
                "Modified handlers (Removed / Added) while executing it! If you want to support this, please "
                "enhance the EventBus");
        }
    }
}

void EventBus::ResetCurrentlyExecutingFlag(bool isTopLevelCall) {
    if (isTopLevelCall) {
        isCurrentlyExecutingPost_ = false;
    }
}

bool EventBus::HasSubscriberList(TolvanEvent eventType) const {
    return subscribers.find(eventType) != subscribers.end();
}

std::size_t EventBus::GetSubscriberCount(TolvanEvent eventType) const {
    const auto found = subscribers.find(eventType);
    return found == subscribers.end() ? 0 : found->second.containers.size();
}

void EventBus::UpdatePendingSubscribers() {
    // Each list that lost some is swept once, in one pass: a teardown that unsubscribes
    // thousands of views costs the list's length, not its length once for each of them.
    for (TolvanEvent eventType : eventsWithRemovals) {
        // Lists are never removed, so the list that got the mark is still there.
        SubscriberList& list = subscribers[eventType];
        std::erase_if(list.containers, [](const auto& container) { return container->PendingRemove; });
        list.leadingMarked = 0;
        list.marked = 0;
    }
    for (auto& pair : pendingAdds) {
        pair.Value->Listed = true;
        subscribers[pair.Key].containers.push_back(std::move(pair.Value));
    }
    // Both keep their capacity for the next batch.
    eventsWithRemovals.clear();
    pendingRemoveCount = 0;
    pendingAdds.clear();
}

}  // namespace tolvan
