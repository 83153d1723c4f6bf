// The news and mail popups as the app ships them: entries in the player's language with one
// picture each from the content server, the read marks stored as preferences, the mail list
// with its kind icons and the mark-read request when a mail's details are left.

#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/ports/DailyLoginWindow.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "platform/HttpClient.h"
#include "platform/IoService.h"
#include "protocol/MailClaimRewardsRequestModule.h"
#include "protocol/MailSetReadRequestModule.h"
#include "social/MailBox.h"
#include "social/MailBoxContentItem.h"
#include "social/ui/MailboxDetailsPopupUI.h"
#include "social/NewsContentItem.h"
#include "social/WhatsNew.h"
#include "support/HundredPerLevelCurve.h"
#include "support/LogCapture.h"
#include "testserver/net/HttpEndpoint.h"
#include "social/ui/MailboxPopup.h"
#include "social/ui/NewsPopup.h"
#include "ui/ShippedWindowTest.h"
#include "world/assets/AssetBundleDownloader.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "social/ui/MailItemTooltip.h"
#include "ui/tooltips/TooltipUi.h"
#include "net/time/TimeFormatter.h"
#include "ui/widgets/IconTextUi.h"

namespace tolvan {
namespace {

using namespace std::chrono_literals;
using protocol::MailDataModule;
using protocol::WhatsNewContainerModule;
using protocol::WhatsNewModule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testserver::HttpAnswer;

// Encodes a texture of the given size. The tests tell pictures apart by their dimensions, so the
// pixels do not matter. The string is built from a range because PNG data contains zero bytes.
std::string PngBytes(int width, int height) {
    engine::Texture2D texture(width, height);
    const std::vector<std::uint8_t> png = engine::ImageConversion::EncodeToPNG(texture);
    return std::string(png.begin(), png.end());
}

// A PNG whose header claims a size it does not hold, so only the header decides.
std::string PngClaiming(int width, int height) {
    std::string png = PngBytes(1, 1);
    for (int i = 0; i < 4; ++i) {
        // In a PNG the width stands in bytes 16 to 19 and the height in 20 to 23, highest byte
        // first. For 3000, which is 0x0BB8, the four bytes become 00 00 0B B8.
        png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xff);
        png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xff);
    }
    return png;
}

// Derives the other texts from the title, so a check can tell which field was shown: "New" gives
// "New text" in the list and "New details" as the headline of the details. An empty title still
// leaves " text" as content, which lets a test see that the title decides.
WhatsNewModule Module(const std::string& language, const std::string& title, const std::string& picture,
                      const std::string& childContent = "") {
    WhatsNewModule module;
    module.languageId = language;
    module.titleText = title;
    module.contentText = title + " text";
    module.imageUrl = picture;
    module.childTitleText = title + " details";
    module.childContentText = childContent;
    return module;
}

// The order of the modules counts: the first one lends its texts when the client language's module
// has no title.
WhatsNewContainerModule Entry(int32_t id, std::vector<WhatsNewModule> modules) {
    WhatsNewContainerModule entry;
    entry.newsId = id;
    entry.whatsNewModules = std::move(modules);
    return entry;
}

