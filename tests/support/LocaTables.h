#pragma once

// Texts for tests: one English table as the only built-in language.

#include <vector>

#include "core/loca/StringPair.h"

namespace tolvan::testing {

// Makes `entries` the whole built-in English table and starts the text lookup over on it.
// Undo with Loca::SetSources(LocaSources::Default()) and Loca::ResetInstance().
void UseEnglishTable(std::vector<StringPair> entries);

}  // namespace tolvan::testing
