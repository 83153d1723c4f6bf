/*
 * Builds the error lines for payload reads that fail, joining readable type names with the event
 * when one was set.
 */
#include "core/events/EventPayload.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

#include "engine/app/Log.h"

namespace tolvan {

std::string EventPayload::NameOfType(const std::type_info& type) {
#if defined(__GNUG__)
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so std::free must release it; a failure falls
    // through to the raw name.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status == 0 && demangled) {
        return demangled.get();
    }
#endif
    return type.name();
}

std::string EventPayload::TypeName() const {
    // An empty std::any reports typeid(void), so without this check null would print as "void".
    return value_.has_value() ? NameOfType(value_.type()) : std::string("null");
}

std::string EventPayload::EventSuffix() const {
    // The leading space lets callers append this directly; without an event nothing is added.
    return event_ ? " (event " + TolvanEventName(*event_) + ")" : std::string();
}

void EventPayload::LogTypeMismatch(const std::type_info& requested) const {
    engine::Debug::LogError("EventPayload: read as " + NameOfType(requested) + " but holds " + TypeName() +
                            EventSuffix());
}

void EventPayload::LogMissingValue(const std::type_info& requested) const {
    engine::Debug::LogError("EventPayload: read as " + NameOfType(requested) + " but the payload is null" +
                            EventSuffix());
}

}  // namespace tolvan
