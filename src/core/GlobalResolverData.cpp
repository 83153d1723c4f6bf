/*
 * Answers the shared placeholders by asking the installed sources at lookup time. The resolver
 * data is built once, but its lambdas go through CurrentSources on each call, so sources set
 * before or after that first use both take effect.
 */
#include "core/GlobalResolverData.h"

#include <utility>
#include <vector>

namespace tolvan {

namespace {

GlobalResolverSources& CurrentSources() {
    static GlobalResolverSources sources;
    return sources;
}

// Calling an empty std::function would throw std::bad_function_call, so a source that was never
// set counts as having no value.
std::optional<std::string> Ask(const std::function<std::optional<std::string>()>& source) {
    return source ? source() : std::nullopt;
}

}  // namespace

void GlobalResolverData::SetSources(GlobalResolverSources sources) { CurrentSources() = std::move(sources); }

const GlobalResolverSources& GlobalResolverData::Sources() { return CurrentSources(); }

ResolverData& GlobalResolverData::GlobalData() {
    static ResolverData data(std::vector<StringPair>{
        StringPair::Outside("playername",
                            [] { return Ask(CurrentSources().PlayerName).value_or(std::string(NotAvailable)); }),
        StringPair("currentlocation", StringPair::GetStringAction([] {
                       return Ask(CurrentSources().CurrentLocationKey).value_or(std::string(NotAvailable));
                   }),
                   true),
        StringPair::Outside("ownername",
                            [] {
                                // Falls back in two steps: the farm's owner, then the own player
                                // name, then "N/A".
                                if (auto owner = Ask(CurrentSources().FarmOwnerName)) return *owner;
                                return Ask(CurrentSources().PlayerName).value_or(std::string(NotAvailable));
                            }),
    });
    return data;
}

}  // namespace tolvan