// Opens the shipped news popup against a local HTTP endpoint that plays the content server. A test
// hands over entries, the popup builds its rows and starts the downloads, and WaitForPictures
// drives the network until none is pending; only then do the pictures and the request list mean
// anything.
class NewsPopupTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // Each language has its own picture size, so the size on screen names the module it came
        // from. The English one is not square, which would also reveal swapped sides.
        server.SetRoute("/news/de.png", HttpAnswer{200, "", "image/png", PngBytes(3, 3)});
        server.SetRoute("/news/en.png", HttpAnswer{200, "", "image/png", PngBytes(4, 2)});
        server.SetRoute("/news/cs.png", HttpAnswer{200, "", "image/png", PngBytes(5, 5)});
        // Makes the endpoint the content server. Its addresses are plain http, which the loader
        // accepts only from that origin.
        AssetBundleDownloader::CDNBaseUrl = server.Url("");
    }
    void TearDown() override {
        // The address is static and would otherwise outlive the endpoint it points to.
        AssetBundleDownloader::CDNBaseUrl.clear();
        ShippedWindowTest::TearDown();
    }

    NewsPopup* OpenNews(std::vector<WhatsNewContainerModule> entries) {
        Game::WhatsNew().NewsContentEntries = std::move(entries);
        NewsPopup* popup = manager->GetUiElementInstance<NewsPopup>();
        // The client has to be in place before Open, which fills the list and asks for the
        // pictures.
        popup->Pictures().Http = &http;
        popup->Open();
        return popup;
    }
    void WaitForPictures(NewsPopup* popup) {
        // Failed and refused pictures must leave the pending count too, or the wait would run its
        // full five seconds.
        io.PollUntil([popup] { return popup->Pictures().PendingCount() == 0; }, 5s);
    }
    // Children without a NewsContentItem are skipped. The rows come in the order of the list, so
    // index i belongs to the i-th entry given to OpenNews.
    std::vector<NewsContentItem*> Entries(NewsPopup* popup) const {
        std::vector<NewsContentItem*> entries;
        engine::Transform* list = popup->contentContainer.Get();
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* item = list->GetChild(i)->gameObject()->GetComponent<NewsContentItem>()) entries.push_back(item);
        return entries;
    }
    // Gives "none" both for a missing sprite and for a sprite without a texture.
    static std::string PictureSize(NewsContentItem* item) {
        const engine::SpriteRef& sprite = item->entryImage->sprite();
        if (!sprite || !sprite->texture) return "none";
        return std::to_string(sprite->texture->width()) + "x" + std::to_string(sprite->texture->height());
    }
    std::string Url(const std::string& path) const { return server.Url(path); }

    testserver::HttpEndpoint server;
    // Must stand before the client, which is built on it and, by reverse destruction, is gone
    // before it.
    platform::IoService io;
    platform::HttpClient http{io};
};

TEST_F(NewsPopupTest, AnEntryShowsItsModuleInTheClientLanguageWithThatModulesOnePicture) {
    // English sits between two other languages in the first entry, so taking simply the first or
    // the last module would fail. In the second entry the English module has a picture but no
    // title.
    NewsPopup* popup = OpenNews({
        Entry(7, {Module("de-DE", "Neu", Url("/news/de.png")), Module("en-US", "New", Url("/news/en.png")),
                  Module("cs-CZ", "Nový", Url("/news/cs.png"))}),
        Entry(8, {Module("de-DE", "Ernte", Url("/news/de.png")), Module("en-US", "", Url("/news/en.png"))}),
    });
    WaitForPictures(popup);

    const std::vector<NewsContentItem*> entries = Entries(popup);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->headerText->text(), "New");
    EXPECT_EQ(entries[0]->contentText->text(), "New text");
    // Without a title of its own the entry shows the first module's title and text.
    EXPECT_EQ(entries[1]->headerText->text(), "Ernte");
    EXPECT_EQ(entries[1]->contentText->text(), "Ernte text");
    // The time since the news was posted, then its text ("ago"; this case loads no texts, so
    // the key stands in).
    EXPECT_THAT(entries[0]->timestampText->text(), ::testing::EndsWith(" popup.news.timestamp"));
    EXPECT_EQ(PictureSize(entries[0]), "4x2");
    // Texts and picture may come from different modules: this entry falls back to the German title
    // but keeps the English picture, 4x2 and not 3x3.
    EXPECT_EQ(PictureSize(entries[1]), "4x2");
    // One request for each entry, even for the same address, and none for the languages not shown.
    EXPECT_THAT(server.Requests(), ElementsAre("/news/en.png", "/news/en.png"));
    EXPECT_EQ(entries[0]->entryImage->sprite()->pivot, engine::Vector2(0.0f, 0.0f));
}

