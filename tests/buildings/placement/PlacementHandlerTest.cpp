// Placement and move mode: where the preview starts, when a confirmation places and when
// the mode closes, the wait for the server's answer, variants, moves with their prediction,
// cancelling, stashing, the move button without a building, and the long press that
// settles a running move first.

#include "buildings/placement/PlacementHandler.h"

#include <optional>

#include "buildings/BuildingStash.h"
#include "buildings/placement/BuildingMover.h"
#include "buildings/placement/BuildingPlacementMode.h"
#include "buildings/placement/PlacementTestScene.h"
#include "buildings/ui/BuildingMenuUi.h"
#include "core/events/EventBus.h"
#include "core/events/EveryoneEscapeFromAreaEventData.h"
#include "protocol/MoveBuildingRequestModule.h"
#include "protocol/PlaceBuildingRequestModule.h"
#include "protocol/StashBuildingRequestModule.h"
#include "quests/records/DescListDesc.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

// Cases drive the handler through its public calls and judge it by three traces: the confirm
// callback's data in `confirmed`, the requests kept by `sender`, and the captured log. Both the
// handler and the mover are shared instances, so state left by one step is still there for the
// next one in the same case.
class PlacementHandlerTest : public testing::PlacementTestScene {
protected:
    void SetUp() override {
        PlacementTestScene::SetUp();
        // Gives each case ground to build on: an area spawned at tile (-10, -10) with a size of 40
        // by 40. Tests that need a blocked preview use points such as (50, 50), beyond it.
        Area(100, {-10, -10}, {40, 40});
    }

    std::vector<PlacementConfirmData> confirmed;
    // The callback appends to this fixture's own vector, so it is valid as long as the fixture
    // lives. TearDown of the base destroys the handler before that ends.
    PlacementHandler::ConfirmCallback Recorder() {
        return [this](const PlacementConfirmData& data) { confirmed.push_back(data); };
    }
    PlacementHandler& Handler() { return PlacementHandler::Instance(); }
};

// With a limit of 3, owning 1 places a second copy and keeps the mode open for another. Owning 2
// places the last allowed copy and closes the mode. Owning 3 places nothing, yet the mode stays
// open. A limit of -1 does not stop a player who owns 7.
TEST_F(PlacementHandlerTest, ConfirmationsFollowTheLimit) {
    struct Case {
        int32_t limit, owned;
        bool placed, staysOpen;
    };
    const Case cases[] = {{3, 1, true, true}, {3, 2, true, false}, {3, 3, false, true}, {-1, 7, true, true}};
    int32_t objId = 10;
    int32_t descId = 230100;
    for (const Case& c : cases) {
        const auto desc = Decoration(descId, c.limit);
        // Stacks the 2 by 2 footprints in one column without overlap: the row is 2 * i - 8, so
        // seven copies start at rows -8, -6 and so on up to 4.
        for (int i = 0; i < c.owned; ++i) Building(desc, objId++, {20, 2 * i - 8});
        confirmed.clear();
        PlacementHandler::BeginBuildingPlacement(*desc, 1, Recorder(), nullptr);
        ASSERT_TRUE(PlacementHandler::IsInPlacementMode());
        // Rules out the ground as a reason for a refusal: with a free footprint, a missing
        // confirmation in the 3/3 case can come from the limit alone.
        ASSERT_TRUE(Handler().Grid()->IsFree) << c.limit << "/" << c.owned;
        Handler().ConfirmPlacement();
        EXPECT_EQ(confirmed.size(), c.placed ? 1u : 0u) << c.limit << "/" << c.owned;
        EXPECT_EQ(PlacementHandler::IsPlacingOrMoving(), c.staysOpen) << c.limit << "/" << c.owned;
        if (c.placed) {
            EXPECT_EQ(confirmed[0].objectContextId, descId);
            EXPECT_EQ(confirmed[0].tileSize, engine::Vector2Int(2, 2));
        }
        // A start is ignored while a mode is running, so the mode has to be closed before the next
        // case. After the 3/2 case it is closed already, and the call must cope with that.
        Handler().ExitPlacementMode();
        // The buildings of earlier cases stay in the scene, so each case takes a fresh record id.
        // Under a shared id the second case would own 1 + 2 = 3 copies and place nothing.
        ++descId;
    }
}

