#pragma once

// The design record of every placed building: its variants (footprints and models), from
// which level and how often it may stand, what each further copy costs and takes to build,
// and how its spawn is presented. Each building kind derives its own record from it; the
// records are read from the design database and never change while the client runs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/records/LevelLimits.h"
#include "engine/assets/AssetRef.h"
#include "economy/records/Price.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "world/desc/DescState.h"
#include "world/desc/DropTableEntry.h"
#include "world/desc/PersistableObjectDesc.h"

namespace tolvan {

enum class SpawnEffectRotation : int32_t {
    Auto = 0,
    Force_0_Degrees = 1,
    Force_45_Degrees = 2,
    Force_90_Degrees = 3,
    Force_135_Degrees = 4
};
enum class SpawnEffectSize : int32_t { Auto = 0, ForceSmall = 1, ForceMedium = 2, ForceBig = 3 };

// A float that design data switches on and off.
struct OptionalBuildingFloat {
    bool Enabled = false;
    float Value = 0.0f;
};

class BuildingVariant {
public:
    std::string DummyCommentField;
    int32_t variant = 0;
    // The footprint in tiles.
    engine::Vector2Int size;
    engine::Template Model;
    engine::Template ConstructionModel;
    engine::Template WornDownStateModel;
    engine::Template LockedByLevelModel;
};

class ScalingBuildingProps {
public:
    // The row applies from this many owned copies on.
    int32_t count = 0;
    Price buildPrice;
    Price buildResources;
    int32_t buildDuration = 0;
    std::vector<DropTableEntry> constructionReward;

    bool RequiresBuildResources() const { return !buildResources.entries.empty(); }
};

class BuildingDesc : public PersistableObjectDesc {
public:
    // Added to the progression value the first time a building of the desc is tapped.
    static constexpr int32_t BuildMenuTappedMarker = 1000000;

    // Registers "Tolvan.BuildingDesc" with its plain records.
    static void RegisterType();

    std::vector<BuildingVariant> variants;
    int32_t levelRequirement = 0;
    LevelLimits placementLimits;
    bool mayBuildForHc = false;
    bool showRepairBubble = false;
    std::vector<ScalingBuildingProps> scalingProps;
    bool storable = false;
    bool movable = false;
    bool constructionSiteMovable = false;
    bool alwaysShowInMenu = false;
    bool instantPlace = false;
    int32_t sourceDescId = 0;
    float customBuildingIconScale = 1.0f;
    float customBuildingHeightOffset = 0.0f;
    engine::Vector2 customIconPixelScale{1.0f, 1.0f};
    OptionalBuildingFloat customBubbleHeight{false, 1.5f};
    std::string locaDescription;
    engine::Template NewContentNotification;
    std::string locaSourceDescription;
    ::tolvan::SpawnEffectRotation SpawnEffectRotation = SpawnEffectRotation::Auto;
    ::tolvan::SpawnEffectSize SpawnEffectSize = SpawnEffectSize::Auto;
    // Sounds are loaded where they are played: the records stay below the audio service.
    engine::AssetRef RepairSound;
    engine::AssetRef PlacementSound;

    std::string LocaDescription() const override { return locaDescription; }
    std::string LocaSourceDescription() const override { return locaSourceDescription; }
    bool SupportsPlural() const override { return true; }
    // Whether an editor shows the model; the client never does.
    virtual bool EnableModelInInspector() const { return false; }

    // The first variant's model; the record's own Model without variants.
    const engine::Template* GetMainModel() const override;
    // A new instance of the model of the spawn's variant (a building spawn); none for any
    // other spawn or a variant without model.
    engine::GameObject* GetOverrideModel(const protocol::ObjectSpawnModule& spawn) const override;

    // The variant of that key for tier 0.
    const BuildingVariant* GetVariant(int32_t variant) const { return GetVariant(0, variant); }
    // The first variant of that key (the tier only matters to upgradable buildings); none,
    // with an error logged, when there is no such key.
    virtual const BuildingVariant* GetVariant(int32_t tier, int32_t variant) const;
    // The template of the bubble that floats over the building; none in the base.
    virtual const engine::Template* CustomBubble() const { return nullptr; }

    // A fresh state record with the defaults of this kind, and one read from a state text
    // (none when the text is not a JSON object).
    virtual std::unique_ptr<DescState> GetDefaultDescState() const;
    std::unique_ptr<DescState> ParseDescState(const std::string& text) const;

    // How many copies may stand at the own player's level: 0 below levelRequirement, -1 for
    // unlimited, else the level's limit raised by the unlocked extra copies.
    int32_t GetLimit() const;
    // levelRequirement while the player is below it, else the level of the next limit row
    // above the player's level; -1 when there is none.
    int32_t GetNextUnlockLevel() const;
    // The build menu's sort key: -2 for the preselected building, -1 for a new one, then the
    // level that lets another copy be built.
    int32_t GetBuildMenuSorting(bool isPreselectedBuilding) const;
    // The build menu's new-building test: the limit grew since the menu last showed it (the
    // progression value below the tapped marker) and another copy may still be built.
    bool IsNewInBuildMenu() const;
    // The row for the number of copies the own player has in the scene.
    const ScalingBuildingProps* GetProps() const;

    // The last row of scalingProps whose count is at most `count`; none when no row fits.
    const ScalingBuildingProps* GetPropsForCount(int32_t count) const;

};

}  // namespace tolvan
