// Plots: how the server's update reconciles with a prediction, what the drops take and
// predict, the planting menu, the growth stages, and the crop chains the plots read.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "buildings/plots/PlotBuildingView.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/records/PlotBuildingDesc.h"
#include "core/events/EventBus.h"
#include "core/events/EventPayload.h"
#include "economy/Events.h"
#include "economy/PlayerExp.h"
#include "economy/records/EventDesc.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "production/Fertilize.h"
#include "production/ProductionFixture.h"
#include "production/Storage.h"
#include "protocol/FarmPlotSpawnModule.h"
#include "protocol/FarmPlotUpdateResponseModule.h"
#include "protocol/FertilizePlotRequestModule.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/PlantRequestModule.h"
#include "support/HundredPerLevelCurve.h"
#include "world/records/FertilizeConfigDesc.h"
#include "world/records/ItemDesc.h"
#include "world/records/ToolDesc.h"
#include "world/views/FarmView.h"

namespace tolvan {
namespace {

using testing::TestIsolation;

constexpr int32_t kWheat = 21101;
constexpr int32_t kSeeded = 110001;    // grows 10 s into kRipe
constexpr int32_t kRipe = 110002;      // harvestable, then the plot is empty
constexpr int32_t kPricey = 110003;    // costs coins the player lacks
constexpr int32_t kSickle = 40004;
constexpr int64_t kFriend = 2002;

// Sets up one farm with one kind of plot. A seed grows for ten seconds into a ripe step, the ripe
// step needs a sickle and leaves the plot empty, and a second seed costs more than the player has.
// Tests spawn plots in any of these states and then play either the player's drop or the server's
// update.
class PlotBuildingViewTest : public testing::ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        Record<ItemDesc>(kWheat, R"({"itemType": 0})");
        Record<BuildingDesc>(230061, R"({"variants": [{"variant": 1, "size": [3, 3], "Model": {"name": "Barn"}}]})");
        // Four models share the ten seconds, so a new stage begins every 2.5 s.
        Record<CropCycleDesc>(kSeeded, R"({"growDuration": 10, "nextStepDescId": 110002,
            "StageModels": [{"name": "Sprout"}, {"name": "Young"}, {"name": "Tall"}, {"name": "Golden"}]})");
        // The two drop lists differ in their least amount, 1 against 2, which lets a test tell
        // from the prediction which list was used. The tool number 4 is matched by the sickle's
        // toolType.
        Record<CropCycleDesc>(kRipe, R"({"nextStepDescId": -1, "neededTool": 4,
            "dropEntries": [{"descId": 21101, "weight": 1, "minAmount": 1, "maxAmount": 1}],
            "dropEntriesFertilized": [{"descId": 21101, "weight": 1, "minAmount": 2, "maxAmount": 3}]})");
        Record<CropCycleDesc>(kPricey, R"({"growDuration": 5, "price": {"entries": [{"descId": 50001, "amount": 9}]}})");
        Record<ToolDesc>(kSickle, R"({"toolType": 4, "toolLevel": 1})");
        Record<FertilizeConfigDesc>(130024, "{}");
        // The crops list holds the two seeds but not the ripe step, so dropping kRipe on this plot
        // is refused even though its record exists.
        field = Record<PlotBuildingDesc>(230201, R"({"crops": [110001, 110003],
            "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Field"}}]})");
        auto* farm = engine::GameObject::Create("Farm")->AddComponent<FarmView>();
        farm->OwnerId = kMe;
        Game::GameLevel() = engine::Handle<SceneView>(farm);
        farmObject = farm->gameObject();
    }
    void TearDown() override {
        // The shared level handle is cleared before the farm is destroyed, so nothing can reach
        // the farm through it during the rest of the teardown.
        Game::GameLevel() = {};
        engine::Object::Destroy(farmObject);
        ProductionFixture::TearDown();
    }

    // A step of -1 spawns an empty plot. The record comes from `field`, so a test that assigns
    // another record there changes what later calls spawn.
    PlotBuildingView* SpawnPlot(int32_t step, int64_t start, int64_t fertilizedBy = -1, int32_t objId = 50,
                                int64_t owner = kMe) {
        protocol::FarmPlotSpawnModule spawn;
        spawn.stateDescId = step;
        spawn.startTime = start;
        spawn.fertilizedBy = fertilizedBy;
        PlotBuildingView* plot = Spawn<PlotBuildingView>(field, objId, spawn);
        // The owner is set on the view after it has been spawned, not through the spawn data. A
        // test that is to act on a friend's plot passes that friend's id.
        if (plot != nullptr) plot->OwnerId = owner;
        return plot;
    }
    std::shared_ptr<CropCycleDesc> Step(int32_t id) { return FrontEnd::Instance()->DesignDB().GetById<CropCycleDesc>(id); }
    void FillStorage(int32_t stored, int32_t capacity) { Game::Items().Update({{kWheat, stored}}, capacity, 0); }

    std::shared_ptr<PlotBuildingDesc> field;
    engine::GameObject* farmObject = nullptr;
};

