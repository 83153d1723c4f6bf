// The texts follow the English table, so dates come in its short format (M/d/yyyy).
//
// The two account-linking popups and their account cards, built from the shipped
// templates: choosing a card, confirming (once; the popup closes 1.5 s later on the frame
// clock), cancelling back to a fresh first popup, the provider in the headers, and the
// last-online date in the culture's short format.

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocaSources.h"
#include "engine/EngineTestSupport.h"
#include "engine/app/Culture.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "net/ui/AccountAlreadyLinkedConfirmationUi.h"
#include "net/ui/AccountAlreadyLinkedPopupUi.h"
#include "net/ui/AccountCardUi.h"
#include "net/SystemMessageHandlers.h"
#include "protocol/AccountAlreadyLinkedResponseModule.h"
#include "protocol/LinkedAccountDataModule.h"
#include "support/LocaTables.h"
#include "support/LogCapture.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using engine::GameObject;

// Runs the account-linking popups from the shipped content: Show opens the first popup, tapping a
// card opens the confirmation, and confirming passes the choice to a static handler that the
// fixture replaces with a recorder. Cancelling leads back to a new first popup. The fixture builds
// a small UI tree whose dynamic container holds the popups, and Shown looks for them there. Tests
// move time with Step, which matters for the spacing of taps, the delayed close and the removal of
// closed popups. The last tests check the date formatting alone.
const std::filesystem::path ShippedContent =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";

// 2025-03-04T10:00:00Z and 2024-12-25T23:59:59Z.
constexpr std::int64_t kThisLastOnline = 1741082400000;
// Milliseconds since 1970 in UTC. This one lies a second before midnight, so reading it in a zone
// ahead of UTC would give the 26th.
constexpr std::int64_t kOtherLastOnline = 1735171199000;

protocol::LinkedAccountDataModule Account(int level, int gems, int coins, int villageScore, std::int64_t lastOnline,
                                          std::int64_t playerId) {
    protocol::LinkedAccountDataModule account;
    account.level = level;
    account.name = "<b>Farmer</b>";
    account.gems = gems;
    account.coins = coins;
    account.villageScore = villageScore;
    account.lastOnline = lastOnline;
    account.playerId = playerId;
    return account;
}

// The two accounts differ in each number the cards show, so a value from the wrong account or in
// the wrong label is noticed. The result depends on the provider alone, which lets tests compare a
// popup's data with a fresh Message().
protocol::AccountAlreadyLinkedResponseModule Message(
    protocol::AuthProvider provider = protocol::AuthProvider::facebook) {
    protocol::AccountAlreadyLinkedResponseModule message;
    message.thisAccount = Account(12, 5, 300, 40, kThisLastOnline, 1001);
    message.otherAccount = Account(30, 77, 9000, 1234, kOtherLastOnline, 2002);
    message.provider = provider;
    message.token = "link-token";
    return message;
}

void Tap(TolvanButton* button) {
    // Inside a helper this ends just Tap: the test is marked as failed but goes on.
    ASSERT_NE(button, nullptr);
    engine::PointerEventData data;
    button->OnPointerClick(data);
}

// One call of the account handler. The id is taken from the other account whichever card was
// chosen, so it is 2002 for both choices and the selection is what tells them apart.
struct Selected {
    std::int64_t otherPlayerId;
    AccountSelection selection;
};

