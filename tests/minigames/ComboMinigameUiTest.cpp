// The cooking station's window from the shipped template and records: its panels, slots,
// expected result, status and skip price by the state the server last sent for its
// station; a try, a skip and a collection as the requests they send; the drag menu of the
// station's ingredients.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "economy/Wallet.h"
#include "economy/ui/ShopUi.h"
#include "minigames/ComboMinigames.h"
#include "minigames/ui/ComboMinigameUi.h"
#include "net/time/ServerTime.h"
#include "production/Storage.h"
#include "protocol/ClaimComboRequestModule.h"
#include "protocol/ComboMinigameResponseModule.h"
#include "protocol/SkipAttemptsCooldownRequestModule.h"
#include "protocol/SkipComboCooldownRequestModule.h"
#include "protocol/TryComboRequestModule.h"
#include "ui/ShippedRecordsTest.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/DragMenuUi.h"
#include "ui/drag/DraggableItemSlotUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"

namespace tolvan {
namespace {

// The shipped station: three slots, at least two ingredients, three attempts.
constexpr int32_t kStation = 380050;
constexpr int32_t kWheat = 20001, kCorn = 20002, kTrout = 20060;
constexpr int32_t kPorridge = 390011, kCornBread = 390012, kFishStew = 390013;
// Times here are in milliseconds, as 125'400 for 125.4 s shows further down, while Step takes
// seconds.
constexpr int64_t kMinute = 60'000;

// Each test pushes a server state into Game::ComboMinigames(), looks at how the window reacts and
// reads the requests it sends back from sender. An update reaches the open window by itself, so
// many checks follow it directly; a Step comes in between where a countdown, an animation or a
// popup needs time to run.
class ComboMinigameUiTest : public testing::ShippedRecordsTest {
protected:
    // The stations, items and wallet are reached through static accessors, so what one test puts
    // there would still be there for the next. They are emptied before the base class takes down
    // its own part.
    void TearDown() override {
        Game::ComboMinigames() = ComboMinigames();
        Game::Items().Update({}, 0, 0);
        Game::Wallet().SetWalletData({});
        ShippedRecordsTest::TearDown();
    }

    // The expected strings in the tests are built from these templates: "{amount} attempts left"
    // with 3 becomes "3 attempts left", and exactly 1 takes the singular key, while 0 takes the
    // plural one.
    std::vector<StringPair> Texts() const override {
        return {{"combo.minigames.attempt", "{amount} attempt left"},
                {"combo.minigames.attempts", "{amount} attempts left"},
                {"combo.minigames.status.click_start", "Start cooking!"},
                {"combo.minigames.status.drag_ingredients", "Drag in two ingredients."},
                {"combo.minigames.status.combo_cooldown", "Ready in {timeleft}"},
                {"combo.minigames.combobook.cooking.discovered", "{amount} of {totalamount}"},
                {"combo.dish.corn_bread", "Corn bread"},
                {"combo.dish.fish_stew", "Fish stew"},
                {"combo.dish.porridge", "porridge"},
                {"item.wheat", "Wheat"},
                {"item.corn", "Corn"},
                {"time.abbreviation_minutes", "m"}};
    }

    // Cool-down ends are built from the same server clock the window counts against, so a test
    // states only how long is left.
    static int64_t Now() { return ServerTime::GetCurrentServerTime(); }

    // Both ends are absolute server times, not durations, and 0 means that countdown is not
    // running. A caller therefore passes Now() plus the time left.
    static protocol::ComboMinigameResponseModule State(int8_t attempts, std::vector<int32_t> known = {},
                                                       int64_t cookingUntil = 0, int64_t attemptsBackAt = 0) {
        protocol::ComboMinigameResponseModule state;
        state.descId = kStation;
        state.attempts = attempts;
        state.knownCombos = known;
        state.comboCooldownEnd = cookingUntil;
        state.attemptsCooldownEnd = attemptsBackAt;
        // -1 stands for no dish. A test that wants one cooking or finished overwrites it with the
        // dish's id.
        state.resultComboDescId = -1;
        return state;
    }

