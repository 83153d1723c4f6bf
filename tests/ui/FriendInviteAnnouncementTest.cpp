// The friend toasts: an invite the server forwards, a new friend and an invite the player
// sends each show the friend toast with its text, buttons and time-out; the buttons answer
// the invite; a full friend list refuses adds and accepts on the client.

#include "ui/popups/FriendInviteAnnouncementUi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ModuleSender.h"
#include "core/loca/Loca.h"
#include "core/loca/LocaSources.h"
#include "protocol/FriendAddResponseModule.h"
#include "protocol/FriendInviteAcceptRequestModule.h"
#include "protocol/FriendInviteDenyRequestModule.h"
#include "protocol/FriendInviteRequestModule.h"
#include "protocol/FriendlistResponseModule.h"
#include "social/FriendlistController.h"
#include "social/Friendlist.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "ui/ShippedWindowTest.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiElementsQueueManager.h"
#include "ui/popups/AnnouncementManager.h"
#include "ui/popups/NotificationPopup.h"
#include "world/records/SocialConfigDescs.h"

namespace tolvan {
namespace {

// Events enter by two ways: ServerAdds puts a server response straight into the friend list, and
// the controller methods act as the player would. Either way the toast appears through the
// manager's element queue, where Toast looks for it, and outgoing requests collect in the
// recording sender. A registered limits record supplies the invite time-out and a maximum of one
// friend, so a single entry makes the list full. Since the friend list is shared, it is emptied
// around each test and between the rounds that add friends.
constexpr int64_t kMia = 1002;

protocol::FriendModule Mia() {
    protocol::FriendModule mia;
    mia.playerId = kMia;
    mia.name = "Mia";
    mia.appearance = nullptr;
    return mia;
}

// On the shipped templates: the toast and the max-friends popup as the client has them.
class FriendInviteAnnouncementTest : public testing::ShippedWindowTest {
protected:
    // Runs once for the whole suite, so all its tests share this one limits record.
    static void SetUpTestSuite() {
        DesignDB& db = FrontEnd::Create(std::make_shared<VisualDB>()).DesignDB();
        auto limits = std::make_shared<FriendlistDesc>();
        limits->id = 130009;
        // The received invite's toast is expected to stay for these 30 seconds, while the other
        // two kinds last 3.
        limits->timeout = 30;
        // With room for one friend, a single entry is enough to reach the refusal path.
        limits->maxFriends = 1;
        db.Register(limits);
    }
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // The controller reaches the popup through this hook; it is cleared again in TearDown so
        // that it does not stay set for other suites.
        FriendlistController::MaxFriendsReachedPopup() = &FriendInviteAnnouncementUi::ShowMaxFriendsReached;
        manager->gameObject()->AddComponent<AnnouncementManager>();
        // A default response holds no friends, so nobody left from an earlier test uses up the
        // only place.
        Game::Friendlist().UpdateFriendlist(protocol::FriendlistResponseModule());
        Step();
    }
    void TearDown() override {
        Game::Friendlist().UpdateFriendlist(protocol::FriendlistResponseModule());
        FriendlistController::MaxFriendsReachedPopup() = nullptr;
        ShippedWindowTest::TearDown();
    }
    // The tests compare the final text, so {friendname} must have been replaced by Mia.
    std::vector<StringPair> Texts() const override {
        return {{"friendlist.notification.invite_sent", "Friend request sent to {friendname}"},
                {"friendlist.notification.friend_invite", "{friendname} wants to be your friend"},
                {"friendlist.notification.new_friend", "{friendname} is now your friend"}};
    }
    FriendInviteAnnouncementUi* Toast() const {
        // Null means either that nothing is shown or that the element shown is of another kind.
        return dynamic_cast<FriendInviteAnnouncementUi*>(manager->UiElementsQueueManager().CurrentlyShownElement.Get());
    }
    void Run(double seconds) {
        // Ten additions of 0.1 give slightly less than 1.0 in floating point; without the small
        // margin, Run(1.0) would take an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Step(0.1);
    }
    // The same Mia is sent each time, so the friend type alone decides which toast appears.
    static void ServerAdds(protocol::FriendType type) {
        Game::Friendlist().AddFriend(protocol::FriendAddResponseModule(Mia(), type));
    }
};

TEST_F(FriendInviteAnnouncementTest, EachFriendEventShowsTheToastOfItsModeWithItsTextButtonsAndTimeOut) {
    struct Case {
        const char* what;
        std::function<void()> cause;
        FriendInviteAnnouncementMode mode;
        std::string text;
        bool buttons;
        float timeOut;
    };
    // Only the received invite can be answered, so only that row expects visible buttons.
    const Case cases[] = {
        {"an invite the server forwards", [] { ServerAdds(protocol::FriendType::FRIEND_INVITE); },
         FriendInviteAnnouncementMode::InviteReceived, "Mia wants to be your friend", true, 30.0f},
        {"a friend the server adds", [] { ServerAdds(protocol::FriendType::FRIEND); },
         FriendInviteAnnouncementMode::NewFriend, "Mia is now your friend", false, 3.0f},
        {"an invite the player sends",
         [] { Game::FriendlistController().AddFriend(kMia, "Mia", protocol::CharacterPartSelectionModule()); },
         FriendInviteAnnouncementMode::InviteSent, "Friend request sent to Mia", false, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the second row's new friend would fill the list of one and the third row's
        // invite would be refused.
        Game::Friendlist().UpdateFriendlist(protocol::FriendlistResponseModule());
        c.cause();
        Step();
        FriendInviteAnnouncementUi* toast = Toast();
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->notificationMode, c.mode);
        EXPECT_EQ(toast->friend_().PlayerId(), kMia);
        EXPECT_EQ(toast->messageText->text(), c.text);
        EXPECT_EQ(toast->acceptButton->gameObject()->activeSelf(), c.buttons);
        EXPECT_EQ(toast->declineButton->gameObject()->activeSelf(), c.buttons);
        EXPECT_FLOAT_EQ(toast->TimeOut, c.timeOut);
        // Half a second past the time-out, 30.5 s or 3.5 s, so each round starts with no toast
        // left from the one before.
        Run(c.timeOut + 0.5);
        EXPECT_EQ(Toast(), nullptr) << "gone after its time-out";
    }
    // Counted over all three rows: only the player's own invite sends a request, and the two
    // server events send none.
    EXPECT_EQ(sender.Sent<protocol::FriendInviteRequestModule>().size(), 1u);
}

TEST_F(FriendInviteAnnouncementTest, TheButtonsOfAReceivedInviteAnswerItAndCloseTheToast) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "decline");
        // Drops the messages of the previous round, so that the count below covers one tap.
        sender.sent.clear();
        ServerAdds(protocol::FriendType::FRIEND_INVITE);
        Step();
        ASSERT_NE(Toast(), nullptr);
        Tap((accept ? Toast()->acceptButton : Toast()->declineButton).Get());
        // Far less than the 30 s time-out, so a closed toast is the work of the tap.
        Run(1.0);
        EXPECT_EQ(Toast(), nullptr);
        const auto accepts = sender.Sent<protocol::FriendInviteAcceptRequestModule>();
        const auto denials = sender.Sent<protocol::FriendInviteDenyRequestModule>();
        // One message over both kinds together, so an answer sent twice, or as accept and denial
        // at once, fails.
        ASSERT_EQ(accepts.size() + denials.size(), 1u);
        EXPECT_EQ(accept ? accepts.front()->playerId : denials.front()->playerId, kMia);
    }
}

TEST_F(FriendInviteAnnouncementTest, AFullFriendListRefusesAddsAndAcceptsWithThePopupAndSendsNothing) {
    protocol::FriendlistResponseModule list;
    list.friendlist.push_back(Mia());
    // The one place is taken by somebody other than Mia, so the refusals below come from the full
    // list and not from her being a friend already.
    list.friendlist.back().playerId = 7;
    Game::Friendlist().UpdateFriendlist(list);
    Game::FriendlistController().AddFriend(kMia, "Mia", protocol::CharacterPartSelectionModule());
    Game::FriendlistController().AcceptFriendInvite(kMia);
    Step();
    // Covers both calls above, the add and the accept.
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_EQ(Toast(), nullptr) << "a refused invite is not announced as sent";
    const NotificationPopup* popup = manager->FindCachedUiElement<NotificationPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown);
    Game::FriendlistController().DenyFriendInvite(kMia);
    EXPECT_EQ(sender.Sent<protocol::FriendInviteDenyRequestModule>().size(), 1u) << "a denial needs no room";
}

}  // namespace
}  // namespace tolvan
