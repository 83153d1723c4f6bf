// The server's answer to the expedition crates: this server gives the player none of them,
// so each request is refused in the log and answered with the empty state, which corrects a
// client that drew the change early. A tutorial quest's text-only condition completes the
// quest; one the player does not have is refused, and the tutorial list is sent either way.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/ExpeditionFillSlotRequestModule.h"
#include "protocol/TextOnlyQuestConditionRequestModule.h"
#include "protocol/TutorialQuestListResponseModule.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

class QuestRulesTest : public SessionTest {
protected:
    QuestRulesTest() : SessionTest(false) {}
};

TEST_F(QuestRulesTest, CratesAreRefusedWithTheEmptyStateSentAgain) {
    struct Case {
        std::function<void(GameSession&)> send;
        std::string line;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {[](GameSession& s) { s.Handle(protocol::ExpeditionFillSlotRequestModule(600001, 1)); },
         "filling crate 1 of expedition 600001 refused: the player has no expedition",
         "ExpeditionUpdateResponseModule"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        sent.clear();
        c.send(session);
        EXPECT_EQ(LastLine(), c.line);
        EXPECT_EQ(SentClasses(), std::vector<std::string>{c.answer});
    }
}

TEST_F(QuestRulesTest, ATextOnlyConditionCompletesOnlyAnActiveTutorialQuest) {
    session.Player().TutorialQuests = {71001, 71002};
    struct Case {
        std::int32_t descId;
        std::string line;
        std::vector<std::int32_t> left;
    };
    for (const Case& c :
         {Case{71003, "text-only condition of quest 71003 refused: not an active tutorial quest", {71001, 71002}},
          Case{71001, "tutorial quest 71001 completed", {71002}},
          Case{71001, "text-only condition of quest 71001 refused: not an active tutorial quest", {71002}}}) {
        SCOPED_TRACE(c.line);
        sent.clear();
        session.Handle(protocol::TextOnlyQuestConditionRequestModule(c.descId));
        EXPECT_EQ(LastLine(), c.line);
        const auto lists = Sent<protocol::TutorialQuestListResponseModule>();
        ASSERT_EQ(lists.size(), 1u);
        std::vector<std::int32_t> listed;
        for (const auto& quest : lists[0]->quests) listed.push_back(quest.descId);
        EXPECT_EQ(listed, c.left);
    }
}

}  // namespace
}  // namespace tolvan::testserver