// The tolerance goes one way and includes its limit. A server start up to 5000 ms after the own
// one is ignored, as is one that is 10000 ms earlier, while 5001 ms later replaces the prediction.
// Another step, an emptied plot or another fertilizer id replaces it whatever the time.
TEST_F(PlotBuildingViewTest, AServerUpdateKeepsAPredictionUnlessItStartsOverFiveSecondsLaterOrNamesAnotherState) {
    const struct {
        const char* name;
        int64_t serverStartAfterOwn;
        int32_t serverStep;
        int64_t serverFertilizer;
        bool replaced;
    } cases[] = {
        {"4999 ms later", 4'999, kSeeded, -1, false},
        {"exactly 5000 ms later", 5'000, kSeeded, -1, false},
        {"5001 ms later", 5'001, kSeeded, -1, true},
        {"10000 ms earlier", -10'000, kSeeded, -1, false},
        {"another step", 0, kRipe, -1, true},
        {"the plot emptied", 0, -1, -1, true},
        {"fertilized by a friend", 0, kSeeded, kFriend, true},
    };
    int32_t objId = 60;
    for (const auto& c : cases) {
        // The id is raised first, so the cases use 61, 62 and so on, and each update reaches its
        // own plot and no earlier one.
        PlotBuildingView* plot = SpawnPlot(-1, 0, -1, ++objId);
        ASSERT_NE(plot, nullptr) << c.name;
        plot->PredictPlanting(*Step(kSeeded));
        // The prediction sets its start from the clock, so the server's time is built relative to
        // the value read back here and the 1 ms steps stay exact.
        const int64_t own = plot->StartTime();
        ObjView::Dispatch(protocol::FarmPlotUpdateResponseModule(objId, c.serverStep, own + c.serverStartAfterOwn,
                                                                 c.serverFertilizer),
                          objId);
        const int32_t shown = plot->CurrentCropCycle() != nullptr ? plot->CurrentCropCycle()->id : -1;
        EXPECT_EQ(plot->StartTime(), c.replaced ? own + c.serverStartAfterOwn : own) << c.name;
        EXPECT_EQ(shown, c.replaced ? c.serverStep : kSeeded) << c.name;
        EXPECT_EQ(plot->FertilizedBy(), c.replaced ? c.serverFertilizer : -1) << c.name;
    }
}

// The distance between the two ends does not fit into 64 bits. A wrapped subtraction of the
// earliest from the latest would give -1, which looks like a start 1 ms earlier and would wrongly
// keep the prediction.
TEST_F(PlotBuildingViewTest, AServerStartAtTheFarEndOfTheRangeFromTheOwnIsComparedWithoutOverflow) {
    constexpr int64_t kEarliest = std::numeric_limits<int64_t>::min();
    constexpr int64_t kLatest = std::numeric_limits<int64_t>::max();
    const struct {
        const char* name;
        int64_t own;
        int64_t server;
        bool replaced;
    } cases[] = {
        {"the latest start after the earliest", kEarliest, kLatest, true},
        {"the earliest start before the latest", kLatest, kEarliest, false},
    };
    int32_t objId = 80;
    for (const auto& c : cases) {
        PlotBuildingView* plot = SpawnPlot(kSeeded, c.own, -1, ++objId);
        ASSERT_NE(plot, nullptr) << c.name;
        ObjView::Dispatch(protocol::FarmPlotUpdateResponseModule(objId, kSeeded, c.server, -1), objId);
        EXPECT_EQ(plot->StartTime(), c.replaced ? c.server : c.own) << c.name;
    }
}

TEST_F(PlotBuildingViewTest, ReadyToHarvestIsPostedAfterTheServerUpdateOnlyForAHarvestableStep) {
    // Declared before the subscriptions, so it is destroyed after them and their handlers have a
    // live vector to write to. One list for both events also records their order.
    std::vector<std::string> posted;
    const auto updated = TestIsolation::Subscribe(TolvanEvent::PlotUpdatedServerside, EventHandler([&](const EventPayload&) {
        posted.push_back("updated");
    }));
    const auto ready = TestIsolation::Subscribe(TolvanEvent::PlotReadyToHarvest, EventHandler([&](const EventPayload& p) {
        posted.push_back("ready " + std::to_string(*p.As<int32_t>()));
    }));
    SpawnPlot(kSeeded, Now());
    ObjView::Dispatch(protocol::FarmPlotUpdateResponseModule(50, kSeeded, Now(), -1), 50);
    // A growing step reports the update and nothing more.
    EXPECT_EQ(posted, std::vector<std::string>{"updated"});
    ObjView::Dispatch(protocol::FarmPlotUpdateResponseModule(50, kRipe, Now(), -1), 50);
    // The list holds both updates: one entry from the growing step, then two from the ripe one,
    // with the update ahead of the ready event. The payload carries the step's id.
    EXPECT_EQ(posted, (std::vector<std::string>{"updated", "updated", "ready 110002"}));
}

// Fertilizer is for other players' plots, needs something growing or ripe, and needs a chain with
// fertilized drops somewhere in it. When one of these fails, the count stays at 3, no request goes
// out and the plot does not look fertilized. When all hold, the count drops to 2 at once.
TEST_F(PlotBuildingViewTest, AFertilizerDropTheChecksRefuseKeepsTheCountSendsNothingAndShowsNoFertilizer) {
    const struct {
        const char* name;
        int64_t owner;
        int32_t step;
        bool used;
    } cases[] = {
        {"the own plot", kMe, kRipe, false},
        {"an empty plot", kFriend, -1, false},
        {"a step without fertilized drops anywhere", kFriend, kPricey, false},
        {"a friend's ripe plot", kFriend, kRipe, true},
    };
    int32_t objId = 80;
    const auto fertilizer = FrontEnd::Instance()->DesignDB().GetById<FertilizeConfigDesc>(130024);
    for (const auto& c : cases) {
        // Refills the count and empties the sent list, so each case is judged from 3 fertilizers
        // and no requests.
        Game::Fertilize().Update(3);
        sender.sent.clear();
        PlotBuildingView* plot = SpawnPlot(c.step, Now(), -1, ++objId, c.owner);
        ASSERT_NE(plot, nullptr) << c.name;
        EXPECT_EQ(plot->UseSwipedItem(*fertilizer), c.used) << c.name;
        EXPECT_EQ(Game::Fertilize().AvailableFertilizers, c.used ? 2 : 3) << c.name;
        EXPECT_EQ(plot->IsFertilized(), c.used) << c.name;
        EXPECT_EQ(sender.Sent<protocol::FertilizePlotRequestModule>().size(), c.used ? 1u : 0u) << c.name;
    }
}

// The client cannot know the random amount, so it predicts the least the drops can give: 1 for the
// plain list, and 2 for the fertilized list that gives 2 to 3. Predicting more could report a full
// storage too early.
TEST_F(PlotBuildingViewTest, AHarvestPredictsWhatItSurelyBringsSoTheRoomTestsCountIt) {
    const struct {
        const char* name;
        int64_t fertilizedBy;
        int32_t predicted;
    } cases[] = {
        {"unfertilized: one wheat at least", -1, 1},
        {"fertilized: the fertilized drops' two at least", kFriend, 2},
    };
    int32_t objId = 90;
    const auto sickle = FrontEnd::Instance()->DesignDB().GetById<ToolDesc>(kSickle);
    for (const auto& c : cases) {
        // Starts each case from an empty storage. If the first case's predicted wheat still
        // counted, the second would read 3 instead of 2.
        FillStorage(0, 50);
        PlotBuildingView* plot = SpawnPlot(kRipe, Now(), c.fertilizedBy, ++objId);
        ASSERT_NE(plot, nullptr) << c.name;
        plot->OnSwipe(*sickle, [](bool) {});
        EXPECT_EQ(Game::Items().PredictedCapacity, c.predicted) << c.name;
        // The ripe step names -1 as its next step, so the predicted harvest leaves an empty plot,
        // and the fertilizer mark goes with it.
        EXPECT_EQ(plot->CurrentCropCycle(), nullptr) << c.name;
        EXPECT_FALSE(plot->IsFertilized()) << c.name;
    }
    // A storage one short of full takes one harvest; the prediction fills it, so the next
    // ripe plot neither predicts nor asks the server.
    FillStorage(49, 50);
    PlotBuildingView* first = SpawnPlot(kRipe, Now(), -1, 98);
    PlotBuildingView* second = SpawnPlot(kRipe, Now(), -1, 99);
    // Drops the requests of the loop above, so that the count below covers these two plots alone.
    sender.sent.clear();
    std::vector<bool> results;
    first->OnSwipe(*sickle, [&](bool used) { results.push_back(used); });
    // The storage holds 49 and the first harvest predicts 1 more, which makes 50 of 50. This swipe
    // is refused for lack of room, and its callback is not run at all, not even with false.
    second->OnSwipe(*sickle, [&](bool used) { results.push_back(used); });
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(sender.Sent<protocol::InteractionRequestModule>().size(), 1u);
    EXPECT_TRUE(second->IsReadyToHarvest());
    // The bubble needs the UI, so a run without one passes here on the second condition.
    EXPECT_TRUE(second->HasStorageFullBubble() || !Game::UI());
}

// A seed the player cannot pay for is not planted by the drop itself: the call returns false, the
// plot stays empty and no request is sent. An affordable one is requested and shown as growing at
// once.
TEST_F(PlotBuildingViewTest, ASeedIsPlantedAtOnceWhenAffordableAndOnlyAfterTheSubstitutionOtherwise) {
    PlotBuildingView* plot = SpawnPlot(-1, 0);
    EXPECT_FALSE(plot->UseSwipedItem(*Step(kPricey)));
    EXPECT_EQ(plot->CurrentCropCycle(), nullptr);
    EXPECT_TRUE(sender.Sent<protocol::PlantRequestModule>().empty());
    EXPECT_TRUE(plot->IsSwipeValid(*Step(kSeeded)));
    EXPECT_FALSE(plot->IsSwipeValid(*Step(kRipe)));  // not a crop of this plot
    EXPECT_TRUE(plot->UseSwipedItem(*Step(kSeeded)));
    ASSERT_EQ(sender.Sent<protocol::PlantRequestModule>().size(), 1u);
    const auto* request = sender.Sent<protocol::PlantRequestModule>().front();
    EXPECT_EQ(request->cropCycleDescId, kSeeded);
    // The seed has no price, so nothing had to be substituted and the request says so.
    EXPECT_FALSE(request->substituteWithRc);
    EXPECT_TRUE(plot->IsGrowing());
    EXPECT_FALSE(plot->IsSwipeValid(*Step(kSeeded)));  // planted already
}

// At level 3 the crop for level 1 is unlocked. Of the locked ones the lowest level is 4, and the
// first crop listed with it is 110014. So 110015 is left out although it comes earlier in the
// list, and so is 110016, the second of level 4.
TEST_F(PlotBuildingViewTest, ThePlantingMenuListsTheUnlockedCropsAndTheFirstOfTheNextLevel) {
    Record<CropCycleDesc>(110011, R"({"levelRequirement": 1})");
    Record<CropCycleDesc>(110015, R"({"levelRequirement": 5})");
    Record<CropCycleDesc>(110014, R"({"levelRequirement": 4})");
    Record<CropCycleDesc>(110016, R"({"levelRequirement": 4})");
    // Replaces the fixture's plot record, which SpawnPlot reads when it is called further down.
    field = Record<PlotBuildingDesc>(230202, R"({"crops": [110011, 110015, 110014, 110016],
        "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Field"}}]})");
    FrontEnd::Instance()->DesignDB().Register(testing::HundredPerLevelCurve());
    // With a hundred points for each level, level 1 starts at 0, level 2 at 100 and level 3 at
    // 200, so this total sits exactly on the start of level 3.
    Game::PlayerExp().SetTotal(200);
    ASSERT_EQ(Game::PlayerExp().Level(), 3);
    std::vector<int32_t> listed;
    for (const auto& step : SpawnPlot(-1, 0)->PlantingMenuEntries()) listed.push_back(step->id);
    EXPECT_EQ(listed, (std::vector<int32_t>{110011, 110014}));
}

