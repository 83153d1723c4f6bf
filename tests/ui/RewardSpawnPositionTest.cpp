// A reward's flying icon starts where the player saw the reward come from: the slot of the
// open reward window, else the object it came from (the own farmer when that object is not
// in the scene), a production building's goods icon, or the farmer's off-screen marker.

#include <gtest/gtest.h>

#include <optional>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "economy/RewardData.h"
#include "economy/RewardPosition.h"
#include "engine/EngineTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/IRewardPositionWindow.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

using engine::GameObject;
using engine::Vector3;

// Slot 1 has an anchor, slot 2 is active without one, every other slot is inactive.
class SlotWindow : public BaseWindow, public IRewardPositionWindow {
public:
    // The window itself is set up by the fixture; a null anchor for slot 2 is what sends the
    // search on to the reward's source.
    engine::Transform* GetRewardStartAnchor(int index) override { return index == 1 ? anchor : nullptr; }
    bool IsRewardSourceActive(int index) override { return index == 1 || index == 2; }
    void OnRewardSpawn() override { ++spawned; }
    engine::Transform* anchor = nullptr;
    int spawned = 0;
};

constexpr int32_t kTree = 40;
constexpr int32_t kBakery = 41;
constexpr int32_t kPlot = 42;
// Never registered as a view, so it stands for a source that has left the scene.
constexpr int32_t kGone = 99;

class RewardSpawnPositionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The hooks are shared by the whole process, so they are kept here and put back in
        // TearDown. One of those installed below captures this fixture and must not outlive it.
        saved = UiUtils::rewardOriginViews();
        // The odd width shows the rounding of the centre: 1001 / 2 gives 500, and 600 / 2 gives
        // 300.
        engine::Screen::SetResolution(1001, 600);
        farmer = Spawn<FarmerView>("Me", Vector3(1, 0, 1));
        Game::Me() = engine::Handle<FarmerView>(farmer);
        ui = GameObject::CreateWithRectTransform("UI")->AddComponent<UiManager>();
        Game::UI() = engine::Handle<UiManager>(ui);
        window = GameObject::CreateWithRectTransform("Rewards")->AddComponent<SlotWindow>();
        window->anchor = GameObject::CreateWithRectTransform("Slot1", window->transform())->transform();
        // Set after the anchor has its parent, so this is the final position whatever the window's
        // own is.
        window->anchor->SetPosition(Vector3(300, 200, 0));
        ui->SetOpenRewardWindow(window);
        // Each view gets its own x, so a result reveals which object it came from.
        for (auto [id, x] : {std::pair{kTree, 10.0f}, {kBakery, 20.0f}, {kPlot, 30.0f}})
            ObjViewRegistry::Instance().RegisterView(id, Spawn<ObjView>("View", Vector3(x, 0, 0)));
        UiUtils::RewardOriginViews& views = UiUtils::rewardOriginViews();
        // Only the bakery has a goods icon, three units above its view; an empty result means that
        // the object has none.
        views.CollectableGoodsIcon = [](ObjView& view) -> std::optional<Vector3> {
            if (&view != ObjViewRegistry::Instance().GetView(kBakery).Get()) return std::nullopt;
            return Vector3(20, 3, 0);
        };
        views.IsPlot = [](ObjView& view) { return &view == ObjViewRegistry::Instance().GetView(kPlot).Get(); };
        // Reads the member at call time, so a test can show the marker by setting bubble after
        // SetUp.
        views.VisiblePlayerBubble = [this]() -> std::optional<Vector3> { return bubble; };
    }
    void TearDown() override {
        // The registry outlives the test, and a view left in it would be found by the next one
        // under the same id.
        for (int32_t id : {kTree, kBakery, kPlot}) ObjViewRegistry::Instance().UnregisterView(id);
        ui->SetOpenRewardWindow(nullptr);
        Game::UI() = {};
        Game::Me().Reset();
        UiUtils::rewardOriginViews() = saved;
        engine::Screen::Reset();
        // Comes last, after the shared objects have let go of what this fixture placed in the
        // scene.
        EngineTest::TearDown();
    }
    // Sets the position before adding the component, which therefore finds its object in place
    // from the start.
    template <typename T>
    T* Spawn(const char* name, Vector3 at) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        return object->AddComponent<T>();
    }

    UiUtils::RewardOriginViews saved;
    FarmerView* farmer = nullptr;
    UiManager* ui = nullptr;
    SlotWindow* window = nullptr;
    // Empty unless a test fills it, which means that the marker is not showing.
    std::optional<Vector3> bubble;
};