// The day's first login offers the news by itself, but only the first urgent entry not read
// yet, and only to players from the news level on.
TEST_F(NewsPopupTest, TheLoginOpensUnreadUrgentNewsFromTheNewsLevelOn) {
    // Kept in a variable because its id is needed to unregister it at the end.
    auto curve = testing::HundredPerLevelCurve();
    FrontEnd::Instance()->DesignDB().Register(curve);
    // Entry 41 counts as read for the whole table; the other ids have no mark.
    engine::Preferences::SetString(NewsPopup::GetNewsPlayerPrefsKey(41), "Read");
    auto urgent = [](int32_t id, bool withModule) {
        WhatsNewContainerModule entry = Entry(id, {});
        if (withModule) entry.whatsNewModules.push_back(Module("en", "News", ""));
        entry.urgent = true;
        return entry;
    };
    struct Case {
        const char* what;
        int level;
        std::vector<WhatsNewContainerModule> news;
        bool opens;
    };
    // Levels 6 and 7 stand on either side of the news level with the same entry. In the row with
    // 41 before 44 the popup opens, so a read entry is passed over and does not end the search.
    const Case cases[] = {
        {"urgent and unread", 7, {urgent(43, true)}, true},
        {"below the news level", 6, {urgent(43, true)}, false},
        {"read already", 9, {urgent(41, true)}, false},
        {"not urgent", 7, {Entry(43, {Module("en", "News", "")})}, false},
        {"urgent without a module", 7, {urgent(43, false)}, false},
        {"a read one before an unread one", 7, {urgent(41, true), urgent(44, true)}, true},
        {"no news", 10, {}, false},
    };
    DailyLoginWindow window;
    for (const Case& c : cases) {
        Game::PlayerExp().SetTotal((c.level - 1) * 100);
        Game::WhatsNew().NewsContentEntries = c.news;
        window.ShowNewsPopup();
        // Looks the popup up without asking for an instance; null simply counts as not open.
        NewsPopup* popup = manager->FindCachedUiElement<NewsPopup>();
        // A popup on its way out can still be active, so one that is closing does not count as
        // open either.
        const bool open = popup != nullptr && popup->gameObject()->activeSelf() && !popup->IsClosing;
        EXPECT_EQ(open, c.opens) << c.what;
        if (open) {
            popup->Close();
            // Time for the closing to finish, so that the next row does not meet this row's popup.
            Step(2.5);
        }
    }
    // Experience, news and curve are shared, so each is put back by hand.
    Game::PlayerExp().SetTotal(0);
    Game::WhatsNew().NewsContentEntries.clear();
    FrontEnd::Instance()->DesignDB().Unregister(curve->id);
}

TEST_F(NewsPopupTest, OpeningAnEntryStoresItsReadMarkAndTheMarkerStaysHidden) {
    // Kept by name because the popup is opened twice with the same entries; only the stored marks
    // may make a difference the second time.
    std::vector<WhatsNewContainerModule> news{
        Entry(41, {Module("en-US", "Harvest fest", "", "Come and see")}),
        Entry(42, {Module("en-US", "Boats", "")}),
    };
    NewsPopup* popup = OpenNews(news);
    std::vector<NewsContentItem*> entries = Entries(popup);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0]->itemNotification->activeSelf());

    Tap(entries[0]->continueButton.Get());

    // The key is written out in full. Changing how it is built would orphan the marks already
    // stored on a device, and this line would fail.
    EXPECT_EQ(engine::Preferences::GetString("tolvan.news.41"), "Read");
    EXPECT_FALSE(engine::Preferences::HasKey("tolvan.news.42"));
    EXPECT_FALSE(entries[0]->itemNotification->activeSelf());
    EXPECT_TRUE(popup->contentDetails->gameObject()->activeSelf());
    EXPECT_FALSE(popup->contentContainer->gameObject()->activeSelf());
    // The details show the module's child texts, not the title and content of the list row.
    EXPECT_EQ(popup->contentDetails->headlineText->text(), "Harvest fest details");
    EXPECT_EQ(popup->contentDetails->contentText->text(), "Come and see");

    // While the details are open, the header's help button leads back to the list.
    Tap(popup->header->HelpButton.Get());
    EXPECT_TRUE(popup->contentContainer->gameObject()->activeSelf());
    popup->Close();
    Step();
    // Opening again builds the rows anew, so the markers checked below come from the preferences
    // and not from rows still in memory.
    popup = OpenNews(news);
    entries = Entries(popup);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0]->itemNotification->activeSelf());
    EXPECT_TRUE(entries[1]->itemNotification->activeSelf());
}

// Server data names the address: only https: or the content server's own origin is fetched.
TEST_F(NewsPopupTest, PictureAddressesOutsideHttpsAndTheContentServerAreNotFetched) {
    testserver::HttpEndpoint other;
    // A proper picture is served here, so nothing but its origin can keep it off the screen.
    other.SetRoute("/a.png", HttpAnswer{200, "", "image/png", PngBytes(2, 2)});
    testing::LogCapture log;
    NewsPopup* popup = OpenNews({
        Entry(1, {Module("en-US", "a", other.Url("/a.png"))}),
        Entry(2, {Module("en-US", "b", "file:///etc/passwd")}),
        Entry(3, {Module("en-US", "c", "ftp://127.0.0.1/a.png")}),
        Entry(4, {Module("en-US", "d", "javascript:alert(1)")}),
    });
    WaitForPictures(popup);

    // An empty request list shows that the address was refused before any connection, not that the
    // answer was thrown away.
    EXPECT_THAT(other.Requests(), IsEmpty());
    for (NewsContentItem* entry : Entries(popup)) EXPECT_EQ(PictureSize(entry), "none");
    // One error for each of the four refused addresses, and no other error while the popup opened.
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 4u);
}

