// A first-login player: the opening asks for a character instead of sending the farm; the
// name and the looks arrive together and are refused, with a reason, for a name against the
// rules or of another player, for parts not offered and for colours outside the table, and
// once taken the name is confirmed and the farm follows with the new look.

#include <gtest/gtest.h>

#include <string>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

using Reason = protocol::SetNameFailedResponseModule::Reason;

GameWorldOptions FirstLoginWorld() {
    GameWorldOptions options = ManualWorld();
    options.FirstLogin = true;
    return options;
}

protocol::CharacterPartSelectionModule Look(std::vector<std::int32_t> ids, std::int32_t skin = 0, std::int32_t hair = 0) {
    protocol::CharacterPartSelectionModule look;
    look.partIds = std::move(ids);
    look.skinColor = skin;
    look.hairColor = hair;
    look.eyeConfig = protocol::EyeConfigModule(0.5f, 0.5f, 0.5f, 0.5f);
    look.mouthConfig = protocol::MouthConfigModule();
    return look;
}

class CharacterRulesTest : public SessionTest {
protected:
    CharacterRulesTest() : SessionTest(true, FirstLoginWorld()) {}
};

TEST_F(CharacterRulesTest, TheOpeningAsksForACharacterAndSendsNoFarm) {
    EXPECT_EQ(Sent<protocol::InitialCharacterSelectionResponseModule>().size(), 1u);
    EXPECT_TRUE(Sent<protocol::LoadSceneResponseModule>().empty());
    EXPECT_EQ(Sent<protocol::LoginResponseModule>().size(), 1u);
}

TEST_F(CharacterRulesTest, BadNamesAndLooksAreRefusedWithAReason) {
    const struct {
        std::string name;
        protocol::CharacterPartSelectionModule look;
        Reason reason;
    } cases[] = {
        {"A", Look({150003, 150004}), Reason::TOO_SHORT},
        {std::string(17, 'x'), Look({150003, 150004}), Reason::TOO_LONG},
        {"<b>Jo</b>", Look({150003, 150004}), Reason::UNSUPPORTED_CHARACTERS},
        {"anna", Look({150003, 150004}), Reason::NAME_ALREADY_IN_USE},
        {"Jo", Look({150003, 999999}), Reason::NAME_ALREADY_SET},
        {"Jo", Look({150003, 150004}, 9), Reason::NAME_ALREADY_SET},
        {"Jo", Look({}), Reason::NAME_ALREADY_SET},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        session.Handle(protocol::InitialCharacterSelectionRequestModule(c.look, c.name));
        ASSERT_EQ(Sent<protocol::SetNameFailedResponseModule>().size(), 1u);
        EXPECT_EQ(Sent<protocol::SetNameFailedResponseModule>()[0]->reason, c.reason);
        EXPECT_TRUE(Sent<protocol::LoadSceneResponseModule>().empty());
    }
    EXPECT_FALSE(session.Player().CharacterCreated);
}

TEST_F(CharacterRulesTest, AnAcceptedCharacterIsNamedOnceAndGoesToItsFarmInItsLook) {
    sent.clear();
    session.Handle(protocol::InitialCharacterSelectionRequestModule(Look({150001, 150004, 150002}, 2, 3), "Annabelle"));
    ASSERT_EQ(Sent<protocol::SetNameSuccessResponseModule>().size(), 1u);
    ASSERT_EQ(Sent<protocol::LoadSceneResponseModule>().size(), 1u);
    ASSERT_EQ(Sent<protocol::FarmerSpawnModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::FarmerSpawnModule>()[0]->name, "Annabelle");
    EXPECT_EQ(Sent<protocol::FarmerSpawnModule>()[0]->partSelection->partIds, (std::vector<std::int32_t>{150001, 150004, 150002}));
    EXPECT_EQ(Sent<protocol::FarmerSpawnModule>()[0]->partSelection->hairColor, 3);

    sent.clear();
    session.Handle(protocol::InitialCharacterSelectionRequestModule(Look({150003}), "Other"));
    ASSERT_EQ(Sent<protocol::SetNameFailedResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::SetNameFailedResponseModule>()[0]->reason, Reason::NAME_ALREADY_SET);
    EXPECT_EQ(session.Player().Name, "Annabelle");
}

}  // namespace
}  // namespace tolvan::testserver