    // The station is set before Open, so the window opens for kStation and follows that station's
    // states. A missing window is recorded with EXPECT and returned as null, because ASSERT cannot
    // be used in a function that returns a value; each caller asserts on the result.
    ComboMinigameUi* OpenWindow() {
        ComboMinigameUi* window = manager->Catalogue().ComboCookingUi.Instance();
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return nullptr;
        window->SetOpeningBuilding(kStation, {});
        window->Open();
        Step(0.1);
        return window;
    }

    // Sets the slots directly, without a drag. Every slot is written: those past the end of the
    // list get null, so a second Fill leaves nothing of the first, and ingredients beyond the
    // number of slots are dropped.
    static void Fill(ComboMinigameUi& window, const std::vector<int32_t>& ingredients) {
        for (std::size_t index = 0; index < window.slots.size(); ++index) {
            const auto item = index < ingredients.size()
                                  ? FrontEnd::Instance()->DesignDB().GetById<ExchangeableDesc>(ingredients[index])
                                  : nullptr;
            window.slots[index]->SetIngredient(item);
        }
    }

    static std::string Status(const ComboMinigameUi& window) { return window.statusMessage->tolvanText->text(); }
    // Looks at the object's own active flag, not at its parents. A null part counts as hidden, so
    // an expectation of "not shown" also holds for a part that is missing.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->gameObject()->activeSelf(); }
};

TEST_F(ComboMinigameUiTest, ThePanelsAndButtonsFollowCookingAndTheAttempts) {
    struct Case {
        const char* name;
        int64_t cookingFor;
        int8_t attempts;
        int64_t attemptsBackIn;
        bool available, skip;
        std::string attemptsText;
    };
    ComboMinigameUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The two flags are independent. The available panel needs an attempt that can be used now, so
    // it stays up while a dish cooks with 1 attempt left; the skip button needs a running
    // countdown of either kind. With no attempts and no countdown, neither holds.
    for (const Case& each : {Case{"free", 0, 3, 0, true, false, "3 attempts left"},
                             Case{"cooking with attempts left", 5 * kMinute, 1, 0, true, true, "1 attempt left"},
                             Case{"cooking the last attempt", 5 * kMinute, 0, 10 * kMinute, false, true, "0 attempts left"},
                             Case{"out of attempts, nothing cooking", 0, 0, 0, false, false, "0 attempts left"},
                             Case{"attempts on their cool-down", 0, 2, 10 * kMinute, false, true, "0 attempts left"}}) {
        SCOPED_TRACE(each.name);
        // A duration of 0 has to stay 0 and not become Now() + 0, since only a plain 0 says that
        // the countdown is not running.
        Game::ComboMinigames().Update(State(each.attempts, {}, each.cookingFor ? Now() + each.cookingFor : 0,
                                            each.attemptsBackIn ? Now() + each.attemptsBackIn : 0));
        EXPECT_EQ(window->availableState->activeSelf(), each.available);
        EXPECT_EQ(window->cooldownState->activeSelf(), !each.available);
        EXPECT_EQ(Shown(window->skipComboCooldownButton.Get()), each.skip);
        EXPECT_EQ(Shown(window->startComboButton.Get()), !each.skip);
        // While the attempts are on their cool-down the text counts none, whatever number the
        // state carries: the last case sends 2 and reads "0 attempts left".
        EXPECT_EQ(window->attemptsArea->tolvanText->text(), each.attemptsText);
        // The slots lock together with the swap of start for skip. Out of attempts with nothing
        // cooking, they can still be used.
        for (const auto& slot : window->slots) EXPECT_EQ(slot->CanInteract, !each.skip);
    }
}

TEST_F(ComboMinigameUiTest, ADroppedIngredientFillsTheSlotUnderTheDragAndATapTakesItOut) {
    ComboMinigameUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Slot* slot = window->slots[1].Get();
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->TriggerArea) << "the slot's own pointer area";
    DragAndDropHandler* drag = DragAndDropHandler::Instance();
    ASSERT_NE(drag, nullptr);
    // The pointer event below carries no item, so the drop has to learn what is dragged from the
    // handler. That is why the drag is stopped only after OnDrop.
    drag->StartObjDragging(*FrontEnd::Instance()->DesignDB().GetById<ItemDesc>(kTrout));
    engine::PointerEventData pointer;
    slot->TriggerArea->OnPointerEnter(pointer);
    slot->TriggerArea->OnDrop(pointer);
    drag->StopObjDragging();
    ASSERT_TRUE(slot->Ingredient());
    EXPECT_EQ(slot->Ingredient()->id, kTrout);
    EXPECT_TRUE(slot->icon->enabled());
    // Empty slots are left out of the list: the trout lies in the second slot, yet it is the only
    // entry.
    EXPECT_EQ(window->UsingIngredients(), (std::vector<int32_t>{kTrout}));

