/*
 * Feeds a row of completion answers to TutorialHacks and compares the events it posts and the flag
 * it ends with. The fixture's handlers append both watched events to one list, which must equal
 * the row's list exactly, order included. The state under test is static, so it has to be reset
 * before each case.
 */
#include "tutorial/TutorialHacks.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct AnswersCase {
    const char* name;
    std::vector<bool> answers;
    std::vector<TolvanEvent> posted;
    bool completed;
};

class TutorialHacksTest : public ::testing::TestWithParam<AnswersCase> {
protected:
    void SetUp() override {
        TutorialHacks::Reset();
        for (TolvanEvent e : kEvents) {
            handlers.push_back(testing::TestIsolation::Subscribe(
                e, EventHandler([this, e](const EventPayload&) { posted.push_back(e); })));
        }
    }

    static constexpr TolvanEvent kEvents[] = {TolvanEvent::HasTutorialCompletedFlagInitialized,
                                              TolvanEvent::TutorialCompleted};
    std::vector<EventSubscription> handlers;
    std::vector<TolvanEvent> posted;
};

TEST_P(TutorialHacksTest, FirstAnswerInitialisesLaterCompletionAnnounces) {
    for (bool answer : GetParam().answers) TutorialHacks::HandleIsTutorialCompletedResponse(answer);
    EXPECT_EQ(posted, GetParam().posted);
    EXPECT_EQ(TutorialHacks::HasTutorialCompleted(), GetParam().completed);
}

// In CompletedTwice the first answer initialises, the second announces and the third posts
// nothing: two events from three answers. In ReportedUndone the flag falls back to false without
// an event.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialHacksTest,
    ::testing::Values(
        AnswersCase{"Unknown", {}, {}, false},
        // The first answer only initialises, even when it says completed.
        AnswersCase{"FirstCompleted", {true}, {TolvanEvent::HasTutorialCompletedFlagInitialized}, true},
        AnswersCase{"CompletedLater",
                    {false, false, true},
                    {TolvanEvent::HasTutorialCompletedFlagInitialized, TolvanEvent::TutorialCompleted},
                    true},
        AnswersCase{"CompletedTwice",
                    {false, true, true},
                    {TolvanEvent::HasTutorialCompletedFlagInitialized, TolvanEvent::TutorialCompleted},
                    true},
        AnswersCase{"ReportedUndone", {true, false}, {TolvanEvent::HasTutorialCompletedFlagInitialized}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvan
