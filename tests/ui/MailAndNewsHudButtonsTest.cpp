// The head-up display's mailbox and news buttons: the mailbox shows with mail, after the
// tutorial and away from friends' farms, its badge while a mail is unread; the news button
// shows with news, re-read at scene syncs and when the news popup closes, its badge from the
// news level on while an item with texts was never opened. A tap opens the popup.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Flag.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/EngineTestSupport.h"
#include "engine/io/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "protocol/MailBoxResponseModule.h"
#include "social/MailBox.h"
#include "social/WhatsNew.h"
#include "support/HundredPerLevelCurve.h"
#include "support/TestIsolation.h"
#include "tutorial/TutorialHacks.h"
#include "ui/hud/MailBoxHUD.h"
#include "ui/hud/NewsUi.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/SceneView.h"

namespace tolvan {
namespace {

using protocol::MailDataModule;
using protocol::WhatsNewContainerModule;

// A scene whose two answers the tests can set. The defaults make it the player's own farm; with
// mine false and farm still true it is a friend's.
class Scene : public SceneView {
public:
    bool farm = true, mine = true;
    bool IsAnyFarm() const override { return farm; }
    bool IsMyScene() const override { return mine; }
};

// Builds a root object with the HUD component and a TolvanButton, and a child with the badge. The
// type and the two field names are spliced into the JSON; the empty path binds the button field to
// the root itself, "Badge" binds the other field to the child. The names must match the
// component's fields, since the tests read them back through the component.
engine::Template ButtonTemplate(const std::string& type, const std::string& button, const std::string& badge) {
    return engine::Template::Parse(R"({"name": "Button", "components": [
        {"$type": ")" + type + R"(", ")" + button + R"(": {"$path": ""}, ")" + badge + R"(": {"$path": "Badge"}},
        {"$type": "Tolvan.TolvanButton"}],
      "children": [{"name": "Badge", "components": [{"$type": "Tolvan.NotificationBadge"}]}]})");
}

MailDataModule Mail(int32_t id, bool read) {
    MailDataModule mail;
    mail.id = id;
    mail.isRead = read;
    mail.type = MailDataModule::MailTypes::Generic;
    mail.mailDescId = -1;
    return mail;
}

WhatsNewContainerModule News(int32_t id, bool withTexts) {
    WhatsNewContainerModule news;
    news.newsId = id;
    // One default module is enough for the item to count as having texts; without it the module
    // list stays empty and the item never raises the badge.
    if (withTexts) news.whatsNewModules.resize(1);
    return news;
}

// The buttons under test read shared state in Game (mailbox, news, level, experience) and react to
// its events. Each test changes that state, fires the event where the change posts none, and
// checks visibility and badge. Taps end in the PopupOpener hooks, which write down a word instead
// of opening a window.
class MailAndNewsHudButtonsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The templates name both components by string, so the types have to be registered before
        // a button is instantiated.
        MailBoxHUD::RegisterType();
        NewsUi::RegisterType();
        FrontEnd::Create(std::make_shared<VisualDB>());
        FrontEnd::Instance()->DesignDB().Register(testing::HundredPerLevelCurve());
        scene = engine::GameObject::Create("Farm")->AddComponent<Scene>();
        Game::GameLevel() = engine::Handle<SceneView>(scene);
        // The hooks are static and capture this fixture. TearDown has to clear them, or a later
        // tap would write into a fixture that is gone.
        MailBoxHUD::PopupOpener = [this] { opened.push_back("mail"); };
        NewsUi::PopupOpener = [this] { opened.push_back("news"); };
    }
    void TearDown() override {
        MailBoxHUD::PopupOpener = nullptr;
        NewsUi::PopupOpener = nullptr;
        Game::GameLevel() = {};
        TutorialHacks::Reset();
        testing::TestIsolation::ResetProcessState();
        EngineTest::TearDown();
    }
    MailBoxHUD* MailButton() {
        return ButtonTemplate("Tolvan.MailBoxHUD", "mailButton", "newMailNotification")
            .Instantiate()
            ->GetComponent<MailBoxHUD>();
    }
    NewsUi* NewsButton() {
        return ButtonTemplate("Tolvan.NewsUi", "newsButton", "notification").Instantiate()->GetComponent<NewsUi>();
    }
    // Goes through Update, as a server response would, because the button is expected to follow
    // without a further event from the test.
    static void ReceiveMails(std::vector<MailDataModule> mails) {
        protocol::MailBoxResponseModule response;
        response.mails = std::move(mails);
        Game::MailBox().Update(response);
    }

    Scene* scene = nullptr;
    std::vector<std::string> opened;
};

