/*
 * Builds a HUD out of JSON templates, so a suite that derives from the fixture can create and
 * inspect its elements without loading asset bundles. Small builder functions nest into one
 * another and are gathered into a map keyed by "Group.Field"; the fixture keeps that map and gives
 * the UI catalogue a lookup function that reads it at call time. Set-up runs in order: engine,
 * client types, front end and design records, then the lookup, and the UI manager last. The front
 * end is shared by the tests of a suite, while the templates, root and manager are made again for
 * each test.
 */
#pragma once

// A window manager with the head-up display's templates in memory: each corner menu with
// its containers, every HUD element as a plain object of its kind, a currency row with its
// bar templates, the energy panel with its refill button and the level bar. The design database holds the three
// currencies, the energy record and a player curve of 100 experience a level.

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "engine/EngineTestSupport.h"
#include "engine/animation/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "quests/records/DailyQuestConfigDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"
#include "support/TestIsolation.h"

namespace tolvan::testing {

// A null default has no items, so leaving out the fields adds nothing to the component. Fields are
// laid over it after "$type", and one with that same key would replace the type.
inline nlohmann::json Element(const std::string& name, const std::string& type, nlohmann::json fields = {}) {
    nlohmann::json component = {{"$type", type}};
    for (auto& [key, value] : fields.items()) component[key] = value;
    return {{"name", name}, {"components", {component, {{"$type", "Engine.CanvasGroup"}}}}};
}

// The references and the children are built in step, so Containers[i] points to the child
// "Container" + i: a count of 3 gives Container0, Container1 and Container2 in that order.
inline nlohmann::json Menu(const std::string& name, int containers) {
    // Starting from json::array() keeps both lists arrays even for zero containers; a default json
    // value would stay null.
    nlohmann::json refs = nlohmann::json::array();
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < containers; ++i) {
        const std::string child = "Container" + std::to_string(i);
        refs.push_back({{"$path", child}});
        children.push_back({{"name", child}});
    }
    // The JSON library turns a brace list into an object when every element is a pair that starts
    // with a string, and into an array otherwise. The extra pair of braces after "components"
    // therefore makes an array holding one object; dropping it would turn the component itself
    // into the value.
    return {{"name", name},
            {"components", {{{"$type", "Tolvan.HUDMenuUi"}, {"Containers", refs}}}},
            {"children", children}};
}

inline nlohmann::json CurrencyBar(const std::string& name) {
    return {{"name", name},
            {"components",
             {{{"$type", "Tolvan.CurrencyBarUi"},
               {"currencyAmount", {{"$path", "Amount"}}},
               {"canvasGroup", {{"$path", ""}}},
               {"AnimationDuration", 1.0},
               {"AnimationUseLinearBelow", 10}},
              {{"$type", "Engine.CanvasGroup"}}}},
            {"children", {{{"name", "Amount"}, {"components", {{{"$type", "Engine.Text"}, {"text", ""}}}}}}}};
}

// The two bar prototypes are embedded whole as field values, while the root and the graveyard are
// paths to children of this object. The root starts with a child of its own, so code that fills it
// meets a root that is not empty.
inline nlohmann::json Currencies() {
    return {{"name", "CurrenciesUi"},
            {"components",
             {{{"$type", "Tolvan.CurrenciesUi"},
               {"currenciesRoot", {{"$path", "Root"}}},
               {"CurrencyBarGraveyard", {{"$path", "Graveyard"}}},
               {"currencyBarPrototype", CurrencyBar("CurrencyBar")},
               {"currencyBarPrototypeHc", CurrencyBar("CurrencyBarHc")}},
              {{"$type", "Engine.CanvasGroup"}}}},
            {"children", {{{"name", "Root"}, {"children", {{{"name", "FromTheArt"}}}}}, {{"name", "Graveyard"}}}}};
}

