// Building records: variants and footprints read from design data, the per-object state
// texts, the scaling rows and the models of upgradable tiers.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "buildings/records/BuildingDesc.h"
#include "buildings/records/ConstructionSiteDesc.h"
#include "buildings/records/PlotBuildingDesc.h"
#include "buildings/records/UpgradableBuildingDesc.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "protocol/BuildingSpawnModule.h"
#include "protocol/ConstructionSiteSpawnModule.h"
#include "client/ClientTypes.h"
#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "economy/UnlockInventory.h"
#include "engine/scene/TypeRegistry.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

// Checks building records by reading them from JSON text through the type registry and asking
// their getters for variants, limits, scaling rows and models. Read gives each caller a filled
// record and counts a field error as a test failure. State texts take another path, through
// ParseDescState, which turns a text into a state object of the record's own kind. Two tests
// change state that outlives them, the unlock inventory and the static FindBuilding hook, and end
// by emptying the one and putting back the other.
template <typename T>
std::shared_ptr<T> Read(const char* text) {
    // Registration has to come before Find, whose result is used without a null check. It runs on
    // every Read, so repeated calls must do no harm.
    RegisterClientTypes();
    auto desc = std::make_shared<T>();
    engine::ReadContext context;
    engine::TypeRegistry::Find(std::type_index(typeid(T)))->ReadFields(desc.get(), nlohmann::json::parse(text), context);
    EXPECT_EQ(context.ErrorCount(), 0);
    // Log messages quote this name. The variant test below expects "BuildingDesc test building" in
    // its warning.
    desc->name = "test building";
    return desc;
}

TEST(BuildingDescTest, VariantsKeepTheirFootprintsAndAnUnknownKeyIsLogged) {
    testing::LogCapture log;
    const auto desc = Read<BuildingDesc>(R"({"variants": [
        {"variant": 1, "size": [4, 3], "Model": {"name": "Wide"}},
        {"variant": 2, "size": [2, 5], "Model": {"name": "Tall"}}]})");
    ASSERT_NE(desc->GetVariant(2), nullptr);
    EXPECT_EQ(desc->GetVariant(2)->size, engine::Vector2Int(2, 5));
    EXPECT_EQ(desc->GetVariant(1)->size, engine::Vector2Int(4, 3));
    // Variant 1 is also the first in the list, so this holds whether the main model is picked by
    // key or by position.
    EXPECT_EQ(desc->GetMainModel()->name(), "Wide");
    // A missing key gives null, not the first variant, so callers have to check the result.
    EXPECT_EQ(desc->GetVariant(7), nullptr);
    EXPECT_TRUE(log.AnyContains(
        "Tried to get building variant with key '7' for BuildingDesc test building, but no such variant exists!"));
}

TEST(BuildingDescTest, StateTextsFillTheStateOfEachKindAndKeepDefaultsForMissingKeys) {
    RegisterClientTypes();
    BuildingDesc building;
    PlotBuildingDesc plot;
    ConstructionSiteDesc site;
    const auto empty = building.ParseDescState("{}");
    // The pointer cast gives null for a wrong state type, so the assert stops the test before the
    // reference casts below, which would throw std::bad_cast.
    ASSERT_NE(dynamic_cast<BuildingDescState*>(empty.get()), nullptr);
    EXPECT_EQ(dynamic_cast<BuildingDescState&>(*empty).variant, 1);
    // Keys the state doesn't know are skipped and don't spoil the rest: "variant" is still read as
    // 3.
    const auto variant = building.ParseDescState(R"({"variant": 3, "unknown": 9})");
    EXPECT_EQ(dynamic_cast<BuildingDescState&>(*variant).variant, 3);

    const auto emptyPlot = plot.ParseDescState("{}");
    ASSERT_NE(dynamic_cast<PlotBuildingDescState*>(emptyPlot.get()), nullptr);
    // The default is -1, so a text without a stateId stays distinct from one that gives 0.
    EXPECT_EQ(dynamic_cast<PlotBuildingDescState&>(*emptyPlot).stateId, -1);
    const auto growing = plot.ParseDescState(R"({"variant":1,"stateId":120004})");
    EXPECT_EQ(dynamic_cast<PlotBuildingDescState&>(*growing).stateId, 120004);

    const auto emptySite = site.ParseDescState("{}");
    const auto& defaults = dynamic_cast<ConstructionSiteDescState&>(*emptySite);
    EXPECT_EQ(defaults.buildingDescId, 0);
    EXPECT_EQ(defaults.buildingVariant, 1);
    EXPECT_TRUE(defaults.renderInWorndownState);
    // Each value differs from its default (0, 1, true), so a key that was not read would show up.
    const auto newSite = site.ParseDescState(
        R"({"buildingDescId": 230061, "buildingVariant": 2, "renderInWorndownState": false})");
    const auto& read = dynamic_cast<ConstructionSiteDescState&>(*newSite);
    EXPECT_EQ(read.buildingDescId, 230061);
    EXPECT_EQ(read.buildingVariant, 2);
    EXPECT_FALSE(read.renderInWorndownState);
}

