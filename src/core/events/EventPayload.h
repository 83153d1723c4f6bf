#pragma once

// The payload of an event-bus post: absent (null) or one value of any copyable type.
// Posters pass the value itself (an int desc id, a float, a bool, a std::string, a value
// record, a pointer or handle to a client object); handlers read it back with As<T>() or
// ValueOr<T>(). Reading it as another type than the poster stored is a logged error and
// yields nothing, never a reinterpretation of the bytes. The type must match exactly (no
// base-class or numeric conversions), so each event's posters and readers agree on one
// type: the one its row of TOLVAN_EVENTS gives, which the typed EventBus::Post and Listen
// hold them to at compile time; the run-time check is left for untyped posts. Scene
// objects travel as engine::Handle<T>, which reads empty once the object is destroyed,
// rather than as raw pointers.
//
//   bus.Post<TolvanEvent::ProductionUiOpened>(descId);          // std::int32_t
//   if (const auto* id = data.As<std::int32_t>()) { ... }
//   const float progress = data.ValueOr(0.0f);

#include <any>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/events/TolvanEvent.h"

namespace tolvan {

class EventPayload {
public:
    // The null payload.
    EventPayload() = default;
    EventPayload(std::nullptr_t) {}

    // Text is always held as std::string, whatever form the poster had it in.
    EventPayload(const char* text) {
        if (text != nullptr) {
            value_ = std::string(text);
        }
    }
    EventPayload(std::string_view text) : value_(std::string(text)) {}

    // clang-format off
    template <class T>
        requires(!std::same_as<std::decay_t<T>, EventPayload> &&
                 !std::same_as<std::decay_t<T>, std::nullptr_t> &&
                 !std::same_as<std::decay_t<T>, const char*> &&
                 !std::same_as<std::decay_t<T>, char*> &&
                 !std::same_as<std::decay_t<T>, std::string_view> &&
                 !std::is_array_v<std::remove_reference_t<T>> &&
                 std::is_copy_constructible_v<std::decay_t<T>>)
    EventPayload(T&& value) : value_(std::forward<T>(value)) {}
    // clang-format on

    bool HasValue() const { return value_.has_value(); }
    bool IsNull() const { return !value_.has_value(); }

    // True when the payload holds exactly a T.
    template <class T>
    bool Is() const {
        return value_.type() == typeid(T);
    }

    // The held T; nullptr for the null payload (silently: several events allow it) and for a
    // payload of another type (with an error line naming both types and the event).
    template <class T>
    const T* As() const {
        if (!value_.has_value()) {
            return nullptr;
        }
        if (const T* held = std::any_cast<T>(&value_)) {
            return held;
        }
        LogTypeMismatch(typeid(T));
        return nullptr;
    }

    // The held T, or `fallback` with an error line when the payload is null or of another type.
    template <class T>
    T ValueOr(T fallback) const {
        if (!value_.has_value()) {
            LogMissingValue(typeid(T));
            return fallback;
        }
        if (const T* held = std::any_cast<T>(&value_)) {
            return *held;
        }
        LogTypeMismatch(typeid(T));
        return fallback;
    }

    // Readable name of the held type, "null" for the null payload.
    std::string TypeName() const;

    // The event this payload was posted with; set by EventBus::Post, used in error lines.
    std::optional<TolvanEvent> Event() const { return event_; }
    void SetEvent(TolvanEvent eventType) { event_ = eventType; }

    // Readable (demangled) name of a type.
    static std::string NameOfType(const std::type_info& type);

private:
    void LogTypeMismatch(const std::type_info& requested) const;
    void LogMissingValue(const std::type_info& requested) const;
    std::string EventSuffix() const;

    std::any value_;
    std::optional<TolvanEvent> event_;
};

}  // namespace tolvan