    // The ingredient is gone at once, but its icon stays until the removal animation ends, hence
    // the step before the icon is checked.
    slot->TriggerArea->OnPointerDown(pointer);
    EXPECT_FALSE(slot->Ingredient()) << "a tap without a drag takes it out";
    Step(1.0);
    EXPECT_FALSE(slot->icon->enabled()) << "once the removal has played";
}

TEST_F(ComboMinigameUiTest, TheMinimumOfIngredientsEnablesStartAndTheExpectedResultAlsoAfterAnUpdate) {
    // Sent before the window exists, so the window has to pick up the state already held when it
    // opens, not only later updates.
    Game::ComboMinigames().Update(State(3, {kCornBread}));
    ComboMinigameUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    const auto showsResult = [&] { return window->expectedResultAnimator->GetBool(AnimHashes::Show); };
    EXPECT_FALSE(window->startComboButton->interactable());
    EXPECT_EQ(Status(*window), "Drag in two ingredients.");

    // One ingredient is below the station's minimum of two, so there is neither a start nor an
    // expected result.
    Fill(*window, {kWheat});
    EXPECT_FALSE(window->startComboButton->interactable());
    EXPECT_FALSE(showsResult());

    Fill(*window, {kCorn, kWheat});
    EXPECT_TRUE(window->startComboButton->interactable());
    EXPECT_TRUE(showsResult());
    EXPECT_EQ(Status(*window), "Start cooking!");
    EXPECT_EQ(window->expectedResultImage->sprite()->name, "icon_corn_bread") << "a known dish, in any order";

    // Two ingredients are enough to start even if they match no known dish; only the picture tells
    // the difference.
    Fill(*window, {kCorn, kCorn});
    EXPECT_EQ(window->expectedResultImage->sprite()->name, "icon_unknown_dish") << "no known dish";
    // Wheat twice does make porridge, but the state lists only corn bread as discovered, so the
    // picture must not give the dish away.
    Fill(*window, {kWheat, kWheat});
    EXPECT_EQ(window->expectedResultImage->sprite()->name, "icon_unknown_dish") << "porridge is not discovered yet";

    // The slots still hold the two wheat when this update arrives. It must not empty them or hide
    // the result, or the player would lose the choice just made.
    Game::ComboMinigames().Update(State(2, {kCornBread, kPorridge}));
    EXPECT_TRUE(window->startComboButton->interactable());
    EXPECT_TRUE(showsResult());
    Fill(*window, {kWheat, kWheat});
    EXPECT_EQ(window->expectedResultImage->sprite()->name, "icon_porridge");
}

TEST_F(ComboMinigameUiTest, ATryWithOwnedIngredientsSendsThemInSlotOrderAndTheAnswerStartsTheCooking) {
    Game::Items().Update({{kWheat, 5}, {kCorn, 5}}, 50, 0);
    ComboMinigameUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Fill(*window, {kCorn, kWheat});
    Tap(window->startComboButton.Get());

    const auto tries = sender.Sent<protocol::TryComboRequestModule>();
    ASSERT_EQ(tries.size(), 1u);
    EXPECT_EQ(tries[0]->descId, kStation);
    // The order sent is that of the slots, corn first, although the match with a known dish
    // ignores order.
    EXPECT_EQ(tries[0]->ingredients, (std::vector<int32_t>{kCorn, kWheat}));
    EXPECT_EQ(window->UsingIngredients(), (std::vector<int32_t>{kCorn, kWheat})) << "the slots keep them";

    // The result id already comes with the answer that starts the cooking. While the cooking end
    // lies ahead it means a dish in the pot, so no result popup may open yet.
    auto cooking = State(2, {kCornBread}, Now() + 2 * kMinute);
    cooking.ingredients = {kCorn, kWheat};
    cooking.resultComboDescId = kCornBread;
    Game::ComboMinigames().Update(cooking);
    EXPECT_TRUE(window->comboAnimator->GetBool(AnimHashes::IsOnCooldown));
    // The cooking animation borrows its pictures from the slots, first to first.
    EXPECT_EQ(window->comboAnimationIngredients[0]->sprite(), window->slots[0]->GetSprite());
    EXPECT_FALSE(window->slots[0]->CanInteract);
    EXPECT_EQ(manager->FindCachedUiElement<ResultPopup>(), nullptr) << "the dish shows once it is cooked";
    Step(0.1);
    EXPECT_EQ(Status(*window), "Ready in 2m");
}

TEST_F(ComboMinigameUiTest, MissingIngredientsAreOfferedForGemsCountingRepeatedOnesTogether) {
    // One wheat owned, two in the slots: the second is missing.
    Game::Items().Update({{kWheat, 1}}, 50, 0);
    Game::Wallet().SetWalletData({{50002, 10}});
    ComboMinigameUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Fill(*window, {kWheat, kWheat});
    Tap(window->startComboButton.Get());

    // Nothing goes to the server until the purchase is confirmed.
    EXPECT_TRUE(sender.Sent<protocol::TryComboRequestModule>().empty());
    auto* popup = manager->FindCachedUiElement<ConfirmPurchaseSubstitutionPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown);
    EXPECT_EQ(popup->price.entries, (std::vector<DescAmount>{{kWheat, 1}}));
    // Confirming carries on with the try that was held back, so the player does not press start
    // again. The request names both wheat, not just the bought one.
    popup->Confirm();
    Step(1.0);
    const auto tries = sender.Sent<protocol::TryComboRequestModule>();
    ASSERT_EQ(tries.size(), 1u);
    EXPECT_EQ(tries[0]->ingredients, (std::vector<int32_t>{kWheat, kWheat}));
}

