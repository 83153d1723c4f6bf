// The cargo window and its boat rows on their shipped templates, over the real board model:
// which look each pier position takes, the animations a boat plays on its way, the gate that
// holds updates while a departure plays, and the requests crates and boats send.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Account.h"
#include "core/Game.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "orders/Cargoboards.h"
#include "orders/records/CargoDesc.h"
#include "orders/records/CargoEntryDesc.h"
#include "orders/records/CargoboardDesc.h"
#include "orders/ui/CargoEntryUi.h"
#include "orders/ui/CargoTimeTooltip.h"
#include "orders/ui/CargoUi.h"
#include "orders/ui/CargoboardUi.h"
#include "orders/ui/CrateTooltip.h"
#include "protocol/CargoCollectRewardRequestModule.h"
#include "protocol/CargoFillSlotFromFriendRequestModule.h"
#include "protocol/CargoFillSlotRequestModule.h"
#include "protocol/CargoFriendHelpSeenRequestModule.h"
#include "protocol/CargoSetAnimationStartedRequestModule.h"
#include "protocol/CargoboardUpdateResponseModule.h"
#include "support/LogCapture.h"
#include "ui/PopupTestSupport.h"
#include "ui/hud/CargoboardButtonUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/widgets/IconTextUi.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/widgets/ButtonIconTextUi.h"

