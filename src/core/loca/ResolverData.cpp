/*
 * Answers lookups of named values over a tree of attached sets, depth first. The public calls
 * start with an empty path and hand it to FindPair or FindShouldLocalize, which register the set
 * through Enter, take it off again through PathGuard and build the map on first use. GetBool and
 * GetInt read through Get and fall back to the caller's default. Lookups are const, yet they write
 * the mutable map and the cycle flag.
 */
#include "core/loca/ResolverData.h"

#include <algorithm>

#include "core/loca/ResolvableBool.h"
#include "core/loca/ResolvableInt.h"
#include "core/loca/ResolvableString.h"
#include "engine/app/Log.h"

namespace tolvan {

void ResolverData::Attach(std::shared_ptr<const ResolverData> other) {
    // Null sets are dropped here because the search loops dereference each attachment without a
    // check.
    if (other != nullptr) {
        attachedResolvers.push_back(std::move(other));
    }
}

// The aliasing constructor with an empty owner yields a non-null pointer that has no reference
// count, so dropping the attachment never deletes the set.
void ResolverData::Attach(const ResolverData& other) {
    // Not owned: the caller keeps `other` alive while it is attached.
    attachedResolvers.push_back(std::shared_ptr<const ResolverData>(std::shared_ptr<const ResolverData>(), &other));
}

void ResolverData::BuildMap() const {
    dataMap.emplace();
    for (const StringPair& pair : Data) {
        // The first pair with a key wins: with a=1 followed by a=2, lookups give 1 and the second
        // pair is only logged.
        const auto found = dataMap->find(pair.Key);
        if (found != dataMap->end()) {
            engine::Debug::LogError("Duplicate key '" + pair.Key + "' with new value: '" + pair.Value() + "'\n" +
                                    "existing value: '" + found->second.Value() + "'");
            continue;
        }
        dataMap->emplace(pair.Key, pair);
    }
}

bool ResolverData::Enter(Visiting& visiting) const {
    if (std::find(visiting.begin(), visiting.end(), this) != visiting.end()) {
        // The flag belongs to the set and is never reset, so later lookups through the same cycle
        // stay quiet.
        if (!cycleReported) {
            cycleReported = true;
            engine::Debug::LogError("Placeholder sets are attached in a cycle; the search stops where it repeats");
        }
        return false;
    }
    visiting.push_back(this);
    return true;
}

namespace {

// Keeps a set on the search path while it is being searched. The path, not every set seen,
// tells a cycle: two sets may well attach a common third one.
struct PathGuard {
    std::vector<const ResolverData*>& path;
    ~PathGuard() { path.pop_back(); }
};

}  // namespace

// The result points into the map of the set that held the name. That map is not rebuilt once it
// exists, so the pointer lasts as long as that set does, not just for this call.
const StringPair* ResolverData::FindPair(std::string_view name, Visiting& visiting) const {
    if (!Enter(visiting)) {
        return nullptr;
    }
    // Created only after Enter has pushed this set; a guard on the refused path above would pop
    // another set's entry.
    PathGuard guard{visiting};
    if (!dataMap) {
        BuildMap();
    }
    if (const auto found = dataMap->find(name); found != dataMap->end()) {
        return &found->second;
    }
    // An attached set's whole chain is searched before the next attached set gets its turn.
    for (const auto& attached : attachedResolvers) {
        if (const StringPair* pair = attached->FindPair(name, visiting)) {
            return pair;
        }
    }
    return nullptr;
}

const StringPair* ResolverData::GetPair(std::string_view name) const {
    Visiting visiting;
    return FindPair(name, visiting);
}

std::optional<std::string> ResolverData::Get(std::string_view name) const {
    if (const StringPair* pair = GetPair(name)) {
        return pair->Value();
    }
    return std::nullopt;
}

std::optional<bool> ResolverData::FindShouldLocalize(std::string_view name, Visiting& visiting) const {
    if (!Enter(visiting)) {
        return std::nullopt;
    }
    PathGuard guard{visiting};
    if (!dataMap) {
        BuildMap();
    }
    // Unlike in FindPair, an own pair that allows lookup does not end the search: an attached set
    // holding the same name can still forbid it, even though its value is not the one used.
    if (const auto found = dataMap->find(name); found != dataMap->end()) {
        if (!found->second.ShouldLocalize || found->second.IsOutsideValue) {
            return false;
        }
    }
    for (const auto& attached : attachedResolvers) {
        // A search cut at a cycle returns nullopt, which does not equal false and so has no say.
        if (attached->FindShouldLocalize(name, visiting) == std::optional<bool>(false)) {
            return false;
        }
    }
    return true;
}

bool ResolverData::ShouldLocalize(std::string_view name) const {
    Visiting visiting;
    // A name found in no set counts as localizable.
    return FindShouldLocalize(name, visiting).value_or(true);
}

std::string ResolverData::GetString(std::string_view name, std::string_view defaultText,
                                    std::optional<engine::Color> coloring) const {
    ResolvableString resolvable{std::string(name), std::string(defaultText)};
    // Set before Resolve, since the colour is read while the placeholders are filled.
    resolvable.SetDynamicDataColoring(coloring);
    return resolvable.Resolve(this);
}

bool ResolverData::GetBool(std::string_view name, bool defaultValue) const {
    // Read once into a copy, so a getter runs a single time and the logged text is the one that
    // failed to parse.
    const std::optional<std::string> text = Get(name);
    if (!text) {
        return defaultValue;
    }
    if (const auto parsed = ResolvableBool::TryParse(*text)) {
        return *parsed;
    }
    engine::Debug::LogError("Value of '" + std::string(name) + "' is not a boolean: '" + *text + "'");
    return defaultValue;
}

int ResolverData::GetInt(std::string_view name, int defaultValue) const {
    const std::optional<std::string> text = Get(name);
    if (!text) {
        return defaultValue;
    }
    if (const auto parsed = ResolvableInt::TryParse(*text)) {
        return *parsed;
    }
    engine::Debug::LogError("Value of '" + std::string(name) + "' is not an integer: '" + *text + "'");
    return defaultValue;
}

}  // namespace tolvan
