// The daily-login calendar and its window: which entry a day shows, pages of five cards
// with their arrows and markers, and the claim that every way of closing sends once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/DailyLogin.h"
#include "economy/records/ChestDesc.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/DailyLoginDesc.h"
#include "economy/ui/DailyLoginItemCardUi.h"
#include "economy/ui/DailyLoginRewardPopupUi.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "ui/widgets/IconTextUi.h"
#include "economy/ui/DailyLoginUi.h"
#include "protocol/DailyLoginRewardClaimRequestModule.h"
#include "ui/ShippedWindowTest.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Checks the daily-login calendar by itself, then its window and reward list on top of it. This
// helper builds calendars whose amounts give away the entry they came from, and the plain calendar
// tests read them directly. The window tests register such a calendar of 7 and 7 days, open the
// window on a day and count claims through the callback passed to Setup. That count is how they
// show that a card, the close button and the reward list all end in the same single claim.
DailyLoginDesc Calendar(int unique, int repeating) {
    DailyLoginDesc calendar;
    for (int i = 0; i < unique; ++i) calendar.uniqueEntries.push_back({{DescAmount(50001, 10 + i)}});
    for (int i = 0; i < repeating; ++i) calendar.repeatingEntries.push_back({{DescAmount(50001, 100 + i)}, true});
    return calendar;
}

// Amounts name the entry: 10 + i for unique entry i, 100 + i for repeating entry i.
TEST(DailyLoginDescTest, ARepeatingDayIsTakenFromTheDayNumberItself) {
    struct Case {
        int unique, repeating, day, amount;
    };
    // Past the unique days the entry is the day modulo the number of repeating ones, not the days
    // since they began. With 5 unique and 7 repeating, day 5 gives 5 % 7 = 5 and amount 105, where
    // counting from the start of the repeating part would give 100. Day 11 gives 11 % 7 = 4 and
    // 104.
    const Case cases[] = {
        {7, 7, 3, 13},   {7, 7, 9, 102},  {5, 7, 5, 105}, {5, 7, 11, 104},
        {5, 3, 4, 14},   {5, 3, 6, 100},  {0, 4, 6, 102},
        // Outside the calendar: nothing rather than an index past the lists.
        {5, 0, 5, -1},   {5, 3, -1, -1},  {0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        const DailyLoginDesc calendar = Calendar(c.unique, c.repeating);
        const DailyLoginEntry* entry = calendar.GetRewardForDay(c.day);
        // No entry is written as -1, an amount the helper never produces.
        EXPECT_EQ(entry != nullptr ? entry->rewards.front().amount : -1, c.amount)
            << c.unique << " unique, " << c.repeating << " repeating, day " << c.day;
        EXPECT_EQ(calendar.TotalRewardLength(), c.unique + c.repeating);
    }
    EXPECT_FALSE(DailyLoginDesc().ShowInLevelUnlockScreen());
}

// Opens the window over a calendar of 14 days, which makes pages of 5, 5 and 4 cards. Days are
// counted from 0 throughout, so day 7 is the eighth.
class DailyLoginUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        auto coins = std::make_shared<CurrencyDesc>();
        // The currency that the calendar's entries pay in; the reward list shows its amount, so
        // the record has to exist.
        coins->id = 50001;
        FrontEnd::Instance()->DesignDB().Register(coins);
        auto chest = std::make_shared<ChestDesc>();
        chest->id = 60901;
        FrontEnd::Instance()->DesignDB().Register(chest);
        auto calendar = std::make_shared<DailyLoginDesc>(Calendar(7, 7));
        calendar->id = 130023;
        // The last unique day, index 6, pays a chest instead of coins, so the window also has a
        // reward that is not a currency to show.
        calendar->uniqueEntries[6].rewards = {DescAmount(60901, 1)};
        FrontEnd::Instance()->DesignDB().Register(calendar);
    }
    DailyLoginUi* OpenOn(int16_t day) {
        // Setup runs inside the opening callback, which gives the window its day and its claim
        // handler before the frame that follows.
        DailyLoginUi* window = manager->OpenElement<DailyLoginUi>(
            [this, day](DailyLoginUi& ui) { ui.Setup(day, [this] { ++claims; }); });
        Step();
        return window;
    }
    // Reads the cards in the order of the list and takes each child to be a card, so a leftover or
    // foreign child would show up as a wrong result.
    static std::vector<int> ShownDays(DailyLoginUi* window) {
        std::vector<int> days;
        for (int i = 0; i < window->list->childCount(); ++i)
            days.push_back(window->list->GetChild(i)->gameObject()->GetComponent<DailyLoginItemCardUi>()->DayIndex());
        return days;
    }
    // Counts the active objects in the marker row. The prototype sits in that row too, so it would
    // be counted if it were left active.
    static int Breadcrumbs(DailyLoginUi* window) {
        int active = 0;
        engine::Transform* row = window->breadcrumbPrototype->transform()->parent();
        for (int i = 0; i < row->childCount(); ++i) active += row->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return active;
    }
    // The index is the place on the current page and not the day: on the page of days 5 to 9,
    // index 2 is day 7.
    DailyLoginItemCardUi* Card(DailyLoginUi* window, int index) {
        return window->list->GetChild(index)->gameObject()->GetComponent<DailyLoginItemCardUi>();
    }
    // Raised by the window's claim callback, so it counts claims made through the window and not
    // requests sent to the server.
    int claims = 0;
};