namespace tolvan {
namespace {

using testing::Flour;
using testing::Wheat;
using State = protocol::CargoEntryModule::CargoState;

constexpr int64_t kMe = 42;
constexpr int64_t kFriend = 77;
constexpr int32_t kLoadedBoat = 561001;   // position 0, travels 120 minutes
constexpr int32_t kLevelLocked = 561002;  // position 1, from level 5
constexpr int32_t kForSale = 561003;      // position 2, 500 coins
constexpr int32_t kCrateRewards = 562001;
constexpr int64_t kHour = 3600000;

// Tests play the server: Board feeds an update into the global model, the open window's rows react
// to it, and the base fixture's sender records what they request. No answer comes back unless a
// test boards a new state itself, which makes the time between a request and its answer testable.
class CargoWindowTest : public testing::PopupTest {
protected:
    // The descriptions are registered once for the whole suite and only read by the tests; boats,
    // goods and the player are set up anew in each test.
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        auto board = std::make_shared<CargoboardDesc>();
        // The window looks its board up by this id, so the description has to carry it.
        board->id = CargoboardUi::CargoboardDescId;
        // The order here is the order of the rows: row 0 has the boat, row 1 the level lock and
        // row 2 the price.
        board->cargoDescIds = {kLoadedBoat, kLevelLocked, kForSale};
        db.Register(board);
        auto loaded = std::make_shared<CargoDesc>();
        loaded->id = kLoadedBoat;
        // The value holds from level 1 on and is in minutes, while the row keeps milliseconds: 120
        // * 60000 = 7200000.
        loaded->returnTimer = LevelScalingValues({{1, 120}});
        db.Register(loaded);
        auto levelLocked = std::make_shared<CargoDesc>();
        levelLocked->id = kLevelLocked;
        levelLocked->unlockLevel = 5;
        db.Register(levelLocked);
        auto forSale = std::make_shared<CargoDesc>();
        forSale->id = kForSale;
        forSale->unlockPrice = Price::CreatePrice(testing::Coins, 500);
        db.Register(forSale);
        auto rewards = std::make_shared<CargoEntryDesc>();
        rewards->id = kCrateRewards;
        rewards->entries = {CargoEntry{{DescAmount(testing::Coins, 30)}}};
        db.Register(rewards);
    }
    std::vector<StringPair> Texts() const override {
        auto texts = PopupTest::Texts();
        texts.push_back({"cargoboard.popup.message.level", "From level {requiredlevel}"});
        texts.push_back({"cargoboard.button.unlock", "Unlock"});
        return texts;
    }
    void SetUp() override {
        PopupTest::SetUp();
        // This has to equal the default owner in Board, or the pier would count as someone else's.
        Game::Account().MyPlayerId = kMe;
        Game::IsSceneSyncCompleted().Set();
    }
    void TearDown() override {
        // Board and player id are global and would otherwise reach the next test.
        Game::Cargoboards() = Cargoboards();
        Game::Account().MyPlayerId = 0;
        PopupTest::TearDown();
    }
    static protocol::CargoEntryModule Crate(State state, int32_t goods = Wheat, int32_t amount = 3) {
        protocol::CargoEntryModule crate;
        crate.state = state;
        crate.descId = goods;
        crate.amount = amount;
        // Here -1 stands for a crate nobody helped with; a test about help puts the friend's id in
        // its place.
        crate.helpedBy = -1;
        crate.cargoEntryDescId = kCrateRewards;
        return crate;
    }
    // The return time is given in milliseconds from now. A negative value is a boat already back,
    // and kHour one still under way. Passing false for animationStarted describes a change whose
    // animation has not been played yet, which is what makes a row play it.
    static protocol::CargoModule Boat(std::vector<protocol::CargoEntryModule> crates, int64_t returnsIn = -1000,
                                      bool animationStarted = true) {
        protocol::CargoModule boat;
        boat.descId = kLoadedBoat;
        boat.cargoIndex = 0;
        boat.slots = std::move(crates);
        boat.returnTime = ServerTime::GetCurrentServerTime() + returnsIn;
        boat.animationStarted = animationStarted;
        return boat;
    }
    static void Board(const protocol::CargoModule& boat, int64_t owner = kMe) {
        Game::Cargoboards().Update(protocol::CargoboardUpdateResponseModule(owner, protocol::List<protocol::CargoModule>({boat})));
    }
    // ASSERT macros cannot be used in a function that returns a value, so a missing hook is
    // reported with EXPECT and ends in a null return. Callers assert on the result before touching
    // any row.
    CargoboardUi* OpenWindow() {
        EXPECT_TRUE(CargoboardButtonUi::OpenCargoboard);
        if (!CargoboardButtonUi::OpenCargoboard) return nullptr;
        CargoboardButtonUi::OpenCargoboard();
        CargoboardUi* window = Cached<CargoboardUi>();
        EXPECT_NE(window, nullptr);
        if (window != nullptr) EXPECT_EQ(window->cargoUis.size(), 3u);
        return window;
    }
    static CargoUi* Row(CargoboardUi* window, std::size_t index) { return window->cargoUis[index].Get(); }
    // An update can rebuild the crates, so tests fetch a crate again after one instead of keeping
    // the old pointer. The index is not checked; tests assert the size first where it is in
    // question.
    static CargoEntryUi* CrateOf(CargoUi* row, std::size_t index) { return row->CargoUiEntries[index].Get(); }
    static bool CrateRowShown(CargoUi* row) { return row->cargosParent->gameObject()->activeSelf(); }
    static bool Triggered(CargoUi* row, const char* trigger) { return row->animator->IsTriggerSet(trigger); }
};

TEST_F(CargoWindowTest, EachPierPositionShowsItsBoatOrItsLock) {
    // 100 coins are less than the price of 500 in row 2, so the tap at the end has to open the
    // substitution question instead of buying.
    Own({DescAmount(testing::Coins, 100)});
    Board(Boat({Crate(State::EMPTY), Crate(State::FILLED, Flour, 2)}));
    CargoboardUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown<CargoboardUi>());

    CargoUi* loaded = Row(window, 0);
    EXPECT_FALSE(loaded->isLocked);
    EXPECT_TRUE(CrateRowShown(loaded));
    ASSERT_EQ(loaded->CargoUiEntries.size(), 2u);
    EXPECT_EQ(CrateOf(loaded, 0)->UiIdentifier(), "Cargoboard.Cargo.0.Entry.0");
    // The object's copy number runs one behind the crate's index: the second crate is copy 0,
    // while the identifiers count from the first crate.
    EXPECT_EQ(CrateOf(loaded, 1)->gameObject()->name(), "CargoEntryUi (0)");
    // The two crates take children 0 and 1, which leaves index 2 for the boat.
    EXPECT_EQ(loaded->cargosParent->GetChild(2), loaded->mainBoat->transform()) << "the boat stays last in its row";
    EXPECT_TRUE(CrateOf(loaded, 1)->filledState->activeSelf());
    EXPECT_EQ(loaded->cargoReturnDuration, 120 * 60000) << "the travel time for the player's level";

