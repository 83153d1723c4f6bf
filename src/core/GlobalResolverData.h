#pragma once

// The three placeholder values every text may use: "playername" (the own farmer's name),
// "currentlocation" (the text key of the current scene group's name, looked up) and
// "ownername" (the owner of the farm shown, else the own farmer's name). Each reads the
// game state at every lookup and shows "N/A" while there is nothing to show. Names are
// outside values: never looked up, markup escaped.
//
// The game state is read through GlobalResolverSources, which the scene and avatar side
// installs; until then every value is "N/A".

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/ResolverData.h"

namespace tolvan {

struct GlobalResolverSources {
    // The own farmer's player name; nullopt while there is no own farmer.
    std::function<std::optional<std::string>()> PlayerName;
    // The text key (locaName) of the current scene's scene group; nullopt without a scene.
    std::function<std::optional<std::string>()> CurrentLocationKey;
    // When the current scene is a farm: the name of its owner; else nullopt.
    std::function<std::optional<std::string>()> FarmOwnerName;
};

class GlobalResolverData {
public:
    static constexpr std::string_view FriendNameLocaStr = "friendname";
    static constexpr std::string_view QuestNameLocaStr = "questname";
    static constexpr std::string_view NotAvailable = "N/A";

    // Built on first use; lives for the whole run.
    static ResolverData& GlobalData();

    static void SetSources(GlobalResolverSources sources);
    static const GlobalResolverSources& Sources();
};

}  // namespace tolvan