// Without the wait, a double tap would place two copies on the same tile, because the preview does
// not move until the answer arrives.
TEST_F(PlacementHandlerTest, TheNextCopyWaitsForTheServersAnswer) {
    const auto desc = Decoration(230080, -1);
    PlacementHandler::BeginBuildingPlacement(*desc, 1, Recorder(), nullptr);
    Handler().ConfirmPlacement();
    // Comes before any answer, so it is dropped with a log line and the recorder still holds one
    // entry.
    Handler().ConfirmPlacement();
    EXPECT_EQ(confirmed.size(), 1u);
    EXPECT_TRUE(Handler().IsAwaitingServer());
    EXPECT_TRUE(log.AnyContains("is not answered yet"));
    // Posting the event directly plays the server's answer. No building is spawned here, so this
    // checks the end of the wait alone, apart from where the preview goes next.
    Game::EventBus().Post<TolvanEvent::BuildingPlacedResponse>();
    EXPECT_FALSE(Handler().IsAwaitingServer());
    Handler().ConfirmPlacement();
    EXPECT_EQ(confirmed.size(), 2u);
}

TEST_F(PlacementHandlerTest, TheServersAnswerMovesThePreviewOffTheNewBuilding) {
    const auto desc = Decoration(230080, -1);
    PlacementHandler::BeginBuildingPlacement(*desc, 1, Recorder(), nullptr);
    const engine::Vector2Int first = Handler().Grid()->TilePosition;
    Handler().ConfirmPlacement();
    ASSERT_EQ(confirmed.size(), 1u);
    // The new building has to stand before the answer is posted: it is what blocks the preview's
    // tile and makes the handler look for another. With a 2 by 2 footprint the next tile to the
    // left is the corner minus (2, 0).
    Building(desc, 10, first);
    Game::EventBus().Post<TolvanEvent::BuildingPlacedResponse>();
    const engine::Vector2Int next = Handler().Grid()->TilePosition;
    EXPECT_NE(next, first);
    EXPECT_TRUE(Handler().Grid()->IsFree);
    // Beside the building of the same kind: its left first.
    EXPECT_EQ(next, first - engine::Vector2Int(2, 0));
}

// A refused confirmation must not close the mode, so that the player can go on dragging to a free
// tile.
TEST_F(PlacementHandlerTest, ABlockedFootprintConfirmsNothing) {
    const auto desc = Decoration(230080, -1);
    PlacementHandler::BeginBuildingPlacement(*desc, 1, Recorder(), nullptr);
    const engine::Vector2Int tile = Handler().Grid()->TilePosition;
    Building(Decoration(230090, -1, {{4, 4}}), 10, tile);
    // The argument is a point on the ground plane, not a tile. The handler derives the tile from
    // it and updates the grid's IsFree, which the confirmation then depends on.
    Handler().UpdatePlacementFromGroundPosition({50.0f, 50.0f});  // outside every area
    EXPECT_FALSE(Handler().Grid()->IsFree);
    Handler().ConfirmPlacement();
    EXPECT_TRUE(confirmed.empty());
    EXPECT_TRUE(PlacementHandler::IsInPlacementMode());
}

// Starting at variant 2 of three makes the cycle show its wrap-around: 3, then back to 1, then 2.
TEST_F(PlacementHandlerTest, AStartWhileBusyIsIgnoredAndVariantsCycleKeepingTheCorner) {
    const auto desc = Decoration(230080, -1, {{1, 1}, {2, 1}, {1, 3}});
    PlacementHandler::BeginBuildingPlacement(*desc, 2, Recorder(), nullptr);
    // The variant button has three footprints to offer here. The stash button belongs to moves: a
    // new placement hides it, while a move shows it.
    EXPECT_TRUE(Handler().ChangeVariantButtonShown());
    EXPECT_FALSE(Handler().StashButtonShown());
    const engine::Vector2Int corner = Handler().Grid()->TilePosition;
    // Asks for another record while the first placement runs. The id checked next must still be
    // 230080, which proves that the second start did not replace the first.
    PlacementHandler::BeginBuildingPlacement(*Decoration(230081, -1), 1, Recorder(), nullptr);
    EXPECT_EQ(Handler().ObjectContextId(), 230080);
    const int32_t expected[] = {3, 1, 2};
    for (const int32_t variant : expected) {
        Handler().ChangeBuildingVariant();
        EXPECT_EQ(Handler().ObjectVariantId(), variant);
        // The corner tile is the fixed point, not the centre: going from variant 2 to 3 changes
        // the size from 2 by 1 to 1 by 3 while TilePosition stays the same.
        EXPECT_EQ(Handler().Grid()->TilePosition, corner);
        EXPECT_EQ(Handler().Grid()->Size, desc->GetVariant(variant)->size);
    }
}