TEST_F(ComboMinigameUiTest, ASkipNamesTheRunningCooldownAndTooFewGemsOpenTheShopInstead) {
    ComboMinigameUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // With no countdown running the call does nothing. The whole list of sent requests is empty,
    // so opening the window sent none either.
    window->SkipWaiting();
    EXPECT_TRUE(sender.sent.empty()) << "nothing to skip";

    // 125.4 s of cooking: the crafting table's price for 125 s (the 600 s step, 5 gems).
    Game::Wallet().SetWalletData({{50002, 5}});
    Game::ComboMinigames().Update(State(2, {}, Now() + 125'400));
    Step(0.1);
    EXPECT_EQ(window->skipCost, 5);
    EXPECT_EQ(window->skipComboCooldownButton->Button->TextComponent->text(), "5");
    // The wallet holds exactly the price, which is enough.
    Tap(window->skipComboCooldownButton->Button.Get());
    EXPECT_EQ(sender.Sent<protocol::SkipComboCooldownRequestModule>().size(), 1u);

    // Now the cooking is over and only the attempts are waiting, so the same button has another
    // price table and another request: 1800 s cost 20 gems. The wallet still holds 5, so the shop
    // opens on its gems and no request leaves.
    Game::ComboMinigames().Update(State(0, {}, 0, Now() + 30 * kMinute));
    Step(0.1);
    EXPECT_EQ(window->skipCost, 20) << "the generic table's last step";
    window->SkipWaiting();
    EXPECT_TRUE(sender.Sent<protocol::SkipAttemptsCooldownRequestModule>().empty());
    EXPECT_EQ(ShopUi::currentShopType, ShopType::Gems);

    // The same call with exactly 20 gems sends the skip, so it was only the balance that held it
    // back.
    Game::Wallet().SetWalletData({{50002, 20}});
    window->SkipWaiting();
    EXPECT_EQ(sender.Sent<protocol::SkipAttemptsCooldownRequestModule>().size(), 1u);
}

TEST_F(ComboMinigameUiTest, TheSkipPriceTextChangesAtMostOncePerServerSecond) {
    ComboMinigameUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // 601.5 s: the 3600 s step (20 gems); 1.6 s later the 600 s step (5 gems).
    Game::ComboMinigames().Update(State(2, {}, Now() + 601'500));
    // Read without a Step: the update itself writes the price, and the button shows no stale text
    // until the next frame.
    const std::string first = window->skipComboCooldownButton->Button->TextComponent->text();
    EXPECT_EQ(first, "20");
    // 601.2 s are left, still above 600, so the price stays at 20 even if a server second has
    // passed in between.
    Step(0.3);
    EXPECT_EQ(window->skipComboCooldownButton->Button->TextComponent->text(), first);
    // 601.5 less 0.3 and 1.3 leaves 599.9 s, just under the 600 s step; the short step after it
    // gives the window one more frame to show the new price.
    Step(1.3);
    Step(0.1);
    EXPECT_EQ(window->skipCost, 5);
    EXPECT_EQ(window->skipComboCooldownButton->Button->TextComponent->text(), "5");
}

TEST_F(ComboMinigameUiTest, AFinishedDishShowsItsRewardsAndItsCollectionClaimsIt) {
    struct Case {
        bool newDiscovery;
        std::size_t discoveryRewards;
    };
    ComboMinigameUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The second round runs on the same window, so a badge or discovery reward left over from the
    // first would show up here.
    for (const Case& each : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(each.newDiscovery);
        // The slots are filled first, so that finding them empty later proves the finished dish
        // cleared them.
        Fill(*window, {kTrout, kTrout, kCorn});
        // A result id without a cooking end is a finished dish; the same id with an end still
        // ahead is one that is cooking.
        auto done = State(2, {kFishStew});
        done.ingredients = {kTrout, kTrout, kCorn};
        done.resultComboDescId = kFishStew;
        done.newDiscovery = each.newDiscovery;
        Game::ComboMinigames().Update(done);
        Step(0.1);

        ResultPopup* popup = window->resultPopup.Get();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsShown);
        EXPECT_EQ(popup->itemNameText->text(), "Fish stew");
        ASSERT_EQ(popup->StandardRewards().size(), 1u);
        EXPECT_EQ(popup->StandardRewards()[0]->textMesh->text(), "40");
        ASSERT_EQ(popup->DiscoveryRewards().size(), each.discoveryRewards);
        if (each.newDiscovery) EXPECT_EQ(popup->DiscoveryRewards()[0]->textMesh->text(), "3");
        EXPECT_EQ(popup->newDishBadge->activeSelf(), each.newDiscovery);
        EXPECT_TRUE(window->UsingIngredients().empty()) << "the pot is emptied for the dish";

        // The sender keeps the requests of the earlier round, so the claim is counted against the
        // number before the press.
        const std::size_t claims = sender.Sent<protocol::ClaimComboRequestModule>().size();
        popup->OnCollectButtonPress();
        ASSERT_EQ(sender.Sent<protocol::ClaimComboRequestModule>().size(), claims + 1);
        EXPECT_EQ(sender.Sent<protocol::ClaimComboRequestModule>().back()->descId, kStation);
        // This state carries no dish, as after a claim. It closes the popup, so the next round
        // starts with it closed.
        Game::ComboMinigames().Update(State(2, {kFishStew}));
        Step(1.0);
        EXPECT_FALSE(popup->IsShown) << "the next state holds no dish";
    }
}

TEST_F(ComboMinigameUiTest, TheBookListsTheDiscoveriesByNameAndIsRebuiltOnlyWhenTheirNumberChanges) {
    // Sent in another order than the book shows, so the order of the names below comes from the
    // book's own sorting.
    Game::ComboMinigames().Update(State(3, {kPorridge, kCornBread, kFishStew}));
    ComboMinigameUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Tap(window->comboBookButton.Get());
    ComboBook* book = window->comboBook.Get();
    ASSERT_TRUE(book->IsShown);
    // The closing animation may still be running here, so a menu on its way out counts as closed.
    EXPECT_TRUE(!window->dragMenu->IsShown || window->dragMenu->IsClosing) << "the book covers the drag menu";
    std::vector<std::string> names;
    for (const auto& item : book->Items()) names.push_back(item->comboName->text());
    // Letters alike whatever their case.
    EXPECT_EQ(names, (std::vector<std::string>{"Corn bread", "Fish stew", "porridge"}));
    EXPECT_EQ(book->Items()[0]->comboDescription->text(), "Wheat + Corn");
    EXPECT_EQ(book->discoveredCombos->text(), "3 of 4");
    EXPECT_FALSE(book->bookEmptyText->gameObject()->activeSelf());

    // A copy of the handle, which turns false once its object is destroyed. That makes a rebuild
    // visible even though the list itself would look the same.
    const auto first = book->Items()[0];
    // Other dishes and another station, but again three of them: the entries stay as they were,
    // because only the number is compared.
    book->Setup(std::vector<int32_t>{kPorridge, kCornBread, 390014}, 380052);
    EXPECT_TRUE(first) << "same number of dishes: not rebuilt";
    // Down to none, the number differs, so the old entries are destroyed and the text for an empty
    // book takes their place.
    book->Setup(std::vector<int32_t>{}, 380052);
    Step(0.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(book->Items().empty());
    EXPECT_TRUE(book->bookEmptyText->gameObject()->activeSelf());
}

TEST_F(ComboMinigameUiTest, TheDragMenuOffersTheReachableIngredientsAndTheNextLockedOneUnderItsOwnKey) {
    ComboMinigameUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    DragMenuUi* menu = DragMenuUi::GetInstance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsShown);
    EXPECT_EQ(menu->ScrollSaveSlotName(), "comboMinigames");
    // The menu stays open for as long as the window does, and goes with it when the window closes
    // below.
    EXPECT_FALSE(menu->ClosesAutomatically());
    std::vector<int32_t> offered;
    for (const auto& entry : menu->GetUiList())
        if (const auto* slot = dynamic_cast<const DraggableItemSlotUi*>(entry.Get())) offered.push_back(slot->GetDraggable()->id);
    // Level 1: wheat and trout, then corn (level 2) as the one locked; flour (level 3) waits.
    EXPECT_EQ(offered, (std::vector<int32_t>{kWheat, kTrout, kCorn}));

    window->Close();
    Step(1.0);
    EXPECT_FALSE(menu->IsShown);
}

TEST_F(ComboMinigameUiTest, StatesOfOtherStationsAndStatesOutsideTheSlotsAreHandledWithoutHarm) {
    ComboMinigameUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // A running cool-down with no attempts would change the window visibly if it were taken for
    // this station's.
    auto other = State(0, {}, Now() + kMinute);
    other.descId = kStation + 1;
    Game::ComboMinigames().Update(other);
    EXPECT_FALSE(window->isOnCooldown) << "another station's state";
    // Called directly with no state at all, the handler must leave the window as it was.
    window->HandleComboMinigamesUpdate(nullptr);
    EXPECT_FALSE(window->isOnCooldown);

    auto crowded = State(3);
    // Five ingredients for three slots: the first three are shown in order and the rest ignored,
    // with no access past the last slot.
    crowded.ingredients = {kWheat, kCorn, kTrout, kWheat, kCorn};
    Game::ComboMinigames().Update(crowded);
    EXPECT_EQ(window->UsingIngredients(), (std::vector<int32_t>{kWheat, kCorn, kTrout})) << "the slots there are";
}

}  // namespace
}  // namespace tolvan
