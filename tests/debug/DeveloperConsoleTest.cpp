// The developer console: hidden at start-up by the first scene's cheat script, touches
// ignored while it shows, its commands (the cheat command only outside a release build,
// building every request of the cheat family from its values in wire order; the sample
// friends likewise), the water-shader and camera panels it opens, and the timed console lines a
// developer plays.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "client/FirstScene.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "debug/WaterShaderDebugUi.h"
#include "debug/console/CheatCommand.h"
#include "debug/console/CheatScript.h"
#include "debug/console/ConsoleScript.h"
#include "debug/console/DebugConsoleCommands.h"
#include "debug/toggles/CameraDebugControls.h"
#include "engine/EngineTestSupport.h"
#include "engine/app/DeveloperConsole.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "protocol/AllModules.h"
#include "render/PointerInputController.h"
#include "social/Friendlist.h"
#include "support/RecordingModuleSender.h"
#include "support/TestBundles.h"
#include "support/TestIsolation.h"
#include "world/scene/LevelController.h"

namespace tolvan::testing {
namespace {

using engine::DeveloperConsole;

// The fixture lets a test run console commands without a connection: requests land in the recorder
// and are read back from there. The console is reached through a static lookup rather than a
// member, so TearDown has to look it up and destroy it before the next test.
class DeveloperConsoleTest : public engine::testing::EngineTest {
protected:
    // The engine base comes up first, then the client types, then the recorder. TearDown goes the
    // other way round and leaves the base for last.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        ModuleSender::Install(&sender);
    }
    void TearDown() override {
        ModuleSender::Uninstall(&sender);
        // Find returns null when a test made no console or destroyed its own, so the check is
        // needed. The destruction happens while the engine is still up.
        if (DeveloperConsole* console = DeveloperConsole::Find()) engine::Object::DestroyImmediate(console->gameObject());
        EngineTest::TearDown();
    }
    // Creates the console and installs the command set for the kind of build asked for. The
    // console stays in place after the call, so a test that wants a second one destroys the first
    // before calling again.
    DeveloperConsole& Console(bool releaseBuild) {
        DeveloperConsole* console = DeveloperConsole::Create();
        DebugConsoleCommands::Install(*console, releaseBuild);
        return *console;
    }
    // Answers an empty string when nothing was printed, because back() on an empty list is
    // undefined; an expectation then fails with a readable difference.
    std::string LastLine(const DeveloperConsole& console) const {
        return console.Lines().empty() ? std::string() : console.Lines().back();
    }

