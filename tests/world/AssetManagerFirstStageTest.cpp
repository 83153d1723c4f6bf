// The flag that code waiting for assets hangs its start-up on: set one frame after the
// first asset stage finished, through the window manager's frame-delayed actions.

#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AssetManager.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

// The clock is declared before the player because members are built in declaration order and the
// player is constructed from it. The destructor resets the process state: the cases use the shared
// AssetManager, and a flag set or a UiManager left by one would change the outcome of the next.
class AssetManagerFirstStageTest : public ::testing::Test {
protected:
    AssetManagerFirstStageTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {}
    ~AssetManagerFirstStageTest() override { tolvan::testing::TestIsolation::ResetProcessState(); }

    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
};

TEST_F(AssetManagerFirstStageTest, IsSetOneFrameAfterTheFirstStageAndRunsLaterHandlersAtOnce) {
    engine::GameObject::Create("UiRoot")->AddComponent<UiManager>();
    player.RunFrames(1);
    AssetManager& assets = AssetManager::Instance();
    int ran = 0;
    assets.IsFirstAssetStageLoaded.AddHandler([&ran] { ++ran; });
    assets.OnStageLoaded(AssetStage::Tutorial);
    EXPECT_FALSE(assets.IsFirstAssetStageLoaded.IsTrue());
    player.RunFrames(1);
    EXPECT_TRUE(assets.IsFirstAssetStageLoaded.IsTrue());
    EXPECT_EQ(ran, 1);

    // The first handler has already run and must not run again for a second stage. The count
    // therefore goes from 1 to 2 through the newly added handler alone.
    assets.OnStageLoaded(AssetStage::All);
    assets.IsFirstAssetStageLoaded.AddHandler([&ran] { ++ran; });
    EXPECT_EQ(ran, 2) << "a handler added later runs at once";
}

// No UiManager is created here, so there is nothing to delay the action with, and the flag has to
// be true without the player running a single frame.
TEST_F(AssetManagerFirstStageTest, WithoutAWindowManagerItIsSetAtOnce) {
    AssetManager::Instance().OnStageLoaded(AssetStage::All);
    EXPECT_TRUE(AssetManager::Instance().IsFirstAssetStageLoaded.IsTrue());
}

}  // namespace
}  // namespace tolvan
