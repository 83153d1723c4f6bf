#pragma once

// The client events of the event bus. The numbers are stable (stored as 32-bit signed
// integers) and the member names are data: tutorial records name the event they wait
// for by its member name, and log lines print events by name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/events/TolvanEventTable.h"

namespace tolvan {

// Generated from TOLVAN_EVENTS (TolvanEventTable.h).
#define TOLVAN_EVENT_MEMBER(Name, Number, Payload) Name = Number,
enum class TolvanEvent : std::int32_t { TOLVAN_EVENTS(TOLVAN_EVENT_MEMBER) };
#undef TOLVAN_EVENT_MEMBER

// Number of members; they are numbered 0 to TolvanEventCount - 1 without gaps.
#define TOLVAN_EVENT_ONE(Name, Number, Payload) +1
inline constexpr std::int32_t TolvanEventCount = 0 TOLVAN_EVENTS(TOLVAN_EVENT_ONE);
#undef TOLVAN_EVENT_ONE

// True for the declared members.
bool IsDefinedTolvanEvent(TolvanEvent eventType);

// The member name, letter for letter ("OnCurrencyUpdated"); a value outside the
// declared members prints as its number ("200"), as enum values without a name do.
std::string TolvanEventName(TolvanEvent eventType);

// The member with exactly that name (case-sensitive); nullopt when no member has it.
std::optional<TolvanEvent> TolvanEventFromName(std::string_view name);

}  // namespace tolvan
