// The world's companions of the cargo board and the orderboards: the boat figure at the pier
// (created at the first boat back, sailing off a frame after a boat was filled), the pier's
// checkmark, and the gate that opens a complete cooldown after an order of its board.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "net/time/ServerTime.h"
#include "orders/Cargoboards.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/visuals/CargoboardCheckmark.h"
#include "orders/visuals/CargoboardVisualBehaviour.h"
#include "orders/visuals/GatesOpeningVisualBehaviour.h"
#include "support/LogCapture.h"
#include "ui/PopupTestSupport.h"

namespace tolvan {
namespace {

using testing::Wheat;
using CargoState = protocol::CargoEntryModule::CargoState;

// The gate test also posts this id plus one, 420112, as the board that must be ignored, so that
// neighbouring id has to stay free of meaning here.
constexpr int32_t kGateBoard = 420111;
constexpr int32_t kGateDelay = 4;

// `returnsIn` is in milliseconds relative to the server time at the call: 60'000 is a boat still a
// minute away, -1000 one that came back a second ago. Without `crates` the boat carries an empty
// slot list, which is a valid case of its own.
protocol::CargoModule Boat(int32_t index, int64_t returnsIn, std::vector<protocol::CargoEntryModule> crates = {}) {
    protocol::CargoModule boat;
    boat.cargoIndex = index;
    boat.returnTime = ServerTime::GetCurrentServerTime() + returnsIn;
    boat.slots = std::move(crates);
    return boat;
}

// The crate always asks for wheat; the default amount of 3 is the threshold that the checkmark
// cases play against with 3 and 2 wheat in stock.
protocol::CargoEntryModule Crate(CargoState state, int32_t amount = 3) {
    protocol::CargoEntryModule crate;
    crate.state = state;
    crate.descId = Wheat;
    crate.amount = amount;
    return crate;
}

// Each test builds bare objects through `Make`, drives them with board messages or posted events,
// and reads the resulting animator or active state. The cargo board model is global, so it is
// replaced after each test.
class PierAndGateVisualsTest : public testing::PopupTest {
protected:
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        auto board = std::make_shared<OrderboardDesc>();
        board->id = kGateBoard;
        board->completeCooldown = kGateDelay;
        FrontEnd::Instance()->DesignDB().Register(board);
    }
    void TearDown() override {
        // The objects go before the model is reset and the base fixture is torn down, so no
        // component made here outlives its test and reacts to the next one's messages.
        for (engine::GameObject* made : objects) engine::Object::DestroyImmediate(made);
        Game::Cargoboards() = Cargoboards();
        PopupTest::TearDown();
    }
    // Creates an object with a single component and records it in `objects` for `TearDown`. Fields
    // are still unset when the component is added, so tests wire them afterwards.
    template <typename T>
    T* Make(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        objects.push_back(object);
        return object->AddComponent<T>();
    }
    // Goes through the model's own `Update` with a message, so the visuals are driven by the model
    // and not called directly.
    static void Pier(std::vector<protocol::CargoModule> boats) {
        protocol::CargoboardUpdateResponseModule message;
        message.cargos = std::move(boats);
        Game::Cargoboards().Update(message);
    }
    // The parameter writes of the animator's history, without its state changes.
    static std::vector<std::string> Writes(engine::Animator* animator) {
        std::vector<std::string> writes;
        // A missing animator gives an empty list, which the size check in the test reports as a
        // failure.
        if (animator == nullptr) return writes;
        for (const std::string& entry : animator->history())
            if (entry.rfind("Set", 0) == 0 || entry.rfind("Reset", 0) == 0) writes.push_back(entry);
        return writes;
    }
    // Raw pointers to what `TearDown` destroys; an object created without `Make` has to be added
    // by hand.
    std::vector<engine::GameObject*> objects;
};

TEST_F(PierAndGateVisualsTest, TheBoatFigureComesWithTheFirstBoatBackAndSailsOffAFrameAfterAFill) {
    auto* pier = Make<CargoboardVisualBehaviour>("Pier");
    Pier({Boat(0, 60'000)});
    EXPECT_FALSE(pier->isCreated) << "no boat at the pier, no figure";

    Pier({Boat(0, -1000), Boat(1, 60'000)});
    ASSERT_TRUE(pier->isCreated);
    engine::Animator* boat = pier->animator.Get();
    ASSERT_NE(boat, nullptr);
    EXPECT_TRUE(boat->GetBool(AnimHashes::IsCargoBoatAvailable));

    // The last boat at the pier is filled: while the fill is reported the boat is still
    // there; the same message's board update then marks it gone, and it sails a frame later.
    Pier({Boat(0, 60'000), Boat(1, 60'000)});
    EXPECT_FALSE(boat->GetBool(AnimHashes::IsCargoBoatAvailable));
    // A copy taken before time advances: its last two writes are the true seen during the fill and
    // the false that followed.
    const std::vector<std::string> before = Writes(boat);
    // Guards the `size() - 2` index below, which would wrap around on a shorter list.
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(before[before.size() - 2], "SetBool(true) IsCargoBoatAvailable") << "seen during the fill";
    Step(0.1);
    EXPECT_EQ(Writes(boat).back(), "SetTrigger TriggerBoatLeave");
}

TEST_F(PierAndGateVisualsTest, ThePierMarkShowsWhileACrateWantsThePlayer) {
    auto* mark = Make<CargoboardCheckmark>("Pier sign");
    engine::GameObject* shown = engine::GameObject::Create("Checkmark");
    objects.push_back(shown);
    mark->checkmark = engine::Handle<engine::GameObject>(shown);
    struct Case {
        const char* name;
        std::vector<protocol::CargoModule> boats;
        int wheat;
        bool marked;
    };
    // One mark goes through all cases in turn, so the expected values also make it switch on and
    // off again. Exactly 3 wheat for a crate of 3 is enough, and in the last case the crateless
    // first boat must not hide the second one's crate.
    const std::vector<Case> cases = {
        {"empty crate, enough wheat", {Boat(0, -1000, {Crate(CargoState::EMPTY)})}, 3, true},
        {"empty crate, too little wheat", {Boat(0, -1000, {Crate(CargoState::EMPTY)})}, 2, false},
        {"rewards of a boat back", {Boat(0, -1000, {Crate(CargoState::REWARD_READY)})}, 0, true},
        {"rewards of a boat still away", {Boat(0, 60'000, {Crate(CargoState::REWARD_READY)})}, 0, false},
        {"filled crates only", {Boat(0, -1000, {Crate(CargoState::FILLED)})}, 9, false},
        {"a boat without crates", {Boat(0, -1000), Boat(1, -1000, {Crate(CargoState::EMPTY, 1)})}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stock is set before the message, so the board update already finds this case's
        // wheat.
        Own({}, {{Wheat, c.wheat}});
        Pier(c.boats);
        EXPECT_EQ(shown->activeSelf(), c.marked);
    }
}

TEST_F(PierAndGateVisualsTest, TheGateOpensACompleteCooldownAfterAnOrderOfItsOwnBoard) {
    engine::GameObject* object = engine::GameObject::Create("Gate");
    objects.push_back(object);
    auto* animator = object->AddComponent<engine::Animator>();
    // Starts disabled, so that an enabled animator later can only mean the gate has opened.
    animator->SetEnabled(false);
    auto* gate = object->AddComponent<GatesOpeningVisualBehaviour>();
    gate->fireOnOrderboardDescId = kGateBoard;
    gate->animator = engine::Handle<engine::Animator>(animator);
    // Awake read the board before the field was set in this test, as the scene would have it.
    gate->delay = kGateDelay;

    testing::LogCapture log;
    Game::EventBus().Post<TolvanEvent::OnOrderCompleted>(kGateBoard + 1);
    EXPECT_TRUE(log.AnyContains("Ignoring opening gates, due to different orderboardDescId: 420112"));
    Game::EventBus().Post<TolvanEvent::OnOrderCompleted>(kGateBoard);
    // Checks at 3.5 s, just short of the 4 s delay, and then at 4.5 s, just past it.
    Frames(kGateDelay - 0.5);
    EXPECT_FALSE(animator->enabled());
    Frames(1.0);
    EXPECT_TRUE(animator->enabled());

    // A scene change in between cancels the opening.
    animator->SetEnabled(false);
    Game::EventBus().Post<TolvanEvent::OnOrderCompleted>(kGateBoard);
    manager->CleanDelayedActions();
    // Waits 5 s, beyond the 4 s delay, so an opening that was still pending would have shown.
    Frames(kGateDelay + 1.0);
    EXPECT_FALSE(animator->enabled());
}

TEST_F(PierAndGateVisualsTest, HidingTheOrderboardVisualsStopsTheGateAndShowingPlaysIt) {
    engine::GameObject* object = engine::GameObject::Create("Gate");
    objects.push_back(object);
    auto* animator = object->AddComponent<engine::Animator>();
    auto* gate = object->AddComponent<GatesOpeningVisualBehaviour>();
    gate->animator = engine::Handle<engine::Animator>(animator);
    // Hiding comes first, so the enabled animator checked after showing is a real change and not
    // its starting state.
    Game::EventBus().Post<TolvanEvent::OnHandleOrderboardVisuals>(false);
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(gate->isVisible);
    Game::EventBus().Post<TolvanEvent::OnHandleOrderboardVisuals>(true);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(gate->isVisible);
}

}  // namespace
}  // namespace tolvan