    struct Lock {
        std::size_t row;
        bool levelLock;
        bool purchaseLock;
        std::string text;
    };
    // Each locked row shows exactly one kind of lock, and the text is read from the widget of that
    // kind: the label for a level, the purchase button for a price.
    for (const Lock& lock : {Lock{1, true, false, "From level 5"}, Lock{2, false, true, "500"}}) {
        SCOPED_TRACE(lock.row);
        CargoUi* row = Row(window, lock.row);
        EXPECT_TRUE(row->isLocked);
        EXPECT_FALSE(CrateRowShown(row));
        EXPECT_EQ(row->levelLockState->activeSelf(), lock.levelLock);
        EXPECT_EQ(row->purchaseLockState->activeSelf(), lock.purchaseLock);
        const std::string shown = lock.levelLock ? row->levelLockText->text() : row->purchaseButton->text->text();
        EXPECT_EQ(shown, lock.text);
    }
    EXPECT_TRUE(Row(window, 2)->purchaseButton->icon->gameObject()->activeSelf()) << "a coin price shows the coin";
    // Too few coins: the missing part is offered for premium currency.
    Tap(Row(window, 2)->purchaseButton->button.Get());
    EXPECT_TRUE(Shown<ConfirmPurchaseSubstitutionPopup>());
}

TEST_F(CargoWindowTest, CratesFillFromStorageOrAskBeforePayingTheMissingGoods) {
    // The wheat is exactly enough for the first crate, and there is no flour for the second, so
    // one tap sends a request and the other has to ask.
    Own({}, {{Wheat, 3}});
    Board(Boat({Crate(State::EMPTY, Wheat, 3), Crate(State::EMPTY, Flour, 2)}));
    CargoboardUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    CargoUi* row = Row(window, 0);
    CrateTooltip* panel = window->crateTooltip.Get();
    ASSERT_NE(panel, nullptr);

    Tap(CrateOf(row, 0)->button.Get());
    EXPECT_TRUE(panel->isOpen);
    EXPECT_EQ(panel->itemIcon->textMesh->text(), "3/3");
    EXPECT_EQ(panel->rewardsContainer->childCount(), 1) << "the crate's reward";
    Tap(panel->fillButton.Get());
    const auto fills = sender.Sent<protocol::CargoFillSlotRequestModule>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->cargoIndex, 0);
    EXPECT_EQ(fills[0]->slotIndex, 0);
    EXPECT_FALSE(fills[0]->substituteWithGems);

    // The same panel serves both crates, so it must now act for the second one without having been
    // closed in between.
    Tap(CrateOf(row, 1)->button.Get());
    Tap(panel->fillButton.Get());
    EXPECT_TRUE(Shown<ConfirmPurchaseSubstitutionPopup>()) << "no flour held";
    // The count covers the whole test: it is still the wheat request alone, since nothing is sent
    // for the flour before the player confirms.
    EXPECT_EQ(sender.Sent<protocol::CargoFillSlotRequestModule>().size(), 1u);
}

