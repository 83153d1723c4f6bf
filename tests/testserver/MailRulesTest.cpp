// The test server's mailbox: the scenario's mails are listed at the login; a mail is marked
// read once, a reward mail's attachments are handed over once and the mail leaves the box;
// a hint, a mail without attachments, an unknown or an already read mail change nothing, and
// the client gets the unchanged box as the answer. The scenario's news goes out beside it.

#include <gtest/gtest.h>

#include <vector>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/game/Mailbox.h"
#include "testserver/game/NewsFeed.h"

namespace tolvan::testserver {
namespace {

class MailRulesTest : public SessionTest {
protected:
    MailRulesTest() : SessionTest(false) {}
    void SetUp() override {
        session.Player().Mails = Mailbox::Read(nlohmann::json::parse(R"([
            {"id": 1, "kind": "generic", "header": "Hello"},
            {"id": 2, "kind": "reward", "attachments": {"50001": 20}},
            {"id": 3, "kind": "quickHelp", "attachments": {"20001": 1}},
            {"id": 4, "kind": "reward"}])"));
        sent.clear();
    }
    // The mailbox the server last listed, by id and read mark.
    std::vector<std::pair<int32_t, bool>> LastBox() const {
        const auto boxes = Sent<protocol::MailBoxResponseModule>();
        std::vector<std::pair<int32_t, bool>> mails;
        if (boxes.empty()) return mails;
        for (const auto& mail : boxes.back()->mails) mails.emplace_back(mail.id, mail.isRead);
        return mails;
    }
};

TEST_F(MailRulesTest, AMailIsMarkedReadOnceAndTheBoxIsListedAfterEachRequest) {
    session.Handle(protocol::MailSetReadRequestModule(1));
    using Box = std::vector<std::pair<int32_t, bool>>;
    EXPECT_EQ(LastBox(), (Box{{1, true}, {2, false}, {3, false}, {4, false}}));
    sent.clear();
    session.Handle(protocol::MailSetReadRequestModule(1));
    session.Handle(protocol::MailSetReadRequestModule(77));
    EXPECT_EQ(Sent<protocol::MailBoxResponseModule>().size(), 2u) << "a refusal answers with the box unchanged";
    EXPECT_EQ(LastBox(), (Box{{1, true}, {2, false}, {3, false}, {4, false}}));
}

TEST_F(MailRulesTest, ARewardMailHandsItsAttachmentsOverOnceAndLeavesTheBox) {
    const std::int64_t coins = session.Player().Wallet[50001];
    session.Handle(protocol::MailClaimRewardsRequestModule(2));
    EXPECT_EQ(session.Player().Wallet[50001], coins + 20);
    ASSERT_EQ(Sent<protocol::RewardListResponseModule>().size(), 1u);
    using Box = std::vector<std::pair<int32_t, bool>>;
    EXPECT_EQ(LastBox(), (Box{{1, false}, {3, false}, {4, false}}));

    sent.clear();
    for (std::int32_t refused : {2, 3, 4, 77}) session.Handle(protocol::MailClaimRewardsRequestModule(refused));
    EXPECT_TRUE(Sent<protocol::RewardListResponseModule>().empty()) << "nothing more to hand over";
    EXPECT_EQ(session.Player().Wallet[50001], coins + 20);
    EXPECT_EQ(LastBox(), (Box{{1, false}, {3, false}, {4, false}}));
}

TEST_F(MailRulesTest, TheScenarioMailsAreListedWithTheirSendingTime) {
    Mailbox::Send(session);
    const auto boxes = Sent<protocol::MailBoxResponseModule>();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0]->mails.size(), 4u);
    EXPECT_EQ(boxes[0]->mails[1].type, protocol::MailDataModule::MailTypes::Reward);
    EXPECT_EQ(boxes[0]->mails[1].attachments.size(), 1u);
    EXPECT_EQ(boxes[0]->mails[0].sentTime, session.Now());
    EXPECT_EQ(boxes[0]->mails[0].mailDescId, -1);
}

TEST_F(MailRulesTest, TheScenariosNewsGoesOutWithItsAgeAndOneTextBlockPerLanguage) {
    NewsFeed::Send(session);
    const auto news = Sent<protocol::WhatsNewResponseModule>();
    ASSERT_EQ(news.size(), 1u);
    ASSERT_EQ(news[0]->whatsNewModules.size(), 1u);
    const protocol::WhatsNewContainerModule& item = news[0]->whatsNewModules[0];
    EXPECT_EQ(item.newsId, 1);
    EXPECT_EQ(item.timeStamp, session.Now() - 180 * 60'000LL);
    ASSERT_EQ(item.whatsNewModules.size(), 2u);
    for (const protocol::WhatsNewModule& block : item.whatsNewModules) {
        EXPECT_FALSE(block.titleText.empty()) << block.languageId;
        EXPECT_TRUE(block.imageUrl.empty()) << "the scenario's news has no picture";
    }
}

}  // namespace
}  // namespace tolvan::testserver
