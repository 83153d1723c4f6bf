// The shipment, cargo and expedition windows on their shipped templates, over the real
// models: the slot and crate states each draws from its model, and the requests their
// buttons send. The shipment window is reached through the orderboards' opening rule, the
// cargo window through its head-up button.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "orders/Cargoboards.h"
#include "orders/Expeditions.h"
#include "orders/Orderboards.h"
#include "orders/records/CargoEntryDesc.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/ui/CargoEntryUi.h"
#include "orders/ui/CargoboardUi.h"
#include "orders/ui/CrateEntryUi.h"
#include "orders/ui/ExpeditionUi.h"
#include "orders/ui/ShipmentSlot.h"
#include "orders/ui/ShipmentsUi.h"
#include "protocol/CargoCollectRewardRequestModule.h"
#include "protocol/CargoFillSlotRequestModule.h"
#include "protocol/CargoboardUpdateResponseModule.h"
#include "protocol/ExpeditionFillSlotRequestModule.h"
#include "protocol/ExpeditionUpdateResponseModule.h"
#include "protocol/OrderboardDeliverSlotRequestModule.h"
#include "protocol/OrderboardListResponseModule.h"
#include "quests/records/QuestDesc.h"
#include "ui/PopupTestSupport.h"
#include "ui/hud/CargoboardButtonUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"

namespace tolvan {
namespace {

using testing::Flour;
using testing::Wheat;

constexpr int32_t kStand = 430901;
constexpr int32_t kWheatShipment = 460901;  // 4 wheat
constexpr int32_t kFlourShipment = 460902;  // 2 flour
constexpr int32_t kCrates = 560901;         // goods of the expedition's crates

std::shared_ptr<QuestDesc> Shipment(int32_t id, int32_t goods, int32_t amount) {
    auto quest = std::make_shared<QuestDesc>();
    quest->id = id;
    quest->questType = QuestTypes::Shipment;
    QuestConditionDesc condition;
    condition.type = QuestConditionDesc::ItemSilo;
    condition.targetDescId = goods;
    condition.targetCount = amount;
    quest->conditions.push_back(condition);
    return quest;
}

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
        crates->entries = {CargoEntry{{DescAmount(Wheat, 3)}}, CargoEntry{{DescAmount(Flour, 5)}}};
        db.Register(crates);
    }
    void TearDown() override {
        Game::Orderboards() = Orderboards();
        Game::Cargoboards() = Cargoboards();
        Game::Expeditions() = Expeditions();
        PopupTest::TearDown();
    }
    static void Stand(std::vector<std::pair<int32_t, bool>> slots) {
        protocol::OrderboardModule board;
        board.descId = kStand;
        for (const auto& [quest, finished] : slots) board.orders.emplace_back(0, quest, false, finished);
        board.progressRewardIndex = -1;
        board.resetTimestamp = -1;
        protocol::OrderboardListResponseModule list;
        list.orderboards = {board};
        Game::Orderboards().UpdateData(list);
    }
    static protocol::CargoEntryModule Crate(protocol::CargoEntryModule::CargoState state, int32_t goods, int32_t amount) {
        protocol::CargoEntryModule crate;
        crate.state = state;
        crate.descId = goods;
        crate.amount = amount;
        crate.helpedBy = -1;
        return crate;
    }
};

