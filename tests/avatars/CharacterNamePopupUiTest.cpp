// The name popup keeps only the characters a name may hold, never sends an empty name,
// locks its button while the server decides, shows the server's refusal and, once the
// name is accepted, closes and names the new name a frame later. The first naming sends
// the chosen appearance with the name; a rename sends the name alone.

#include "avatars/ui/CharacterNamePopupUi.h"

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "core/Account.h"
#include "core/Game.h"
#include "economy/records/Price.h"
#include "engine/ui/InputField.h"
#include "protocol/InitialCharacterSelectionRequestModule.h"
#include "protocol/SetNameRequestModule.h"
#include "protocol/SetNameSuccessResponseModule.h"
#include "support/SwapperRig.h"
#include "ui/ShippedWindowTest.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/widgets/ButtonBuy.h"

namespace tolvan {
namespace {

using Reason = NamePopupUi::Reason;

// Opens the name popup as a first naming or as a rename, types into its field, taps a button and
// plays the server by posting NameSetInvalid or NameSetValid on the event bus. What left the
// client is read from the fixture's sender, what the player sees from the bubble and the
// notification. Step has to run after a posted event before its effect is checked. The account's
// free name change decides which button a rename uses, so it is set before the popup opens.
class CharacterNamePopupUiTest : public testing::ShippedWindowTest {
protected:
    // The tests compare these strings in full, so each reason needs a text of its own. The
    // {newname} placeholder is filled in when the notification is made.
    std::vector<StringPair> Texts() const override {
        return {{"popup.createcharacter.name.invalid.too_short", "Too short"},
                {"popup.createcharacter.name.invalid.unknown", "Not possible"},
                {"popup.createcharacter.name.invalid.name_already_in_use", "Taken"},
                {"popup.createcharacter.name.invalid.unsupported_characters", "Letters only"},
                {"customization.character.popup.yourname.description", "Name your farmer"},
                {"customization.character.popup.purchasecustomization.description.onetimefree", "Free once"},
                {"popup.createcharacter.name.valid.popup.body", "You are {newname} now"}};
    }
    void SetUp() override {
        ShippedWindowTest::SetUp();
        Game::Account().HasFreeNameChange = true;
    }
    void TearDown() override {
        if (rig) engine::Object::DestroyImmediate(rig);
        // The account outlives the test, so it goes back to a default-built one; otherwise the
        // free name change would carry over into the next test.
        Game::Account() = Account();
        ShippedWindowTest::TearDown();
    }
    CharacterNamePopupUi* Open(bool initial, SkinSwapper* swapper = nullptr) {
        // Setup runs inside the opening callback, so the popup already knows its mode when it
        // comes up. A rename passes no swapper, as it sends no appearance.
        CharacterNamePopupUi* popup =
            manager->OpenElement<CharacterNamePopupUi>([&](CharacterNamePopupUi& p) { p.Setup(initial, swapper); });
        Step();
        return popup;
    }
    std::string Bubble(CharacterNamePopupUi* popup) {
        // The marker equals none of the texts, so one comparison checks both whether the bubble
        // shows and what it says.
        return popup->invalidNameBubble->activeSelf() ? popup->invalidNameBubbleText->text() : "<hidden>";
    }
    engine::GameObject* rig = nullptr;
};

TEST_F(CharacterNamePopupUiTest, CharactersOutsideTheTableAreDroppedAndTheBubbleStaysUntilTheEditEnds) {
    CharacterNamePopupUi* popup = Open(false);
    // Only the # is dropped and the letters around it stay in order, so "Ann#a" becomes "Anna".
    popup->inputFieldPlayerName->SetText("Ann#a");
    EXPECT_EQ(popup->inputFieldPlayerName->text(), "Anna");
    EXPECT_EQ(Bubble(popup), "Letters only");
    // Invoked by hand because SetText changes the text without ending the edit. The bubble goes
    // away with the next valid change, not here.
    popup->inputFieldPlayerName->onEndEdit.Invoke("Anna");
    EXPECT_EQ(Bubble(popup), "Letters only") << "the end of the edit clears the flag only";
    popup->inputFieldPlayerName->SetText("Annab");
    EXPECT_EQ(Bubble(popup), "<hidden>");
}

TEST_F(CharacterNamePopupUiTest, AnEmptyNameNeverLeavesAndARefusalUnlocksTheButton) {
    CharacterNamePopupUi* popup = Open(false);
    // The empty name is turned down on the client, so the button must not lock: no server answer
    // would come to unlock it, and the tap on "Anna" below has to work.
    Tap(popup->okButton.Get());
    EXPECT_TRUE(sender.Sent<protocol::SetNameRequestModule>().empty());
    EXPECT_EQ(Bubble(popup), "Too short");

    popup->inputFieldPlayerName->SetText("Anna");
    Tap(popup->okButton.Get());
    Tap(popup->okButton.Get());
    ASSERT_EQ(sender.Sent<protocol::SetNameRequestModule>().size(), 1u) << "locked until the server answers";
    EXPECT_EQ(sender.Sent<protocol::SetNameRequestModule>()[0]->name, "Anna");

    Game::EventBus().Post<TolvanEvent::NameSetInvalid>(Reason::NAME_ALREADY_IN_USE);
    Step();
    EXPECT_EQ(Bubble(popup), "Taken");
    EXPECT_TRUE(popup->okButton->interactable());
}

TEST_F(CharacterNamePopupUiTest, APaidRenameIsSentOnceUntilTheServerAnswers) {
    Game::Account().HasFreeNameChange = false;
    CharacterNamePopupUi* popup = Open(false);
    // The farmer record's price, as the design data would give it.
    popup->Setup(Price::CreatePrice(130010, 20));
    ASSERT_TRUE(popup->okGemsButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->okButton->gameObject()->activeSelf());
    popup->inputFieldPlayerName->SetText("Anna");
    Tap(popup->okGemsButton->Button.Get());
    // The second tap comes before any answer and must not send, and so perhaps pay for, a second
    // rename.
    Tap(popup->okGemsButton->Button.Get());
    EXPECT_EQ(sender.Sent<protocol::SetNameRequestModule>().size(), 1u);
    Game::EventBus().Post<TolvanEvent::NameSetInvalid>(Reason::BLACKLISTED);
    Step();
    // A refusal has to free the gems button as well as the free one, or the player could not try
    // another name.
    EXPECT_TRUE(popup->okGemsButton->Button->interactable());
}

TEST_F(CharacterNamePopupUiTest, ReasonsMapToTheirTextsAndAnUnknownOneToAFixedText) {
    EXPECT_EQ(NamePopupUi::ReasonText(Reason::NAME_ALREADY_SET), "Not possible");
    // 42 stands for a reason this client does not know; the result is a fixed string and not an
    // entry of the text table.
    EXPECT_EQ(NamePopupUi::ReasonText(static_cast<Reason>(42)), "UNKNOWN_ERROR");
}

TEST_F(CharacterNamePopupUiTest, TheFirstNamingSendsTheChosenLookWithTheName) {
    // The model goes into the fixture's rig field so that TearDown destroys it. It is not made the
    // own farmer, so the popup cannot take the name from Game::Me later on.
    SkinSwapper* swapper = tolvan::testing::MakeSwapperRig(rig);
    CharacterNamePopupUi* popup = Open(true, swapper);
    EXPECT_EQ(popup->descriptionText->text(), "Name your farmer");
    popup->inputFieldPlayerName->SetText("Anna");
    Tap(popup->okButton.Get());
    const auto sent = sender.Sent<protocol::InitialCharacterSelectionRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->name, "Anna");
    EXPECT_EQ(sent[0]->customization->partIds, swapper->GetCurrentCustomization().partIds);
    // Name and look travel in one message; a separate name request beside it would name the farmer
    // twice.
    EXPECT_TRUE(sender.Sent<protocol::SetNameRequestModule>().empty());

