/*
 * Builds the shared placeholder values as lambdas that query the installed game-state port when
 * they run, so the table can be created before the port is installed.
 */
#include "core/loca/GlobalResolverData.h"

#include <vector>

#include "core/loca/IGlobalResolverSources.h"

namespace tolvan {

namespace {

using Source = std::optional<std::string> (IGlobalResolverSources::*)() const;

// Calls one getter of the port. A missing port and a getter with nothing to report both give
// nullopt, so a caller needs just one fallback.
std::optional<std::string> Ask(Source source) {
    const IGlobalResolverSources* sources = IGlobalResolverSources::Reach("GlobalResolverData");
    return sources != nullptr ? (sources->*source)() : std::nullopt;
}

}  // namespace

ResolverData& GlobalResolverData::GlobalData() {
    static ResolverData data(std::vector<StringPair>{
        StringPair::Outside("playername",
                            [] { return Ask(&IGlobalResolverSources::PlayerName).value_or(std::string(NotAvailable)); }),
        StringPair("currentlocation", StringPair::GetStringAction([] {
                       return Ask(&IGlobalResolverSources::CurrentLocationKey).value_or(std::string(NotAvailable));
                   }),
                   true),
        StringPair::Outside("ownername",
                            [] {
                                // Without a farm owner the own farmer's name is tried, and "N/A"
                                // comes last.
                                if (auto owner = Ask(&IGlobalResolverSources::FarmOwnerName)) return *owner;
                                return Ask(&IGlobalResolverSources::PlayerName).value_or(std::string(NotAvailable));
                            }),
    });
    return data;
}

}  // namespace tolvan