// Follows a move from start to request. The view itself travels with the preview, so the building
// is shown at its new tile before the server has said anything.
TEST_F(PlacementHandlerTest, AMoveSendsTheRequestAndShowsTheBuildingAtItsNewTile) {
    const auto desc = Decoration(230080, -1);
    BuildingView* bench = Building(desc, 10, {2, 2});
    std::optional<EveryoneEscapeFromAreaEventData> escape;
    const EventSubscription escaping = testing::TestIsolation::Listen<TolvanEvent::EveryoneEscapeFromArea>(
        [&](const EveryoneEscapeFromAreaEventData& data) { escape = data; });
    BuildingMover::Instance().EnterMovementMode(bench);
    ASSERT_TRUE(PlacementHandler::IsInMovementMode());
    EXPECT_FALSE(PlacementHandler::IsInPlacementMode());
    EXPECT_TRUE(Handler().StashButtonShown());
    // The building's own footprint does not block its move.
    EXPECT_TRUE(Handler().Grid()->IsFree);
    EXPECT_EQ(Handler().Grid()->TilePosition, engine::Vector2Int(2, 2));
    // The world point that belongs to a 2 by 2 footprint with its corner on tile (6, 3). Aiming
    // there makes the expected corner exact instead of depending on rounding.
    const engine::Vector3 target = PlacementHelper::GetWorldPositionWithOffset({6, 3}, {2, 2});
    // The ground is flat in x and z, so the world z goes in as the second coordinate.
    Handler().UpdatePlacementFromGroundPosition({target.x, target.z});
    // Reverses the placement formula: the view stands at the footprint's offset point, so that
    // offset is taken off before the position is turned back into a corner tile.
    EXPECT_EQ(PlacementHelper::GetTilePosition(bench->Position() - PlacementHelper::GetBlockingCenterOffset({2, 2})),
              engine::Vector2Int(6, 3));
    // A static flag that outlives the handler, which is why TearDown of the scene sets it back to
    // false.
    PlacementHandler::isLongTapped = true;
    Handler().ConfirmPlacement();
    const auto moves = sender.Sent<protocol::MoveBuildingRequestModule>();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]->objId, 10);
    EXPECT_EQ(moves[0]->position->x, 6);
    EXPECT_EQ(moves[0]->position->y, 3);
    EXPECT_EQ(moves[0]->variant, 1);
    ASSERT_TRUE(escape.has_value());
    EXPECT_NEAR(escape->Point.x, target.x, 1e-4f);
    EXPECT_NEAR(escape->Radius, 0.98995f, 1e-4f);
    EXPECT_FALSE(PlacementHandler::IsPlacingOrMoving());
    EXPECT_EQ(PlacementHandler::objectBeingMoved, nullptr);
}

// The variant changes as well as the tile, because a view's position depends on its footprint: a 3
// by 1 shape has another offset than the 2 by 2 one. Cancelling must therefore restore the
// position that goes with the starting footprint.
TEST_F(PlacementHandlerTest, ACancelledMovePutsTheBuildingBackOnItsStartingTile) {
    const auto desc = Decoration(230080, -1, {{2, 2}, {3, 1}});
    BuildingView* bench = Building(desc, 10, {2, 2});
    const engine::Vector3 start = bench->Position();
    BuildingMover::Instance().EnterMovementMode(bench);
    Handler().ChangeBuildingVariant();
    Handler().UpdatePlacementFromGroundPosition({7.0f, 7.0f});
    // Proves that the view really left its place; otherwise the comparison after the cancel would
    // pass without anything being restored.
    EXPECT_NE(bench->Position(), start);
    Handler().ExitPlacementMode();
    EXPECT_NEAR(bench->Position().x, start.x, 1e-4f);
    EXPECT_NEAR(bench->Position().z, start.z, 1e-4f);
    // The move lived on the client alone until now, so cancelling it has nothing to tell the
    // server.
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(PlacementHandler::IsPlacingOrMoving());
}

