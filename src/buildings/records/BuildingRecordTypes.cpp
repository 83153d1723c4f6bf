/*
 * Tells the type registry which fields each building record has and how they are read. One public
 * function runs all the registrations, calling the records that register themselves and a local
 * helper for the tier records. Types go in before the types that build on them: BuildingDesc
 * before the kinds derived from it, and UiBuildingDesc before UpgradableBuildingDesc. Plain values
 * use Field, while templates, sprites and clips use FieldWith and a reader that gets the record,
 * the JSON value and the read context.
 */
#include "buildings/records/BuildingRecordTypes.h"

#include "buildings/records/BuildMenuDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "buildings/records/BuildingTier.h"
#include "buildings/records/TemplateField.h"
#include "buildings/records/ChangingRoomDesc.h"
#include "buildings/records/ConstructionSiteDesc.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/records/DecorationBuildingDesc.h"
#include "buildings/records/PlotBuildingDesc.h"
#include "buildings/records/UiBuildingDesc.h"
#include "buildings/records/UpgradableBuildingDesc.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

namespace {

// Registers the plain records behind an upgradable building's tiers. It is local to this file, so
// RegisterBuildingRecordTypes is the way in, and it runs there before UpgradableBuildingDesc is
// registered.
void RegisterTiers() {
    using engine::TypeRegistry;
    TypeRegistry::Register<BuildingTier>("Tolvan.BuildingTier")
        .Field("minPlayerLevel", &BuildingTier::minPlayerLevel)
        .Field("upgradeCost", &BuildingTier::upgradeCost)
        .Field("upgradeReward", &BuildingTier::upgradeReward)
        .Field("upgradeValue", &BuildingTier::upgradeValue);
    TypeRegistry::Register<BuildingTierVariant>("Tolvan.BuildingTierVariant")
        .Field("Variant", &BuildingTierVariant::Variant)
        .FieldWith("Model", TemplateField(&BuildingTierVariant::Model));
    // The group holds a list of BuildingTierVariant, which is why that type is registered just
    // above.
    TypeRegistry::Register<BuildingTierVariantGroup>("Tolvan.BuildingTierVariantGroup")
        .Field("CommentText", &BuildingTierVariantGroup::CommentText)
        .Field("OverrideIcon", &BuildingTierVariantGroup::OverrideIcon)
        .Field("tierVariants", &BuildingTierVariantGroup::tierVariants);
}

}  // namespace