class AccountLinkingPopupsTest : public engine::testing::EngineTest {
protected:
    static void SetUpTestSuite() {
        // ShippedContent goes up from this source file through tests/net and tests to the folder
        // that holds content. The root has to be set before the front end loads its visuals from
        // it.
        engine::Resources::SetContentRoot(ShippedContent);
        FrontEnd::Create(VisualDB::LoadFromContent());
    }

    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        testing::UseEnglishTable({
            {"popup.accountselection.header.connect_to", "Connect to {provider}"},
            {"popup.accountselection.confirm.header", "Switch with {provider}?"},
            {"popup.accountselection.provider.facebook", "Facebook"},
            {"popup.accountselection.provider.gamecenter", "Game Center"},
            {"popup.accountselection.provider.googleplay", "Google Play"},
            {"popup.accountselection.last_played", "Last played: {date}"},
        });
        RegisterClientTypes();
        root = GameObject::CreateWithRectTransform("UI");
        container = GameObject::CreateWithRectTransform("Dynamic", root->transform());
        manager = root->AddComponent<UiManager>();
        manager->dynamicElements = container;
        originalHandler = AccountAlreadyLinkedConfirmationUi::SelectAccountHandler();
        // Notes the call in place of the real handler. It reads otherAccount unchecked, so a
        // message confirmed in these tests must carry one.
        AccountAlreadyLinkedConfirmationUi::SelectAccountHandler() =
            [this](const protocol::AccountAlreadyLinkedResponseModule& data, AccountSelection selection) {
                selected.push_back({data.otherAccount->playerId, selection});
            };
        // Well past the first tap's spacing.
        Step(2.0);
    }
    void TearDown() override {
        // The handler is static; the fixture it points into is not.
        AccountAlreadyLinkedConfirmationUi::SelectAccountHandler() = originalHandler;
        EngineTest::TearDown();
        // Culture, texts and preferences belong to the process, and one test switches the culture;
        // without these resets the next suite would inherit them.
        engine::Culture::ResetToInvariant();
        Loca::ResetInstance();
        Loca::SetSources(LocaSources::Default());
        engine::Preferences::UseStore(nullptr);
    }

    AccountAlreadyLinkedConfirmationUi::SelectAccountFunction originalHandler;

    // The shown popups of type T under the dynamic parent.
    template <typename T>
    std::vector<T*> Shown() {
        std::vector<T*> shown;
        engine::Transform* parent = container->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            GameObject* child = parent->GetChild(i)->gameObject();
            // A closed popup can stay among the children until its destruction is carried out, so
            // objects waiting for it are passed over along with inactive ones.
            if (child->IsDestroyRequested() || !child->activeSelf()) continue;
            if (auto* popup = child->GetComponent<T>(); popup != nullptr && popup->IsShown) shown.push_back(popup);
        }
        return shown;
    }

    // Opens the first popup, taps the card for the selection and returns the confirmation that
    // follows, or null. Because it returns a value it uses EXPECT and explicit returns, as ASSERT
    // works only in void functions; callers check the result themselves.
    AccountAlreadyLinkedConfirmationUi* Choose(AccountSelection selection) {
        AccountAlreadyLinkedPopupUi* first = AccountAlreadyLinkedPopupUi::Show(Message());
        EXPECT_NE(first, nullptr);
        if (first == nullptr) return nullptr;
        Tap((selection == AccountSelection::ThisAccount ? first->thisAccountUi : first->otherAccountUi)->button.Get());
        // Callers tap the confirmation right after Choose, so the time that must lie between two
        // taps is spent here.
        Step(1.1);
        const auto confirmations = Shown<AccountAlreadyLinkedConfirmationUi>();
        EXPECT_EQ(confirmations.size(), 1u);
        return confirmations.empty() ? nullptr : confirmations.front();
    }

    static void ExpectCard(const AccountCardUi& card, const char* level, const char* lastOnline, const char* gems,
                           const char* coins, const char* villageScore) {
        EXPECT_EQ(card.textLevel->text(), level);
        EXPECT_EQ(card.textLastOnline->text(), lastOnline);
        EXPECT_EQ(card.textGems->text(), gems);
        EXPECT_EQ(card.textCoins->text(), coins);
        EXPECT_EQ(card.textVillageScore->text(), villageScore);
        // No head snapshot of the farmer can be made yet; the portrait stays empty.
        EXPECT_EQ(card.imagePortrait->sprite(), nullptr);
    }

    GameObject* root = nullptr;
    GameObject* container = nullptr;
    UiManager* manager = nullptr;
    std::vector<Selected> selected;
};

TEST_F(AccountLinkingPopupsTest, ShowFillsBothCardsAndTheProviderHeader) {
    AccountAlreadyLinkedPopupUi* popup = AccountAlreadyLinkedPopupUi::Show(Message());

    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown);
    EXPECT_EQ(popup->header->HeaderText->text(), "Connect to Facebook");
    // 4 March with the month first; day and month are written without a leading zero.
    ExpectCard(*popup->thisAccountUi, "12", "Last played: 3/4/2025", "5", "300", "40");
    ExpectCard(*popup->otherAccountUi, "30", "Last played: 12/25/2024", "77", "9000", "1234");
}

TEST_F(AccountLinkingPopupsTest, ChoosingACardShowsTheConfirmationWithThatAccount) {
    struct Case {
        AccountSelection selection;
        const char* level;
        const char* lastOnline;
    };
    for (const Case& c : {Case{AccountSelection::ThisAccount, "12", "Last played: 3/4/2025"},
                          Case{AccountSelection::OtherAccount, "30", "Last played: 12/25/2024"}}) {
        SCOPED_TRACE(static_cast<int>(c.selection));
        AccountAlreadyLinkedConfirmationUi* confirmation = Choose(c.selection);

        ASSERT_NE(confirmation, nullptr);
        EXPECT_TRUE(Shown<AccountAlreadyLinkedPopupUi>().empty());
        EXPECT_EQ(confirmation->accountSelection, c.selection);
        EXPECT_EQ(confirmation->header->HeaderText->text(), "Switch with Facebook?");
        EXPECT_EQ(confirmation->accountUi->textLevel->text(), c.level);
        EXPECT_EQ(confirmation->accountUi->textLastOnline->text(), c.lastOnline);
        EXPECT_EQ(confirmation->data, Message());
        // Choose expects a single confirmation, so this one must be gone before the next round.
        confirmation->Close();
        Step();
    }
}

