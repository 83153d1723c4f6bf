// Building views on a farm: counting, locking by the owner's level, the first-tap mark, the
// custom behaviours on the object, the changing room's dress switch, the UI building's
// window and data model, and the upgradable building's new tier.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/BuildingRequestLog.h"
#include "buildings/BuildingStatistics.h"
#include "buildings/ChangingRoomView.h"
#include "buildings/DecorationBuildingView.h"
#include "buildings/IBuildingCustomInteractionBehaviour.h"
#include "buildings/LockedByLevelModelBehavior.h"
#include "buildings/UiBuildingDataModel.h"
#include "buildings/UiBuildingView.h"
#include "buildings/UpgradableBuildingView.h"
#include "buildings/records/ChangingRoomDesc.h"
#include "buildings/ui/UiBuildingWindow.h"
#include "buildings/records/DecorationBuildingDesc.h"
#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Player.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/BuildingUpgradeResponseModule.h"
#include "protocol/ChangingRoomDressSwitchResponseModule.h"
#include "protocol/DecorationBuildingSpawnModule.h"
#include "protocol/SetDescProgressionRequestModule.h"
#include "protocol/UiBuildingSpawnModule.h"
#include "protocol/UpgradableBuildingSpawnModule.h"
#include "protocol/Vector3fModule.h"
#include "quests/DescProgression.h"
#include "ui/kernel/UiManager.h"
#include "support/BuildingSpawn.h"
#include "support/StubWorldObjectWindows.h"
#include "support/LogCapture.h"
#include "support/ScopedPort.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/IWorldObjectWindows.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// Spawns building views from small JSON records and checks what they do to the world around them:
// counts, layers, popups, windows, events and requests. A test reads a record, spawns a view for
// an owner and an object id, then calls the view or dispatches a server response to that id. The
// fixture puts a recording sender and a log capture in place, so outgoing modules and log lines
// can be checked afterwards. Statistics, event bus, view registry and request log are shared
// between tests, which is why subscriptions are undone and the data is cleared at the end.
constexpr int64_t kMe = 1001;
// Stands for another player's farm; buildings of this owner are neither counted nor given the
// level popup.
constexpr int64_t kNeighbour = 1002;

// Takes the place of the real sender and keeps what would have gone out, in sending order.
class RecordingSender : public ModuleSender {
public:
    // The module is passed by reference and may be gone after the call, so a copy is kept and
    // owned here.
    void Send(const protocol::IModule& module) override { sent.emplace_back(module.clone()); }
    std::vector<std::unique_ptr<protocol::IModule>> sent;
};

// A custom interaction on the model: where the farmer stands and what a tap does.
class CountingInteraction : public engine::Component, public IBuildingCustomInteractionBehaviour {
public:
    // Hands the radius back as x, so a test can see that the record's value got through; the 7
    // sets the spot apart from the building's own position.
    engine::Vector3 GetInteractionPosition(const FarmerView*, float radius) override { return {radius, 0.0f, 7.0f}; }
    bool Interact(FarmerView*) override { return true; }
    void OnBeginBuildingMovement() override { ++moves; }
    void OnTap() override { ++taps; }
    int taps = 0;
    int moves = 0;
};

// Reads a record of type T from JSON text. T has to be registered before, because the registry's
// answer is used without a check; SetUp takes care of that. Malformed JSON throws, while a bad
// field is counted as a read error and fails the test.
template <typename T>
std::shared_ptr<T> Read(int32_t id, const char* text) {
    auto desc = std::make_shared<T>();
    engine::ReadContext context;
    engine::TypeRegistry::Find(std::type_index(typeid(T)))->ReadFields(desc.get(), nlohmann::json::parse(text), context);
    EXPECT_EQ(context.ErrorCount(), 0);
    desc->id = id;
    // Log messages name a building by this text, so tests can look for "building 230061" and the
    // like.
    desc->name = "building " + std::to_string(id);
    return desc;
}

