#pragma once

// The farm scene of the app package, loaded beside an empty start scene: ground on layer 9
// under the scene's main camera, covered by the navigation surface.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Player.h"

namespace tolvan::testing {

inline ::testing::AssertionResult LoadContentFarmScene(engine::Player& player) {
    engine::Resources::SetContentRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                                      "content");
    engine::SceneManager::AddSceneSource(std::make_shared<engine::ContentSceneSource>());
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Start"));
    auto load = engine::SceneManager::LoadSceneAsync("Farm", engine::LoadSceneMode::Additive);
    if (!load || !player.RunUntil([&] { return load->isDone(); }, 100)) {
        return ::testing::AssertionFailure() << "the farm scene did not load";
    }
    return ::testing::AssertionSuccess();
}

inline void UnloadContentScenes() {
    engine::SceneManager::ClearSceneSources();
    engine::Resources::SetContentRoot({});
}

}  // namespace tolvan::testing
