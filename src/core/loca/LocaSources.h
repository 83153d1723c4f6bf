#pragma once

// Where Loca takes its language sets and its asset-stage state from. The world side
// (visual database, asset manager) installs its own with Loca::SetSources before the
// first text is looked up; until then the app package's built-in set is used and no
// asset stage counts as loaded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/loca/LocalizationConfiguration.h"
#include "core/loca/LocalizationDataList.h"

namespace tolvan {

struct LocaSources {
    using LanguageSet = std::vector<LocalizationDataList>;

    // The built-in set that exists from the first frame (the visual database's
    // BuiltInLanguages). nullptr counts as an empty set.
    std::function<std::shared_ptr<const LanguageSet>()> BuiltInLanguages;
    // The full set from the localization asset bundle; nullptr when it cannot be loaded.
    std::function<std::shared_ptr<const ::tolvan::LocalizationConfiguration>()> LocalizationConfiguration;
    // Whether the highest loaded asset stage is at least `stage` (1 = tutorial stage).
    std::function<bool(int stage)> IsStageLoaded;
    // The device's system language by name ("English", "Czech", ...).
    std::function<std::string()> SystemLanguage;

    // The app package's built-in set, no full set, no stage loaded, the system language
    // from the environment.
    static LocaSources Default();
};

}  // namespace tolvan
