// The shipment and expedition windows on their shipped templates, over the real models: the
// slot and crate states each draws from its model, and the requests their buttons send. The
// shipment window is reached through the orderboards' opening rule.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/records/ChestDesc.h"
#include "net/time/ServerTime.h"
#include "production/FarmBuffs.h"
#include "production/records/FarmBuffDesc.h"
#include "orders/Expeditions.h"
#include "orders/Orderboards.h"
#include "orders/records/CargoEntryDesc.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/ui/CrateEntryUi.h"
#include "orders/ui/CrateTooltip.h"
#include "orders/ui/ExpeditionUi.h"
#include "orders/ui/ShipmentSlot.h"
#include "orders/ui/ShipmentsUi.h"
#include "protocol/ExpeditionFillSlotRequestModule.h"
#include "protocol/ExpeditionUpdateResponseModule.h"
#include "protocol/OrderboardDeliverSlotRequestModule.h"
#include "protocol/OrderboardListResponseModule.h"
#include "quests/DescProgression.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/QuestDesc.h"
#include "ui/PopupTestSupport.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/widgets/IconTextUi.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/worldmap/WorldMapLevelInfoPanel.h"
#include "tutorial/ContextTutorialManager.h"
#include "world/records/SceneGroupDesc.h"
#include "support/RecordingTravel.h"
#include "support/ScopedPort.h"
#include "support/StubWorldObjectWindows.h"