TEST_F(AccountLinkingPopupsTest, ConfirmingSelectsOnceAndClosesOneAndAHalfSecondsLater) {
    for (const AccountSelection selection : {AccountSelection::ThisAccount, AccountSelection::OtherAccount}) {
        SCOPED_TRACE(static_cast<int>(selection));
        selected.clear();
        AccountAlreadyLinkedConfirmationUi* confirmation = Choose(selection);
        ASSERT_NE(confirmation, nullptr);
        // The popup is destroyed during the test, so the checks after the close go through the
        // handle, which then tests false; the raw pointer would dangle.
        const engine::Handle<AccountAlreadyLinkedConfirmationUi> alive(confirmation);

        Tap(confirmation->confirmButton.Get());
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(selected[0].selection, selection);
        EXPECT_EQ(selected[0].otherPlayerId, 2002);
        EXPECT_FALSE(confirmation->confirmButton->interactable());

        // 1.25 s after the first tap the popup is still open. The second tap is refused because
        // the button was switched off, not because it came too soon.
        Step(1.25);
        Tap(confirmation->confirmButton.Get());
        EXPECT_EQ(selected.size(), 1u);
        EXPECT_TRUE(confirmation->IsShown);
        // 1.375 s in all, still short of the 1.5 s delay; the next step makes it 1.625 s and
        // passes it.
        Step(0.125);
        EXPECT_TRUE(confirmation->IsShown);
        Step(0.25);
        // Accepts a popup that is hidden as well as one already destroyed; after one more frame it
        // must be destroyed.
        EXPECT_FALSE(alive && alive->IsShown);
        Step();
        EXPECT_FALSE(alive);
        EXPECT_TRUE(Shown<AccountAlreadyLinkedPopupUi>().empty());
    }
}

TEST_F(AccountLinkingPopupsTest, ASceneChangeDropsThePendingClose) {
    AccountAlreadyLinkedConfirmationUi* confirmation = Choose(AccountSelection::OtherAccount);
    ASSERT_NE(confirmation, nullptr);
    Tap(confirmation->confirmButton.Get());
    // The delayed close waits in the manager's list. Disposing the manager empties that list, so
    // the close cannot run later against a popup whose scene is gone.
    EXPECT_EQ(manager->PendingTimeDelayedActions(), 1u);

    manager->Dispose();

    EXPECT_EQ(manager->PendingTimeDelayedActions(), 0u);
}

TEST_F(AccountLinkingPopupsTest, CancellingOpensAFreshFirstPopupWithTheSameData) {
    struct Case {
        const char* name;
        bool viaHeader;
    };
    for (const Case& c : {Case{"cancel button", false}, Case{"header close button", true}}) {
        SCOPED_TRACE(c.name);
        AccountAlreadyLinkedConfirmationUi* confirmation = Choose(AccountSelection::OtherAccount);
        ASSERT_NE(confirmation, nullptr);
        const engine::Handle<AccountAlreadyLinkedConfirmationUi> old(confirmation);

        Tap(c.viaHeader ? confirmation->header->CloseButton.Get() : confirmation->cancelButton.Get());
        Step();

        EXPECT_FALSE(old);
        EXPECT_TRUE(selected.empty());
        // The first popup closed when its card was tapped, so the one found here was newly made
        // from the data the confirmation carried.
        const auto firsts = Shown<AccountAlreadyLinkedPopupUi>();
        ASSERT_EQ(firsts.size(), 1u);
        EXPECT_EQ(firsts[0]->data, Message());
        ExpectCard(*firsts[0]->thisAccountUi, "12", "Last played: 3/4/2025", "5", "300", "40");
        ExpectCard(*firsts[0]->otherAccountUi, "30", "Last played: 12/25/2024", "77", "9000", "1234");

        // The fresh popup works as the first one did.
        Step(1.1);
        Tap(firsts[0]->thisAccountUi->button.Get());
        Step(1.1);
        const auto confirmations = Shown<AccountAlreadyLinkedConfirmationUi>();
        ASSERT_EQ(confirmations.size(), 1u);
        EXPECT_EQ(confirmations[0]->accountSelection, AccountSelection::ThisAccount);
        confirmations[0]->Close();
        Step();
    }
}

