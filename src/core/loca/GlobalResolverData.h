#pragma once

// The three placeholder values every text may use: "playername" (the own farmer's name),
// "currentlocation" (the text key of the current scene group's name, looked up) and
// "ownername" (the owner of the farm shown, else the own farmer's name). Each reads the
// game state at every lookup and shows "N/A" while there is nothing to show. Names are
// outside values: never looked up, markup escaped.
//
// The game state is read through IGlobalResolverSources, which the client installs.

#include <optional>
#include <string>
#include <string_view>

#include "core/loca/ResolverData.h"

namespace tolvan {

class GlobalResolverData {
public:
    static constexpr std::string_view FriendNameLocaStr = "friendname";
    static constexpr std::string_view QuestNameLocaStr = "questname";
    static constexpr std::string_view NotAvailable = "N/A";

    // Built on first use; lives for the whole run.
    static ResolverData& GlobalData();

};

}  // namespace tolvan
