#pragma once

// Farmers spawned on the farm of the app package as the server spawns them, with every
// request the client sends kept for the case to read.

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "avatars/FarmerView.h"
#include "avatars/records/FarmerDesc.h"
#include "buildings/ToolBelt.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/Energy.h"
#include "economy/PlayerExp.h"
#include "engine/time/Player.h"
#include "protocol/FarmerSpawnModule.h"
#include "support/ContentFarmLevel.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "world/records/ToolDesc.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan::testing {

class FarmersOnTheFarm : public ::testing::Test {
public:
    static constexpr int64_t kMyId = 1001;

    // A farmer model whose state machine has the tool-use placeholder that tools, upgrades,
    // fishing and worked objects fill, and the right-hand joint that holds the tool.
    static nlohmann::json FarmerWithAnimator() {
        return nlohmann::json::parse(R"({"name": "Farmer", "children": [{"name": "Body",
            "components": [{"$type": "Engine.Animator", "controller": {"name": "FarmerBase",
                "parameters": [{"name": "TriggerHarvest", "type": "Trigger"}, {"name": "TriggerIdle", "type": "Trigger"}],
                "clips": [{"name": "farmer_idle", "length": 1, "loop": true}, {"name": "ph_use_tool_farmeranim", "length": 1}],
                "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                    {"name": "Idle", "clip": "farmer_idle"}, {"name": "UseTool", "clip": "ph_use_tool_farmeranim"}]}]}}],
            "children": [{"name": "axe_jnt"}]}]})");
    }

    // A player who may work a tree: the level, the axe and energy; ForgetTheWork undoes it.
    static void LetThePlayerWork(int32_t axeId) {
        Game::PlayerExp().SetTotal(1000);
        Game::ToolBelt().UpdateToolList({{static_cast<int32_t>(ToolType::AXE), axeId}});
        Game::Energy().CurrentEnergy = 20;
    }
    static void ForgetTheWork() {
        Game::ToolBelt() = ToolBelt();
        Game::Energy().CurrentEnergy = 0;
        Game::PlayerExp().SetTotal(0);
    }

protected:
    void SetUp() override {
        ASSERT_TRUE(SetUpContentFarmLevel(player, kMyId));
        ModuleSender::Install(&sender);
        desc = std::make_shared<FarmerDesc>();
        desc->id = 100001;
        desc->radius = 0.4f;
        desc->actorStats.walkSpeed = 3.0f;
        desc->actorStats.runSpeed = 6.0f;
    }
    void TearDown() override {
        ModuleSender::Uninstall(&sender);
        // The registry outlives the scene: the next case's views take the same object ids.
        ObjViewRegistry::Instance().DestroyAllViews();
        UnloadContentScenes();
    }

    // Named "Farmer<objId>".
    FarmerView* Spawn(int32_t objId, int64_t playerId, const engine::Vector3& at) {
        protocol::FarmerSpawnModule spawn;
        spawn.objId = objId;
        spawn.playerId = playerId;
        spawn.name = "Farmer" + std::to_string(objId);
        spawn.position = protocol::Vector3fModule(at.x, at.y, at.z);
        return dynamic_cast<FarmerView*>(ObjViewFactory::CreateView(desc, objId, spawn).Get());
    }

    engine::Player player;
    LogCapture log;
    RecordingModuleSender sender;
    std::shared_ptr<FarmerDesc> desc;
};

}  // namespace tolvan::testing