TEST_F(OrderWindowsTest, TheShipmentWindowDrawsEachSlotsStateAndShipsTheShippableOne) {
    Stand({{kWheatShipment, true}, {kWheatShipment, false}, {kFlourShipment, false}});
    Own({}, {{Wheat, 5}});
    ShipmentsUi* window = manager->GetUiElementInstance<ShipmentsUi>();
    ASSERT_NE(window, nullptr);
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
        EXPECT_EQ(slot->shipOrderButton->gameObject()->activeSelf(), states[i] != ShipmentState::Shipped);
        EXPECT_EQ(slot->shippedIndicator->activeSelf(), states[i] == ShipmentState::Shipped);
    }
    EXPECT_EQ(window->shipmentSlots[1]->resourceCost->text().rfind("5/4", 0), 0u);

    Tap(window->shipmentSlots[1]->shipOrderButton.Get());
    const auto deliveries = sender.Sent<protocol::OrderboardDeliverSlotRequestModule>();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0]->descId, kStand);
    EXPECT_EQ(deliveries[0]->slotIndex, 1);
    // Missing goods ask before paying them in premium currency.
    Tap(window->shipmentSlots[2]->shipOrderButton.Get());
    EXPECT_TRUE(Shown<ConfirmPurchaseSubstitutionPopup>());
    EXPECT_EQ(sender.Sent<protocol::OrderboardDeliverSlotRequestModule>().size(), 1u);

    // The server's board with every slot shipped closes the window.
    Stand({{kWheatShipment, true}, {kWheatShipment, true}, {kFlourShipment, true}});
    Frames(0.5);
    EXPECT_FALSE(Shown<ShipmentsUi>());
}

TEST_F(OrderWindowsTest, TheCargoButtonOpensTheBoardWhoseCratesFillAndCollectOnce) {
    using State = protocol::CargoEntryModule::CargoState;
    protocol::CargoModule boat;
    boat.cargoIndex = 1;
    boat.slots = {Crate(State::EMPTY, Wheat, 3), Crate(State::REWARD_READY, Flour, 2), Crate(State::FILLED, Wheat, 1)};
    Game::Cargoboards().Update(protocol::CargoboardUpdateResponseModule(7, protocol::List<protocol::CargoModule>({boat})));
    ASSERT_TRUE(CargoboardButtonUi::OpenCargoboard);
    CargoboardButtonUi::OpenCargoboard();
    ASSERT_TRUE(Shown<CargoboardUi>());
    CargoboardUi* window = Cached<CargoboardUi>();
    ASSERT_EQ(window->crates.size(), 3u);
    EXPECT_FALSE(window->emptyText->gameObject()->activeSelf());
    EXPECT_TRUE(window->crates[2]->filledState->activeSelf());
    EXPECT_TRUE(window->crates[1]->rewardReadyIcon->activeSelf());
    EXPECT_EQ(window->crates[0]->UiIdentifier(), "Cargoboard.Cargo.1.Entry.0");

    Tap(window->crates[0]->button.Get());
    const auto fills = sender.Sent<protocol::CargoFillSlotRequestModule>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->cargoIndex, 1);
    EXPECT_EQ(fills[0]->slotIndex, 0);
    EXPECT_FALSE(fills[0]->substituteWithGems);
    Tap(window->crates[1]->button.Get());
    Tap(window->crates[1]->button.Get());
    EXPECT_EQ(sender.Sent<protocol::CargoCollectRewardRequestModule>().size(), 1u) << "collected once until answered";
    // A filled crate takes no taps.
    Tap(window->crates[2]->button.Get());
    EXPECT_EQ(sender.Sent<protocol::CargoFillSlotRequestModule>().size(), 1u);
}

// Only the first unfilled crate can be filled; travel needs every crate filled.
TEST_F(OrderWindowsTest, ExpeditionCratesFillInOrder) {
    protocol::ExpeditionUpdateResponseModule update;
    update.descId = ExpeditionUi::ExpeditionDescId;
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
    Tap(window->requirementsGroup[1]->button.Get());
    const auto fills = sender.Sent<protocol::ExpeditionFillSlotRequestModule>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->descId, ExpeditionUi::ExpeditionDescId);
    EXPECT_EQ(fills[0]->slotIndex, 1);

    for (auto& entry : update.entries) entry.filled = true;
    Game::Expeditions().Update(update);
    EXPECT_TRUE(window->travelPossible);
}

}  // namespace
}  // namespace tolvan
