// The head-up cargo button on its shipped template: shown from the cargo building's level on,
// checked while a crate can be filled from storage or a returned boat has rewards, and a tap
// that opens the cargo window and tells the tutorial.

#include "ui/hud/CargoboardButtonUi.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/records/UiBuildingDesc.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "world/records/ItemDesc.h"
#include "engine/ui/PointerEventData.h"
#include "net/time/ServerTime.h"
#include "orders/Cargoboards.h"
#include "production/Storage.h"
#include "protocol/CargoboardUpdateResponseModule.h"
#include "support/LogCapture.h"
#include "support/ShippedUiTemplates.h"
#include "support/TestIsolation.h"
#include "ui/HudTestSupport.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {
namespace {

using State = protocol::CargoEntryModule::CargoState;
// The one item these tests use: the crates ask for it and Hold stocks it.
constexpr int32_t kWheat = 20001;

// Runs the button against game-wide state: experience, storage and boats are reached through Game,
// not through the fixture. The helpers change that state, and the button is expected to follow by
// itself, so the tests never tell it to refresh.
class CargoboardButtonTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        templates["MiscElements.CargoboardButton"] = testing::ShippedUiTemplateTree("UiPrefabsMisc", "CargoboardButton");
        auto building = std::make_shared<UiBuildingDesc>();
        // The button's requiredLevel is expected to come from this record, hence the 4 in the
        // level test.
        building->levelRequirement = 4;
        Register(building, CargoboardButtonUi::CargoboardUiBuildingDescId);
        Register(std::make_shared<ItemDesc>(), kWheat);
        Game::PlayerExp().SetTotal(0);
    }
    // What SetUp and the helpers change lives in statics that outlast the fixture, so it is put
    // back here, or the next test would start with this one's boats, stock and level.
    // OpenCargoboard must be cleared too: the tap test stores a lambda that refers to a local
    // variable.
    void TearDown() override {
        Game::Cargoboards() = Cargoboards();
        Game::Items() = Storage();
        Game::PlayerExp().SetTotal(0);
        CargoboardButtonUi::OpenCargoboard = nullptr;
        HudTest::TearDown();
    }
    // Call it after arranging whatever the button should find when it is created; the last test
    // removes the building record first for that reason.
    CargoboardButtonUi* Button() { return manager->Catalogue().CargoboardButton.Instance().Get(); }
    // Counts 100 experience points to a level, starting from level 1 at 0: level 4 is (4 - 1) *
    // 100 = 300. The total is set before the event goes out, so a listener that reads the level
    // sees the new one.
    static void LevelTo(int32_t level) {
        Game::PlayerExp().SetTotal((level - 1) * 100);
        Game::EventBus().Post<TolvanEvent::PlayerLevelUp>();
    }
    static void Hold(int32_t wheat) { Game::Items().Update({{kWheat, wheat}}, 200, 0); }
    // Makes a boat with a single crate. The return time is relative to the server's clock: -1000
    // is a boat that came back a second ago, 60000 one with a minute still to travel.
    static protocol::CargoModule Boat(State state, int32_t amount, int64_t returnsInMs) {
        protocol::CargoEntryModule crate;
        crate.state = state;
        crate.descId = kWheat;
        crate.amount = amount;
        protocol::CargoModule boat;
        boat.returnTime = ServerTime::GetCurrentServerTime() + returnsInMs;
        boat.slots = {crate};
        return boat;
    }
    // The list given is the whole pier, replacing the boats of an earlier call. Otherwise the
    // returned rewards of one case would keep the checkmark on in the next, where the boat is
    // still travelling.
    static void Pier(std::vector<protocol::CargoModule> boats) {
        Game::Cargoboards().Update(protocol::CargoboardUpdateResponseModule(0, protocol::List<protocol::CargoModule>(boats)));
    }
    static bool Checked(CargoboardButtonUi* button) { return button->checkmark->activeSelf(); }
};