// Holds the player that runs frames, the log capture and the sender for one test. The sender is
// registered by pointer, so it is uninstalled in TearDown, before the fixture's members are
// destroyed.
class BuildingViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Types are registered first, since both the records and the components in their models
        // are created by registered name.
        RegisterClientTypes();
        engine::TypeRegistry::Register<CountingInteraction>("Tolvan.Test.CountingInteraction")
            .Base<engine::Component>();
        // The front end outlives a single test, so it is created just once and reused by the tests
        // that follow.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        Game::Account().MyPlayerId = kMe;
        ModuleSender::Install(&sender);
    }
    void TearDown() override {
        // Views are destroyed while statistics and sender are still in place, and one frame lets
        // delayed destruction finish. Clearing the counts afterwards also removes whatever the
        // leaving views changed.
        ObjViewRegistry::Instance().DestroyAllViews();
        player.RunFrames(1);
        Game::BuildingStatistics().ClearData();
        BuildingRequestLog::Instance().Reset();
        ModuleSender::Uninstall(&sender);
    }

    // The spawn module has to fit the record's kind: decorations use the default, UI and
    // upgradable buildings pass their own.
    template <typename SpawnModule = protocol::DecorationBuildingSpawnModule>
    ObjView* Spawn(const std::shared_ptr<ObjDesc>& desc, int32_t objId, int64_t owner, SpawnModule spawn = {}) {
        return testing::SpawnBuilding(desc, objId, owner, std::move(spawn));
    }

    // Gives one of two fixed records: 0 means no level requirement, and any other value picks the
    // record that requires level 5 and has a lock model. Seat sits on the default layer and Glow
    // on layer 5, so a test can tell which renderers get hidden.
    std::shared_ptr<DecorationBuildingDesc> Bench(int32_t levelRequirement = 0) {
        return Read<DecorationBuildingDesc>(230080, levelRequirement == 0 ? R"({"variants": [{"variant": 1, "size": [2, 1],
            "Model": {"name": "Bench", "children": [
                {"name": "Seat", "components": [{"$type": "Engine.MeshFilter", "mesh": "Cube"}, {"$type": "Engine.MeshRenderer"}, {"$type": "Engine.BoxCollider"}]},
                {"name": "Glow", "layer": 5, "components": [{"$type": "Engine.MeshRenderer"}]}]}}]})"
                                                                          : R"({"levelRequirement": 5, "variants": [{"variant": 1, "size": [2, 1],
            "Model": {"name": "Bench", "children": [
                {"name": "Seat", "components": [{"$type": "Engine.MeshFilter", "mesh": "Cube"}, {"$type": "Engine.MeshRenderer"}, {"$type": "Engine.BoxCollider"}]},
                {"name": "Glow", "layer": 5, "components": [{"$type": "Engine.MeshRenderer"}]}]},
            "LockedByLevelModel": {"name": "Crate"}}]})");
    }

    engine::Player player;
    testing::LogCapture log;
    RecordingSender sender;
};

TEST_F(BuildingViewTest, OnlyTheOwnPlayersBuildingsAreCountedAndRemovalsNeverGoBelowZero) {
    const auto bench = Bench();
    int updates = 0;
    // The handler writes to a local variable, so it must be unsubscribed before the test returns.
    // The same handler object is passed both times.
    const EventHandler counted([&updates](const EventPayload&) { ++updates; });
    Game::EventBus().Subscribe(TolvanEvent::OnBuildingCountUpdated, counted);
    Spawn(bench, 10, kMe);
    Spawn(bench, 11, kMe);
    Spawn(bench, 12, kNeighbour);
    EXPECT_EQ(Game::BuildingStatistics().GetBuildingCount(230080), 2);
    // Three buildings were spawned but there are two updates, because the neighbour's one is not
    // counted.
    EXPECT_EQ(updates, 2);
    ObjViewFactory::DestroyView(10, ObjView::HARD_REMOVE);
    ObjViewFactory::DestroyView(12, ObjView::HARD_REMOVE);
    // Two own buildings minus the removed one leave 1. Removing the neighbour's building changes
    // neither the count nor the number of updates, which goes from 2 to 3 for the own one alone.
    EXPECT_EQ(Game::BuildingStatistics().GetBuildingCount(230080), 1);
    EXPECT_EQ(updates, 3);
    // Desc 999 was never registered, so there is nothing to take away and no update may be sent.
    Game::BuildingStatistics().UnregisterContructionSite(999, kMe);
    EXPECT_EQ(updates, 3);
    Game::EventBus().Unsubscribe(TolvanEvent::OnBuildingCountUpdated, counted);
}