TEST_F(RewardSpawnPositionTest, TheIconStartsAtTheSlotTheSourceOrTheScreensCentre) {
    constexpr auto World = RewardEffectSpace::World;
    constexpr auto Ui = RewardEffectSpace::Ui;
    struct Case {
        const char* what;
        int32_t source;
        int32_t slot;
        RewardPosition start;
    };
    // A source or slot of -1 means none. Without a source, the slot decides the fallback: slot -1
    // leads to the farmer in the world, while slots 2 and 5 belong to a window and lead to the
    // screen's centre. An active slot without an anchor still prefers its source, so kTree with
    // slot 2 starts at x 10.
    const Case cases[] = {
        {"a slot with an anchor", kTree, 1, {Vector3(300, 200, 0), Ui}},
        {"no slot: its source", kTree, -1, {Vector3(10, 0, 0), World}},
        {"no slot and no source: the farmer", -1, -1, {Vector3(1, 0, 1), World}},
        {"a source not in the scene: the farmer", kGone, -1, {Vector3(1, 0, 1), World}},
        {"an active slot without an anchor: its source", kTree, 2, {Vector3(10, 0, 0), World}},
        {"an inactive slot without a source: the centre", -1, 5, {Vector3(500, 300, 0), Ui}},
        {"an anchorless slot without a source: the centre", -1, 2, {Vector3(500, 300, 0), Ui}},
        {"a production building: its goods icon", kBakery, -1, {Vector3(20, 3, 0), World}},
    };
    for (const Case& c : cases) {
        const RewardData reward(nullptr, 1, c.source, -1, -1, c.slot);
        EXPECT_EQ(UiUtils::GetRewardSpawnPosition(reward), c.start) << c.what;
    }
}

TEST_F(RewardSpawnPositionTest, WhileTheFarmersMarkerShowsAnythingButAPlotStartsThere) {
    // From here the marker takes the place of both the tree's view and the farmer, and the result
    // changes from world to screen space.
    bubble = Vector3(5, 580, 0);
    EXPECT_EQ(UiUtils::GetIconSpawnWorldPositionFromSourceObjectId(kTree),
              (RewardPosition{Vector3(5, 580, 0), RewardEffectSpace::Ui}));
    EXPECT_EQ(UiUtils::GetIconSpawnWorldPositionFromSourceObjectId(-1),
              (RewardPosition{Vector3(5, 580, 0), RewardEffectSpace::Ui}));
    // A plot keeps its own position even while the marker shows.
    EXPECT_EQ(UiUtils::GetIconSpawnWorldPositionFromSourceObjectId(kPlot),
              (RewardPosition{Vector3(30, 0, 0), RewardEffectSpace::World}));
    // The goods icon is consulted ahead of the marker, so the bakery's answer is the same as
    // without one.
    EXPECT_EQ(UiUtils::GetIconSpawnWorldPositionFromSourceObjectId(kBakery),
              (RewardPosition{Vector3(20, 3, 0), RewardEffectSpace::World}))
        << "the goods icon wins over the marker";
}

TEST_F(RewardSpawnPositionTest, OnlyAnActiveSlotOfTheOpenRewardWindowIsAUiReward) {
    struct Case {
        int32_t slot;
        bool open;
        bool ui;
    };
    // Slot 2 counts although it has no anchor, because activity alone decides. Slot 3 is inactive,
    // -1 is no slot, and slot 1 stops counting once no reward window is open.
    const Case cases[] = {{1, true, true}, {2, true, true}, {3, true, false}, {-1, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        ui->SetOpenRewardWindow(c.open ? window : nullptr);
        EXPECT_EQ(UiUtils::IsUiReward(RewardData(nullptr, 1, kTree, -1, -1, c.slot)), c.ui)
            << "slot " << c.slot << (c.open ? " of the open window" : " without a window");
    }
}

TEST_F(RewardSpawnPositionTest, WithoutTheFarmerAndItsSourceNothingIsInTheWorld) {
    Game::Me().Reset();
    // Neither the source nor the farmer can supply a place, so the result is a default position
    // and not a failure.
    EXPECT_EQ(UiUtils::GetIconSpawnWorldPositionFromSourceObjectId(kGone), RewardPosition{});
    // A source that is in the scene needs no farmer and still gives its own position.
    EXPECT_EQ(UiUtils::GetIconSpawnWorldPositionFromSourceObjectId(kTree),
              (RewardPosition{Vector3(10, 0, 0), RewardEffectSpace::World}))
        << "the marker belongs to the farmer";
}

}  // namespace
}  // namespace tolvan
