#pragma once

// A context tutorial condition that waits for one event of the bus; used as it is, any post
// of the event fulfils it.

#include "core/events/EventPayload.h"
#include "core/events/TolvanEvent.h"
#include "tutorial/ContextTutorialCondition.h"

namespace tolvan {

class ContextTutorialConditionBaseEvent : public ContextTutorialCondition {
public:
    explicit ContextTutorialConditionBaseEvent(TolvanEvent eventName) : eventName(eventName) {}
    // A condition dropped while armed must not be called afterwards.
    ~ContextTutorialConditionBaseEvent() override;

    // Subscribes the virtual HandleEvent, so a subclass's check is what the bus calls.
    void Register() override;
    void UnRegister() override;
    virtual void HandleEvent(const EventPayload& data);

    TolvanEvent eventName;

private:
    bool registered = false;
};

}  // namespace tolvan
