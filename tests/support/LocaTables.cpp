/*
 * Swaps the game's text sources for a single English table, so tests know exactly which texts a
 * lookup can find.
 */
#include "support/LocaTables.h"

#include <memory>
#include <utility>

#include "core/loca/Loca.h"
#include "core/loca/LocaSources.h"
#include "core/loca/LocalizationData.h"
#include "core/loca/LocalizationDataList.h"

namespace tolvan::testing {

void UseEnglishTable(std::vector<StringPair> entries) {
    LocalizationDataList english("en-US");
    LocalizationData table;
    table.Data = std::move(entries);
    english.Data.push_back(std::move(table));
    LocaSources sources;
    // The set is built once and shared: each call of the function hands out the same tables.
    sources.BuiltInLanguages = [set = std::make_shared<const LocaSources::LanguageSet>(
                                    LocaSources::LanguageSet{std::move(english)})] { return set; };
    Loca::SetSources(std::move(sources));
    // Comes after SetSources so that the fresh instance reads the new table.
    Loca::ResetInstance();
}

}  // namespace tolvan::testing