// Asks the rule directly, without popup or network.
TEST(NewsPictureLoaderTest, AcceptsHttpsAndTheContentServersOrigin) {
    const std::string content = "http://127.0.0.1:8123";
    EXPECT_TRUE(NewsPictureLoader::IsAllowed("https://cdn.example/p.png", content));
    EXPECT_TRUE(NewsPictureLoader::IsAllowed("http://127.0.0.1:8123/news/p.png", content));
    // Another port is another origin.
    EXPECT_FALSE(NewsPictureLoader::IsAllowed("http://127.0.0.1:8124/news/p.png", content));
    EXPECT_FALSE(NewsPictureLoader::IsAllowed("http://localhost:8123/news/p.png", content));
    EXPECT_FALSE(NewsPictureLoader::IsAllowed("http://cdn.example/p.png", ""));
    // An address with a user part is refused even over https.
    EXPECT_FALSE(NewsPictureLoader::IsAllowed("https://user@cdn.example/p.png", content));
}

// One failing answer. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores; the reason is a piece of the message expected in the log.
struct BadPicture {
    const char* name;
    HttpAnswer answer;
    const char* reason;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// beside the one from NewsPopupTest.
class NewsPictureFailureTest : public NewsPopupTest, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(NewsPictureFailureTest, AFailedPictureLeavesTheEntryWithoutAPictureAndLogs) {
    server.SetRoute("/news/bad.png", GetParam().answer);
    testing::LogCapture log;
    // The failing entry comes first, so the good picture after it shows that one failure does not
    // stop the rest.
    NewsPopup* popup = OpenNews({Entry(5, {Module("en-US", "Bad", Url("/news/bad.png"))}),
                                 Entry(6, {Module("en-US", "Good", Url("/news/en.png"))})});
    WaitForPictures(popup);

