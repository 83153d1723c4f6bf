// The server's answer to the expedition crates: this server gives the player none of them,
// so each request is refused in the log and answered with the empty state, which corrects a
// client that drew the change early.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/ExpeditionFillSlotRequestModule.h"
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
         "filling crate 1 of expedition 600001 refused: the player has no expedition", "ExpeditionUpdateResponseModule"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        sent.clear();
        c.send(session);
        EXPECT_EQ(LastLine(), c.line);
        EXPECT_EQ(SentClasses(), std::vector<std::string>{c.answer});
    }
}

}  // namespace
}  // namespace tolvan::testserver
