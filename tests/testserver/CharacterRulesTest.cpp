// A first-login player: the opening asks for a character instead of sending the farm; the
// name and the looks arrive together and are refused, with a reason, for a name against the
// rules or of another player, for parts not offered and for colours outside the table, and
// once taken the name is confirmed and the farm follows with the new look and the tutorial
// in which that character is shaped and named once more, by the same rules. A rename later
// keeps to the same rules and costs the farmer record's price, taken before the name changes
// (after the account's one free change).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/game/Payment.h"

namespace tolvan::testserver {
namespace {

using Reason = protocol::SetNameFailedResponseModule::Reason;

// Starts from the manual world and changes only FirstLogin, so that the player opens without a
// character.
GameWorldOptions FirstLoginWorld() {
    GameWorldOptions options = ManualWorld();
    options.FirstLogin = true;
    return options;
}

// Builds a look with fixed eye and mouth settings, so the looks in these tests differ only in
// parts and colours; both colours default to 0.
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
    // There is no sent.clear() before these checks: they read what the opening sent before the
    // test body began.
    EXPECT_EQ(Sent<protocol::InitialCharacterSelectionResponseModule>().size(), 1u);
    EXPECT_TRUE(Sent<protocol::LoadSceneResponseModule>().empty());
    EXPECT_EQ(Sent<protocol::LoginResponseModule>().size(), 1u);
    // The new player's name popup offers the first name for free.
    ASSERT_EQ(Sent<protocol::SetFreeNameChangeResponseModule>().size(), 1u);
    EXPECT_TRUE(Sent<protocol::SetFreeNameChangeResponseModule>()[0]->freeNameChange);
}

TEST_F(CharacterRulesTest, BeforeTheCharacterExistsNoFarmerIsAnsweredAndNoEnergyComesBack) {
    sent.clear();
    // The look is kept in the player's state although no farmer object exists to answer for; only
    // the response is left out.
    session.Handle(protocol::CharacterPartSelectionRequestModule(true, Look({150001, 150004, 150002}, 2, 3)));
    EXPECT_TRUE(Sent<protocol::CharacterPartSelectionResponseModule>().empty()) << "no farmer stands anywhere yet";
    EXPECT_EQ(session.Player().Looks.appearance.partIds, (std::vector<std::int32_t>{150001, 150004, 150002}));
    // With the energy at 0 and a full day on the clock, 24 * 3600 * 1000 = 86,400,000 ms, a refill
    // would show at this Update() if energy came back before the character exists.
    session.Player().Energy.current = 0;
    world.Clock().Advance(24 * 3600 * 1000);
    session.Update();
    EXPECT_TRUE(Sent<protocol::EnergyUpdateResponseModule>().empty());
}

TEST_F(CharacterRulesTest, BadNamesAndLooksAreRefusedWithAReason) {
    // The first four cases carry an acceptable look, so the name is at fault; the last three use
    // Jo, a name that passes, so the look is. A refused look is answered with NAME_ALREADY_SET, be
    // it for a foreign part, skin colour 9 or no part. All cases share one session, so a refusal
    // must leave nothing behind that changes the next case's reason.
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
    // A single request has to bring the name's confirmation, the farm's scene and the farmer in
    // the chosen look; sent was cleared just before, so each count of one below belongs to this
    // request.
    session.Handle(protocol::InitialCharacterSelectionRequestModule(Look({150001, 150004, 150002}, 2, 3), "Annabelle"));
    ASSERT_EQ(Sent<protocol::SetNameSuccessResponseModule>().size(), 1u);
    ASSERT_EQ(Sent<protocol::LoadSceneResponseModule>().size(), 1u);
    ASSERT_EQ(Sent<protocol::FarmerSpawnModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::FarmerSpawnModule>()[0]->name, "Annabelle");
    EXPECT_EQ(Sent<protocol::FarmerSpawnModule>()[0]->partSelection->partIds, (std::vector<std::int32_t>{150001, 150004, 150002}));
    EXPECT_EQ(Sent<protocol::FarmerSpawnModule>()[0]->partSelection->hairColor, 3);

    // The farm lists the tutorial in which the chosen character is shaped and named again.
    ASSERT_EQ(Sent<protocol::TutorialQuestListResponseModule>().size(), 1u);
    ASSERT_EQ(Sent<protocol::TutorialQuestListResponseModule>()[0]->quests.size(), 1u);
    EXPECT_EQ(Sent<protocol::TutorialQuestListResponseModule>()[0]->quests[0].descId, 71001);
    ASSERT_EQ(Sent<protocol::IsTutorialCompletedResponseModule>().size(), 1u) << "told once after the login";
    EXPECT_FALSE(Sent<protocol::IsTutorialCompletedResponseModule>()[0]->completed);

    sent.clear();
    // The same request type serves the shaping while the tutorial runs. The taken name refuses it
    // before anything changes, so the tutorial stays open for the next attempt.
    session.Handle(protocol::InitialCharacterSelectionRequestModule(Look({150003}), "anna"));
    ASSERT_EQ(Sent<protocol::SetNameFailedResponseModule>().size(), 1u) << "the shaping keeps the name rules";
    EXPECT_EQ(Sent<protocol::SetNameFailedResponseModule>()[0]->reason, Reason::NAME_ALREADY_IN_USE);
    EXPECT_EQ(session.Player().Name, "Annabelle");

    sent.clear();
    // An accepted shaping replaces both name and look. The farmer already standing is told its new
    // name, and the farm is sent again, now with an empty quest list and the completed flag turned
    // from false to true.
    session.Handle(protocol::InitialCharacterSelectionRequestModule(Look({150005, 150004, 150002}, 1, 2), "Annabel"));
    ASSERT_EQ(Sent<protocol::SetNameSuccessResponseModule>().size(), 1u);
    ASSERT_EQ(Sent<protocol::FarmerNameChangeResponseModule>().size(), 1u) << "the farmer standing there is renamed";
    EXPECT_EQ(Sent<protocol::FarmerNameChangeResponseModule>()[0]->name, "Annabel");
    ASSERT_EQ(Sent<protocol::FarmerSpawnModule>().size(), 1u) << "the farm again, with the shaped look";
    EXPECT_EQ(Sent<protocol::FarmerSpawnModule>()[0]->name, "Annabel");
    EXPECT_EQ(Sent<protocol::FarmerSpawnModule>()[0]->partSelection->partIds, (std::vector<std::int32_t>{150005, 150004, 150002}));
    ASSERT_EQ(Sent<protocol::TutorialQuestListResponseModule>().size(), 1u);
    EXPECT_TRUE(Sent<protocol::TutorialQuestListResponseModule>()[0]->quests.empty()) << "the shaping is over";
    ASSERT_EQ(Sent<protocol::IsTutorialCompletedResponseModule>().size(), 1u) << "and told again as it changed";
    EXPECT_TRUE(Sent<protocol::IsTutorialCompletedResponseModule>()[0]->completed);

    sent.clear();
    // The shaping was the last chance to use this request: a further one is refused and the name
    // stays Annabel.
    session.Handle(protocol::InitialCharacterSelectionRequestModule(Look({150003}), "Other"));
    ASSERT_EQ(Sent<protocol::SetNameFailedResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::SetNameFailedResponseModule>()[0]->reason, Reason::NAME_ALREADY_SET);
    EXPECT_EQ(session.Player().Name, "Annabel");
}

TEST_F(CharacterRulesTest, NoRenameBeforeTheCharacterExists) {
    sent.clear();
    // A rename cannot stand in for the character selection: without a character it is refused and
    // no farmer name change goes out.
    session.Handle(protocol::SetNameRequestModule("Annabelle"));
    ASSERT_EQ(Sent<protocol::SetNameFailedResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::SetNameFailedResponseModule>()[0]->reason, Reason::NAME_ALREADY_SET);
    EXPECT_TRUE(Sent<protocol::FarmerNameChangeResponseModule>().empty());
}

class RenameRulesTest : public SessionTest {
protected:
    RenameRulesTest() : SessionTest(false) {}
    // Looks the gems up with find, as operator[] would add an entry to the player's wallet; a
    // missing entry counts as 0.
    std::int64_t Gems() {
        const auto& wallet = session.Player().Wallet;
        const auto it = wallet.find(Payment::Gems);
        return it != wallet.end() ? it->second : 0;
    }
};

TEST_F(RenameRulesTest, ARefusedRenameKeepsTheNameAndTheGems) {
    const std::string before = session.Player().Name;
    const std::int64_t gems = Gems();
    // ANNA is refused here just as anna is in the character selection, so letter case does not
    // make a taken name free.
    const struct {
        std::string name;
        Reason reason;
    } cases[] = {
        {"A", Reason::TOO_SHORT},
        {"<b>Jo</b>", Reason::UNSUPPORTED_CHARACTERS},
        {"ANNA", Reason::NAME_ALREADY_IN_USE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        session.Handle(protocol::SetNameRequestModule(c.name));
        ASSERT_EQ(Sent<protocol::SetNameFailedResponseModule>().size(), 1u);
        EXPECT_EQ(Sent<protocol::SetNameFailedResponseModule>()[0]->reason, c.reason);
        EXPECT_TRUE(Sent<protocol::SetNameSuccessResponseModule>().empty());
        EXPECT_TRUE(Sent<protocol::FarmerNameChangeResponseModule>().empty());
    }
    // Checked once after the loop: the cases share the session, so a rename or a charge in one of
    // them would still show here.
    EXPECT_EQ(session.Player().Name, before);
    EXPECT_EQ(Gems(), gems);

    // Without the gems the price asks for, the shop's reason and nothing taken.
    session.Player().Wallet[Payment::Gems] = 3;
    // The 3 gems are below the price of 5, so a name that passes the rules is still refused, and
    // the gems stay.
    sent.clear();
    session.Handle(protocol::SetNameRequestModule("Rosalind"));
    ASSERT_EQ(Sent<protocol::SetNameFailedResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::SetNameFailedResponseModule>()[0]->reason, Reason::CANT_AFFORD);
    EXPECT_EQ(Gems(), 3);
    EXPECT_EQ(session.Player().Name, before);
}

TEST_F(RenameRulesTest, TheFreeNameChangeIsTakenOnceThenTheRenameIsPaid) {
    // Sets the flag on the player directly; the first rename must use it up and tell the client
    // so, or the second would be free too.
    session.Player().FreeNameChange = true;
    const std::int64_t gems = Gems();
    session.Handle(protocol::SetNameRequestModule("Rosalind"));
    EXPECT_EQ(session.Player().Name, "Rosalind");
    EXPECT_EQ(Gems(), gems) << "the free change costs nothing";
    ASSERT_EQ(Sent<protocol::SetFreeNameChangeResponseModule>().size(), 1u);
    EXPECT_FALSE(Sent<protocol::SetFreeNameChangeResponseModule>()[0]->freeNameChange);
    session.Handle(protocol::SetNameRequestModule("Rosamund"));
    // After two renames the balance is 5 below the start, so one was free and one was paid.
    EXPECT_EQ(Gems(), gems - 5);
}

TEST_F(RenameRulesTest, ARenameIsPaidThenTheFarmerHearsItsNameBeforeThePopupHearsOfTheSuccess) {
    const std::int64_t gems = Gems();
    // With fewer than 5 gems the rename would be refused, and the checks after it would fail for a
    // reason they are not about.
    ASSERT_GE(gems, 5);
    session.Handle(protocol::SetNameRequestModule("Rosalind"));
    EXPECT_EQ(session.Player().Name, "Rosalind");
    EXPECT_EQ(Gems(), gems - 5) << "the farmer record's name-change price";
    // Kept in one vector because the iterators below are compared with each other, which is valid
    // only within the same container.
    const std::vector<std::string> classes = SentClasses();
    const auto named = std::find(classes.begin(), classes.end(), "FarmerNameChangeResponseModule");
    const auto success = std::find(classes.begin(), classes.end(), "SetNameSuccessResponseModule");
    // Both must be found before their order is compared: with the success missing, its iterator
    // would be end() and the farmer's message would still count as earlier.
    ASSERT_NE(named, classes.end());
    ASSERT_NE(success, classes.end());
    EXPECT_LT(named, success);
    ASSERT_EQ(Sent<protocol::FarmerNameChangeResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::FarmerNameChangeResponseModule>()[0]->objId, session.FarmerObjectId());
    EXPECT_EQ(Sent<protocol::FarmerNameChangeResponseModule>()[0]->name, "Rosalind");
    EXPECT_NE(LastLine().find("character renamed: Rosalind"), std::string::npos) << LastLine();
}

}  // namespace
}  // namespace tolvan::testserver