namespace tolvan {
namespace {

using testing::Flour;
using testing::Wheat;

constexpr int32_t kStand = 430901;
constexpr int32_t kWheatShipment = 460901;  // 4 wheat
constexpr int32_t kFlourShipment = 460902;  // 2 flour
// The record holds two choices of goods; a crate names this id and the index of its choice.
constexpr int32_t kCrates = 560901;         // goods of the expedition's crates
// First of three consecutive ids: the chest test also registers the next two, so they must stay
// free.
constexpr int32_t kChests = 470901;         // chests for fulfilling every slot
constexpr int32_t kCoinsBuff = 480901;      // more coins for orders

// Builds a shipment quest with a single storage condition. The amount is the count needed, the
// second number in a cost text such as 5/4; whether the storage covers it decides between
// Shippable and NotShippable.
std::shared_ptr<QuestDesc> Shipment(int32_t id, int32_t goods, int32_t amount) {
    auto quest = std::make_shared<QuestDesc>();
    quest->id = id;
    quest->questType = QuestTypes::Shipment;
    auto condition = std::make_shared<ConditionItemSilo>();
    condition->targetDescId = goods;
    condition->targetCount = amount;
    quest->conditions.push_back(condition);
    return quest;
}

// Registers the design records once for the suite and swaps the order models for fresh ones after
// each test. The records outlive a single test, so a test that changes or adds one that others
// would notice has to put things back itself.
class OrderWindowsTest : public testing::PopupTest {
protected:
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        auto stand = std::make_shared<OrderboardDesc>();
        stand->id = kStand;
        stand->locaName = "orderboard.stand";
        stand->uiType = OrderboardUITypes::Shipment;
        stand->slotEntries.assign(3, OrderboardSlotEntry{0, 0, 0, 0, 0, 0});
        db.Register(stand);
        db.Register(Shipment(kWheatShipment, Wheat, 4));
        db.Register(Shipment(kFlourShipment, Flour, 2));
        auto crates = std::make_shared<CargoEntryDesc>();
        crates->id = kCrates;
        // The last argument of an ExpeditionCargoEntryModule picks from this list: 0 asks for 3
        // wheat, 1 for 5 flour.
        crates->entries = {CargoEntry{{DescAmount(Wheat, 3)}}, CargoEntry{{DescAmount(Flour, 5)}}};
        db.Register(crates);
    }
    // The models belong to Game and not to the fixture, so boards, buffs and crates would
    // otherwise leak into the next test. The travel port may still point to a local of the
    // finished test body, so it is cleared before the base class tears down.
    void TearDown() override {
        Game::Orderboards() = Orderboards();
        Game::FarmBuffs() = FarmBuffs();
        Game::Expeditions() = Expeditions();
        Game::InstallTravel(nullptr);
        PopupTest::TearDown();
    }
    // Plays a server message with one stand, going through UpdateData like a real one; calling it
    // again while the window is open acts as the server's next update. A pair is a quest id and
    // whether that slot is finished.
    static void Stand(std::vector<std::pair<int32_t, bool>> slots) {
        protocol::OrderboardModule board;
        board.descId = kStand;
        // The leading 0 is the time the slot's cooldown ends, long past on the server clock, so no
        // slot is waiting.
        for (const auto& [quest, finished] : slots) board.orders.emplace_back(0, quest, false, finished);
        board.progressRewardIndex = -1;
        // No reset time is set, which means the trader has not left and the stand can be opened.
        board.resetTimestamp = -1;
        protocol::OrderboardListResponseModule list;
        list.orderboards = {board};
        Game::Orderboards().UpdateData(list);
    }
};

TEST_F(OrderWindowsTest, TheShipmentWindowDrawsEachSlotsStateAndShipsTheShippableOne) {
    // One slot for each state. The first is finished; the second needs 4 wheat and 5 are owned;
    // the third needs 2 flour and none is owned.
    Stand({{kWheatShipment, true}, {kWheatShipment, false}, {kFlourShipment, false}});
    Own({}, {{Wheat, 5}});
    ShipmentsUi* window = manager->GetUiElementInstance<ShipmentsUi>();
    ASSERT_NE(window, nullptr);
    // Opening goes through the model, which hands the window its board and returns true only if
    // the stand is open.
    ASSERT_TRUE(Game::Orderboards().OpenUi(kStand, *window));
    ASSERT_TRUE(Shown<ShipmentsUi>());
    ASSERT_EQ(window->shipmentSlots.size(), 3u);
    const std::vector<ShipmentState> states = {ShipmentState::Shipped, ShipmentState::Shippable,
                                               ShipmentState::NotShippable};
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        ShipmentSlot* slot = window->shipmentSlots[i].Get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->State(), states[i]);
        EXPECT_EQ(slot->slotIndex, static_cast<int32_t>(i));
        // The ship button and the shipped mark exclude each other: a slot shows one or the other.
        EXPECT_EQ(slot->shipOrderButton->gameObject()->activeSelf(), states[i] != ShipmentState::Shipped);
        EXPECT_EQ(slot->shippedIndicator->activeSelf(), states[i] == ShipmentState::Shipped);
    }
    // Owned over needed; the owned count is not capped at what the shipment takes.
    EXPECT_EQ(window->shipmentSlots[1]->resourceCost->textMesh->text(), "5/4");
    EXPECT_EQ(window->shipmentSlots[2]->resourceCost->textMesh->color(), window->insufficientResourceTextColor);
    EXPECT_EQ(window->shipmentSlots[1]->resourceCost->textMesh->color(), window->resourceTextColor);
    // The indicators tell finished from unfinished and nothing more, so the shippable slot has the
    // same colour as the one lacking goods.
    const std::vector<engine::Color> indicators = {window->completeOrderColor, window->incompleteOrderColor,
                                                   window->incompleteOrderColor};
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        engine::Image* indicator = window->orderCompletionIndicators[i].Get();
        EXPECT_TRUE(indicator->gameObject()->activeSelf()) << i;
        EXPECT_EQ(indicator->color(), indicators[i]) << i;
    }
    // A storage change redraws a shipped slot at once; the board's own change plays it.
    ShipmentSlot* shipped = window->shipmentSlots[0].Get();
    EXPECT_TRUE(shipped->animator->IsTriggerSet("TriggerComplete"));
    // Cleared by hand, since a trigger left set from the first drawing would hide which of the two
    // the storage change sets.
    shipped->animator->ResetTrigger("TriggerComplete");
    Game::EventBus().Post<TolvanEvent::StorageDataChanged>();
    EXPECT_TRUE(shipped->animator->IsTriggerSet("TriggerCompleteInstant"));
    EXPECT_FALSE(shipped->animator->IsTriggerSet("TriggerComplete"));

    // Slot 1 has its goods, so the tap sends the request directly, without a question in between.
    Tap(window->shipmentSlots[1]->shipOrderButton.Get());
    const auto deliveries = sender.Sent<protocol::OrderboardDeliverSlotRequestModule>();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0]->descId, kStand);
    EXPECT_EQ(deliveries[0]->slotIndex, 1);
    // Missing goods ask before paying them in premium currency.
    Tap(window->shipmentSlots[2]->shipOrderButton.Get());
    EXPECT_TRUE(Shown<ConfirmPurchaseSubstitutionPopup>());
    // The list covers the whole test, so a size of 1 is still the earlier delivery: the tap on the
    // short slot has sent nothing so far.
    EXPECT_EQ(sender.Sent<protocol::OrderboardDeliverSlotRequestModule>().size(), 1u);

    // The server's board with every slot shipped closes the window.
    Stand({{kWheatShipment, true}, {kWheatShipment, true}, {kFlourShipment, true}});
    // Closing may take some frames, so half a second passes before the window is looked for.
    Frames(0.5);
    EXPECT_FALSE(Shown<ShipmentsUi>());
}

