#pragma once

// The appearance of one character as the client stores, compares, applies and sends it.
//
// A record owns its values: building one copies the part ids and the decal placements, so a
// window that edits what it built from (or a swapper that moves its own decals on) never
// changes a record someone already keeps, and the hash a portrait was cached under stays
// the hash of the look it shows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "avatars/records/EyeConfig.h"
#include "avatars/records/MouthConfig.h"

namespace tolvan {

namespace protocol {
class CharacterPartSelectionModule;
}

class CharacterPartSelection {
public:
    std::vector<int32_t> partIds;
    int32_t skinColor = 0;
    int32_t hairColor = 0;
    std::optional<MouthConfig> mouthConfig;
    std::optional<EyeConfig> eyeConfig;

    CharacterPartSelection() = default;
    CharacterPartSelection(std::vector<int32_t> partIds, int32_t skinColor, int32_t hairColor, MouthConfig mouthConfig,
                           EyeConfig eyeConfig)
        : partIds(std::move(partIds)),
          skinColor(skinColor),
          hairColor(hairColor),
          mouthConfig(mouthConfig),
          eyeConfig(eyeConfig) {}

    bool IsValid() const { return !partIds.empty(); }

    // A module without an eye or mouth module gives a record without that config (logged);
    // whoever applies it keeps the placement the model has.
    static CharacterPartSelection FromNetworkModule(const protocol::CharacterPartSelectionModule& module);
    // The design-data form (the record's field names, decal placements as objects); what
    // does not read as its type is logged and left at its default, the rest still reads.
    static CharacterPartSelection FromJson(const nlohmann::json& json);
    // A missing config travels as an empty nested module.
    protocol::CharacterPartSelectionModule ToNetworkModule() const;

    // The content hash the portrait cache keys by; the same on every client and run.
    int32_t GetHashCodeFromFields() const;

    // "parts 150001, 150020, skin 1, hair 2" for the player's display.
    std::string Describe() const;

    bool operator==(const CharacterPartSelection&) const = default;
};

}  // namespace tolvan
