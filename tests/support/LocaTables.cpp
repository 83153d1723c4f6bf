#include "support/LocaTables.h"

#include <memory>
#include <utility>

#include "core/Loca.h"
#include "core/LocaSources.h"
#include "core/LocalizationData.h"
#include "core/LocalizationDataList.h"

namespace tolvan::testing {

void UseEnglishTable(std::vector<StringPair> entries) {
    LocalizationDataList english("en-US");
    LocalizationData table;
    table.Data = std::move(entries);
    english.Data.push_back(std::move(table));
    LocaSources sources;
    sources.BuiltInLanguages = [set = std::make_shared<const LocaSources::LanguageSet>(
                                    LocaSources::LanguageSet{std::move(english)})] { return set; };
    Loca::SetSources(std::move(sources));
    Loca::ResetInstance();
}

}  // namespace tolvan::testing