// A running buff on order coins marks every drawn slot; the mark goes with the buff.
TEST_F(OrderWindowsTest, AnOrderCoinsBuffMarksEverySlot) {
    auto buff = std::make_shared<FarmBuffDesc>();
    buff->id = kCoinsBuff;
    buff->type = FarmBuffType::ORDERBOARD_COINS;
    buff->duration = 1;
    FrontEnd::Instance()->DesignDB().Register(buff);
    protocol::FarmBuffModule running;
    running.descId = kCoinsBuff;
    // Starting at the server's now makes the buff count as running when the window is drawn.
    running.startTime = ServerTime::GetCurrentServerTime();
    // Written straight into the model without a message, and so is the clearing further down.
    Game::FarmBuffs().active = {running};
    // The finished slot is there on purpose: the mark is expected on shipped slots as well as on
    // open ones.
    Stand({{kWheatShipment, false}, {kFlourShipment, false}, {kWheatShipment, true}});
    ShipmentsUi* window = manager->GetUiElementInstance<ShipmentsUi>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Game::Orderboards().OpenUi(kStand, *window));
    for (const auto& slot : window->shipmentSlots) EXPECT_TRUE(slot->buffedIcon->activeSelf());
    Game::FarmBuffs().active.clear();
    // The window redraws its slots on a storage change. Posting one makes it look at the buffs
    // again, though no goods have changed.
    Game::EventBus().Post<TolvanEvent::StorageDataChanged>();
    for (const auto& slot : window->shipmentSlots) EXPECT_FALSE(slot->buffedIcon->activeSelf());
}

// The chest for fulfilling every slot is the one of the largest slot count the board reaches.
TEST_F(OrderWindowsTest, TheShipmentChestFollowsTheNumberOfSlots) {
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    auto stand = db.GetById<OrderboardDesc>(kStand);
    // The stand record is shared by the whole suite, so the original lists are kept and put back
    // at the end of the test.
    const auto savedCounts = stand->fulfillAllRewardNumSlots;
    const auto savedChests = stand->fulfillAllRewardDescId;
    // The two lists run in parallel: the slot count at an index belongs to the chest id at the
    // same index.
    stand->fulfillAllRewardNumSlots = {1, 3, 5};
    stand->fulfillAllRewardDescId = {kChests, kChests + 1, kChests + 2};
    std::vector<std::shared_ptr<ChestDesc>> chests;
    for (int32_t i = 0; i < 3; ++i) {
        auto chest = std::make_shared<ChestDesc>();
        chest->id = kChests + i;
        // Each chest has a sprite object of its own, so comparing sprites tells which chest was
        // drawn.
        chest->ChestTopClosed = std::make_shared<engine::Sprite>();
        db.Register(chest);
        chests.push_back(chest);
    }
    ShipmentsUi* window = manager->GetUiElementInstance<ShipmentsUi>();
    ASSERT_NE(window, nullptr);
    struct Case {
        std::size_t slots;
        std::size_t chest;
    };
    // With counts 1, 3 and 5, a board of 4 slots reaches 3 and gets the chest at index 1, 5 slots
    // reach 5 and get index 2, and 1 slot gets index 0. Going from 5 down to 1 also shows that no
    // chest is left over from the opening before.
    for (const Case& c : {Case{4, 1}, Case{5, 2}, Case{1, 0}}) {
        SCOPED_TRACE(c.slots);
        // Count and value constructor: as many copies of one open wheat shipment as the case has
        // slots.
        std::vector<std::pair<int32_t, bool>> open(c.slots, {kWheatShipment, false});
        Stand(open);
        ASSERT_TRUE(Game::Orderboards().OpenUi(kStand, *window));
        EXPECT_EQ(window->chestTopClosed->sprite(), chests[c.chest]->ChestTopClosed);
        // Closed before the next case, so that the window is opened anew with the next board.
        window->Close();
    }
    stand->fulfillAllRewardNumSlots = savedCounts;
    stand->fulfillAllRewardDescId = savedChests;
}