TEST_F(CargoWindowTest, AReturningBoatTurnsArrivesAndItsCratesAreCollectedOnceBySweeping) {
    Own({}, {{Wheat, 1}});
    Board(Boat({Crate(State::FILLED), Crate(State::FILLED)}, kHour));
    CargoboardUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    CargoUi* row = Row(window, 0);
    EXPECT_TRUE(row->inCooldown);
    EXPECT_TRUE(row->timerState->activeSelf());
    EXPECT_FALSE(CrateRowShown(row)) << "an away boat shows no crates";
    Step(0.1);
    // The text is compared with the row's own cost after a frame, not with a fixed number.
    EXPECT_EQ(row->skipButton->text->text(), std::to_string(row->skipCost));

    // The next state reaches the window while it is open. The return time has passed and the
    // animation is not yet played, so the row turns the boat and reports the animation as started.
    Board(Boat({Crate(State::REWARD_READY), Crate(State::REWARD_READY)}, -1000, false));
    EXPECT_FALSE(row->isDirectionRight);
    EXPECT_FLOAT_EQ(row->mainBoat->transform()->localScale().x, -1.0f);
    EXPECT_NEAR(row->mainBoat->transform()->localEulerAngles().y, 180.0f, 0.01f);
    EXPECT_FALSE(row->timerState->activeSelf());
    EXPECT_FALSE(sender.Sent<protocol::CargoSetAnimationStartedRequestModule>().empty());
    // The arrival is spread over frames: nothing in the first, the Arrive trigger in the second
    // and the crates in the third. Crates shown earlier would appear before the boat has begun to
    // arrive.
    const std::vector<std::pair<bool, bool>> perFrame = {{false, false}, {true, false}, {true, true}};
    for (std::size_t frame = 0; frame < perFrame.size(); ++frame) {
        SCOPED_TRACE(frame + 1);
        Step(0.1);
        EXPECT_EQ(Triggered(row, "Arrive"), perFrame[frame].first);
        EXPECT_EQ(CrateRowShown(row), perFrame[frame].second);
    }
    EXPECT_TRUE(CrateOf(row, 0)->rewardReadyIcon->gameObject()->activeSelf());

    engine::PointerEventData pointer;
    // Two sweeps over two crates make four pointer events but may send only two requests. A crate
    // has to remember that it has asked, because its state stays REWARD_READY until an update
    // comes.
    for (int sweep = 0; sweep < 2; ++sweep)
        for (const auto& crate : row->CargoUiEntries) crate->OnPointerEnter(pointer);
    const auto collects = sender.Sent<protocol::CargoCollectRewardRequestModule>();
    ASSERT_EQ(collects.size(), 2u) << "each crate once until the server answers";
    EXPECT_EQ(collects[1]->slotIndex, 1);
}

TEST_F(CargoWindowTest, AFullStorageBlocksCollectingAndMarksTheCrate) {
    // This much wheat fills the storage; the other tests hold few enough goods to stay below the
    // limit.
    Own({}, {{Wheat, 100}});
    Board(Boat({Crate(State::REWARD_READY)}));
    CargoboardUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    CargoEntryUi* crate = CrateOf(Row(window, 0), 0);
    // The mark is there as soon as the window is open, before the pointer touches the crate.
    EXPECT_TRUE(crate->storageFullBubbleUi) << "a crate that cannot be collected is marked";
    engine::PointerEventData pointer;
    crate->OnPointerEnter(pointer);
    EXPECT_TRUE(sender.Sent<protocol::CargoCollectRewardRequestModule>().empty());
    EXPECT_TRUE(Shown<NotificationPopup>());
}

TEST_F(CargoWindowTest, AFilledBoatLeavesOnceAndClosesTheGate) {
    Own({}, {{Wheat, 9}});
    Board(Boat({Crate(State::EMPTY), Crate(State::FILLED)}));
    CargoboardUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    CargoUi* row = Row(window, 0);
    // The gate must be open at this point, or the next update would be held back and no departure
    // would play.
    ASSERT_TRUE(row->canUpdateCargo.IsTrue());

    // The last empty crate is now filled, the return lies an hour ahead and the animation has not
    // been played: together this is a departure seen live.
    Board(Boat({Crate(State::FILLED), Crate(State::FILLED)}, kHour, false));
    EXPECT_FALSE(row->isJustFilled) << "the departure played once";
    EXPECT_TRUE(Triggered(row, "Leave"));
    // The gate closes within the same update that starts the departure, so a further update cannot
    // rebuild the crates under the running animation.
    EXPECT_FALSE(row->canUpdateCargo.IsTrue());
    for (const auto& crate : row->CargoUiEntries) EXPECT_TRUE(crate->filledState->activeSelf());
    // A window opened on a boat already away hides its crates; here they stay visible because the
    // departure is still playing.
    EXPECT_TRUE(CrateRowShown(row)) << "the crates sail off with the boat's animation";
}