// A running event's crop for this plot joins the menu and may be planted there; once the
// server has ended the event, neither.
TEST_F(PlotBuildingViewTest, ARunningEventsCropIsOfferedAndPlantableUntilTheEventEnds) {
    constexpr int32_t kFairCrop = 110021, kFair = 700011;
    Record<CropCycleDesc>(kFairCrop, R"({"growDuration": 5})");
    // Each entry pairs a plot record with a crop. The first names this fixture's plot, 230201, and
    // the second belongs to another plot record.
    Record<EventDesc>(kFair, R"({"additionalCrops": [{"keyDescId": 230201, "valueDescId": 110021},
        {"keyDescId": 230999, "valueDescId": 110003}]})");
    auto fair = std::make_shared<RunningEvent>(1, kFair, false, protocol::Nested<protocol::ExperienceModule>(),
                                               4'000'000'000'000, std::vector<int32_t>{}, 0);
    Game::Events().RunningEvents.push_back(fair);
    PlotBuildingView* plot = SpawnPlot(-1, 0);
    // The plot and the event stay the same and only the flag changes, so the menu and the validity
    // check have to look at the event anew on each call.
    for (const bool ended : {false, true}) {
        fair->Ended = ended;
        std::vector<int32_t> listed;
        for (const auto& step : plot->PlantingMenuEntries()) listed.push_back(step->id);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), kFairCrop), ended ? 0 : 1) << "ended " << ended;
        EXPECT_EQ(plot->IsValidCropCycleForThisPlot(kFairCrop), !ended) << "ended " << ended;
    }
    // The events are shared between cases, so the running one is removed here before it can offer
    // its crop elsewhere.
    Game::Events() = Events();
}