// Only the first unfilled crate can be filled; travel needs every crate filled.
TEST_F(OrderWindowsTest, ExpeditionCratesFillInOrder) {
    protocol::ExpeditionUpdateResponseModule update;
    update.descId = ExpeditionUi::ExpeditionDescId;
    // The arguments are the filled flag, the goods record and the index of the choice within it.
    // The last two crates are both unfilled, yet they must end up in different states, because
    // only the earlier one is next in line.
    update.entries = {protocol::ExpeditionCargoEntryModule(true, kCrates, 0),
                      protocol::ExpeditionCargoEntryModule(false, kCrates, 1),
                      protocol::ExpeditionCargoEntryModule(false, kCrates, 0)};
    Game::Expeditions().Update(update);
    ExpeditionUi* window = manager->OpenElement<ExpeditionUi>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->requirementsGroup.size(), 3u);
    const std::vector<CrateEntryUiState> states = {CrateEntryUiState::Filled, CrateEntryUiState::Empty,
                                                   CrateEntryUiState::Locked};
    for (std::size_t i = 0; i < states.size(); ++i) EXPECT_EQ(window->requirementsGroup[i]->currentState, states[i]) << i;
    EXPECT_TRUE(window->requirementsGroup[2]->lockedIconImage->activeSelf());
    EXPECT_FALSE(window->travelPossible);
    EXPECT_FALSE(window->islandIconButton->interactable());

    Tap(window->requirementsGroup[2]->button.Get());
    ASSERT_TRUE(window->crateTooltip);
    EXPECT_FALSE(window->crateTooltip->isOpen) << "a locked crate offers nothing to fill";
    // Exactly the 5 flour that the second crate asks for, owned only from here on, so filling
    // needs no purchase.
    Own({}, {{Flour, 5}});
    Tap(window->requirementsGroup[1]->button.Get());
    ASSERT_TRUE(window->crateTooltip->isOpen) << "the fillable crate opens its panel";
    Tap(window->crateTooltip->fillButton.Get());
    const auto fills = sender.Sent<protocol::ExpeditionFillSlotRequestModule>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->descId, ExpeditionUi::ExpeditionDescId);
    // The request names the crate by its place in the entry list.
    EXPECT_EQ(fills[0]->slotIndex, 1);

    // The filled state arrives as a server update to the open window, which has to enable travel
    // without being opened again.
    for (auto& entry : update.entries) entry.filled = true;
    Game::Expeditions().Update(update);
    EXPECT_TRUE(window->travelPossible);
}