TEST_F(DailyLoginUiTest, TheWindowOpensOnTodaysPageAndPagesThroughFiveCardsAtATime) {
    DailyLoginUi* window = OpenOn(7);
    ASSERT_NE(window, nullptr);
    struct Page {
        int page;
        std::vector<int> days;
        bool left, right;
    };
    // A page of -1 means leave the window where it opened: day 7 lies on page 7 / 5 = 1, days 5 to
    // 9. Page 9 does not exist and falls back to page 2, the last, which holds the remaining four
    // days.
    const Page pages[] = {
        {-1, {5, 6, 7, 8, 9}, true, true},  // the page of today, day 8 (index 7)
        {2, {10, 11, 12, 13}, true, false},
        {9, {10, 11, 12, 13}, true, false},  // beyond the last page: the last one
        {0, {0, 1, 2, 3, 4}, false, true},
    };
    for (const Page& p : pages) {
        if (p.page >= 0) window->DisplayEntries(p.page);
        // Read straight after DisplayEntries, without a frame between, so the old cards have to be
        // out of the list by the time the call returns.
        EXPECT_EQ(ShownDays(window), p.days) << "page " << p.page;
        EXPECT_EQ(window->leftButton->gameObject()->activeSelf(), p.left) << "page " << p.page;
        EXPECT_EQ(window->rightButton->gameObject()->activeSelf(), p.right) << "page " << p.page;
        // Fourteen days in fives make three pages, and the number of markers stays the same
        // whichever page is shown.
        EXPECT_EQ(Breadcrumbs(window), 3);
    }
    EXPECT_EQ(Card(window, 0)->text->text(), "dailylogin.day") << "the key, the table being empty";
}

TEST_F(DailyLoginUiTest, TodaysCardOpensOnceAndClosingClaimsOnce) {
    DailyLoginUi* window = OpenOn(7);
    ASSERT_NE(window, nullptr);
    DailyLoginItemCardUi* today = Card(window, 2);
    ASSERT_EQ(today->DayIndex(), 7);
    Tap(today->selectButton.Get());
    Step(0.1);
    // A second tap on the same card must not start another claim.
    Tap(today->selectButton.Get());
    EXPECT_EQ(claims, 1) << "the window closed after the card's opening time";
    // Closing by hand reaches the claim by another way, which has already been used up.
    window->Close();
    EXPECT_EQ(claims, 1) << "a second way of closing claims nothing more";
}

TEST_F(DailyLoginUiTest, TheCloseButtonClaimsTooAndACardOfAnotherDayDoesNothing) {
    DailyLoginUi* window = OpenOn(7);
    ASSERT_NE(window, nullptr);
    // Index 1 is day 6, the day before today.
    Tap(Card(window, 1)->selectButton.Get());
    // Long enough for a delayed claim to show, had the tap started an opening.
    Step(2.0);
    EXPECT_EQ(claims, 0);
    Tap(window->header->CloseButton.Get());
    EXPECT_EQ(claims, 1);
}