TEST(BuildingDescTest, AStateTextThatIsNoJsonObjectGivesNoState) {
    testing::LogCapture log;
    RegisterClientTypes();
    BuildingDesc building;
    // "[1]" and "7" are valid JSON but not objects; the other three can't be parsed at all. Both
    // kinds end in a null state, not in an exception.
    for (const char* text : {"", "{", "[1]", "7", "{\"variant\":"}) {
        EXPECT_EQ(building.ParseDescState(text), nullptr) << text;
    }
}

TEST(BuildingDescTest, ScalingRowsApplyFromTheirCountOn) {
    // A row's count is a lower bound, and the row with the highest count not above the asked one
    // applies. For 4, the rows from 0 and 3 qualify and the one from 3 wins, giving 30; for 40 the
    // last row still holds, giving 50.
    const auto desc = Read<BuildingDesc>(R"({"scalingProps": [{"count": 0, "buildDuration": 10},
        {"count": 3, "buildDuration": 30}, {"count": 5, "buildDuration": 50}]})");
    const struct {
        int count;
        int duration;
    } cases[] = {{0, 10}, {2, 10}, {3, 30}, {4, 30}, {5, 50}, {40, 50}};
    for (const auto& c : cases) {
        ASSERT_NE(desc->GetPropsForCount(c.count), nullptr) << c.count;
        EXPECT_EQ(desc->GetPropsForCount(c.count)->buildDuration, c.duration) << c.count;
    }
    // With no row starting at or below the asked count the result is null, so a list that starts
    // at 1 has nothing for the first copy.
    const auto fromOne = Read<BuildingDesc>(R"({"scalingProps": [{"count": 1}]})");
    EXPECT_EQ(fromOne->GetPropsForCount(0), nullptr);
}

TEST(BuildingDescTest, UpgradableTiersTakeTheirModelAndTheBaseFootprint) {
    testing::LogCapture log;
    const auto desc = Read<UpgradableBuildingDesc>(R"({
        "variants": [{"variant": 1, "size": [3, 3], "Model": {"name": "Base"}}],
        "TierVariants": [{"tierVariants": [{"Variant": 1, "Model": {"name": "TierOne"}}]},
                         {"tierVariants": [{"Variant": 1}]}]})");
    // Tier 0 is the plain variant list. Higher tiers are shifted by one against the groups: tier 1
    // reads group 0 and tier 2 reads group 1.
    const BuildingVariant* tierZero = desc->GetVariant(0, 1);
    ASSERT_NE(tierZero, nullptr);
    EXPECT_EQ(tierZero->Model.name(), "Base");
    EXPECT_FALSE(log.AnyContains("FIXME"));

    const BuildingVariant* tierOne = desc->GetVariant(1, 1);
    ASSERT_NE(tierOne, nullptr);
    EXPECT_EQ(tierOne->Model.name(), "TierOne");
    // The tier row holds no size, so the 3 by 3 comes from base variant 1.
    EXPECT_EQ(tierOne->size, engine::Vector2Int(3, 3));
    // A second call returns the same object, so a pointer to a tier's variant stays usable across
    // lookups.
    EXPECT_EQ(desc->GetVariant(1, 1), tierOne);

    // A tier without its model, and one beyond the groups, fall back to the base (warned).
    EXPECT_EQ(desc->GetVariant(2, 1)->Model.name(), "Base");
    // The index in this message is the group's, not the tier's: tier 2 was asked for, which is
    // group 1.
    EXPECT_TRUE(log.AnyContains("could not find the MODEL for variant: 1 in the tier variants with index: 1"));
    EXPECT_EQ(desc->GetVariant(3, 1)->Model.name(), "Base");
    EXPECT_TRUE(log.AnyContains("has tier: 3 but there are only 2 Tier Variants"));
}

