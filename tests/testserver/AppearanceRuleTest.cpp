// The test server's appearance rule: the farmers spawn in their looks, and an appearance
// change is taken only with the player's own parts and colours in the table; the answer is
// always the appearance the server keeps.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

class AppearanceRuleTest : public SessionTest {
protected:
    AppearanceRuleTest() : SessionTest(true) {}

    static protocol::CharacterPartSelectionModule Looks(std::vector<std::int32_t> parts, int skin, int hair) {
        protocol::CharacterPartSelectionModule looks;
        looks.partIds = std::move(parts);
        looks.skinColor = skin;
        looks.hairColor = hair;
        return looks;
    }
    // Expects exactly one answer, so a test clears sent just before its request; the checks are
    // EXPECTs because gtest's ASSERT macros cannot be used in a function that returns a value. The
    // reference points into the recorded message, so it must be read before sent is cleared again.
    const protocol::CharacterPartSelectionModule& Answered() {
        const auto answers = Sent<protocol::CharacterPartSelectionResponseModule>();
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers.back()->objId, session.FarmerObjectId());
        return *answers.back()->selection;
    }
};

TEST_F(AppearanceRuleTest, TheOwnFarmerSpawnsInItsLooks) {
    const auto farmers = Sent<protocol::FarmerSpawnModule>();
    ASSERT_FALSE(farmers.empty());
    ASSERT_TRUE(farmers.front()->partSelection);
    EXPECT_EQ(farmers.front()->partSelection->partIds, (std::vector<std::int32_t>{150003, 150004, 150002}));
    EXPECT_TRUE(farmers.front()->partSelection->eyeConfig);
}

TEST_F(AppearanceRuleTest, OwnPartsAndTableColoursAreTaken) {
    // Drops what the session sent up to here, so that Answered() counts this request's answer
    // alone.
    sent.clear();
    const auto wanted = Looks({150008, 150007, 150002, 150006}, 2, 3);
    session.Handle(protocol::CharacterPartSelectionRequestModule(false, wanted));
    EXPECT_EQ(Answered().partIds, wanted.partIds);
    EXPECT_EQ(session.Player().Looks.appearance.hairColor, 3);
}

TEST_F(AppearanceRuleTest, ForeignPartsAndColoursOutsideTheTableAreRefused) {
    const auto& ids = session.Player().Looks.appearance.partIds;
    // A copy, since ids refers to the player's live appearance: if a refused request changed it, a
    // comparison with ids would change along and still pass.
    const std::vector<std::int32_t> before(ids.begin(), ids.end());
    struct Case {
        const char* name;
        protocol::CharacterPartSelectionModule looks;
        const char* why;
    };
    // Each look breaks one rule: 150003 is one of the farmer's own parts, so 999999 alone spoils
    // the first look and the colour alone the last two.
    const Case cases[] = {
        {"a part nobody gave the player", Looks({150003, 999999}, 0, 0), "part 999999"},
        {"no part at all", Looks({}, 0, 0), "no part"},
        {"a negative skin colour", Looks({150003}, -1, 0), "skin colour -1"},
        {"a hair colour past the table", Looks({150003}, 0, 4), "hair colour 4"},
    };
    for (const Case& c : cases) {
        sent.clear();
        session.Handle(protocol::CharacterPartSelectionRequestModule(true, c.looks));
        EXPECT_EQ(Answered().partIds, before) << c.name;
        // The kept parts would match after a refusal on any ground; the log line ties each case to
        // its own reason.
        EXPECT_NE(LastLine().find(c.why), std::string::npos) << c.name << ": " << LastLine();
    }
}

}  // namespace
}  // namespace tolvan::testserver