TEST_F(BuildingViewTest, ALockedBuildingMovesItsDefaultLayerRenderersToLayer31AndBack) {
    auto* view = dynamic_cast<BuildingView*>(Spawn(Bench(5), 10, kMe));
    ASSERT_NE(view, nullptr);
    // The lock is worked out when the scene sync completes, not at spawn, so without this call the
    // building would still be unlocked.
    view->OnSceneSyncCompleted();
    ASSERT_FALSE(view->IsUnlocked());
    engine::GameObject* seat = view->transform()->Find("Seat")->gameObject();
    engine::GameObject* glow = view->transform()->Find("Glow")->gameObject();
    EXPECT_EQ(seat->layer(), BuildingView::HiddenLayer);
    // A renderer that is already on a special layer keeps it; moving it back to layer 0 on unlock
    // would lose its own layer.
    EXPECT_EQ(glow->layer(), 5);
    EXPECT_TRUE(log.AnyContains("Renderer Glow is not on the default layer. We won't hide it."));
    EXPECT_TRUE(view->HasLockModel());
    // Unlocking undoes both effects of the lock: Seat returns to layer 0 and the crate disappears.
    view->SetUnlockedByLevel(true);
    EXPECT_EQ(seat->layer(), 0);
    EXPECT_FALSE(view->HasLockModel());
}

// Records the level-required popups of locked buildings (name|level line|description).
struct RecordingLevelPopup final : testing::StubWorldObjectWindows {
    // Takes the place of the real popup, notes its texts and reports it as shown; the callback is
    // not used.
    bool BuildingLevelRequired(const std::string& name, const std::string& level, const std::string& description,
                               std::function<void()>) override {
        popups.push_back(name + "|" + level + "|" + description);
        return true;
    }
    std::vector<std::string> popups;
};

// Only the own player's lock model explains itself; a drag over it that ends there opens
// nothing, the next tap does.
TEST_F(BuildingViewTest, TheOwnLockModelOpensTheLevelPopupOnATapButNotAtTheEndOfADrag) {
    RecordingLevelPopup windows;
    // Declared after windows, so it is destroyed first and the port never points to a dead object.
    const testing::ScopedPort<IWorldObjectWindows> port(&windows);
    auto* mine = dynamic_cast<BuildingView*>(Spawn(Bench(5), 10, kMe));
    auto* theirs = dynamic_cast<BuildingView*>(Spawn(Bench(5), 11, kNeighbour));
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    mine->OnSceneSyncCompleted();
    // The neighbour's lock is set by hand, so the test does not depend on that owner's level.
    theirs->SetUnlockedByLevel(true);
    theirs->SetUnlockedByLevel(false);
    ASSERT_TRUE(mine->HasLockModel() && theirs->HasLockModel());
    // The neighbour's lock model is visible but lacks the component that reacts to taps, so it
    // cannot open the popup.
    EXPECT_EQ(theirs->LockModel()->GetComponent<LockedByLevelModelBehavior>(), nullptr);
    auto* lock = mine->LockModel()->GetComponent<LockedByLevelModelBehavior>();
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(lock->lockedDesc, nullptr);
    EXPECT_EQ(lock->lockedDesc->levelRequirement, 5);
    engine::PointerEventData pointer;
    // A drag is followed by a click when the pointer is released. That first click is swallowed
    // and uses up the drag mark, so the second one counts as a real tap.
    lock->OnDrag(pointer);
    lock->OnPointerClick(pointer);
    EXPECT_TRUE(windows.popups.empty());
    lock->OnPointerClick(pointer);
    EXPECT_EQ(windows.popups.size(), 1u);
}