// The stage is the elapsed time divided by 2.5 s, rounded down and capped at the last index: 6000
// ms gives 2.4 and so stage 2, 9900 ms gives 3.96 and stage 3, and 30000 ms would give 12 but
// stays at 3. The times keep 100 ms away from a boundary, so the clock running on during the test
// does not tip them over.
TEST_F(PlotBuildingViewTest, AGrowingStepShowsTheStageOfItsElapsedShareAndStaysOnTheLastOnceTimeIsUp) {
    const struct {
        int64_t elapsedMs;
        int32_t stage;
    } cases[] = {{0, 0}, {2'400, 0}, {2'600, 1}, {6'000, 2}, {9'900, 3}, {30'000, 3}};
    int32_t objId = 100;
    for (const auto& c : cases) {
        // Sets the start back in time instead of waiting, so the plot looks as if it had been
        // growing for that long.
        PlotBuildingView* plot = SpawnPlot(kSeeded, Now() - c.elapsedMs, -1, ++objId);
        ASSERT_NE(plot, nullptr);
        // The stage is read after a frame has run, so the view has had an update in which to
        // choose its model.
        player.RunFrames(1);
        EXPECT_EQ(plot->CurrentVisualIndex(), c.stage) << c.elapsedMs << " ms";
        ASSERT_NE(plot->StageModel(), nullptr);
        // Even 20 s after its time is up the plot keeps the growing step: time alone does not move
        // the client on to the ripe one.
        EXPECT_EQ(plot->CurrentCropCycle()->id, kSeeded);
        // The time left stops at zero: at 30 s elapsed a plain difference would be -20 s.
        EXPECT_GE(plot->GetGrowDurationLeft(), 0);
    }
}

// The growing plot drops nothing in its present step, but its chain leads to the ripe one with one
// wheat. The ripe plot adds another and the empty plot none, which makes 2.
TEST_F(PlotBuildingViewTest, CropsGrowingOnAllPlotsCountWhatEachChainStillDrops) {
    SpawnPlot(kSeeded, Now(), -1, 120);
    SpawnPlot(kRipe, Now(), -1, 121);
    SpawnPlot(-1, 0, -1, 122);
    EXPECT_EQ(PlotBuildingView::CountCropsGrowingOnAllPlots(kWheat), 2);
    EXPECT_EQ(PlotBuildingView::CountCropsGrowingOnAllPlots(kSickle), 0);
}

TEST_F(PlotBuildingViewTest, CropChainsEndAtMinusOneAndALoopIsCutAfterAHundredFollowers) {
    // This record and the next name each other as their next step, so the chain has no end. Just
    // one of the two has drops, which lets the number of entries show how far the walk went.
    Record<CropCycleDesc>(110021, R"({"nextStepDescId": 110022,
        "dropEntries": [{"descId": 21101, "weight": 1, "minAmount": 1, "maxAmount": 1}]})");
    Record<CropCycleDesc>(110022, R"({"nextStepDescId": 110021})");
    // The seed has no drops of its own, so the one entry comes from the ripe step that follows it.
    // That step's -1 ends the walk.
    EXPECT_EQ(Step(kSeeded)->DropsTillAllCyclesEndFromHere().size(), 1u);
    EXPECT_TRUE(Step(kSeeded)->IsAnyFertilizedLootDefinedInCycleChain());
    EXPECT_FALSE(Step(kPricey)->IsAnyFertilizedLootDefinedInCycleChain());
    // 110021 and 100 followers: 51 of them are 110021, each with one entry.
    EXPECT_EQ(Step(110021)->DropsTillAllCyclesEndFromHere().size(), 51u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "DropsTillCyclesEnd() looped 100 times now. Aborting."));
    // The search for fertilized drops also has to come back from the loop, and with none in either
    // step its answer is false.
    EXPECT_FALSE(Step(110021)->IsAnyFertilizedLootDefinedInCycleChain());
}

}  // namespace
}  // namespace tolvan