// Paths start at the panel and step through child names: "Bar/Text" is the Text child of Bar.
// Renaming a child here means changing the path that leads to it too.
inline nlohmann::json EnergyPanel() {
    return {{"name", "PlayerStatusUi"},
            {"components",
             {{{"$type", "Tolvan.PlayerStatusUi"},
               {"slider", {{"$path", "Bar"}}},
               {"staminaText", {{"$path", "Bar/Text"}}},
               {"emptyBarMaterial", "empty"},
               {"normalBarMaterial", "normal"},
               {"overfilledMaterial", "overfilled"},
               {"energyRefillButton", {{"$path", "Refill"}}}},
              {{"$type", "Engine.CanvasGroup"}}}},
            {"children",
             {{{"name", "Bar"},
               {"components", {{{"$type", "Engine.Slider"}}}},
               {"children", {{{"name", "Text"}, {"components", {{{"$type", "Engine.Text"}}}}}}}},
              {{"name", "Refill"},
               {"components", {{{"$type", "Tolvan.TolvanButton"}, {"timeAllowedBetweenClicks", 0}}}}}}}};
}

inline nlohmann::json LevelBar() {
    return {{"name", "PlayerLevelUpBarUi"},
            {"components",
             {{{"$type", "Tolvan.PlayerLevelUpBarUi"},
               {"progressBar", {{"$path", "Bar"}}},
               {"levelLabel", {{"$path", "Level"}}},
               {"progressBarLabel", {{"$path", "Progress"}}}},
              {{"$type", "Engine.CanvasGroup"}}}},
            {"children",
             {{{"name", "Bar"}, {"components", {{{"$type", "Engine.Slider"}}}}},
              {{"name", "Level"}, {"components", {{{"$type", "Engine.Text"}}}}},
              {{"name", "Progress"}, {"components", {{{"$type", "Engine.Text"}}}}}}}};
}

// The general UI templates the HUD reads, by "Group.Field".
inline std::map<std::string, nlohmann::json> HudTemplates() {
    std::map<std::string, nlohmann::json> t;
    t["MiscElements.MenuUpperRight"] = Menu("MenuUpperRight", 1);
    t["MiscElements.MenuLowerRight"] = Menu("MenuLowerRight", 3);
    t["MiscElements.MenuUpperLeft"] = Menu("MenuUpperLeft", 4);
    t["MiscElements.MenuLowerLeft"] = Menu("MenuLowerLeft", 1);
    t["InventoryElements.CurrenciesUi"] = Currencies();
    t["MiscElements.PlayerStatusUi"] = EnergyPanel();
    t["MiscElements.PlayerLevelUpBarUi"] = LevelBar();
    // The second string serves twice, as the object's name and, behind "Tolvan.", as its component
    // type. The key need not resemble it: "MiscElements.RoomDecorationUiHudButton" yields an
    // object named HudButton with a Tolvan.HudButton component.
    const std::pair<const char*, const char*> plain[] = {
        {"MiscElements.WorldMapButtonUi", "WorldMapButtonUi"},
        {"MiscElements.OnScreenQuests", "OnScreenQuests"},
        {"Bubbles.DirectionBubbleManagerUi", "DirectionBubblesManagerUi"},
        {"PlayerCommunication.PlayerCommunicationUiBtn", "PlayerCommunicationUiHudButton"},
        {"BuildingPlacement.BuildingButton", "BuildingButtonUi"},
        {"Friendlist.FriendlistButtonUi", "FriendlistButtonUi"},
        {"MiscElements.GoToMyFarmUi", "GoToMyFarmUi"},
        {"MiscElements.FarmBuffUiHud", "FarmBuffUiHud"},
        {"EventElements.EventButtonUi", "EventButtonUi"},
        {"InventoryElements.StorageButtonUi", "StorageButtonUi"},
        {"MiscElements.WardrobeButtonUi", "WardrobeButtonUi"},
        {"InventoryElements.OrderboardButtonUi", "OrderboardHUDButton"},
        {"ShopWindows.PrivateTimedOfferHUDButton", "PrivateTimedOfferHudButton"},
        {"ShopWindows.EventTimedOfferHUDButton", "EventTimedOfferHudButton"},
        {"TravelScreen.DailyQuestHUDButton", "MapQuestHUDButton"},
        {"SpecialElements.DailyQuestsHudButton", "DailyQuestsHudButton"},
        {"MiscElements.MinigameHUD", "MinigameHUD"},
        {"MiscElements.CargoboardButton", "CargoboardButtonUi"},
        {"MiscElements.FriendFarmInfoUi", "FriendFarmInfoUi"},
        {"MiscElements.OptionsButtonHud", "OptionsButtonHud"},
        {"MiscElements.JournalButtonUi", "JournalButtonUi"},
        {"MiscElements.RoomDecorationUiHudButton", "HudButton"},
        {"MiscElements.EmptySpaceHud", "EmptySpaceHud"},
    };
    // Assigning through the key means a repeated entry silently replaces the earlier one,
    // including the fuller templates set above.
    for (const auto& [key, type] : plain) t[key] = Element(type, std::string("Tolvan.") + type);
    return t;
}