    // The new farmer is not on its farm yet: the notice names the name that was accepted.
    Game::EventBus().Post<TolvanEvent::NameSetValid>(protocol::SetNameSuccessResponseModule());
    // Two frames are needed: the popup closes first, and the notification follows a frame later.
    Step();
    Step();
    NotificationPopup* note = manager->FindCachedUiElement<NotificationPopup>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->messageText->text(), "You are Anna now");
}

TEST_F(CharacterNamePopupUiTest, AcceptanceClosesAndTheNotificationFollowsAFrameLater) {
    CharacterNamePopupUi* popup = Open(false);
    EXPECT_EQ(popup->descriptionText->text(), "Free once");
    // The handle turns empty when the popup is destroyed, whereas the raw pointer would dangle and
    // must not be used after the steps below.
    const engine::Handle<CharacterNamePopupUi> handle(popup);
    Game::EventBus().Post<TolvanEvent::NameSetValid>(protocol::SetNameSuccessResponseModule());
    Step();
    Step();
    EXPECT_FALSE(handle) << "a popup is used once";
    NotificationPopup* note = manager->FindCachedUiElement<NotificationPopup>();
    ASSERT_NE(note, nullptr);
    // Unlike the first naming, a rename takes the name from the own farmer. There is none here, so
    // the placeholder becomes empty and the spaces on both sides of it remain.
    EXPECT_EQ(note->messageText->text(), "You are  now") << "no own farmer: an empty name";
}

}  // namespace
}  // namespace tolvan
