#include "engine/assets/AssetRefCheck.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/assets/AssetRefScanner.h"

namespace tolvan::engine {

namespace {

// A bundle name and an asset path in one string (neither holds a NUL), for hashing.
using Key = std::string;

Key KeyOf(std::string_view bundle, std::string_view path) {
    Key key;
    key.reserve(bundle.size() + 1 + path.size());
    key.append(bundle).push_back('\0');
    key.append(path);
    return key;
}

struct Referrer {
    const AssetBundle* bundle = nullptr;
    std::string path;
    std::vector<AssetRef> refs;
};

// A reference from the referrer at `referrer` (an index into the list of referrers).
struct Edge {
    std::size_t referrer = 0;
    const AssetRef* ref = nullptr;
};

// Report lines are built by hand: a chain of withheld assets writes one a link.
std::string Because(const AssetRef& ref, std::string_view why) {
    std::string line;
    line.reserve(32 + ref.path.size() + ref.bundle.size() + why.size());
    line.append("refers to '").append(ref.path).append("' of bundle '").append(ref.bundle).append("', ");
    line.append(why);
    return line;
}

class SetCheck {
public:
    SetCheck(const std::vector<const AssetBundle*>& set, const AssetRefCheck::Lookup& outside, bool strict)
        : set_(set), outside_(outside), strict_(strict) {}

    AssetRefCheck::Report Run() {
        const std::vector<Referrer> referrers = ReadReferrers();
        // One pass in the set's order finds the dangling references (and those to an asset
        // withheld before it); whatever leans on a withheld asset is then reached through
        // the reverse edges, each edge once, so a long chain costs its length and no more.
        std::unordered_map<Key, std::vector<Edge>> dependents;
        dependents.reserve(referrers.size());
        for (std::size_t i = 0; i < referrers.size(); ++i) {
            for (const AssetRef& ref : referrers[i].refs) {
                if (!ref.IsEmpty()) dependents[KeyOf(ref.bundle, ref.path)].push_back(Edge{i, &ref});
            }
        }
        for (const Referrer& referrer : referrers) {
            for (const AssetRef& ref : referrer.refs) {
                if (std::string why = Problem(ref); !why.empty()) {
                    Withhold(referrer, Because(ref, why));
                    break;
                }
            }
        }
        std::deque<Key> reached;
        for (const auto& [bundle, paths] : report_.withheld) {
            for (const std::string& path : paths) reached.push_back(KeyOf(bundle, path));
        }
        while (!reached.empty()) {
            const Key key = std::move(reached.front());
            reached.pop_front();
            const auto found = dependents.find(key);
            if (found == dependents.end()) continue;
            for (const Edge& edge : found->second) {
                const Referrer& referrer = referrers[edge.referrer];
                Key withheld = KeyOf(referrer.bundle->Name(), referrer.path);
                if (!withheldKeys_.insert(withheld).second) continue;
                Report(referrer, Because(*edge.ref, "which is withheld"));
                reached.push_back(std::move(withheld));
            }
            dependents.erase(found);
        }
        return std::move(report_);
    }

private:
    std::vector<Referrer> ReadReferrers() {
        std::vector<Referrer> referrers;
        for (const AssetBundle* bundle : set_) {
            for (std::string& path : bundle->AssetPaths()) {
                const std::optional<std::string_view> text = bundle->ReadText(path);
                if (!text) continue;
                std::vector<std::string> malformed;
                std::optional<std::vector<AssetRef>> refs = AssetRefScanner::Scan(*text, malformed);
                if (!refs) continue;
                Referrer referrer{bundle, std::move(path), std::move(*refs)};
                if (!malformed.empty()) {
                    Withhold(referrer, "holds " + malformed.front());
                    continue;
                }
                if (!referrer.refs.empty()) referrers.push_back(std::move(referrer));
            }
        }
        return referrers;
    }

    const AssetBundle* Find(std::string_view name) const {
        for (const AssetBundle* bundle : set_) {
            if (bundle->Name() == name) return bundle;
        }
        return outside_ ? outside_(name) : nullptr;
    }

    // Why `ref` cannot be followed, or "" when it can (or cannot be judged yet).
    std::string Problem(const AssetRef& ref) const {
        if (ref.IsEmpty()) return {};
        const AssetBundle* target = Find(ref.bundle);
        if (target == nullptr) return strict_ ? "a bundle that is not in the set" : std::string();
        if (!target->Contains(ref.path)) return "which does not exist";
        if (IsWithheld(ref.bundle, ref.path)) return "which is withheld";
        return {};
    }

    bool IsWithheld(std::string_view bundle, const std::string& path) const {
        return !withheldKeys_.empty() && withheldKeys_.count(KeyOf(bundle, path)) != 0;
    }

    void Withhold(const Referrer& referrer, const std::string& why) {
        withheldKeys_.insert(KeyOf(referrer.bundle->Name(), referrer.path));
        Report(referrer, why);
    }

    // Files an asset already counted in withheldKeys_ under report_.
    void Report(const Referrer& referrer, std::string_view why) {
        report_.withheld[referrer.bundle->Name()].insert(referrer.path);
        const std::string_view bundle = referrer.bundle->Name();
        std::string line;
        line.reserve(24 + referrer.path.size() + bundle.size() + why.size());
        line.append("asset '").append(referrer.path).append("' of bundle '").append(bundle).append("' ");
        line.append(why);
        report_.errors.push_back(std::move(line));
    }

    const std::vector<const AssetBundle*>& set_;
    const AssetRefCheck::Lookup& outside_;
    bool strict_;
    AssetRefCheck::Report report_;
    // The same assets as report_.withheld, for lookups that cost no comparisons of names.
    std::unordered_set<Key> withheldKeys_;
};

}  // namespace

AssetRefCheck::Report AssetRefCheck::Run(const std::vector<const AssetBundle*>& set, const Lookup& outside,
                                         bool unknownBundlesAreErrors) {
    return SetCheck(set, outside, unknownBundlesAreErrors).Run();
}

}  // namespace tolvan::engine