// The friends to take along open over the window once every crate is filled; going alone
// asks first, and only the confirm button travels to the expedition and closes the window.
TEST_F(OrderWindowsTest, FilledCratesOpenTheFriendListAndGoingAloneAsksBeforeTravelling) {
    // Records how the friend list is opened instead of showing it. Returning true reports to the
    // caller that the list did open.
    struct Windows : testing::StubWorldObjectWindows {
        bool OpenMatchmakingFriendlist(int32_t group, bool expedition, std::optional<bool> infoPanel,
                                       engine::Transform* under) override {
            // A missing info panel argument is noted as true. The test expects false, so it passes
            // only if the window handed over false explicitly.
            opened.push_back({group, expedition, infoPanel.value_or(true)});
            parents.push_back(under);
            return true;
        }
        std::vector<std::tuple<int32_t, bool, bool>> opened;
        std::vector<engine::Transform*> parents;
    } windows;
    // Declared after the stub it points to, so it goes out of scope first and the port does not
    // outlive its target.
    const testing::ScopedPort<IWorldObjectWindows> port(&windows);
    testing::RecordingTravel travel;
    Game::InstallTravel(&travel);
    protocol::ExpeditionUpdateResponseModule update;
    update.descId = ExpeditionUi::ExpeditionDescId;
    // A single crate will do: the condition is that all crates in the list are filled, however
    // many there are.
    update.entries = {protocol::ExpeditionCargoEntryModule(true, kCrates, 0)};
    Game::Expeditions().Update(update);
    ExpeditionUi* window = manager->OpenElement<ExpeditionUi>();
    ASSERT_NE(window, nullptr);
    Tap(window->islandIconButton.Get());
    EXPECT_EQ(windows.opened, (std::vector<std::tuple<int32_t, bool, bool>>{
                                  {ExpeditionUi::IslandSceneGroupDescId, true, false}}));
    EXPECT_EQ(windows.parents, std::vector<engine::Transform*>{window->transform()->parent()})
        << "the list goes beside the window, under its parent";

    // Declining has to come first, because confirming closes the window that both rounds use. No
    // travel is recorded after the first round and one after the second.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        window->ShowTravelWarning();
        NotificationPopup* warning = Cached<NotificationPopup>();
        ASSERT_TRUE(Shown<NotificationPopup>());
        std::vector<TolvanButton*> buttons;
        // Gathers the buttons in the order of the container and leaves out inactive ones. Two must
        // remain, so that index 0 is the one that declines and index 1 the one that confirms.
        for (int i = 0; i < warning->buttonsContainer->childCount(); ++i)
            if (auto* button = warning->buttonsContainer->GetChild(i)->gameObject()->GetComponent<TolvanButton>();
                button != nullptr && button->gameObject()->activeSelf())
                buttons.push_back(button);
        ASSERT_EQ(buttons.size(), 2u);
        Tap(buttons[confirm ? 1 : 0]);
        // Either answer closes the question; the difference lies in the travel alone.
        EXPECT_FALSE(Shown<NotificationPopup>());
        EXPECT_EQ(travel.travelledTo.size(), confirm ? 1u : 0u);
    }
    EXPECT_EQ(travel.travelledTo, std::vector<int32_t>{ExpeditionUi::ExpeditionDescId});
    EXPECT_FALSE(Shown<ExpeditionUi>());
}

// Before the server reported the expedition there is nothing to fill and nowhere to go.
TEST_F(OrderWindowsTest, AnExpeditionNotYetReportedOffersNoTravel) {
    // No update is sent here, and the teardown put a fresh expedition model in place, so the
    // window has to cope with a model that holds no crates at all.
    ExpeditionUi* window = manager->OpenElement<ExpeditionUi>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->requirementsGroup.empty());
    EXPECT_FALSE(window->travelPossible);
    EXPECT_FALSE(window->islandIconButton->interactable());
}