// A scene view of a fixed kind.
class FixtureScene : public SceneView {
public:
    // The flags are independent, so a test combines them before building the HUD: farm with mine
    // describes the player's own farm, farm alone someone else's. With none set the scene answers
    // no to all four questions.
    bool farm = false, mine = false, house = false, adventure = false;
    bool IsAnyFarm() const override { return farm; }
    bool IsMyScene() const override { return mine; }
    bool IsAnyHouse() const override { return house; }
    bool IsAdventure() const override { return adventure; }
};

// A derived fixture that overrides SetUp has to call this one first, since the manager and its
// catalogue do not exist before it.
class HudTest : public engine::testing::EngineTest {
protected:
    // The front end and the rest of the process-wide state the suite set up go with it.
    static void TearDownTestSuite() { tolvan::testing::TestIsolation::ResetProcessState(); }
    void SetUp() override {
        EngineTest::SetUp();
        engine::TweenManager::Reset();
        RegisterClientTypes();
        // The front end outlives a single test and is dropped at the end of the suite, hence the
        // check. The records below are registered again for each test, in the same design
        // database.
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        RegisterDescs();
        templates = HudTemplates();
        // The map is read when a template is asked for, not copied here, so a test may change an
        // entry after set-up as long as the catalogue has not asked for it yet. A key that is not
        // found gives an empty template.
        UiCatalogue::SetTemplateSource([this](std::string_view group, std::string_view field) {
            const auto found = templates.find(std::string(group) + "." + std::string(field));
            return found != templates.end() ? engine::Template(found->second) : engine::Template();
        });
        // The manager comes after the records and the template source, so whatever it asks for on
        // creation or in its first frame is already there.
        root = engine::GameObject::CreateWithRectTransform("UI");
        manager = root->AddComponent<UiManager>();
        Step();
    }
    void TearDown() override {
        // The source captures this fixture by pointer and the catalogue's setter is static, so it
        // must be replaced before the fixture is destroyed.
        UiCatalogue::SetTemplateSource({});
        engine::TweenManager::Reset();
        EngineTest::TearDown();
    }

    template <typename T>
    static void Register(std::shared_ptr<T> desc, int id) {
        desc->id = id;
        FrontEnd::Instance()->DesignDB().Register(desc);
    }
    static void RegisterDescs() {
        for (int id : {50001, 50002, 50025, 50021}) Register(std::make_shared<CurrencyDesc>(), id);
        auto energy = std::make_shared<EnergyDesc>();
        energy->restoreInterval = 60000;
        energy->restoreAmount = 1;
        energy->maxCapacityLimit.limits = {{1, 20, 0}};
        Register(energy, 130022);
        auto curve = std::make_shared<ExperienceDesc>();
        curve->maxLevel = 10;
        // The first entry is 0 and the loop adds nine of 100, which makes ten entries, as many as
        // maxLevel.
        curve->levels.push_back({0, {}});
        for (int i = 1; i < 10; ++i) curve->levels.push_back({100, {}});
        Register(curve, 90001);
        auto forest = std::make_shared<SceneGroupDesc>();
        forest->levelRequirement = 3;
        Register(forest, 210006);
        // The daily quests from the first level: their button is part of every HUD here.
        auto dailyQuests = std::make_shared<DailyQuestConfigDesc>();
        dailyQuests->unlockLevel = 1;
        Register(dailyQuests, DesignDBConstants::DailyQuestsDescId);
    }

    UiCatalogue& Catalogue() { return manager->Catalogue(); }
    // Seconds of frames of 0.1 s.
    void Run(double seconds) {
        // Repeated addition of 0.1 drifts: ten additions give slightly less than 1.0, and without
        // the small tolerance Run(1.0) would take an eleventh step. A length that is no multiple
        // of 0.1 is rounded up, so Run(0.25) takes three steps.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Step(0.1);
    }

    std::map<std::string, nlohmann::json> templates;
    engine::GameObject* root = nullptr;
    UiManager* manager = nullptr;
};

}  // namespace tolvan::testing