TEST_F(PlacementHandlerTest, StashSendsTheRequestAndLeavesTheMode) {
    BuildingView* bench = Building(Decoration(230080, -1), 10, {2, 2});
    BuildingMover::Instance().EnterMovementMode(bench);
    Handler().OnStashClicked();
    const auto stashes = sender.Sent<protocol::StashBuildingRequestModule>();
    ASSERT_EQ(stashes.size(), 1u);
    EXPECT_EQ(stashes[0]->objId, 10);
    EXPECT_FALSE(PlacementHandler::IsPlacingOrMoving());
}

// The preview of a move is a copy of the building's object, view included: the copy must not
// believe it holds the building's subscriptions, so ending the move (confirm or stash)
// leaves the bus as it was and the building still hears level changes.
TEST_F(PlacementHandlerTest, TheMovesPreviewCopiesNoneOfTheBuildingsSubscriptions) {
    BuildingView* bench = Building(Decoration(230080, -1), 10, {2, 2});
    player.RunFrames(1);
    // The baseline, taken after one frame with the building in the scene and before any preview
    // exists.
    const std::size_t listeners = Game::EventBus().GetSubscriberCount(TolvanEvent::PlayerLevelUp);
    // Both ways out are tried on the same view, confirm first and stash second, so the second
    // round also shows that the first one left the building fit to be moved.
    for (const bool stash : {false, true}) {
        SCOPED_TRACE(stash);
        BuildingMover::Instance().EnterMovementMode(bench);
        ASSERT_NE(Handler().Grid(), nullptr);
        if (stash) {
            Handler().OnStashClicked();
        } else {
            Handler().UpdatePlacementFromGroundPosition({5.0f, 5.0f});
            PlacementHandler::isLongTapped = true;
            Handler().ConfirmPlacement();
        }
        // Gives anything put off to a later frame the chance to happen before the log is read,
        // such as the preview's own teardown.
        player.RunFrames(2);
        EXPECT_FALSE(log.AnyContains("unsubscribe unknown handler")) << log.Output();
    }
    // Equality catches both mistakes: a subscription left behind by a copy would raise the count,
    // and one taken from the building would lower it.
    EXPECT_EQ(Game::EventBus().GetSubscriberCount(TolvanEvent::PlayerLevelUp), listeners);
}

TEST_F(PlacementHandlerTest, TheMoveButtonWithoutABuildingStartsNothing) {
    BuildingMover::Instance().EnterMovementMode(nullptr);
    EXPECT_FALSE(PlacementHandler::IsPlacingOrMoving());
    EXPECT_TRUE(log.AnyContains("no building to move"));
}

// Pressing the second building ends the first one's move by its current tile: on free ground it is
// confirmed and sends one request, on blocked ground it is cancelled and sends none. In both cases
// the second building is the one being moved afterwards.
TEST_F(PlacementHandlerTest, ALongPressOnAnotherBuildingSettlesTheRunningMoveFirst) {
    const auto desc = Decoration(230080, -1);
    BuildingView* first = Building(desc, 10, {2, 2});
    BuildingView* second = Building(desc, 11, {8, 8});
    BuildingPlacementMode mode;
    struct Case {
        bool blocked;
        std::size_t moves;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        sender.sent.clear();
        mode.StartMoveByLongPress(*first->gameObject());
        ASSERT_TRUE(PlacementHandler::IsInMovementMode());
        // (3, 1) lies inside the fixture's area and clear of the second building at (8, 8), while
        // (60, 60) is outside the area and so cannot be confirmed.
        const engine::Vector2 ground = c.blocked ? engine::Vector2(60.0f, 60.0f) : engine::Vector2(3.0f, 1.0f);
        Handler().UpdatePlacementFromGroundPosition(ground);
        mode.StartMoveByLongPress(*second->gameObject());
        EXPECT_EQ(sender.Sent<protocol::MoveBuildingRequestModule>().size(), c.moves) << c.blocked;
        // The log is kept across both rounds, but neither text contains the other, so a line from
        // the first round cannot satisfy the second.
        EXPECT_TRUE(log.AnyContains(c.blocked ? "NOT in valid position: Cancel!" : "in valid position: Confirm!"));
        EXPECT_EQ(Handler().ObjectContextId(), 11);
        // Ends the second building's move. Otherwise the next round's press on the first building
        // would settle that move instead of starting from an idle handler.
        Handler().ExitPlacementMode();
    }
}

