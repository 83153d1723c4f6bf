#pragma once

// Checks the references between the assets of a set of bundles before any of them is
// handed out: every {"$ref": {"bundle": …, "path": …}} must name an asset that exists in the
// set or in a bundle already loaded. An asset whose reference dangles is withheld, and so
// is every asset that refers to a withheld one, so nobody is given a record that points
// at nothing.

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetRef.h"

namespace tolvan::engine {

class AssetRefCheck {
public:
    // A bundle outside the set by name, or nullptr.
    using Lookup = std::function<const AssetBundle*(std::string_view bundleName)>;

    struct Report {
        // One line per withheld asset, naming it and the reference that failed, up to the
        // run's line limit.
        std::vector<std::string> errors;
        // The withheld assets past the line limit, only counted.
        std::size_t unwritten = 0;
        // Bundle name -> the asset paths withheld, sorted, each once.
        std::map<std::string, std::vector<std::string>, std::less<>> withheld;
        bool Ok() const { return errors.empty() && unwritten == 0; }
    };

    static constexpr std::size_t kEveryLine = std::numeric_limits<std::size_t>::max();

    // A reference into a bundle that is neither in the set nor found by `outside` is an
    // error when `unknownBundlesAreErrors` (the pack step, which sees every source), and
    // left for its reader otherwise (a bundle still to be delivered). Documents that are
    // not JSON are left to the asset reader, which refuses them. A chain in hostile content
    // withholds every link, so a caller that shows only the first lines gives `maxLines`
    // and the rest are counted, not written.
    static Report Run(const std::vector<const AssetBundle*>& set, const Lookup& outside, bool unknownBundlesAreErrors,
                      std::size_t maxLines = kEveryLine);

};

}  // namespace tolvan::engine