// The window opens the island's info panel inside itself, with travel allowed exactly when the
// crates are all filled; its travel button says why it waits; closing the window closes both.
TEST_F(OrderWindowsTest, TheExpeditionWindowCarriesTheIslandsInfoPanel) {
    protocol::ExpeditionUpdateResponseModule update;
    update.descId = ExpeditionUi::ExpeditionDescId;
    update.entries = {protocol::ExpeditionCargoEntryModule(true, kCrates, 0),
                      protocol::ExpeditionCargoEntryModule(false, kCrates, 1)};
    Game::Expeditions().Update(update);
    // The other tests open the window without this record, so it is registered here and removed
    // again at the end.
    auto island = std::make_shared<SceneGroupDesc>();
    island->id = ExpeditionUi::IslandSceneGroupDescId;
    island->isExpedition = true;
    FrontEnd::Instance()->DesignDB().Register(island);
    ExpeditionUi* window = manager->OpenElement<ExpeditionUi>();
    ASSERT_NE(window, nullptr);
    auto* panel = Cached<WorldMapLevelInfoPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown<WorldMapLevelInfoPanel>());
    ASSERT_NE(panel->SceneGroup(), nullptr);
    EXPECT_EQ(panel->SceneGroup()->id, ExpeditionUi::IslandSceneGroupDescId);
    // The panel hangs below the window's own container, not beside the window as the friend list
    // does.
    EXPECT_EQ(panel->transform()->parent(), window->levelInfoContainer.Get());
    EXPECT_FALSE(panel->travelButtonExpedition->interactable());
    // Runs a frame before looking, so that a component added or removed by the latest update has
    // taken effect. The presence of the pointer trigger stands for the tooltip.
    const auto hasTooltip = [this, window] {
        Step();
        return window->islandIconButton->gameObject()->GetComponent<PointerEventsTrigger>() != nullptr;
    };
    EXPECT_TRUE(hasTooltip()) << "the waiting travel button explains itself";

    for (auto& entry : update.entries) entry.filled = true;
    // One update has to reach both the window and the panel inside it: the panel's travel button
    // becomes usable and the tooltip, which has nothing left to explain, goes.
    Game::Expeditions().Update(update);
    EXPECT_TRUE(panel->travelButtonExpedition->interactable());
    EXPECT_FALSE(hasTooltip());

    window->Close();
    EXPECT_FALSE(Shown<ExpeditionUi>());
    EXPECT_FALSE(Shown<WorldMapLevelInfoPanel>());
    FrontEnd::Instance()->DesignDB().Unregister(ExpeditionUi::IslandSceneGroupDescId);
}

// The first opening explains expeditions once and marks the explanation seen; later openings
// explain them only on the help button, which, like a tap beside everything, closes the crate panel.
TEST_F(OrderWindowsTest, TheExpeditionTutorialShowsOnTheFirstOpeningAndOnTheHelpButton) {
    std::vector<int32_t> explained;
    // Replaces the shared presenter with a recorder. It refers to a local of this test, so it is
    // cleared at the end, before that local goes away.
    ContextTutorialManager::ContextTutorialPopupPresenter() = [&explained](int32_t id) { explained.push_back(id); };
    // An empty list of seen ids, so the tutorial counts as new whatever ran before.
    Game::DescProgression().UpdateDescIds({});
    ExpeditionUi* window = manager->OpenElement<ExpeditionUi>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(explained, std::vector<int32_t>{ExpeditionUi::ExpeditionTutorialDataDescId});
    EXPECT_TRUE(Game::DescProgression().IsSeen(ExpeditionUi::ExpeditionTutorialDataDescId));
    window->Close();
    // The first window pointer stays in use after this, which counts on the manager reusing one
    // instance of the window.
    manager->OpenElement<ExpeditionUi>();
    EXPECT_EQ(explained.size(), 1u) << "seen: the second opening explains nothing";

    ASSERT_TRUE(window->crateTooltip);
    // Opens the crate panel directly, since this test has no crates to tap. The position does not
    // matter and the fill action does nothing.
    window->crateTooltip->Setup(engine::Vector3(0, 0, 0), DescAmount(Wheat, 3), [] {});
    ASSERT_TRUE(window->crateTooltip->isOpen);
    Tap(window->helpButton.Get());
    // The help button explains again although the tutorial is marked as seen, so the same id is
    // recorded a second time.
    EXPECT_EQ(explained, (std::vector<int32_t>{ExpeditionUi::ExpeditionTutorialDataDescId,
                                               ExpeditionUi::ExpeditionTutorialDataDescId}));
    EXPECT_FALSE(window->crateTooltip->isOpen);
    window->crateTooltip->Setup(engine::Vector3(0, 0, 0), DescAmount(Wheat, 3), [] {});
    Tap(window->background.Get());
    EXPECT_FALSE(window->crateTooltip->isOpen);
    ContextTutorialManager::ContextTutorialPopupPresenter() = nullptr;
    // The fixture's teardown does not reset this model, so the seen mark is dropped here.
    Game::DescProgression() = DescProgression();
}

}  // namespace
}  // namespace tolvan
