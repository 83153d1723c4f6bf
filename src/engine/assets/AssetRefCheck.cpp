#include "engine/assets/AssetRefCheck.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/BoundedJson.h"

namespace tolvan::engine {

namespace {

// The same bound as the asset reader's: what it would refuse is not looked into.
constexpr BoundedJson::Limits kAssetLimits{16 * 1024 * 1024, 64};

struct Referrer {
    const AssetBundle* bundle = nullptr;
    std::string path;
    std::vector<AssetRef> refs;
};

void Collect(const nlohmann::json& node, std::vector<AssetRef>& refs, std::vector<std::string>& malformed) {
    if (node.is_array()) {
        for (const nlohmann::json& item : node) Collect(item, refs, malformed);
        return;
    }
    if (!node.is_object()) return;
    if (node.contains("$ref")) {
        try {
            refs.push_back(node.get<AssetRef>());
        } catch (const nlohmann::json::exception& e) {
            malformed.push_back(fmt::format("an ill-formed \"$ref\" ({})", e.what()));
        }
        return;
    }
    for (const auto& [key, value] : node.items()) Collect(value, refs, malformed);
}

class SetCheck {
public:
    SetCheck(const std::vector<const AssetBundle*>& set, const AssetRefCheck::Lookup& outside, bool strict)
        : set_(set), outside_(outside), strict_(strict) {}

    AssetRefCheck::Report Run() {
        std::vector<Referrer> referrers = ReadReferrers();
        // Dangling references first, then whatever leans on a withheld asset, until no
        // more is withheld.
        for (bool changed = true; changed;) {
            changed = false;
            for (const Referrer& referrer : referrers) {
                if (IsWithheld(referrer.bundle->Name(), referrer.path)) continue;
                for (const AssetRef& ref : referrer.refs) {
                    if (std::string why = Problem(ref); !why.empty()) {
                        Withhold(referrer, fmt::format("refers to '{}' of bundle '{}', {}", ref.path, ref.bundle, why));
                        changed = true;
                        break;
                    }
                }
            }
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
                BoundedJson::Result parsed = BoundedJson::Parse(*text, kAssetLimits);
                if (!parsed.Ok()) continue;
                std::vector<std::string> malformed;
                Referrer referrer{bundle, std::move(path), AssetRefCheck::RefsOf(parsed.Value, malformed)};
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
        const auto found = report_.withheld.find(bundle);
        return found != report_.withheld.end() && found->second.count(path) != 0;
    }

    void Withhold(const Referrer& referrer, const std::string& why) {
        report_.withheld[referrer.bundle->Name()].insert(referrer.path);
        report_.errors.push_back(
            fmt::format("asset '{}' of bundle '{}' {}", referrer.path, referrer.bundle->Name(), why));
    }

    const std::vector<const AssetBundle*>& set_;
    const AssetRefCheck::Lookup& outside_;
    bool strict_;
    AssetRefCheck::Report report_;
};

}  // namespace

std::vector<AssetRef> AssetRefCheck::RefsOf(const nlohmann::json& document, std::vector<std::string>& malformed) {
    std::vector<AssetRef> refs;
    Collect(document, refs, malformed);
    return refs;
}

AssetRefCheck::Report AssetRefCheck::Run(const std::vector<const AssetBundle*>& set, const Lookup& outside,
                                         bool unknownBundlesAreErrors) {
    return SetCheck(set, outside, unknownBundlesAreErrors).Run();
}

}  // namespace tolvan::engine
