#pragma once

// Checks the references between the assets of a set of bundles before any of them is
// handed out: every {"$ref": {"bundle": …, "path": …}} must name an asset that exists in the
// set or in a bundle already loaded. An asset whose reference dangles is withheld, and so
// is every asset that refers to a withheld one, so nobody is given a record that points
// at nothing.

#include <functional>
#include <map>
#include <set>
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
        // One line per withheld asset, naming it and the reference that failed.
        std::vector<std::string> errors;
        // Bundle name -> the asset paths withheld.
        std::map<std::string, std::set<std::string, std::less<>>, std::less<>> withheld;
        bool Ok() const { return errors.empty(); }
    };

    // A reference into a bundle that is neither in the set nor found by `outside` is an
    // error when `unknownBundlesAreErrors` (the pack step, which sees every source), and
    // left for its reader otherwise (a bundle still to be delivered). Documents that are
    // not JSON are left to the asset reader, which refuses them.
    static Report Run(const std::vector<const AssetBundle*>& set, const Lookup& outside, bool unknownBundlesAreErrors);

};

}  // namespace tolvan::engine