// A building hidden for a move that the server then teleports is shown at its new place.
TEST_F(BuildingViewTest, ATeleportShowsABuildingThatAMoveHadHidden) {
    auto* view = dynamic_cast<BuildingView*>(Spawn(Bench(), 10, kMe));
    ASSERT_NE(view, nullptr);
    engine::GameObject* seat = view->transform()->Find("Seat")->gameObject();
    // Hiding for a move uses the same hidden layer as the level lock, so the layer of Seat shows
    // whether the building is visible.
    view->ToggleVisibility(false);
    ASSERT_EQ(seat->layer(), BuildingView::HiddenLayer);
    // The server's position is final: the view takes exactly this place and becomes visible again,
    // even though no move was ended on the client.
    view->TeleportResponseModule(10, protocol::Vector3fModule(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(seat->layer(), 0);
    EXPECT_EQ(view->Position(), engine::Vector3(3.0f, 0.0f, 4.0f));
}

TEST_F(BuildingViewTest, ABuildingOfAnOwnerNobodyKnowsKeepsItsLockState) {
    // Owner 555 is neither the player nor the neighbour. Level 5 is required, but without a known
    // owner there is no level to compare, so the view stays unlocked as it was spawned.
    auto* view = dynamic_cast<BuildingView*>(Spawn(Bench(5), 10, 555));
    view->OnSceneSyncCompleted();
    EXPECT_TRUE(view->IsUnlocked());
}

TEST_F(BuildingViewTest, TheFirstTapAddsTheSeenMarkOnceEvenOnAnotherPlayersBuilding) {
    // Progress starts at 3 to show that the mark is added to the value and does not replace it: 3
    // + 1000000 = 1000003.
    Game::DescProgression().UpdateDescIds({DescAmount(230080, 3)});
    auto* view = dynamic_cast<BuildingView*>(Spawn(Bench(), 10, kNeighbour));
    view->OnTap();
    EXPECT_EQ(Game::DescProgression().GetValue(230080), 1000003);
    // The mark is already in the value, so a second tap neither adds another million nor sends a
    // request.
    view->OnTap();
    EXPECT_EQ(Game::DescProgression().GetValue(230080), 1000003);
    int requests = 0;
    // Other modules may have been sent as well; the cast gives null for those, so the count covers
    // this request type alone.
    for (const auto& sent : sender.sent)
        if (protocol::moduleCast<protocol::SetDescProgressionRequestModule>(sent.get())) ++requests;
    EXPECT_EQ(requests, 1);
}

TEST_F(BuildingViewTest, TheCustomInteractionOnTheObjectDecidesTheSpotAndHearsTapsAndMoves) {
    // The component sits on the child Seat, which shows that the view searches its children and
    // not just its root object.
    auto bench = Read<DecorationBuildingDesc>(230080, R"({"radius": 0.8, "variants": [{"variant": 1, "size": [2, 1],
        "Model": {"name": "Bench", "children": [{"name": "Seat", "components": [{"$type": "Tolvan.Test.CountingInteraction"}]}]}}]})");
    auto* view = dynamic_cast<BuildingView*>(Spawn(bench, 10, kMe));
    auto* custom = dynamic_cast<CountingInteraction*>(view->CustomInteractionBehaviour());
    ASSERT_NE(custom, nullptr);
    // The x value 0.8 is the record's radius, passed through by the component. No farmer is
    // needed, since the component ignores that argument.
    EXPECT_EQ(view->InteractionPosition(nullptr), engine::Vector3(0.8f, 0.0f, 7.0f));
    view->OnTap();
    view->OnBeginBuildingMovement();
    EXPECT_EQ(custom->taps, 1);
    EXPECT_EQ(custom->moves, 1);
}