TEST_F(AccountLinkingPopupsTest, TheHeaderClosesTheFirstPopupWithoutAChoice) {
    AccountAlreadyLinkedPopupUi* popup = AccountAlreadyLinkedPopupUi::Show(Message());
    ASSERT_NE(popup, nullptr);
    const engine::Handle<AccountAlreadyLinkedPopupUi> alive(popup);

    // On the first popup the header's close button ends the flow; on the confirmation it goes back
    // a step.
    Tap(popup->header->CloseButton.Get());
    Step();

    EXPECT_FALSE(alive);
    EXPECT_TRUE(Shown<AccountAlreadyLinkedConfirmationUi>().empty());
    EXPECT_TRUE(selected.empty());
}

TEST_F(AccountLinkingPopupsTest, TheHeadersNameTheProvider) {
    struct Case {
        protocol::AuthProvider provider;
        const char* name;
    };
    // Three providers have a name in the table; guest, sas and the cast value 42 fall back to the
    // placeholder text, and the popups still open for them.
    for (const Case& c :
         {Case{protocol::AuthProvider::facebook, "Facebook"}, Case{protocol::AuthProvider::gamecenter, "Game Center"},
          Case{protocol::AuthProvider::googleplaygames, "Google Play"},
          Case{protocol::AuthProvider::guest, "<UNKNOWN PROVIDER>"},
          Case{protocol::AuthProvider::sas, "<UNKNOWN PROVIDER>"},
          Case{static_cast<protocol::AuthProvider>(42), "<UNKNOWN PROVIDER>"}}) {
        SCOPED_TRACE(c.name);
        AccountAlreadyLinkedPopupUi* popup = AccountAlreadyLinkedPopupUi::Show(Message(c.provider));
        ASSERT_NE(popup, nullptr);
        EXPECT_THAT(popup->header->HeaderText->text(), ::testing::HasSubstr(c.name));
        EXPECT_THAT(popup->header->HeaderText->text(), ::testing::StartsWith("Connect to "));
        // Called directly instead of through a tap, so no time has to pass and the confirmation is
        // there without a step.
        popup->SelectAccount(AccountSelection::ThisAccount);
        const auto confirmations = Shown<AccountAlreadyLinkedConfirmationUi>();
        ASSERT_EQ(confirmations.size(), 1u);
        EXPECT_THAT(confirmations[0]->header->HeaderText->text(), ::testing::HasSubstr(c.name));
        confirmations[0]->Close();
        Step();
    }
}

TEST_F(AccountLinkingPopupsTest, TheServersAnswerReachesThePopupThroughTheHook) {
    ASSERT_TRUE(SystemMessageHandlers::Hooks().ShowAccountAlreadyLinkedPopup);

    SystemMessageHandlers::Hooks().ShowAccountAlreadyLinkedPopup(Message());

    const auto shown = Shown<AccountAlreadyLinkedPopupUi>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->data, Message());
}

TEST_F(AccountLinkingPopupsTest, WithoutAWindowManagerNothingIsShown) {
    tolvan::testing::LogCapture log;
    // Destroys the manager and the container with it at once, so the fixture's pointers to them,
    // and with them Shown, must not be used after this.
    engine::Object::DestroyImmediate(root);

    EXPECT_EQ(AccountAlreadyLinkedPopupUi::Show(Message()), nullptr);

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "there is no window manager"));
}

TEST_F(AccountLinkingPopupsTest, LastOnlineIsTheUtcDateInTheShortDateFormat) {
    struct Case {
        const char* culture;
        std::int64_t time;
        const char* text;
    };
    // The empty name selects the invariant culture with its padded 03/04/2025. Time 0 is the first
    // moment of 1970, and -1, a millisecond earlier, must fall on 31 December 1969: dividing by a
    // day's length and rounding toward zero would give 1 January 1970.
    for (const Case& c : {Case{"", kThisLastOnline, "03/04/2025"}, Case{"de-DE", kThisLastOnline, "04.03.2025"},
                          Case{"en-US", kThisLastOnline, "3/4/2025"}, Case{"de-DE", kOtherLastOnline, "25.12.2024"},
                          Case{"de-DE", 0, "01.01.1970"}, Case{"de-DE", -1, "31.12.1969"}}) {
        SCOPED_TRACE(std::string(c.culture) + " " + std::to_string(c.time));
        engine::Culture::SetCurrentCulture(c.culture);
        EXPECT_EQ(AccountCardUi::FormatShortDate(c.time), c.text);
    }
}

TEST_F(AccountLinkingPopupsTest, ATimeOutsideTheCalendarShowsNoDate) {
    tolvan::testing::LogCapture log;
    // The two extremes lie about 292 million years either side of 1970. They give an empty text
    // and an error in the log instead of an overflowed date.
    for (const std::int64_t time :
         {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        EXPECT_EQ(AccountCardUi::FormatShortDate(time), "");
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "out of the range of dates"));
}

}  // namespace
}  // namespace tolvan