    // Must stay alive from SetUp to TearDown, since the installed module sender is a pointer to
    // this member.
    RecordingModuleSender sender;
};

TEST_F(DeveloperConsoleTest, TheStartUpHidesTheConsoleAndTouchesAreIgnoredOnlyWhileItShows) {
    engine::GameObject* startUp = engine::GameObject::Create("Kickstart");
    // This one call adds the cheat script and brings up a visible console; hiding it is the
    // separate step below.
    AddDeveloperConsole(startUp);
    EXPECT_NE(startUp->GetComponent<CheatScript>(), nullptr);
    ASSERT_TRUE(DeveloperConsole::IsShown());
    EXPECT_TRUE(PointerInputController::IsIgnoringEvents());
    CheatScript::DisableConsole();
    EXPECT_FALSE(DeveloperConsole::IsShown());
    EXPECT_FALSE(PointerInputController::IsIgnoringEvents());
    // Showing it a second time checks that touch ignoring follows the console's visibility in both
    // directions and is not merely switched off once.
    DeveloperConsole::Find()->Show();
    EXPECT_TRUE(PointerInputController::IsIgnoringEvents());
    engine::Object::DestroyImmediate(startUp);
}

TEST_F(DeveloperConsoleTest, WithoutAConsoleTheStartUpStepDoesNothing) {
    // No console was created here, so the call has nothing to hide and must cope with that.
    CheatScript::DisableConsole();
    EXPECT_FALSE(DeveloperConsole::IsShown());
    EXPECT_FALSE(PointerInputController::IsIgnoringEvents());
}

TEST_F(DeveloperConsoleTest, AReleaseBuildsConsoleHasNoCheatCommand) {
    DeveloperConsole& console = Console(true);
    EXPECT_FALSE(console.HasCommand("cheat"));
    // The line fails on the command's name, before its values matter, so the recorder stays empty.
    console.Submit("cheat Give 50001 100");
    EXPECT_EQ(LastLine(console), "Unknown command: cheat");
    EXPECT_TRUE(sender.sent.empty());
}

// The sample friends are a developer's aid: a release build cannot fill the list with them.
TEST_F(DeveloperConsoleTest, OnlyANonReleaseConsoleFillsTheFriendListWithSampleFriends) {
    int refreshed = 0;
    // The subscription is held for the whole test, so the count covers both consoles: a final
    // value of 1 also shows that the refused release command raised no event.
    EventSubscription seen = TestIsolation::Listen<TolvanEvent::OnFriendlistUpdated>([&] { ++refreshed; });
    DeveloperConsole& release = Console(true);
    release.Submit("friendtestdata");
    EXPECT_EQ(LastLine(release), "Unknown command: friendtestdata");
    EXPECT_TRUE(Game::Friendlist().Friends().empty());
    // The release console goes before the developer one is made, so the static lookup has just one
    // console to find.
    engine::Object::DestroyImmediate(release.gameObject());

    DeveloperConsole& developer = Console(false);
    developer.Submit("friendtestdata");
    EXPECT_EQ(Game::Friendlist().Friends().size(), 12u);
    EXPECT_EQ(LastLine(developer), "The friend list now holds 12 sample friends");
    EXPECT_EQ(refreshed, 1);
    // The friend list belongs to the game and not to the console, so destroying the console would
    // leave the twelve friends behind for later tests.
    Game::Friendlist() = Friendlist();
}

TEST_F(DeveloperConsoleTest, TheCheatCommandSendsTheRequestItBuilt) {
    DeveloperConsole& console = Console(false);
    // The typed order is the id and then the operation, while the module's constructor takes START
    // first and 7 second.
    console.Submit("cheat Quest 7 START");
    ASSERT_EQ(sender.Sent<protocol::CheatQuestRequestModule>().size(), 1u);
    EXPECT_EQ(*sender.Sent<protocol::CheatQuestRequestModule>()[0],
              protocol::CheatQuestRequestModule(protocol::CheatQuestRequestModule::Operation::START, 7));
    EXPECT_EQ(LastLine(console), "Sent CheatQuestRequestModule");

    // With no sender installed the command still builds its request but reports that it was not
    // sent. The recorder goes back in afterwards, so TearDown finds it installed as in the other
    // tests.
    ModuleSender::Uninstall(&sender);
    console.Submit("cheat Peon");
    EXPECT_EQ(LastLine(console), "Not connected: the cheat was not sent");
    ModuleSender::Install(&sender);
}

TEST_F(DeveloperConsoleTest, CheatValuesFollowTheWireOrderAndBadOnesBuildNothing) {
    // The arguments are the words that follow "cheat": the request's name, then its values.
    struct Case {
        std::vector<std::string> args;
        std::unique_ptr<protocol::IModule> expected;  // nullptr: refused
    };
    // The unique_ptr makes a case movable but not copyable, and a braced list of cases would have
    // to copy them, so they are pushed one by one.
    std::vector<Case> cases;
    // Typed as 60 then 5, yet the constructor receives 5 then 60: the values follow the wire, not
    // the constructor's parameters.
    cases.push_back({{"OrderboardSetReset", "60", "5"}, std::make_unique<protocol::CheatOrderboardSetResetRequestModule>(5, 60)});
    // This is 2^53 + 1, the first whole number a double cannot hold. Parsing it through a double
    // would give 9007199254740992 and the comparison would fail.
    cases.push_back({{"AddFriend", "9007199254740993"}, std::make_unique<protocol::CheatAddFriendRequestModule>(9007199254740993)});
    cases.push_back({{"Reset", "STORAGE"}, std::make_unique<protocol::CheatResetRequestModule>(
                                               protocol::CheatResetRequestModule::ResetTarget::STORAGE)});
    // The step is typed as a number, and 4 gives SCOTT_005, so the digits in the enumerator's name
    // are not the value to type. The number 5 is refused further down.
    cases.push_back({{"Tutorial", "4"}, std::make_unique<protocol::CheatTutorialRequestModule>(
                                            protocol::CheatTutorialRequestModule::Step::SCOTT_005)});
    cases.push_back({{"Tschernobyl"}, std::make_unique<protocol::CheatTschernobylRequestModule>()});
    // Give needs two whole numbers. The three refusals are a missing value, a value that is not a
    // number, and 99999999999, which is above the 32-bit maximum of 2147483647.
    cases.push_back({{"Give", "5"}, nullptr});
    cases.push_back({{"Give", "5", "x"}, nullptr});
    cases.push_back({{"Give", "5", "99999999999"}, nullptr});
    cases.push_back({{"Reset", "EVERYTHING"}, nullptr});
    cases.push_back({{"Tutorial", "5"}, nullptr});
    // A bare name is not refused for lacking values, as Tschernobyl above builds without any;
    // these two names build nothing.
    cases.push_back({{"Request"}, nullptr});
    cases.push_back({{"ConsoleReply"}, nullptr});
    cases.push_back({{}, nullptr});
    for (const Case& c : cases) {
        // The last case has no arguments at all, so front() may not be called on it.
        const std::string what = c.args.empty() ? "(nothing)" : c.args.front();
        std::string why;
        const std::unique_ptr<protocol::IModule> built = CheatCommand::Build(c.args, why);
        // A refusal must give both a null module and a reason for the developer. The loop moves on
        // here because there is no expected module to dereference.
        if (!c.expected) {
            EXPECT_EQ(built, nullptr) << what;
            EXPECT_FALSE(why.empty()) << what;
            continue;
        }
        ASSERT_NE(built, nullptr) << what << ": " << why;
        EXPECT_TRUE(built->equals(*c.expected)) << what;
    }
    const std::vector<std::string> usage = CheatCommand::Usage();
    // The count changes whenever a cheat is added or removed. The line looked for below shows the
    // format: values in typing order, with an enumeration's names separated by bars.
    EXPECT_EQ(usage.size(), 22u);
    EXPECT_NE(std::find(usage.begin(), usage.end(), "Minigame operation=COMPLETE|START descId"), usage.end());
}

TEST_F(DeveloperConsoleTest, ItEchoesLinesAndNamesUnknownCommandsAndHideHidesIt) {
    DeveloperConsole& console = Console(false);
    std::vector<std::string> printed;
    console.OnLinePrinted = [&](const std::string& line) { printed.push_back(line); };
    // A line of blanks is dropped before the echo, so not even a prompt line is printed.
    console.Submit("   ");
    EXPECT_TRUE(printed.empty());
    console.Submit("dance now");
    // The echo comes before the answer, and the answer names the first word alone, without its
    // arguments.
    EXPECT_EQ(printed, (std::vector<std::string>{"> dance now", "Unknown command: dance"}));
    console.Submit("help");
    EXPECT_NE(std::find(printed.begin(), printed.end(), "hide - hides the console"), printed.end());
    console.Submit("hide");
    EXPECT_FALSE(DeveloperConsole::IsShown());
}

TEST_F(DeveloperConsoleTest, TheWaterShaderCommandOpensThePanelOfTheVisualDatabase) {
    // The panel is copied from a template in the visual database, so the database has to be in
    // place before the command runs.
    TestBundles::UseAppVisualDatabase();
    // A release console is used on purpose: the panel commands are installed there too, unlike the
    // cheats.
    DeveloperConsole& console = Console(true);
    console.Submit("watershader");
    EXPECT_EQ(LastLine(console), "Opened the water-shader panel");
    Step();
    const auto panels = engine::GameObject::FindObjectsOfType<WaterShaderDebugUi>();
    ASSERT_EQ(panels.size(), 1u) << "the template's copy, whatever its name";
    // The copy is destroyed before the database that holds its template is released.
    engine::Object::DestroyImmediate(panels.front()->gameObject());
    TestBundles::ReleaseAppVisualDatabase();
}

// The shipped panel: four sliders with their labels, set from the camera when it opens.
TEST_F(DeveloperConsoleTest, TheCameraCommandOpensTheShippedCameraPanelAndClosesItWhenAskedAgain) {
    TestBundles::UseAppVisualDatabase();
    engine::GameObject* level = engine::GameObject::Create("Level");
    auto* controller = level->AddComponent<LevelController>();
    auto* camera = engine::GameObject::Create("Cam", level->transform())->AddComponent<engine::Camera>();
    // The panel reaches the camera through the game's level controller, so both this field and the
    // game's handle are set before the command opens it.
    controller->CamMain = camera;
    camera->SetFieldOfView(60.0f);
    Game::LevelController() = engine::Handle<LevelController>(controller);
    DeveloperConsole& console = Console(true);

    console.Submit("camera");
    EXPECT_EQ(LastLine(console), "Opened the camera panel");
    const auto panels = engine::GameObject::FindObjectsOfType<CameraDebugControls>();
    ASSERT_EQ(panels.size(), 1u);
    CameraDebugControls& panel = *panels.front();
    // Each slider is checked with its own label, so a reference missing from the template shows up
    // here and not as a null access below.
    for (const auto& [slider, label] : {std::pair{panel.fovSlider, panel.fovLabel},
                                        std::pair{panel.distanceSlider, panel.distanceLabel},
                                        std::pair{panel.pitchSlider, panel.pitchLabel},
                                        std::pair{panel.heightSlider, panel.heightLabel}}) {
        ASSERT_NE(slider.Get(), nullptr);
        ASSERT_NE(label.Get(), nullptr);
    }
    // The slider runs from 0 to 1 over 90 degrees, so a camera at 60 starts it at about 0.667.
    EXPECT_NEAR(panel.fovSlider->value(), 60.0f / 90.0f, 1e-5f);
    EXPECT_EQ(panel.fovLabel->text(), "FOV\n60.0");
    // Half of 90 is 45, and the camera has it as soon as the value is set, with no frame in
    // between.
    panel.fovSlider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.0f);
    panel.heightSlider->SetValue(0.5f);
    EXPECT_EQ(panel.heightLabel->text(), "Height\n15.0m");