// The reward list: an entry template inside the list, a claim button.
engine::Template RewardListTemplate() {
    // Writes one object in the layout a template is read from. Children default to an empty array,
    // so leaf nodes can leave them out.
    auto node = [](const char* name, nlohmann::json components, nlohmann::json children = nlohmann::json::array()) {
        return nlohmann::json{{"name", name},
                              {"transform", {{"$type", "Engine.RectTransform"}}},
                              {"components", std::move(components)},
                              {"children", std::move(children)}};
    };
    // A reference to another object of the template. The paths are given from the root down, even
    // inside the entry, which is why its icon is "List/Entry/Icon" and not "Icon".
    auto path = [](const char* to) { return nlohmann::json{{"$path", to}}; };
    nlohmann::json entry = node("Entry",
                                {{{"$type", "Tolvan.IconTextUi"},
                                  {"image", path("List/Entry/Icon")},
                                  {"textMesh", path("List/Entry/Text")}}},
                                {node("Icon", {{{"$type", "Engine.Image"}}}),
                                 node("Text", {{{"$type", "Tolvan.TolvanText"}}})});
    // The prototype is itself a child of the list that its copies go into, so whoever reads the
    // list has to tell it apart from them.
    nlohmann::json root = node("RewardList",
                               {{{"$type", "Tolvan.DailyLoginRewardPopupUi"},
                                 {"claimButton", path("Claim")},
                                 {"list", path("List")},
                                 {"rewardProtoype", path("List/Entry")}}},
                               {node("List", nlohmann::json::array(), {entry}),
                                node("Claim", {{{"$type", "Engine.Image"}}, {{"$type", "Tolvan.TolvanButton"}}})});
    return engine::Template(root);
}

TEST_F(DailyLoginUiTest, TheRewardListShowsAmountsOfExchangeablesAndNamesOfOthersAndSkipsUnknownOnes) {
    auto chest = FrontEnd::Instance()->DesignDB().GetById(60901);
    // The chest is shown by name, so it gets a text to compare; the record is the shared one from
    // the design database.
    chest->locaName = "chest.wooden";
    engine::GameObject* made = engine::Object::Instantiate(RewardListTemplate(), manager->transform());
    made->SetActive(true);
    auto* popup = made->GetComponent<DailyLoginRewardPopupUi>();
    ASSERT_NE(popup, nullptr);
    // Skips inactive children, and with them the hidden prototype.
    auto texts = [popup] {
        std::vector<std::string> shown;
        for (int i = 0; i < popup->list->childCount(); ++i) {
            engine::GameObject* child = popup->list->GetChild(i)->gameObject();
            if (child->activeSelf()) shown.push_back(child->GetComponent<IconTextUi>()->textMesh->text());
        }
        return shown;
    };
    testing::LogCapture log;
    // Three rewards give two rows: the currency shows its amount, 25, and the chest its name and
    // not its amount of 1. Id 99999 has no record, so it is logged and left out without stopping
    // the chest after it. No window is attached here, hence the null.
    popup->Setup({DescAmount(50001, 25), DescAmount(99999, 3), DescAmount(60901, 1)}, nullptr);
    EXPECT_EQ(texts(), (std::vector<std::string>{"25", "chest.wooden"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Tried to display reward with descId '99999', but this desc is NULL"));
    EXPECT_FALSE(popup->rewardProtoype->gameObject()->activeSelf()) << "the template itself stays hidden";
    // A shorter list than before, so a row kept from the first one would show up in the
    // comparison.
    popup->Setup({DescAmount(50001, 40)}, nullptr);
    EXPECT_EQ(texts(), std::vector<std::string>{"40"}) << "a second list replaces the first";
    engine::Object::DestroyImmediate(made);
}

TEST_F(DailyLoginUiTest, ClaimingFromTheRewardListClosesItAndTheWindowWhichClaimsOnce) {
    DailyLoginUi* window = OpenOn(7);
    ASSERT_NE(window, nullptr);
    engine::GameObject* made = engine::Object::Instantiate(RewardListTemplate(), manager->transform());
    made->SetActive(true);
    auto* popup = made->GetComponent<DailyLoginRewardPopupUi>();
    // This time the list is given the window it belongs to, which is what lets its claim button
    // close both.
    popup->Setup({DescAmount(50001, 25)}, window);
    popup->Open();
    Tap(popup->claimButton.Get());
    EXPECT_TRUE(popup->IsClosing);
    EXPECT_TRUE(window->IsClosing);
    // Two things close, yet the claim is made once, by the window.
    EXPECT_EQ(claims, 1);
    engine::Object::DestroyImmediate(made);
}

TEST_F(DailyLoginUiTest, TheClaimIsTheServersRequest) {
    // Called without a window: this is the sending end, checked apart from the callback that the
    // other tests count.
    DailyLogin::ClaimRewards();
    EXPECT_EQ(sender.Sent<protocol::DailyLoginRewardClaimRequestModule>().size(), 1u);
}

}  // namespace
}  // namespace tolvan