    const std::vector<NewsContentItem*> entries = Entries(popup);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(PictureSize(entries[0]), "none");
    EXPECT_EQ(PictureSize(entries[1]), "4x2");
    // The message carries 0 although the entry's news id is 5.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "News picture 0 not loaded")) << log.Output();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, GetParam().reason)) << log.Output();
}

// NotAPicture is announced as image/png, so the bytes decide and not the content type.
// TooManyPixels claims 3000 * 3000 = 9,000,000 pixels in a file of 1x1, and the size read from the
// header is enough to refuse it. BodyTooLarge is one byte over the limit; for it the general part
// of the message is all that is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewsPictureFailureTest,
    ::testing::Values(
        BadPicture{"NotFound", HttpAnswer{404, "", "text/plain", "gone"}, "HTTP/1.1 404"},
        BadPicture{"NotAPicture", HttpAnswer{200, "", "image/png", "<html>hello</html>"}, "not a PNG or JPEG"},
        BadPicture{"TooManyPixels", HttpAnswer{200, "", "image/png", PngClaiming(3000, 3000)}, "3000x3000 pixels"},
        BadPicture{"BodyTooLarge",
                   HttpAnswer{200, "", "image/png", std::string(NewsPictureLoader::MaxPictureBytes + 1, 'x'), true},
                   "not loaded: "}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Mail ----

MailDataModule Mail(int32_t id, MailDataModule::MailTypes type, bool read, const std::string& header) {
    MailDataModule mail;
    mail.id = id;
    mail.type = type;
    mail.isRead = read;
    mail.mailDescId = -1;
    mail.header = header;
    // Derived from the header, so "Hello" must show "Hello message" in the details and the two
    // texts cannot be mixed up.
    mail.message = header + " message";
    return mail;
}

// Opens the shipped mailbox on mails written straight into the shared mailbox. Taps go through the
// real rows and details, and what the popup would tell the server is read back from sender.
class MailboxPopupTest : public testing::ShippedWindowTest {
protected:
    MailboxPopup* OpenMailbox(std::vector<MailDataModule> mails) {
        Game::MailBox().Mails = std::move(mails);
        return manager->OpenElement<MailboxPopup>();
    }
    static std::vector<MailBoxContentItem*> Rows(MailboxPopup* popup) {
        std::vector<MailBoxContentItem*> rows;
        engine::Transform* list = popup->mailBoxContentContainer.Get();
        for (int i = 0; i < list->childCount(); ++i) {
            engine::GameObject* child = list->GetChild(i)->gameObject();
            // An object asked to be destroyed can still hang under its parent for a while. Without
            // this check the rows of an earlier list would be counted with the new ones.
            if (child->IsDestroyRequested()) continue;
            if (auto* row = child->GetComponent<MailBoxContentItem>()) rows.push_back(row);
        }
        return rows;
    }
    static std::string Icon(MailBoxContentItem* row) {
        const engine::SpriteRef& sprite = row->contentTypeIcon->sprite();
        return sprite ? sprite->name : "none";
    }
};

// Rows come in the order of the mails, so the three result lists can be read side by side with the
// four mails.
TEST_F(MailboxPopupTest, EachMailIsARowWithTheIconOfItsKindAndAnUnreadMarker) {
    using Type = MailDataModule::MailTypes;
    MailboxPopup* popup =
        OpenMailbox({Mail(1, Type::QuickHelp, false, "Find wood"), Mail(2, Type::Reward, true, "Gift"),
                     Mail(3, Type::PlayerMessage, false, "<b>Hi</b>"), Mail(4, Type::Generic, true, "News")});

    const std::vector<MailBoxContentItem*> rows = Rows(popup);
    ASSERT_EQ(rows.size(), 4u);
    std::vector<std::string> icons, headers;
    std::vector<bool> unread;
    for (MailBoxContentItem* row : rows) {
        icons.push_back(Icon(row));
        headers.push_back(row->headerText->text());
        unread.push_back(row->itemNotification->activeSelf());
    }
    EXPECT_THAT(icons, ElementsAre("quickHelpMailIcon", "rewardMailIcon", "playerMailIcon", "genericMailIcon"));
    // The header's markup characters must come through unchanged in the text.
    EXPECT_THAT(headers, ElementsAre("Find wood", "Gift", "<b>Hi</b>", "News"));
    EXPECT_THAT(unread, ElementsAre(true, false, true, false));
}

TEST_F(MailboxPopupTest, AnEmptyMailboxShowsAnEmptyList) {
    // Opened with one mail first, so that the empty list below has to come from clearing the old
    // row and not from never having had one.
    MailboxPopup* popup = OpenMailbox({Mail(1, MailDataModule::MailTypes::Generic, false, "Old")});
    popup->Close();
    Step();

    popup = OpenMailbox({});

    EXPECT_THAT(Rows(popup), IsEmpty());
    // An empty list stays visible; the popup does not hide it.
    EXPECT_TRUE(popup->mailBoxContentContainer->gameObject()->activeSelf());
}

TEST_F(MailboxPopupTest, LeavingAnUnreadPlayerMessageMarksItReadOnce) {
    MailboxPopup* popup = OpenMailbox({Mail(3, MailDataModule::MailTypes::PlayerMessage, false, "Hello")});
    // at() throws if there is no row, where an index would read past the end.
    Tap(Rows(popup).at(0)->continueButton.Get());
    MailboxDetailsPopupUI* details = popup->mailBoxContentDetails.Get();
    ASSERT_TRUE(details->gameObject()->activeSelf());
    EXPECT_EQ(details->headlineText->text(), "Hello");
    EXPECT_EQ(details->contentText->text(), "Hello message");

    Tap(details->header->HelpButton.Get());
    // The message is left by the back button and then the popup is closed. Either is a way out of
    // the details, so this second step must not send the request again.
    popup->Close();

    const auto sent = sender.Sent<protocol::MailSetReadRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->mailId, 3);
    // Both checks look at the state after leaving: the list is back and the back button is hidden
    // again.
    EXPECT_TRUE(popup->mailBoxContentContainer->gameObject()->activeSelf());
    EXPECT_FALSE(details->header->HelpButton->gameObject()->activeSelf());
}

TEST_F(MailboxPopupTest, LeavingARewardMailSendsNothing) {
    MailboxPopup* popup = OpenMailbox({Mail(9, MailDataModule::MailTypes::Reward, false, "Chest")});
    Tap(Rows(popup).at(0)->continueButton.Get());

    // Closes straight from the details of an unread mail. Only its kind differs from the player
    // message above, so the kind is what holds the request back.
    popup->Close();

    EXPECT_THAT(sender.Sent<protocol::MailSetReadRequestModule>(), IsEmpty());
}

MailDataModule RewardMail(int32_t id, std::vector<protocol::DescAmountModule> attachments) {
    MailDataModule mail = Mail(id, MailDataModule::MailTypes::Reward, false, "Chest");
    mail.attachments = std::move(attachments);
    return mail;
}

// Name, description and icon all derive from one word: "wheat" gives "wheat.description" and
// "wheatIcon". The checks can thus name what they expect without loading any texts or pictures.
std::shared_ptr<ItemDesc> Item(int32_t id, const std::string& name) {
    auto item = std::make_shared<ItemDesc>();
    item->id = id;
    item->locaName = name;
    item->locaDescription = name + ".description";
    item->Icon = std::make_shared<engine::Sprite>();
    item->Icon->name = name + "Icon";
    return item;
}

TEST_F(MailboxPopupTest, ARewardMailListsItsAttachmentsAndItsClaimClosesEveryWindow) {
    // Attachments carry only a desc id and an amount, so the records must be registered before the
    // details look up their icons.
    FrontEnd::Instance()->DesignDB().Register(Item(20001, "wheat"));
    FrontEnd::Instance()->DesignDB().Register(Item(20002, "corn"));
    MailboxPopup* popup = OpenMailbox({RewardMail(9, {{20001, 5}, {20002, 3}})});
    Tap(Rows(popup).at(0)->continueButton.Get());
    MailboxDetailsPopupUI* details = popup->mailBoxContentDetails.Get();

    engine::Transform* list = details->attachmentsListParent.Get();
    // Asserted before the loop, which reads through the pointer.
    ASSERT_NE(list, nullptr);
    std::vector<std::string> amounts, icons;
    for (int i = 0; i < list->childCount(); ++i) {
        auto* row = list->GetChild(i)->gameObject()->GetComponent<IconTextUi>();
        ASSERT_NE(row, nullptr);
        amounts.push_back(row->textMesh->text());
        icons.push_back(row->image->sprite() ? row->image->sprite()->name : "none");
    }
    EXPECT_THAT(amounts, ElementsAre("x5", "x3"));
    EXPECT_THAT(icons, ElementsAre("wheatIcon", "cornIcon"));
    ASSERT_TRUE(details->claimButton->gameObject()->activeSelf());

    Tap(details->claimButton.Get());
    const auto claims = sender.Sent<protocol::MailClaimRewardsRequestModule>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->mailId, 9);
    // Unlike the back button, which returns to the list, a claim leaves no window on the stack.
    EXPECT_EQ(manager->WindowsStackManager().Count(), 0u) << "claiming closes every window";