TEST_F(PlacementHandlerTest, APlacementTakesTheStashCopyBeforeThePrice) {
    // Written as raw JSON because Decoration() has no price. The price of 999999 is far more than
    // the stashed copy should cost, so a placement that went by the price would show up.
    const auto desc = Register<DecorationBuildingDesc>(
        230080, R"({"variants": [{"variant": 1, "size": [2, 2]}], "placementLimits": {"limits": [{"level": 0, "limit": -1}]},
                    "scalingProps": [{"count": 0, "buildPrice": {"entries": [{"descId": 50001, "amount": 999999}]}}]})");
    Game::BuildingStash().Update({{230080, 1}});
    ASSERT_TRUE(BuildingMenuUi::BeginPlacement(*desc));
    Handler().ConfirmPlacement();
    const auto placed = sender.Sent<protocol::PlaceBuildingRequestModule>();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->descId, 230080);
    EXPECT_FALSE(placed[0]->substituteWithRc);
    // The grid can still be read after the confirmation: the limit of -1 keeps the mode open, and
    // the preview stays on its tile while no answer has come.
    EXPECT_EQ(placed[0]->gridPosition->x, Handler().Grid()->TilePosition.x);
    // The copy is taken off the stash with the request, without waiting for the server.
    EXPECT_EQ(Game::BuildingStash().GetAmount(230080), 0);
    Game::BuildingStash().Update({});
}

TEST_F(PlacementHandlerTest, BackgroundGridsCoverTheAreasThatTakeTheBuildingUntilTheModeEnds) {
    Register<DescListDesc>(880001, R"({"descIds": [230080]})");
    // The extra text is pasted directly behind the size in the area's JSON, so it has to begin
    // with a comma. Its filter points to the list holding 230080, and the area then refuses that
    // building.
    Area(101, {40, 0}, {6, 4}, R"(, "filterType": 1, "filteredDescListDescId": 880001)");
    Area(102, {50, 0}, {3, 5});
    const auto desc = Decoration(230080, -1);
    PlacementHandler::BeginBuildingPlacement(*desc, 1, Recorder(), nullptr);
    // The fixture's own area and the one at (50, 0); the one that refuses benches has none.
    ASSERT_EQ(Handler().PlacementGrids().size(), 2u);
    const engine::GameObject* grid = Handler().PlacementGrids()[1].Get();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->name().substr(grid->name().size() - 4), "Grid");
    // Four vertices for each tile, not shared between neighbours: the 3 by 5 area gives 4 * 3 * 5
    // = 60. The sum also identifies this grid as the one of area 102.
    EXPECT_EQ(grid->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices().size(), 4u * 3u * 5u);
    Handler().ExitPlacementMode();
    EXPECT_TRUE(Handler().PlacementGrids().empty());
}

// The price has three entries but there are two labels, so 120 and 3 are shown and the 9 is left
// out.
TEST_F(PlacementHandlerTest, TheCostShowsTheFirstTwoPartsOfThePriceUnlessACopyIsStashed) {
    const auto desc = Register<DecorationBuildingDesc>(
        230080, R"({"variants": [{"variant": 1, "size": [2, 2]}], "placementLimits": {"limits": [{"level": 0, "limit": -1}]},
                    "scalingProps": [{"count": 0, "buildPrice": {"entries": [{"descId": 50001, "amount": 120},
                        {"descId": 50002, "amount": 3}, {"descId": 330001, "amount": 9}]}}]})");
    const auto free = Decoration(230081, -1);
    Handler().SetupCost(*desc);
    EXPECT_TRUE(Handler().costShown);
    EXPECT_EQ(Handler().costOnePrice, "120");
    EXPECT_EQ(Handler().costTwoPrice, "3");
    Handler().SetupCost(*free);
    EXPECT_FALSE(Handler().costShown);
    // Hiding the cost also clears its text, so the 120 of the previous record does not linger.
    EXPECT_TRUE(Handler().costOnePrice.empty());
    Game::BuildingStash().Update({{230080, 1}});
    Handler().SetupCost(*desc);
    EXPECT_FALSE(Handler().costShown);
    // The stash is shared by all cases and TearDown of the scene does not touch it, so the copy
    // has to be removed here.
    Game::BuildingStash().Update({});
}

}  // namespace
}  // namespace tolvan