TEST_F(MailAndNewsHudButtonsTest, TheMailboxButtonShowsWithMailAfterTheTutorialAwayFromFriendsFarms) {
    TutorialHacks::HandleIsTutorialCompletedResponse(true);
    // Sync and tutorial are both settled before the button exists, so the rows below depend on
    // mail and farm alone.
    Game::IsSceneSyncCompleted().Set();
    MailBoxHUD* button = MailButton();
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "an empty mailbox hides the button";

    struct Case {
        const char* what;
        std::vector<MailDataModule> mails;
        bool friendsFarm;
        bool shown;
        int badge;
    };
    // In the second row two mails give a badge of 1, as the read one does not count. On the
    // friend's farm the mail is unread, yet the badge is 0 together with the hidden button.
    const Case cases[] = {
        {"only read mail", {Mail(1, true), Mail(2, true)}, false, true, 0},
        {"one unread", {Mail(1, true), Mail(2, false)}, false, true, 1},
        {"on a friend's farm", {Mail(2, false)}, true, false, 0},
        {"no mail", {}, false, false, 0},
    };
    for (const Case& c : cases) {
        // Has to come before the mails arrive: changing the flag tells nobody, and the button
        // looks at the scene when the mailbox updates.
        scene->mine = !c.friendsFarm;
        ReceiveMails(c.mails);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown) << c.what;
        EXPECT_EQ(button->newMailNotification->Value(), c.badge) << c.what;
    }

    // The last row left the mailbox empty and the button hidden; own farm plus one mail brings it
    // back before the tap.
    scene->mine = true;
    ReceiveMails({Mail(4, false)});
    // The field holds a more general type, so the cast is needed to reach onClick. Invoke runs the
    // click listeners directly, without a pointer event.
    static_cast<engine::Button*>(button->mailButton.Get())->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"mail"});
}

TEST_F(MailAndNewsHudButtonsTest, TheMailboxButtonWaitsForTheTutorialAndTheScenesSync) {
    // The mail comes before the button is made, so the button must read the mailbox itself and
    // cannot rely on hearing of the update.
    ReceiveMails({Mail(1, false)});
    MailBoxHUD* button = MailButton();
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "before the scene's sync nothing shows";
    Game::IsSceneSyncCompleted().Set();
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "before the tutorial is completed";
    // Nothing else touches the button between here and the next check, so it has to show itself in
    // answer to the completion.
    TutorialHacks::HandleIsTutorialCompletedResponse(false);
    TutorialHacks::HandleIsTutorialCompletedResponse(true);  // posts the completion
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->newMailNotification->Value(), 1);
}

TEST_F(MailAndNewsHudButtonsTest, TheNewsButtonFollowsSceneSyncsAndItsBadgeTheNewsLevel) {
    NewsUi* button = NewsButton();
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "the button starts hidden";
    // Assigned straight to the list, which posts no event.
    Game::WhatsNew().NewsContentEntries = {News(1, true), News(2, false)};
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "news alone posts nothing; the next sync shows it";

    struct Case {
        const char* what;
        int level;
        std::vector<WhatsNewContainerModule> news;
        bool shown;
        int badge;
    };
    // The first two rows differ only in level: 6 gives no badge and 7 gives one, so the news level
    // is 7. The button itself does not wait for that level; any entry shows it, even one without
    // texts.
    const Case cases[] = {
        {"unread at level 6", 6, {News(1, true)}, true, 0},
        {"unread at level 7", 7, {News(1, true)}, true, 1},
        {"only an item without texts", 9, {News(2, false)}, true, 0},
        {"an empty list", 9, {}, false, 0},
    };
    for (const Case& c : cases) {
        // Under this curve level n starts at (n - 1) * 100 experience: level 6 is a total of 500,
        // level 7 a total of 600.
        Game::PlayerExp().SetTotal((c.level - 1) * 100);
        Game::WhatsNew().NewsContentEntries = c.news;
        // Posted after level and news are both in place, as the button reads them when the sync
        // arrives.
        Game::EventBus().Post<TolvanEvent::SceneSynced>(Game::GameLevel());
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown) << c.what;
        EXPECT_EQ(button->notification->Value(), c.badge) << c.what;
    }

    // Opening the only unread item and closing the popup takes the badge away.
    Game::WhatsNew().NewsContentEntries = {News(1, true), News(3, true)};
    // The last row left the player at level 9, above the news level. Two unread items still give
    // 1, so the badge marks that something is unread and does not count it.
    Game::EventBus().Post<TolvanEvent::SceneSynced>(Game::GameLevel());
    ASSERT_EQ(button->notification->Value(), 1);
    engine::Preferences::SetString(WhatsNew::ReadMarkerKey(1), "Read");
    // Both marks are needed, since a single unread item would keep the badge. Writing preferences
    // posts nothing, so the popup's closing must make the button read them again.
    engine::Preferences::SetString(WhatsNew::ReadMarkerKey(3), "Read");
    Game::EventBus().Post<TolvanEvent::OnNewsPopupClosed>();
    EXPECT_EQ(button->notification->Value(), 0);
    // The list still has entries, and having read them does not hide the button.
    EXPECT_TRUE(button->gameObject()->activeSelf());
    static_cast<engine::Button*>(button->newsButton.Get())->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"news"});
}

}  // namespace
}  // namespace tolvan
