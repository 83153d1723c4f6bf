/*
 * Checks that a panel's anchors follow the screen's safe area, expressed as fractions of the
 * resolution. The fixture sets the global Screen, adds the component to a panel and then drives it
 * by running player frames; the component compares the area with the last one it saw and touches
 * the anchors only on a change. Screen is shared by all tests in the process, so it is reset
 * before and after each one.
 */
#include "core/util/DeviceSafeArea.h"

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "engine/ui/RectTransform.h"

namespace tolvan {
namespace {

using engine::Rect;
using engine::Vector2;

// Counts anchor changes by watching the panel between frames.
class DeviceSafeAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        engine::Screen::SetResolution(1000, 500);
        engine::Screen::SetSafeArea(Rect(0, 0, 1000, 500));
        object_ = engine::GameObject::CreateWithRectTransform("Panel");
        panel_ = dynamic_cast<engine::RectTransform*>(object_->transform());
        ASSERT_NE(panel_, nullptr);
        safeArea_ = object_->AddComponent<DeviceSafeArea>();
        // A value other than None, so that the first frame can be seen to clear it.
        safeArea_->SimulatedPlayModeDevice = DeviceSafeArea::SimulatedDevice::IPhoneXPortrait;
    }
    void TearDown() override { engine::Screen::Reset(); }

    engine::Player player_;
    engine::GameObject* object_ = nullptr;
    engine::RectTransform* panel_ = nullptr;
    DeviceSafeArea* safeArea_ = nullptr;
};

TEST_F(DeviceSafeAreaTest, AnchorsFollowTheSafeArea) {
    player_.Frame();  // Start
    EXPECT_EQ(safeArea_->SimulatedPlayModeDevice, DeviceSafeArea::SimulatedDevice::None);
    EXPECT_EQ(safeArea_->panel.Get(), panel_);
    EXPECT_EQ(safeArea_->lastSafeArea, Rect(0, 0, 1000, 500));
    EXPECT_EQ(panel_->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(panel_->anchorMax(), Vector2(1, 1));

    // A notch on the left and a home bar at the bottom.
    engine::Screen::SetSafeArea(Rect(100, 50, 850, 450));
    player_.Frame();
    EXPECT_EQ(safeArea_->lastSafeArea, Rect(100, 50, 850, 450));
    // Minimum anchors are 100 / 1000 and 50 / 500. Maximum anchors use the far edges: (100 + 850)
    // / 1000 = 0.95 and (50 + 450) / 500 = 1.
    EXPECT_FLOAT_EQ(panel_->anchorMin().x, 0.1f);
    EXPECT_FLOAT_EQ(panel_->anchorMin().y, 0.1f);
    EXPECT_FLOAT_EQ(panel_->anchorMax().x, 0.95f);
    EXPECT_FLOAT_EQ(panel_->anchorMax().y, 1.0f);
}

TEST_F(DeviceSafeAreaTest, AppliesOncePerChangeNotEveryFrame) {
    player_.Frame();
    // Someone else moves the anchors; an unchanged safe area leaves them alone.
    panel_->SetAnchors(Vector2(0.3f, 0.3f), Vector2(0.6f, 0.6f));
    // Had the anchors been rewritten each frame, they would be back at (0, 0) and (1, 1).
    player_.RunFrames(3);
    EXPECT_EQ(panel_->anchorMin(), Vector2(0.3f, 0.3f));
    EXPECT_EQ(panel_->anchorMax(), Vector2(0.6f, 0.6f));

    // Only the width changes: that is a change.
    engine::Screen::SetSafeArea(Rect(0, 0, 900, 500));
    player_.Frame();
    EXPECT_EQ(panel_->anchorMin(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(panel_->anchorMax().x, 0.9f);
}

TEST_F(DeviceSafeAreaTest, WithoutAPanelOnlyTheAreaIsRemembered) {
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    auto* safeArea = plain->AddComponent<DeviceSafeArea>();
    player_.Frame();
    // A plain object has no RectTransform, so the reference is never assigned, yet the area is
    // still recorded and the frame runs through.
    EXPECT_TRUE(safeArea->panel.IsReallyNull());
    EXPECT_EQ(safeArea->lastSafeArea, Rect(0, 0, 1000, 500));
}

}  // namespace
}  // namespace tolvan