TEST_F(BuildingViewTest, ADressSwitchTurnsOnlyAFarmerAndIgnoresOtherViewKinds) {
    auto room = Read<ChangingRoomDesc>(230090, R"({"variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Room"}}]})");
    auto* view = dynamic_cast<ChangingRoomView*>(Spawn(room, 10, kMe));
    ASSERT_NE(view, nullptr);
    auto* bench = Spawn(Bench(), 11, kMe);
    const engine::Quaternion before = bench->Rotation();
    // The message is for room 10 and names object 11 as the one to turn. That is a bench, so the
    // room accepts the message but leaves the object alone.
    ObjView::Dispatch(protocol::ChangingRoomDressSwitchResponseModule(10, 11), 10);
    EXPECT_TRUE(log.AnyContains("ChangingRoom Switch Request. Ignored? False"));
    EXPECT_TRUE(log.AnyContains("object 11 is no farmer"));
    // Ten frames give a turn that runs over time the chance to show before the rotation is
    // compared.
    player.RunFrames(10);
    EXPECT_EQ(bench->Rotation(), before);
    // Without interaction positions the farmer walks to the room itself.
    EXPECT_EQ(view->InteractionPosition(nullptr), view->Position());
    EXPECT_TRUE(log.AnyContains("ChangingRoom: Didn't find child interaction position"));
}

// A minimal data model kind, used to check that a registered name leads to an object of the
// client's own.
class NewContentModel : public UiBuildingDataModel {
public:
    std::string ViewType() const override { return "Tolvan.UiBuildingView"; }
    bool HasNewContent(const DesignDB&) override { return true; }
};

TEST_F(BuildingViewTest, ADataModelTypeIsLookedUpAmongTheClientsOwnKindsOnly) {
    // Kinds are kept in a static table, so the name is removed again at the end and cannot leak
    // into other tests.
    UiBuildingDataModel::RegisterKind("Tolvan.Test.NewContentModel", [] { return std::make_unique<NewContentModel>(); });
    const struct {
        const char* typeName;
        bool made;
        const char* logged;
    } cases[] = {{"Tolvan.Test.NewContentModel", true, nullptr},
                 {"", false, "provide DataModelType in ObjDesc building 230061"},
                 // A registered engine type is still no data model kind.
                 {"Engine.MeshRenderer", false, "is not a data model kind of this client"},
                 {"System.IO.File", false, "is not a data model kind of this client"}};
    // A null in logged means that no message is checked for that case, as for the kind that is
    // found.
    for (const auto& c : cases) {
        auto model = UiBuildingDataModel::Create(c.typeName, "building 230061");
        EXPECT_EQ(model != nullptr, c.made) << c.typeName;
        if (c.logged != nullptr) EXPECT_TRUE(log.AnyContains(c.logged)) << c.typeName;
    }
    UiBuildingDataModel::UnregisterKind("Tolvan.Test.NewContentModel");
}

TEST_F(BuildingViewTest, AUiBuildingWithoutSceneOrWindowLogsAndOpensNothing) {
    auto barn = Read<UiBuildingDesc>(230061, R"({"variants": [{"variant": 1, "size": [4, 3], "Model": {"name": "Barn"}}]})");
    auto* view = dynamic_cast<UiBuildingView*>(Spawn<protocol::UiBuildingSpawnModule>(barn, 10, kMe));
    ASSERT_NE(view, nullptr);
    // The record names neither a scene nor a window, so the interaction ends in a log line and the
    // window state stays closed.
    view->Interact(nullptr);
    EXPECT_TRUE(log.AnyContains("No FullscreenUi scene or window ui to show set up for: building 230061"));
    EXPECT_FALSE(view->IsWindowUiShown());
}