void RegisterBuildingRecordTypes() {
    using engine::TypeRegistry;
    // Goes first because it registers the base of the building kinds below along with the variant
    // and price rows they inherit. A new kind belongs after this call.
    BuildingDesc::RegisterType();
    RegisterTiers();
    TypeRegistry::Register<ToolIconPair>("Tolvan.ToolIconPair")
        .Field("ToolType", &ToolIconPair::ToolType)
        .FieldWith("Icon", engine::SpriteFieldReader(&ToolIconPair::Icon));
    // This kind and the changing room add no fields, so their data is what BuildingDesc registers.
    // They are still types of their own because each overrides ViewType and so gets a different
    // view.
    TypeRegistry::Register<DecorationBuildingDesc>("Tolvan.DecorationBuildingDesc").Base<BuildingDesc>();
    TypeRegistry::Register<ChangingRoomDesc>("Tolvan.ChangingRoomDesc").Base<BuildingDesc>();
    TypeRegistry::Register<PlotBuildingDesc>("Tolvan.PlotBuildingDesc")
        .Base<BuildingDesc>()
        .Field("dropToInventory", &PlotBuildingDesc::dropToInventory)
        .Field("coopOnly", &PlotBuildingDesc::coopOnly)
        .Field("harvestDuration", &PlotBuildingDesc::harvestDuration)
        .Field("individualDrop", &PlotBuildingDesc::individualDrop)
        .Field("crops", &PlotBuildingDesc::crops)
        .Field("RequiredToolIcons", &PlotBuildingDesc::RequiredToolIcons)
        .FieldWith("ItemTypeSprite", engine::SpriteFieldReader(&PlotBuildingDesc::ItemTypeSprite))
        .Field("PlotType", &PlotBuildingDesc::PlotType)
        .FieldWith("StartCycleToolUseAnim", ClipField(&PlotBuildingDesc::StartCycleToolUseAnim))
        .FieldWith("HarvestingEffect", TemplateField(&PlotBuildingDesc::HarvestingEffect))
        .FieldWith("FertilizedEffect", TemplateField(&PlotBuildingDesc::FertilizedEffect));
    // The crop step registers itself, since its list of stage models needs a reader of its own. It
    // derives from LevelLockedDesc, not from BuildingDesc.
    CropCycleDesc::RegisterType();
    TypeRegistry::Register<UiBuildingDesc>("Tolvan.UiBuildingDesc")
        .Base<BuildingDesc>()
        .Field("UiDescId", &UiBuildingDesc::UiDescId)
        .Field("FullscreenUiSceneToShow", &UiBuildingDesc::FullscreenUiSceneToShow)
        .FieldWith("WindowUiToShow", TemplateField(&UiBuildingDesc::WindowUiToShow))
        .FieldWith("CustomBubbleOverride", TemplateField(&UiBuildingDesc::CustomBubbleOverride))
        .Field("isInteractingImmediately", &UiBuildingDesc::isInteractingImmediately)
        .Field("isInteractableOnFriendsFarm", &UiBuildingDesc::isInteractableOnFriendsFarm)
        .Field("DataModelType", &UiBuildingDesc::DataModelType);
    // Names UiBuildingDesc as its base, so it takes on the window and bubble fields from there and
    // the general building fields one step further up. Keep it after that registration.
    TypeRegistry::Register<UpgradableBuildingDesc>("Tolvan.UpgradableBuildingDesc")
        .Base<UiBuildingDesc>()
        .Field("buildingTiers", &UpgradableBuildingDesc::buildingTiers)
        .Field("upgradeStat", &UpgradableBuildingDesc::upgradeStat)
        .Field("TierVariants", &UpgradableBuildingDesc::TierVariants)
        .Field("upgradeLocaDescription", &UpgradableBuildingDesc::upgradeLocaDescription);
    TypeRegistry::Register<BuildMenuDesc>("Tolvan.BuildMenuDesc")
        .Base<ObjDesc>()
        .Field("ExportTabCount", &BuildMenuDesc::ExportTabCount)
        .Field("tabBuildings", &BuildMenuDesc::tabBuildings)
        .FieldWith("tabIcons",
                   [](BuildMenuDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                       // Checked before the list is cleared, so a value of the wrong kind reports
                       // an error and leaves the icons as they were.
                       if (!json.is_array()) return context.Error("expected an array");
                       // Reading into a record that already has icons replaces them instead of
                       // adding to them.
                       desc.tabIcons.clear();
                       // Adds one icon per array element, in order, because an icon's position is
                       // its tab index. Three elements serve tabs 0, 1 and 2, so a building placed
                       // on tab 3 has no tab to appear on. Dropping an element here would shift
                       // the icons after it onto the wrong tabs.
                       for (const auto& icon : json) desc.tabIcons.push_back(engine::ReadSpriteReference(icon, context));
                   })
        .FieldWith("backgroundTemplate", TemplateField(&BuildMenuDesc::backgroundTemplate))
        .Field("locaTabNames", &BuildMenuDesc::locaTabNames)
        .Field("showVillagePointsInBuildMenu", &BuildMenuDesc::showVillagePointsInBuildMenu);
    // A site is not a BuildingDesc: it has no variants or prices of its own and refers to the
    // building by id.
    TypeRegistry::Register<ConstructionSiteDesc>("Tolvan.ConstructionSiteDesc").Base<SpawnableObjectDesc>();
    // The state behind ConstructionSiteDesc::ParseDescState. Its three fields carry the same names
    // as the spawn values that GetOverrideModel uses to pick the site's model.
    TypeRegistry::Register<ConstructionSiteDescState>("Tolvan.ConstructionSiteDescState")
        .Base<DescState>()
        .Field("buildingDescId", &ConstructionSiteDescState::buildingDescId)
        .Field("buildingVariant", &ConstructionSiteDescState::buildingVariant)
        .Field("renderInWorndownState", &ConstructionSiteDescState::renderInWorndownState);
}

}  // namespace tolvan