// A boat back with its rewards that is loading again sails off and returns with its new
// crates; the board's updates wait for the gate, which the window's closing opens.
TEST_F(CargoWindowTest, ABoatLoadingAgainRestartsAndHoldsItsUpdatesUntilTheWindowCloses) {
    // Collected rewards leave the boat at the pier facing left, which is the state the restart has
    // to begin from.
    Board(Boat({Crate(State::REWARD_COLLECTED), Crate(State::REWARD_COLLECTED)}));
    CargoboardUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    CargoUi* row = Row(window, 0);
    ASSERT_FALSE(row->isDirectionRight);

    // Three crates instead of two make it visible in the count whether the row still holds the old
    // set or has built the new one.
    Board(Boat({Crate(State::EMPTY), Crate(State::EMPTY), Crate(State::EMPTY)}, -1000, false));
    // Both triggers are set by the one update: the boat leaves and its return is already queued
    // behind it.
    EXPECT_TRUE(Triggered(row, "Leave"));
    EXPECT_TRUE(Triggered(row, "Restart"));
    EXPECT_TRUE(row->isDirectionRight);
    EXPECT_TRUE(row->recallArriveAnim);
    EXPECT_FALSE(row->canUpdateCargo.IsTrue());
    EXPECT_EQ(row->CargoUiEntries.size(), 2u) << "the crates are rebuilt only once the gate opens";
    // The old crates are not repainted either: they sail off as they were, although the model
    // already says EMPTY.
    EXPECT_FALSE(CrateOf(row, 0)->emptyState->activeSelf());

    // A second update during the animation must wait as well, not slip through the closed gate.
    Board(Boat({Crate(State::EMPTY), Crate(State::EMPTY), Crate(State::EMPTY)}, -1000, false));
    EXPECT_EQ(row->CargoUiEntries.size(), 2u);
    // Closing opens the gate and applies the held update in the same call, as the crate count is
    // already 3 before any frame has passed.
    window->Close();
    EXPECT_TRUE(row->canUpdateCargo.IsTrue());
    ASSERT_EQ(row->CargoUiEntries.size(), 3u);
    EXPECT_TRUE(CrateOf(row, 2)->emptyState->activeSelf());
    Step(0.1);
    EXPECT_FALSE(row->recallArriveAnim) << "the arrival is asked for again over the new crates";
}

TEST_F(CargoWindowTest, OpeningTheOwnPierWithAFilledBoatMarksTheFriendsHelpSeenThreeFramesLater) {
    // Only the first crate has a helper, so the two can be compared: his portrait takes the place
    // of the checkmark, and the crate filled without help keeps its checkmark.
    protocol::CargoEntryModule helped = Crate(State::FILLED);
    helped.helpedBy = kFriend;
    helped.helpedByName = "Mara";
    Board(Boat({helped, Crate(State::FILLED)}));
    CargoboardUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    CargoEntryUi* crate = CrateOf(Row(window, 0), 0);
    EXPECT_TRUE(crate->friendHelpPortrait->gameObject()->activeSelf());
    EXPECT_FALSE(crate->checkmarkImage->activeSelf());
    EXPECT_TRUE(CrateOf(Row(window, 0), 1)->checkmarkImage->activeSelf());
    // The check comes before the step, so nothing may be sent after 0, 1 or 2 frames, and the
    // single request has to come with the third.
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_TRUE(sender.Sent<protocol::CargoFriendHelpSeenRequestModule>().empty()) << frame;
        Step(0.1);
    }
    ASSERT_EQ(sender.Sent<protocol::CargoFriendHelpSeenRequestModule>().size(), 1u);
}

TEST_F(CargoWindowTest, RewardIndicesNameABoatAndACrate) {
    // Four crates make slot 3 the last valid one, which the good index 3 uses.
    Board(Boat({Crate(State::REWARD_READY), Crate(State::REWARD_READY), Crate(State::REWARD_READY),
                Crate(State::REWARD_READY)}));
    CargoboardUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetRewardStartAnchor(3), CrateOf(Row(window, 0), 3)->transform());
    struct Case {
        int index;
        const char* error;
    };
    // The tens name the boat and the units the crate: 23 is boat 2, crate 3, and that row is for
    // sale and has no crates. Index 31 asks for boat 3 when only 0 to 2 exist. Division rounds
    // toward zero, so -5 gives boat 0 with slot -5, while -12 gives boat -1 and already fails on
    // the boat.
    for (const Case& bad : {Case{23, "cargoIndex '2' and slotIndex '3', but slotIndex is out of bounds"},
                            Case{-5, "cargoIndex '0' and slotIndex '-5', but slotIndex is out of bounds"},
                            Case{31, "cargoIndex '3' and slotIndex '1', but cargoIndex is out of bounds"},
                            Case{-12, "but cargoIndex is out of bounds"}}) {
        SCOPED_TRACE(bad.index);
        testing::LogCapture log;
        EXPECT_EQ(window->GetRewardStartAnchor(bad.index), nullptr);
        // Both lookups take the same index and must refuse it, each without reaching into the
        // rows.
        EXPECT_FALSE(window->IsRewardSourceActive(bad.index));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, bad.error));
    }
}

