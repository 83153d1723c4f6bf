#pragma once

// The ground the production and crafting building cases stand on: the client's types, a
// front end whose design data the case fills, a recording sender, a frame loop and the log.
// Everything goes back to a fresh process's state when the case ends.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Player.h"
#include "net/time/ServerTime.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "support/TestIsolation.h"
#include "world/frontend/FrontEnd.h"
#include "support/BuildingSpawn.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"
#include "world/visual/VisualDB.h"

namespace tolvan::testing {

class ProductionFixture : public ::testing::Test {
protected:
    static constexpr int64_t kMe = 1001;

    void SetUp() override {
        RegisterClientTypes();
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        Game::Account().MyPlayerId = kMe;
        ModuleSender::Install(&sender);
    }
    void TearDown() override {
        ObjViewRegistry::Instance().DestroyAllViews();
        player.RunFrames(1);
        ModuleSender::Uninstall(&sender);
        TestIsolation::ResetProcessState();
    }

    static int64_t Now() { return ServerTime::GetCurrentServerTime(); }

    // A record of T read from JSON and put into the design data.
    template <typename T>
    std::shared_ptr<T> Record(int32_t id, const std::string& text) {
        auto desc = std::make_shared<T>();
        engine::ReadContext context;
        engine::TypeRegistry::Find(std::type_index(typeid(T)))
            ->ReadFields(desc.get(), nlohmann::json::parse(text), context);
        EXPECT_EQ(context.ErrorCount(), 0) << text;
        desc->id = id;
        desc->name = "record " + std::to_string(id);
        FrontEnd::Instance()->DesignDB().Register(desc);
        return desc;
    }

    template <typename View, typename SpawnModule>
    View* Spawn(const std::shared_ptr<ObjDesc>& desc, int32_t objId, SpawnModule spawn) {
        return dynamic_cast<View*>(SpawnBuilding(desc, objId, kMe, spawn));
    }

    engine::Player player;
    LogCapture log;
    RecordingModuleSender sender;
};

}  // namespace tolvan::testing