    // The next mail's details show only its own attachments.
    popup = OpenMailbox({RewardMail(10, {{20002, 1}}), RewardMail(11, {})});
    Tap(Rows(popup).at(0)->continueButton.Get());
    // The mail claimed before had two attachments, so a count of 1 means the old rows were taken
    // away before the new one was added.
    EXPECT_EQ(popup->mailBoxContentDetails->attachmentsListParent->childCount(), 1);
    Tap(popup->mailBoxContentDetails->header->HelpButton.Get());
    Tap(Rows(popup).at(1)->continueButton.Get());
    // childCount makes no exception for objects about to be destroyed, as Rows does, so the row of
    // mail 10 has to have left the parent by now.
    EXPECT_EQ(popup->mailBoxContentDetails->attachmentsListParent->childCount(), 0);
    EXPECT_FALSE(popup->mailBoxContentDetails->claimButton->gameObject()->activeSelf()) << "nothing to claim";
}

// The mailbox asks the server and changes nothing itself: a mail stays unread until the
// server's next mailbox says otherwise, so leaving it twice asks twice.
TEST_F(MailboxPopupTest, TheMailboxSendsOnlySoundRequestsAndLogsTheRest) {
    using Type = MailDataModule::MailTypes;
    MailDataModule help = Mail(1, Type::QuickHelp, false, "Find wood");
    // With something attached, the kind of the mail is the sole reason left to refuse its claim
    // below.
    help.attachments.push_back({20001, 1});
    // Each mail stands for one outcome: 1 is of the wrong kind to claim, 2 is already read, 3 has
    // nothing attached, and 4 is an unread one that may be marked.
    Game::MailBox().Mails = {help, Mail(2, Type::Generic, true, "Read"), RewardMail(3, {}), Mail(4, Type::Generic, false, "New")};
    MailBox& box = Game::MailBox();
    testing::LogCapture log;

    box.SetRead(4);
    box.SetRead(4);
    box.SetRead(2);
    // No mail has this id, so nothing may be sent for it.
    box.SetRead(99);
    const auto reads = sender.Sent<protocol::MailSetReadRequestModule>();
    // Of four calls only the two for mail 4 get through. Its isRead stays false after the first,
    // which is why the second is not refused as mail 2 is.
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[1]->mailId, 4);
    EXPECT_FALSE(box.GetMail(4)->isRead) << "the server's mailbox marks it read";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't set mail as read: Mail with id 2 is already marked as read!"));

    // Three refusals in a row: wrong kind, no attachments, unknown id. None may reach the server.
    box.ClaimRewards(1);
    box.ClaimRewards(3);
    box.ClaimRewards(99);
    EXPECT_THAT(sender.Sent<protocol::MailClaimRewardsRequestModule>(), IsEmpty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't claim rewards for mail with id 1, as mail type is QuickHelp!"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't claim rewards for mail with id 3, as mail contains no rewards!"));
    // An unknown id gives null, so callers have to check before using the result.
    EXPECT_EQ(box.GetMail(99), nullptr);
}