TEST(BuildingDescTest, LimitsFollowTheLevelAndCountUnlockedCopiesExceptForUnlimitedOnes) {
    // Without an experience curve the player is at level 1.
    ASSERT_EQ(Game::PlayerExp().Level(), 1);
    // Three unlocked copies of the id that each record gets below. They add to the limit by level:
    // in the third case 2 + 3 = 5, and with no limit rows 0 + 3 = 3. An unmet level requirement
    // still gives 0, and -1 (unlimited) stays -1. A next unlock level of -1 means that none
    // follows.
    Game::UnlockInventory().Update({DescAmount(230080, 3)});
    const struct {
        const char* record;
        int limit;
        int nextUnlock;
    } cases[] = {
        {R"({"levelRequirement": 2, "placementLimits": {"limits": [{"level": 2, "limit": 1}]}})", 0, 2},
        {R"({"placementLimits": {"limits": [{"level": 0, "limit": -1}]}})", -1, -1},
        {R"({"placementLimits": {"limits": [{"level": 1, "limit": 2}, {"level": 4, "limit": 3}]}})", 5, 4},
        {R"({"placementLimits": {"limits": []}})", 3, -1},
    };
    for (const auto& c : cases) {
        auto desc = Read<BuildingDesc>(c.record);
        // Unlocked copies are looked up by id, and the JSON sets none, so this has to come before
        // GetLimit.
        desc->id = 230080;
        EXPECT_EQ(desc->GetLimit(), c.limit) << c.record;
        EXPECT_EQ(desc->GetNextUnlockLevel(), c.nextUnlock) << c.record;
    }
    // The inventory is global; without this, later tests would count the three copies too.
    Game::UnlockInventory().Update({});
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

// A construction site shows the worn-down or the construction model of the building it
// stands for, and the finished model where that one is missing.
TEST(BuildingDescTest, ConstructionSitesTakeTheModelOfTheirStateAndFallBackToTheFinishedOne) {
    testing::LogCapture log;
    // Variant 1 lacks a construction model and variant 2 a worn-down one, so each fallback to the
    // finished model is reached once.
    const std::shared_ptr<const BuildingDesc> building = Read<BuildingDesc>(R"({"variants": [
        {"variant": 1, "size": [2, 2], "Model": {"name": "Done"}, "WornDownStateModel": {"name": "Ruin"}},
        {"variant": 2, "size": [2, 2], "Model": {"name": "DoneTwo"}, "ConstructionModel": {"name": "Scaffold"}}]})");
    const auto saved = ConstructionSiteDesc::FindBuilding;
    // The lambda holds the local building by reference, so the saved function has to be back in
    // place before this test returns.
    ConstructionSiteDesc::FindBuilding = [&](int32_t id) { return id == 500 ? building : nullptr; };
    ConstructionSiteDesc site;
    site.name = "site";
    struct Case {
        int32_t building;
        int32_t variant;
        bool wornDown;
        const char* model;  // none expected when null
    };
    // Variant 9 of a known building and the unknown building 77 give no model at all; the fallback
    // covers a missing model, not a missing variant.
    const Case cases[] = {{500, 1, true, "Ruin"},    {500, 1, false, "Done"}, {500, 2, false, "Scaffold"},
                          {500, 2, true, "DoneTwo"}, {500, 9, true, nullptr}, {77, 1, true, nullptr}};
    for (const Case& c : cases) {
        protocol::ConstructionSiteSpawnModule spawn;
        spawn.buildingDescId = c.building;
        spawn.buildingVariant = c.variant;
        spawn.renderInWorndownState = c.wornDown;
        engine::GameObject* made = site.GetOverrideModel(spawn);
        if (c.model == nullptr) {
            EXPECT_EQ(made, nullptr) << c.building << "/" << c.variant;
            continue;
        }
        ASSERT_NE(made, nullptr) << c.model;
        // The "(Clone)" suffix shows that the caller gets an instance of its own and not the
        // record's shared model, which is why it can be destroyed here.
        EXPECT_EQ(made->name(), std::string(c.model) + "(Clone)");
        engine::Object::DestroyImmediate(made);
    }
    EXPECT_TRUE(log.AnyContains("Didn't find a construction site model in site ConstructionModel: "));
    EXPECT_TRUE(log.AnyContains("Didn't find a construction site model in site - WornDownStateModel: "));
    EXPECT_TRUE(log.AnyContains("Construction site site: no building desc 77"));
    // A spawn of another kind is no site.
    EXPECT_EQ(site.GetOverrideModel(protocol::BuildingSpawnModule{}), nullptr);
    ConstructionSiteDesc::FindBuilding = saved;
}

TEST(BuildingDescTest, APlotsToolIconIsTheFirstOfItsToolAndSoundsAreRead) {
    PlotBuildingDesc plot;
    const auto axe = std::make_shared<engine::Sprite>();
    const auto otherAxe = std::make_shared<engine::Sprite>();
    // The order matters: the first entry with the asked tool wins, so the second axe icon is never
    // returned. A tool without an entry gives null, just as the sickle's empty icon would.
    plot.RequiredToolIcons = {{ToolType::SICKLE, nullptr}, {ToolType::AXE, axe}, {ToolType::AXE, otherAxe}};
    EXPECT_EQ(plot.GetToolIcon(ToolType::AXE), axe);
    EXPECT_EQ(plot.GetToolIcon(ToolType::SHOVEL), nullptr);

    const auto desc = Read<PlotBuildingDesc>(R"({
        "RepairSound": {"$ref": {"bundle": "sounds", "path": "Audio/repair.json"}},
        "PlacementSound": null, "RequiredToolIcons": [{"ToolType": 4, "Icon": null}]})");
    EXPECT_EQ(desc->RepairSound.path, "Audio/repair.json");
    // A JSON null is accepted as an empty reference and doesn't count as a read error.
    EXPECT_TRUE(desc->PlacementSound.IsEmpty());
    ASSERT_EQ(desc->RequiredToolIcons.size(), 1u);
    // Tools are stored as numbers, so renumbering ToolType would change what existing design data
    // means.
    EXPECT_EQ(desc->RequiredToolIcons[0].ToolType, ToolType::SICKLE);
}

}  // namespace
}  // namespace tolvan
