#pragma once

// Reads a per-object state text (one JSON object whose keys are the state's field names)
// into a fresh state record: a missing key keeps the default, an unknown key is ignored,
// and a text that is not a JSON object gives no record at all.

#include <memory>
#include <string>

#include "world/desc/DescState.h"

namespace tolvan {

// `where` names the record in the error lines.
bool ReadDescStateText(DescState& state, const std::string& text, const std::string& where);

template <typename State>
std::unique_ptr<DescState> ParseDescStateText(const std::string& text, const std::string& where) {
    auto state = std::make_unique<State>();
    if (!ReadDescStateText(*state, text, where)) return nullptr;
    return state;
}

}  // namespace tolvan