TEST_F(CargoboardButtonTest, TheButtonShowsFromTheCargoBuildingsLevelOn) {
    CargoboardButtonUi* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->requiredLevel, 4);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "level 1 of 4";
    LevelTo(3);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    LevelTo(4);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    // Dropping the total posts no level-up here; the scene event that follows is what should make
    // the button compare levels again, this time 1 against 4.
    Game::PlayerExp().SetTotal(0);
    Game::EventBus().Post<TolvanEvent::SceneSynced>(engine::Handle<SceneView>());
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "the scene's sync asks again";
}

TEST_F(CargoboardButtonTest, TheCheckmarkShowsForACrateToFillOrARewardBack) {
    struct Case {
        const char* what;
        State state;
        int32_t asks, held;
        int64_t returnsInMs;
        bool checked;
    };
    // The rows separate the two reasons. Ten held against ten asked is enough and nine is not; the
    // reward rows hold nothing, so stock cannot explain a checkmark; the filled crate has plenty
    // in storage, so only its state can refuse it.
    const Case cases[] = {
        {"an empty crate asking for 10 with exactly 10 held", State::EMPTY, 10, 10, -1000, true},
        {"an empty crate asking for 10 with 9 held", State::EMPTY, 10, 9, -1000, false},
        {"rewards on a boat that is back", State::REWARD_READY, 10, 0, -1000, true},
        {"rewards on a boat still travelling", State::REWARD_READY, 10, 0, 60000, false},
        {"a filled crate", State::FILLED, 10, 10, -1000, false},
    };
    CargoboardButtonUi* button = Button();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->checkmark);
    for (const Case& c : cases) {
        // One button lives through all the rows, so the checkmark has to go off again as well as
        // on.
        Hold(c.held);
        Pier({Boat(c.state, c.asks, c.returnsInMs)});
        EXPECT_EQ(Checked(button), c.checked) << c.what;
    }
    // Ten wheat are still held from the last row, enough for the second boat's crate asking for 1.
    // The first boat has no slots, and the search must go on past it.
    Pier({protocol::CargoModule(), Boat(State::EMPTY, 1, 0)});
    EXPECT_TRUE(Checked(button)) << "a boat without crates is passed over";
    // No new pier is sent, so the checkmark can only go out through the storage change: 0 held no
    // longer covers the 1 asked.
    Hold(0);
    EXPECT_FALSE(Checked(button)) << "a storage change asks again";
}

TEST_F(CargoboardButtonTest, ATapOpensTheCargoWindowAndTellsTheTutorial) {
    // Level 4 is reached before the button is fetched, so the tap falls on a button that is
    // allowed to show.
    LevelTo(4);
    int opened = 0;
    CargoboardButtonUi::OpenCargoboard = [&opened] { ++opened; };
    std::vector<std::string> pressed;
    // Declared after the vector its handler fills, so at the end of the test the subscription is
    // destroyed before the vector.
    const EventSubscription seen = testing::TestIsolation::Subscribe(
        TolvanEvent::MenuButtonPressed, EventHandler([&](const EventPayload& data) {
            if (const auto* text = data.As<std::string>()) pressed.push_back(*text);
        }));
    CargoboardButtonUi* button = Button();
    ASSERT_NE(button, nullptr);
    Step(1.1);
    engine::PointerEventData click;
    button->button->OnPointerClick(click);
    EXPECT_EQ(opened, 1);
    // Comparing the whole vector also catches a second announcement from the same tap.
    EXPECT_EQ(pressed, std::vector<std::string>{"CargoboardButton"});
}

TEST_F(CargoboardButtonTest, WithoutTheCargoBuildingsRecordTheButtonSaysSoAndShows) {
    // SetUp has registered the record, so it is removed before the button is created, and the log
    // capture is in place by then to see the message.
    FrontEnd::Instance()->DesignDB().Unregister(CargoboardButtonUi::CargoboardUiBuildingDescId);
    testing::LogCapture log;
    CargoboardButtonUi* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(log.AnyContains("there is no cargo building record 430212"));
    // The player is still at level 1, so without a record no level holds the button back.
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tolvan
