/*
 * Builds records from JSON text, registers them in the shared design database and spawns views
 * from them, so placement tests run through the game's own record reading and view creation. A
 * case usually makes a record with Register or Decoration and hands it to Building, while Area
 * registers its own. Requests then collect in `sender` and log lines in `log`. A derived fixture
 * has to call this SetUp before it spawns anything, because the helpers rely on the front end
 * created there. Every id put through Register is remembered, and TearDown uses that list to empty
 * the database again.
 */
#pragma once

// A farm for the placement tests: the front end, an own player, a sender that keeps what
// the client sends, and helpers that spawn placeable areas and buildings as the server
// would. Everything it spawns or installs goes at the end of the case.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "buildings/BuildingStatistics.h"
#include "buildings/BuildingView.h"
#include "buildings/PlaceableAreaView.h"
#include "buildings/placement/BuildingMover.h"
#include "buildings/placement/PlacementHandler.h"
#include "buildings/records/DecorationBuildingDesc.h"
#include "buildings/records/PlaceableAreaDesc.h"
#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Player.h"
#include "protocol/DecorationBuildingSpawnModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/navigation/PlacementHelper.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan::testing {

inline constexpr int64_t kOwnPlayer = 1001;

class PlacementTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        // The front end is created once and kept for later cases, so records registered in one
        // case would be visible in the next if TearDown did not remove them.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        // Same id as the default owner in Building(), so a building spawned without an owner
        // belongs to the player.
        Game::Account().MyPlayerId = kOwnPlayer;
        ModuleSender::Install(&sender);
    }
    void TearDown() override {
        // Asks for an existing instance, so that a case which never used the handler does not
        // create one just to destroy it.
        if (PlacementHandler* handler = PlacementHandler::Existing()) engine::Object::Destroy(handler->gameObject());
        // These statics survive the handler object and would carry a stale pointer or flag into
        // the next case.
        PlacementHandler::objectBeingMoved = nullptr;
        PlacementHandler::isLongTapped = false;
        if (BuildingMover* mover = BuildingMover::Existing()) engine::Object::Destroy(mover->gameObject());
        ObjViewRegistry::Instance().DestroyAllViews();
        // The frame runs after the objects are destroyed and before their records go, so anything
        // they still do in it can find its record.
        player.RunFrames(1);
        for (const int32_t id : registered) FrontEnd::Instance()->DesignDB().Unregister(id);
        Game::BuildingStatistics().ClearData();
        Game::PlayersInScene().clear();
        ModuleSender::Uninstall(&sender);
    }

    template <typename T>
    std::shared_ptr<T> Register(int32_t id, const std::string& json) {
        auto desc = std::make_shared<T>();
        engine::ReadContext context;
        engine::TypeRegistry::Find(std::type_index(typeid(T)))->ReadFields(desc.get(), nlohmann::json::parse(json), context);
        // An EXPECT, because googletest's ASSERT macros can be used only in functions returning
        // void. The JSON is printed to show which record was misread.
        EXPECT_EQ(context.ErrorCount(), 0) << json;
        desc->id = id;
        desc->name = "desc " + std::to_string(id);
        FrontEnd::Instance()->DesignDB().Register(desc);
        registered.push_back(id);
        return desc;
    }

    // A decoration with the given footprints (variant keys 1, 2, ...) and limit.
    std::shared_ptr<DecorationBuildingDesc> Decoration(int32_t id, int32_t limit,
                                                       const std::vector<engine::Vector2Int>& sizes = {{2, 2}},
                                                       bool storable = true) {
        nlohmann::json variants = nlohmann::json::array();
        // Variant keys start at 1 while the list starts at 0: {{2, 2}, {3, 1}} gives variant 1 as
        // 2 by 2 with Model1 and variant 2 as 3 by 1 with Model2.
        for (std::size_t i = 0; i < sizes.size(); ++i)
            variants.push_back({{"variant", static_cast<int>(i) + 1},
                                {"size", {sizes[i].x, sizes[i].y}},
                                {"Model", {{"name", "Model" + std::to_string(i + 1)}}}});
        const nlohmann::json record = {{"variants", variants},
                                       {"storable", storable},
                                       {"placementLimits", {{"limits", {{{"level", 0}, {"limit", limit}}}}}}};
        return Register<DecorationBuildingDesc>(id, record.dump());
    }

    PlaceableAreaView* Area(int32_t objId, const engine::Vector2Int& tile, const engine::Vector2Int& size,
                            const std::string& extra = "") {
        // The record id follows from the object id, so object 101 reads record 990101. Areas in
        // one case therefore need different object ids.
        const int32_t descId = 990000 + objId;
        Register<PlaceableAreaDesc>(descId, R"({"size": [)" + std::to_string(size.x) + ", " + std::to_string(size.y) +
                                                "]" + extra + "}");
        protocol::SpawnableObjectSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = descId;
        const engine::Vector3 at = PlacementHelper::GetWorldPosition(tile);
        spawn.position = protocol::Vector3fModule(at.x, 0.0f, at.z);
        spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        return ObjViewFactory::CreateView(FrontEnd::Instance()->DesignDB().GetById(descId), objId, spawn)
            .As<PlaceableAreaView>()
            .Get();
    }

    BuildingView* Building(const std::shared_ptr<ObjDesc>& desc, int32_t objId, const engine::Vector2Int& tile,
                           int32_t variant = 1, int64_t owner = kOwnPlayer) {
        protocol::DecorationBuildingSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = desc->id;
        const auto* building = dynamic_cast<const BuildingDesc*>(desc.get());
        const BuildingVariant* v = building != nullptr ? building->GetVariant(variant) : nullptr;
        // Buildings are placed by an offset that depends on the footprint, so the variant's size
        // is needed here. A record that is no building, or has no such variant, counts as 1 by 1.
        const engine::Vector3 at = PlacementHelper::GetWorldPositionWithOffset(tile, v != nullptr ? v->size : engine::Vector2Int(1, 1));
        spawn.position = protocol::Vector3fModule(at.x, 0.0f, at.z);
        spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        spawn.variant = variant;
        spawn.ownerId = owner;
        return ObjViewFactory::CreateView(desc, objId, spawn).As<BuildingView>().Get();
    }

    engine::Player player;
    LogCapture log;
    RecordingModuleSender sender;
    std::vector<int32_t> registered;
};

}  // namespace tolvan::testing
