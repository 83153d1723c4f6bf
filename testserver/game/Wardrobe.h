#pragma once

// A player's looks on the server: the appearance it shows, the parts it may wear (owned or
// offered at creation) and how many skin and hair colours the colour table has. An
// appearance a client sends is checked against it; the client's windows decide nothing.

#include <cstdint>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "protocol/CharacterPartSelectionModule.h"

namespace tolvan::testserver {

class Wardrobe {
public:
    protocol::CharacterPartSelectionModule appearance;
    std::set<std::int32_t> parts;
    int skinColours = 1;
    int hairColours = 1;

    // Empty when the appearance may be worn, else why not.
    std::string Refusal(const protocol::CharacterPartSelectionModule& wanted) const;

    // {"partIds": [...], "skinColor": 0, "hairColor": 0, "eye": [d, h, size, rotation],
    //  "mouth": [x, y, size, rotation]}
    static protocol::CharacterPartSelectionModule ReadAppearance(const nlohmann::json& data);
    // The player's "appearance", "wardrobe" (part ids beside those it wears) and
    // "colours" ({"skin": n, "hair": n}).
    static Wardrobe Read(const nlohmann::json& player);
};

}  // namespace tolvan::testserver
