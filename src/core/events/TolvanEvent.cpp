/*
 * Expands the event table into an array of names and an array of numbers, and converts between an
 * event and its name. Going from event to name indexes the array by the event's number. Going back
 * uses a hash map filled from the same array, so both directions agree as long as the rows are
 * numbered in order, which a compile-time check enforces.
 */
#include "core/events/TolvanEvent.h"

#include <array>
#include <unordered_map>

namespace tolvan {

namespace {

#define TOLVAN_EVENT_NAME(Name, Number, Payload) #Name,
constexpr std::array<std::string_view, TolvanEventCount> kNames = {TOLVAN_EVENTS(TOLVAN_EVENT_NAME)};
#undef TOLVAN_EVENT_NAME

#define TOLVAN_EVENT_NUMBER(Name, Number, Payload) Number,
constexpr std::array<std::int32_t, TolvanEventCount> kNumbers = {TOLVAN_EVENTS(TOLVAN_EVENT_NUMBER)};
#undef TOLVAN_EVENT_NUMBER

// kNames is indexed by number, and a number once stored must keep meaning the same event:
// so the table's rows carry the numbers 0, 1, 2, ... in order, none twice, none skipped.
constexpr bool RowsAreNumberedInOrder() {
    for (std::size_t row = 0; row < kNumbers.size(); ++row) {
        if (kNumbers[row] != static_cast<std::int32_t>(row)) return false;
    }
    return true;
}
static_assert(RowsAreNumberedInOrder(), "TOLVAN_EVENTS: rows must be numbered 0, 1, 2, ... in table order");

// Built on the first lookup and never freed, so lookups still work while other statics are
// destroyed at exit. The keys are views of the string literals in kNames, which live as long.
const std::unordered_map<std::string_view, TolvanEvent>& NameIndex() {
    static const auto* const index = [] {
        auto* map = new std::unordered_map<std::string_view, TolvanEvent>();
        for (std::int32_t i = 0; i < TolvanEventCount; ++i) {
            map->emplace(kNames[static_cast<std::size_t>(i)], static_cast<TolvanEvent>(i));
        }
        return map;
    }();
    return *index;
}

}  // namespace

bool IsDefinedTolvanEvent(TolvanEvent eventType) {
    const auto value = static_cast<std::int32_t>(eventType);
    return value >= 0 && value < TolvanEventCount;
}

std::string TolvanEventName(TolvanEvent eventType) {
    // Must come before the array access: -1 cast to std::size_t would be a huge index, whereas
    // here it returns "-1".
    if (!IsDefinedTolvanEvent(eventType)) {
        return std::to_string(static_cast<std::int32_t>(eventType));
    }
    return std::string(kNames[static_cast<std::size_t>(eventType)]);
}

std::optional<TolvanEvent> TolvanEventFromName(std::string_view name) {
    const auto& index = NameIndex();
    const auto found = index.find(name);
    if (found == index.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace tolvan