TEST_F(BuildingViewTest, AUiBuildingOpensItsWindowOnceWithItsDescAndTheViewThatOpenedIt) {
    engine::GameObject* root = engine::GameObject::CreateWithRectTransform("UI");
    // Windows need a UI manager in the scene; adding the component is what makes Game::UI()
    // available, and the test stops here if it does not.
    root->AddComponent<UiManager>();
    ASSERT_TRUE(Game::UI());
    // The window template is stored inactive and is activated on opening. With
    // isInteractingImmediately the tap itself opens the window, so no farmer has to walk there
    // first.
    auto barn = Read<UiBuildingDesc>(230061, R"({"UiDescId": 130004, "isInteractingImmediately": true,
        "variants": [{"variant": 1, "size": [4, 3], "Model": {"name": "Barn"}}],
        "WindowUiToShow": {"name": "StorageWindow", "active": false, "transform": {"$type": "Engine.RectTransform"},
                           "components": [{"$type": "Tolvan.UiBuildingWindow"}]}})");
    auto* view = dynamic_cast<UiBuildingView*>(Spawn<protocol::UiBuildingSpawnModule>(barn, 10, kMe));
    ASSERT_NE(view, nullptr);
    std::vector<int32_t> opened;
    const EventHandler noted([&opened](const EventPayload& payload) { opened.push_back(*payload.As<int32_t>()); });
    Game::EventBus().Subscribe(TolvanEvent::UiBuildingUiOpened, noted);
    view->OnTap();
    // The window is already open, so the second tap must not announce it again; the list below
    // holds one entry.
    view->OnTap();
    auto* window = dynamic_cast<UiBuildingWindow*>(view->Window());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    // Two ids are in play: the window gets the record's UiDescId 130004, while the event carries
    // the building's own id 230061.
    EXPECT_EQ(window->DescId, 130004);
    EXPECT_EQ(window->UiBuildingView.Get(), view);
    EXPECT_EQ(opened, std::vector<int32_t>{230061});
    EXPECT_TRUE(view->IsWindowUiShown());
    Game::EventBus().Unsubscribe(TolvanEvent::UiBuildingUiOpened, noted);
    // Removes the UI at once rather than at the end of a frame, so the manager is gone before the
    // next test starts.
    engine::Object::DestroyImmediate(root);
}