    // The same command works as a switch: with the panel open it closes it.
    console.Submit("camera");
    EXPECT_EQ(LastLine(console), "Closed the camera panel");
    // A frame passes before the search, so a panel that is removed at the end of the frame counts
    // as gone.
    Step();
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<CameraDebugControls>().empty());
    // The handle is shared game state, so it is cleared before the level it refers to is
    // destroyed.
    Game::LevelController() = {};
    engine::Object::DestroyImmediate(level);
    TestBundles::ReleaseAppVisualDatabase();
}

TEST_F(DeveloperConsoleTest, ScriptedLinesAreTypedWhenTheirTimeComesAndShowTheConsole) {
    DeveloperConsole& console = Console(false);
    // Hidden beforehand, so that the first scripted line can be seen to show the console.
    console.Hide();
    std::string error;
    // The comment and the blank line yield no entries, which leaves two lines, due at 0.5 and 2.
    std::optional<ConsoleScript> script = ConsoleScript::Parse("# a comment\n\n0.5 cheat Energy 3\n2 hide\n", error);
    ASSERT_TRUE(script) << error;
    // SubmitDue takes the current time and returns how many lines it submitted. At 0.4 nothing is
    // due, at 1.0 the cheat is, and at 3.0 just the hide, as the cheat is not sent again.
    EXPECT_EQ(script->SubmitDue(0.4), 0u);
    EXPECT_FALSE(DeveloperConsole::IsShown());
    EXPECT_EQ(script->SubmitDue(1.0), 1u);
    EXPECT_TRUE(DeveloperConsole::IsShown());
    EXPECT_EQ(sender.Sent<protocol::CheatEnergyRequestModule>().size(), 1u);
    EXPECT_EQ(script->SubmitDue(3.0), 1u);
    EXPECT_TRUE(script->Finished());
    // The scripted hide has the last word: showing the console for a line does not undo what that
    // line does.
    EXPECT_FALSE(DeveloperConsole::IsShown());

    // In turn: a time that is not a number, a time with no command, a time earlier than the one
    // before it, and a negative time. The error has to mention a line so the developer can find
    // the mistake.
    for (const char* bad : {"soon help\n", "1\n", "2 help\n1 help\n", "-1 help\n"}) {
        EXPECT_FALSE(ConsoleScript::Parse(bad, error)) << bad;
        EXPECT_NE(error.find("line"), std::string::npos) << bad;
    }
}

}  // namespace
}  // namespace tolvan::testing
