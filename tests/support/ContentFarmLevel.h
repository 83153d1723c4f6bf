#pragma once

// The own farm of the app package as a level: the farm scene loaded, an event system that
// takes the touches, and the farm's scene view set up, which makes the level controller, its
// camera rig and the pointer router.

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "engine/ui/EventSystem.h"
#include "support/ContentFarmScene.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/FarmView.h"
#include "world/visual/VisualDB.h"

namespace tolvan::testing {

inline ::testing::AssertionResult SetUpContentFarmLevel(engine::Player& player, int64_t ownerId) {
    RegisterClientTypes();
    if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
    Game::Account().MyPlayerId = ownerId;
    if (::testing::AssertionResult loaded = LoadContentFarmScene(player); !loaded) return loaded;
    // Taps reach the world through the event system.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* farm = engine::GameObject::Create("Farm")->AddComponent<FarmView>();
    farm->OwnerId = ownerId;
    farm->SetUpScene();
    if (!Game::LevelController()) return ::testing::AssertionFailure() << "the farm made no level controller";
    return ::testing::AssertionSuccess();
}

}  // namespace tolvan::testing