// An attachment's tooltip speaks of what the record stands for: a recipe of its result and
// how long it takes, anything else of itself.
TEST_F(MailboxPopupTest, AnAttachmentsTooltipNamesARecipesResultAndItsProductionTime) {
    FrontEnd::Instance()->DesignDB().Register(Item(20001, "wheat"));
    auto recipe = std::make_shared<RecipeDesc>();
    recipe->id = 60001;
    // The recipe has a name of its own, so a header of "wheat" can come only from its result, item
    // 20001.
    recipe->locaName = "recipe.flour";
    recipe->result = DescAmount(20001, 1);
    recipe->productionTime = 3720;
    FrontEnd::Instance()->DesignDB().Register(recipe);
    TooltipUi* panel = TooltipUi::GetInstance();
    ASSERT_NE(panel, nullptr);

    MailItemTooltip::Fill(*panel, *recipe);
    EXPECT_EQ(panel->headerText->text(), "wheat");
    EXPECT_THAT(panel->bodyText->text(), ::testing::StartsWith("wheat.description"));
    ASSERT_TRUE(panel->time);
    EXPECT_TRUE(panel->time->gameObject()->activeSelf());
    // The record counts seconds and the formatter takes milliseconds, hence the factor: 3720 s is
    // 1 hour and 2 minutes, or 3,720,000 ms.
    EXPECT_EQ(panel->time->text(), TimeFormatter::FormatTimeString(3720 * 1000, false));

    // Fills the same panel again, so whatever the recipe switched on or wrote has to be undone for
    // the item.
    MailItemTooltip::Fill(*panel, *FrontEnd::Instance()->DesignDB().GetById<ItemDesc>(20001));
    EXPECT_EQ(panel->headerText->text(), "wheat");
    // An exact match here, while the recipe's body was only checked for its beginning: an item's
    // text must end with its description.
    EXPECT_EQ(panel->bodyText->text(), "wheat.description");
    // Looks at the whole hierarchy, so the line may be hidden by itself or through a parent.
    EXPECT_FALSE(panel->time->gameObject()->activeInHierarchy()) << "an item has no time line";
}

TEST_F(MailboxPopupTest, NewMailWhileOpenRebuildsTheList) {
    MailboxPopup* popup = OpenMailbox({Mail(1, MailDataModule::MailTypes::Generic, false, "One")});
    // Written straight into the list, which tells the open popup nothing; the event below is what
    // makes it look again.
    Game::MailBox().Mails.push_back(Mail(2, MailDataModule::MailTypes::Generic, false, "Two"));

    Game::EventBus().Post(TolvanEvent::OnNewMailUpdated);
    Step();

    // Two and not three: the row for the first mail is replaced when the list is rebuilt, not kept
    // beside its new copy.
    EXPECT_EQ(Rows(popup).size(), 2u);
}

}  // namespace
}  // namespace tolvan