// A visited friend's boat: no purchase, skip or animation request goes out for him, and
// only the crates he asked help for can be filled, for him.
TEST_F(CargoWindowTest, OnAFriendsPierTheRowSendsNothingOfTheOwnersAndFillsForHim) {
    Board(Boat({Crate(State::EMPTY)}));
    // The window on the player's own pier is opened only to get at its prefabs; the friend's rows
    // and panel are created from them directly.
    CargoboardUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    engine::Transform* parent = manager->dynamicElements->transform();
    CargoUi* locked = window->cargoUiPrefab.Instantiate(parent)->GetComponent<CargoUi>();
    CargoUi* row = window->cargoUiPrefab.Instantiate(parent)->GetComponent<CargoUi>();
    CrateTooltip* panel = window->crateTooltipPrefab.Instantiate(parent)->GetComponent<CrateTooltip>();
    ASSERT_TRUE(locked != nullptr && row != nullptr && panel != nullptr);
    // Only the first of the two crates carries the help request, so the second shows what happens
    // without one.
    protocol::CargoEntryModule asked = Crate(State::EMPTY);
    asked.allowHelp = true;
    // From here on the global board is the friend's, and rows set up afterwards belong to his
    // pier.
    Board(Boat({asked, Crate(State::EMPTY)}, -1000, false), kFriend);

    locked->Setup(*FrontEnd::Instance()->DesignDB().GetById<CargoDesc>(kLevelLocked), 1);
    EXPECT_FALSE(locked->levelLockState->activeSelf());
    EXPECT_FALSE(locked->purchaseButton->gameObject()->activeSelf());
    EXPECT_FALSE(locked->skipButton->gameObject()->activeSelf());

    row->SetupCargo(Game::Cargoboards().Data.Cargos[0], engine::Handle<CrateTooltip>(panel), {}, 0, -1);
    // The boat's animation has not been played, which on the player's own pier would send this
    // request. A visitor must not mark it as started for the owner.
    EXPECT_TRUE(sender.Sent<protocol::CargoSetAnimationStartedRequestModule>().empty());
    ASSERT_EQ(row->CargoUiEntries.size(), 2u);
    // The crates stay hidden until the arrival has run for a few frames, and they have to be shown
    // before they are tapped.
    Frames(0.3);
    ASSERT_TRUE(CrateRowShown(row)) << "the boat has arrived";
    Tap(CrateOf(row, 1)->button.Get());
    EXPECT_FALSE(panel->isOpen) << "a crate without a help request";
    // The goods are the visitor's own: he fills the friend's crate from his storage.
    Own({}, {{Wheat, 3}});
    Tap(CrateOf(row, 0)->button.Get());
    ASSERT_TRUE(panel->isOpen);
    EXPECT_FALSE(panel->askForHelpButton->gameObject()->activeSelf());
    Tap(panel->fillButton.Get());
    const auto fills = sender.Sent<protocol::CargoFillSlotFromFriendRequestModule>();
    ASSERT_EQ(fills.size(), 1u);
    // Help goes out as a request of its own that names the owner; the plain fill request has no
    // such field set here and must stay unsent.
    EXPECT_EQ(fills[0]->ownerId, kFriend);
    EXPECT_EQ(fills[0]->slotIndex, 0);
    EXPECT_TRUE(sender.Sent<protocol::CargoFillSlotRequestModule>().empty());
}

TEST_F(CargoWindowTest, TheTimeTooltipShowsTheTravelTimeForThePlayersLevel) {
    Board(Boat({Crate(State::EMPTY)}));
    CargoboardUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Tap(Row(window, 0)->mainBoatButton.Get());
    CargoTimeTooltip* time = window->cargoTimeTooltip.Get();
    ASSERT_TRUE(time->isOpen);
    // Two hours are the 120 minutes of the boat's description. The expected text comes from the
    // same formatter, so the test checks the duration and not the wording.
    EXPECT_EQ(time->timeText->text(), TimeFormatter::FormatTimeString(2 * kHour, false));
}

}  // namespace
}  // namespace tolvan