TEST_F(BuildingViewTest, ANewTierRecreatesTheViewWithItsModelAndItsSpawnPlaysTheUpgradeEffect) {
    // Tier models start at tier 1: entry 0 of TierVariants belongs to tier 1 and entry 1 to tier
    // 2. The last tier needs level 99, which keeps the building from being upgradable by the
    // player.
    auto silo = Read<UpgradableBuildingDesc>(230120, R"({
        "variants": [{"variant": 1, "size": [3, 3], "Model": {"name": "Silo"}}],
        "buildingTiers": [{"minPlayerLevel": 1}, {"minPlayerLevel": 1}, {"minPlayerLevel": 99}],
        "TierVariants": [{"tierVariants": [{"Variant": 1, "Model": {"name": "SiloTier1"}}]},
                         {"tierVariants": [{"Variant": 1, "Model": {"name": "SiloTier2"}}]}]})");
    protocol::UpgradableBuildingSpawnModule spawn;
    spawn.upgradeTier = 1;
    auto* view = dynamic_cast<UpgradableBuildingView*>(Spawn(silo, 10, kMe, spawn));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject()->name(), "SiloTier1(Clone)");
    // The view stands at tier 1 and tier 2 asks for level 99, so the level decides here, not a
    // missing tier.
    EXPECT_FALSE(view->IsUpgradable());
    int upgrades = 0;
    const EventHandler upgraded([&upgrades](const EventPayload&) { ++upgrades; });
    Game::EventBus().Subscribe(TolvanEvent::OnBuildingUpgrade, upgraded);

    // The same tier only updates the paid list.
    ObjView::Dispatch(protocol::BuildingUpgradeResponseModule(10, {5}, 1), 10);
    // The registry still returns the same view, so an update within a tier does not rebuild the
    // model.
    EXPECT_EQ(ObjViewRegistry::Instance().GetView(10).Get(), view);
    EXPECT_EQ(view->UpgradeResourcesPaid, std::vector<int32_t>{5});

    // The tier goes from 1 to 2, so the old view is replaced under the same object id. From here
    // on the old pointer is good for comparing addresses only and must not be dereferenced.
    ObjView::Dispatch(protocol::BuildingUpgradeResponseModule(10, {}, 2), 10);
    auto* upgradedView = ObjViewRegistry::Instance().GetView<UpgradableBuildingView>(10).Get();
    ASSERT_NE(upgradedView, nullptr);
    EXPECT_NE(upgradedView, view);
    EXPECT_EQ(upgradedView->gameObject()->name(), "SiloTier2(Clone)");
    EXPECT_EQ(upgradedView->UpgradeTier, 2);
    EXPECT_TRUE(log.AnyContains("TODO: Setup VFX for UpgradingBuildings"));
    EXPECT_EQ(BuildingRequestLog::Instance().LastRequestType, BuildingRequestType::Unknown);
    // Counted over both responses, since the subscription began after the first spawn.
    EXPECT_EQ(upgrades, 2);
    Game::EventBus().Unsubscribe(TolvanEvent::OnBuildingUpgrade, upgraded);
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

// A plain building window closes through its close button; its building then opens it again.
TEST_F(BuildingViewTest, APlainBuildingWindowClosesThroughItsButtonAndOpensAgainOnTheNextTap) {
    engine::GameObject* root = engine::GameObject::CreateWithRectTransform("UI");
    root->AddComponent<UiManager>();
    // The closeButton path is resolved against the window's children, so the name in the path and
    // the child's name have to match.
    auto silo = Read<UiBuildingDesc>(230120, R"({"isInteractingImmediately": true,
        "variants": [{"variant": 1, "size": [3, 3], "Model": {"name": "Silo"}}],
        "WindowUiToShow": {"name": "SiloWindow", "active": false, "transform": {"$type": "Engine.RectTransform"},
            "components": [{"$type": "Tolvan.UiBuildingWindow", "closeButton": {"$path": "CloseButton"}}],
            "children": [{"name": "CloseButton", "transform": {"$type": "Engine.RectTransform"},
                          "components": [{"$type": "Engine.Image"}, {"$type": "Tolvan.TolvanButton"}]}]}})");
    auto* view = dynamic_cast<UiBuildingView*>(Spawn<protocol::UiBuildingSpawnModule>(silo, 11, kMe));
    ASSERT_NE(view, nullptr);
    view->OnTap();
    auto* window = dynamic_cast<UiBuildingWindow*>(view->Window());
    ASSERT_NE(window, nullptr);
    // Stops here if the path was not resolved, because the button is used directly below.
    ASSERT_TRUE(window->closeButton);
    engine::PointerEventData press;
    window->closeButton->OnPointerClick(press);
    // Closing takes some time, so 90 frames are run before the window is expected to be inactive.
    player.RunFrames(90);
    EXPECT_FALSE(view->IsWindowUiShown());
    EXPECT_FALSE(window->gameObject()->activeSelf());
    // Closing hides the window and keeps it: the next tap shows the same object again, so its
    // pointer stays valid and no second copy is made.
    view->OnTap();
    EXPECT_TRUE(view->IsWindowUiShown());
    EXPECT_EQ(view->Window(), window);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    engine::Object::DestroyImmediate(root);
}

}  // namespace
}  // namespace tolvan
