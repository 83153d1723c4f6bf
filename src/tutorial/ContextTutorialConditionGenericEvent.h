#pragma once

// A context tutorial condition on an event whose payload is a T, checked against a fixed
// parameter K: by a given check, or by the condition's own CheckCondition.

#include <functional>
#include <utility>

#include "tutorial/ContextTutorialConditionBaseEvent.h"

namespace tolvan {

// The payload is none when the event was posted without one, or with another type (logged
// by the payload), so a check never reads what is not there.
template <class T, class K>
using CheckconditionDelegate = std::function<bool(const T* data, const K& internalParameter)>;

template <class T, class K>
class ContextTutorialConditionGenericEvent : public ContextTutorialConditionBaseEvent {
public:
    ContextTutorialConditionGenericEvent(TolvanEvent eventName, K internalParameter,
                                         CheckconditionDelegate<T, K> checkDelegate)
        : ContextTutorialConditionBaseEvent(eventName),
          internalParameter(std::move(internalParameter)),
          checkDelegate(std::move(checkDelegate)) {}
    ContextTutorialConditionGenericEvent(TolvanEvent eventName, K internalParameter)
        : ContextTutorialConditionBaseEvent(eventName), internalParameter(std::move(internalParameter)) {
        checkDelegate = [this](const T* data, const K& parameter) { return CheckCondition(data, parameter); };
    }
    ContextTutorialConditionGenericEvent(const ContextTutorialConditionGenericEvent&) = delete;
    ContextTutorialConditionGenericEvent& operator=(const ContextTutorialConditionGenericEvent&) = delete;

    void HandleEvent(const EventPayload& data) override {
        if (checkDelegate && checkDelegate(data.As<T>(), internalParameter)) HandleConditionFulfilled();
    }
    virtual bool CheckCondition(const T* /*data*/, const K& /*internalParameter*/) { return false; }

    K internalParameter;
    CheckconditionDelegate<T, K> checkDelegate;
};

}  // namespace tolvan
