#pragma once

// The wardrobe's data: which appearance parts the character customization window lists for
// a tab (owned ones first, then locked ones that may be previewed), and whether a showable
// part has not been seen yet.

#include <optional>
#include <string>
#include <vector>

#include "avatars/PartConfig.h"
#include "buildings/UiBuildingDataModel.h"

namespace tolvan {

class PlayerCustomizationUnlockData {
public:
    std::vector<const PartConfig*> Configs;
    std::vector<const PartConfig*> LockedConfigs;
};

class PlayerCustomizationDataModel : public UiBuildingDataModel {
public:
    static constexpr const char* TypeName = "Tolvan.PlayerCustomizationDataModel";

    std::string ViewType() const override { return "CustomizeCharacterUi"; }
    // The configurations of `swapperConfigs` whose category is one of `tabParts` and that
    // may be shown (everything outside the game), unlocked ones first, each group in order.
    PlayerCustomizationUnlockData GetData(const std::vector<PartConfig>& swapperConfigs,
                                          const std::vector<std::string>& tabParts) const;
    // Its customization record exists and it is unlocked or may be previewed.
    static bool CanShowItem(const PartConfig& config);
    bool HasNewContent(const DesignDB& designDb) override;
    void MarkAllShownPartsAsSeen(const DesignDB& designDb);

    // The part configurations of the player character's rig; read on first use and kept.
    const std::vector<PartConfig>& PartConfigs();
    // Replaces the rig's configurations (tools and tests that have no character record).
    void SetPartConfigs(std::vector<PartConfig> configs) { partConfigs = std::move(configs); }

private:
    static bool IsCounted(const PartConfig& config);

    std::optional<std::vector<PartConfig>> partConfigs;
};

}  // namespace tolvan
