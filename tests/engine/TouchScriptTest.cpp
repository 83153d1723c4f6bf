// Timed touches from a file: what a line may hold and when each touch reaches the input.

#include <string>

#include <gtest/gtest.h>

#include "support/LogCapture.h"

#include "UiTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/time/Player.h"

namespace tolvan::engine {
namespace {

using tolvan::testing::LogCapture;

TEST(TouchScriptTest, ReadsTouchesInTimeOrderAndSkipsCommentsAndBlankLines) {
    std::string error;
    // The text is out of order on purpose: the touch at 2 s stands between the two at 2.5 s.
    // Sorting by time must move it to the front and leave the other two as they were, so "ended"
    // comes before "moved".
    const auto script = TouchScript::Parse("# a tap\n\n2.5 300 200 ended\n2 300 200 began\n2.5 310 200 moved\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Entries().size(), 3u);
    EXPECT_EQ(script->Entries()[0].phase, TouchPhase::Began);
    EXPECT_EQ(script->Entries()[0].seconds, 2.0);
    // Equal times keep the file's order.
    EXPECT_EQ(script->Entries()[1].phase, TouchPhase::Ended);
    EXPECT_EQ(script->Entries()[2].phase, TouchPhase::Moved);
    EXPECT_EQ(script->Entries()[2].position, Vector2(310.0f, 200.0f));
}

TEST(TouchScriptTest, ALineThatIsNoTouchIsRefusedWithItsNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The first case puts a good line before the bad one to show that the number is that of the
    // refused line. A finger of 10 is refused as a malformed line, and a negative time before
    // "type" gets the format message, not the one about the time.
    const Case cases[] = {
        {"1 2 3 began\n1 2 pressed\n", "line 2: not"},
        {"1 2 3 pressed\n", "line 1: unknown phase \"pressed\""},
        {"-1 2 3 began\n", "line 1: the time must be 0 or more"},
        {"1 nan 3 began\n", "line 1:"},
        {"1 2 3 began extra\n", "line 1: not"},
        {"1 2 3 began 10\n", "line 1: not"},
        {"1 2 3 began 1 2\n", "line 1: not"},
        {"1 type\n", "line 1: not \"<seconds> type <text>\""},
        {"-1 type Anna\n", "line 1: not \"<seconds> type <text>\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(TouchScript::Parse(c.text, error));
        // The expected texts are only parts of the message, so they are searched for, not
        // compared.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(TouchScriptTest, ASecondFingerTouchesBesideThePrimaryOne) {
    Player player;
    std::string error;
    auto script = TouchScript::Parse("0.1 100 50 began 0\n0.1 300 50 began 1\n0.2 320 50 moved 1\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Entries()[1].finger, 1);
    EXPECT_EQ(script->Entries()[0].finger, 0);
    // Install hands the script to the player, so RunFrames alone delivers the touches; the fixture
    // further down calls InjectDue itself instead.
    script->Install(player);
    // Six frames of 0.05 s reach about 0.3 s, past the last entry at 0.2 s. Neither finger has
    // ended, so both still count, and finger 1 already shows its moved position.
    player.RunFrames(6, 0.05);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(320.0f, 50.0f));
    // Input is static, so fingers left down here would still be down in the next test.
    Input::Reset();
}

TEST(TouchScriptTest, EachTouchReachesTheInputInTheFirstFrameAtItsTime) {
    Player player;
    std::string error;
    auto script = TouchScript::Parse("0.5 100 50 began\n0.6 100 50 ended\n", error);
    ASSERT_TRUE(script) << error;
    script->Install(player);
    bool down = false;
    bool up = false;
    double downAt = 0.0;
    // Frames run one at a time because the button's down and up states last a single frame and
    // would be missed in a longer run. The limit of 40 frames, about 2 s, ends the loop if the
    // touch does not come up.
    for (int frame = 0; frame < 40 && !up; ++frame) {
        player.RunFrames(1, 0.05);
        if (Input::GetMouseButtonDown(0)) {
            down = true;
            downAt = player.RealtimeSinceStart();
            EXPECT_EQ(Input::mousePosition(), Vector2(100.0f, 50.0f));
        }
        up = Input::GetMouseButtonUp(0);
    }
    EXPECT_TRUE(down);
    EXPECT_TRUE(up);
    // With frames of 0.05 s the touch due at 0.5 s must show no earlier than that and less than
    // one frame later. The 1e-9 takes up the rounding from adding 0.05 repeatedly.
    EXPECT_GE(downAt, 0.5 - 1e-9);
    EXPECT_LT(downAt, 0.55 + 1e-9);
    Input::Reset();
}

TEST(TouchScriptTest, TypedTextReachesTheKeyboardInputAtItsTimeWithItsBlanks) {
    Player player;
    std::string error;
    // What follows "type" up to the end of the line is one text, so "Anna belle" stays a single
    // entry with its blank.
    auto script = TouchScript::Parse("0.1 100 50 began\n0.3 type Anna belle\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Entries().size(), 2u);
    EXPECT_FALSE(script->Entries()[0].typed);
    script->Install(player);
    std::string typed;
    double typedAt = 0.0;
    // The typed text is read after each frame and the loop stops at the first frame that has some,
    // which gives the time it arrived.
    for (int frame = 0; frame < 20 && typed.empty(); ++frame) {
        player.RunFrames(1, 0.05);
        typed = Input::inputString();
        typedAt = player.RealtimeSinceStart();
    }
    EXPECT_EQ(typed, "Anna belle");
    EXPECT_GE(typedAt, 0.3 - 1e-9);
    Input::Reset();
}

TEST(TouchScriptTest, ATouchMayNameAWorldPointOrAnObjectInPlaceOfPixels) {
    struct Case {
        const char* line;
        const char* target;
        TouchPhase phase;
        int finger;
    };
    // "#2" picks the second match, and a number after the phase is the finger, 0 when left out.
    // Quotes let a name hold blanks and are gone from the description; in "Row 3"#12 the 3 belongs
    // to the name and the 12 is the match number.
    const Case cases[] = {
        {"1 at 1 0 -2.5 began", "(1, 0, -2.5)", TouchPhase::Began, 0},
        {"1 on ShopUi(Clone)/Close ended", "ShopUi(Clone)/Close", TouchPhase::Ended, 0},
        {"1 on Tiles/Tile#2 began 1", "Tiles/Tile#2", TouchPhase::Began, 1},
        {"1 on \"Buy button\"/Label moved", "Buy button/Label", TouchPhase::Moved, 0},
        {"1 on \"Row 3\"#12 began", "Row 3#12", TouchPhase::Began, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const auto script = TouchScript::Parse(c.line, error);
        ASSERT_TRUE(script) << error;
        const TouchScript::Entry& entry = script->Entries().at(0);
        ASSERT_TRUE(entry.target);
        EXPECT_EQ(entry.target->Describe(), c.target);
        EXPECT_EQ(entry.phase, c.phase);
        EXPECT_EQ(entry.finger, c.finger);
        EXPECT_EQ(entry.line, 1);
    }
    // In order: a world point with two coordinates, one that is not a number, an empty step in a
    // path, match 0 although counting starts at 1, no path, an unclosed quote, and a finger of two
    // digits.
    const char* refused[] = {"1 at 1 2 began", "1 at 1 nan 2 began", "1 on a//b began", "1 on X#0 began",
                             "1 on began", "1 on \"open began", "1 on Close began 12"};
    for (const char* line : refused) {
        SCOPED_TRACE(line);
        std::string error;
        EXPECT_FALSE(TouchScript::Parse(line, error));
        // rfind from position 0 only matches at the very start, so this asks that the message
        // begins with the line number.
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

// These tests do not install their script in the player. They pass it the player's time before
// each step, so a test can change the scene between two touches and carry on with the same script.
class TouchTargetTest : public testing::UiTest {
protected:
    void TearDown() override {
        Input::Reset();
        UiTest::TearDown();
    }
    // The main camera 10 m up and 10 m back, looking down at 45 degrees, taps reaching the
    // colliders it sees.
    Camera* MainCameraLookingDown() {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        Camera* camera = eye->AddComponent<Camera>();
        eye->AddComponent<PhysicsRaycaster>();
        eye->transform()->SetPosition(Vector3(0, 10, -10));
        // Ten down over ten ahead puts the world origin on the view's axis, so objects near it
        // appear around the middle of the screen.
        eye->transform()->SetRotation(Quaternion::Euler(Vector3(45, 0, 0)));
        return camera;
    }
    // Runs frames until the primary pointer goes down; where it went down, or nothing.
    std::optional<Vector2> RunToPress(TouchScript& script, double until) {
        // The limit is a point on the player's clock, not a duration; a caller that wants "one
        // more second" adds it to the current time.
        while (player->RealtimeSinceStart() < until) {
            // Due touches go in before the step, so that the frame run by the step sees them and
            // the button check after it can catch the press.
            script.InjectDue(player->RealtimeSinceStart());
            Step(0.05);
            // Returning at the press leaves the later entries in the script, the matching "ended"
            // among them; the next call goes on from there.
            if (Input::GetMouseButtonDown(0)) return Input::mousePosition();
        }
        return std::nullopt;
    }
};

TEST_F(TouchTargetTest, ATapOnAPathLandsOnTheCentreOfTheNthMatchUnderThatAncestor) {
    GameObject* list = Place("Tiles", canvasObject, Vector2(960, 540), Vector2(800, 200));
    Place("Tile", canvasObject, Vector2(100, 100), Vector2(50, 50));  // not under "Tiles"
    // First match for "Tiles/Tile"; the one inside Row is the second, because a path may skip
    // levels between its steps.
    Place("Tile", list, Vector2(100, 100), Vector2(50, 50));
    GameObject* row = Place("Row", list, Vector2(400, 100), Vector2(800, 100));
    GameObject* second = Place("Tile", row, Vector2(300, 60), Vector2(50, 50));
    std::string error;
    auto script = TouchScript::Parse("0.1 on Tiles/Tile#2 began\n0.2 on Tiles/Tile#2 ended\n", error);
    ASSERT_TRUE(script) << error;
    const auto pressed = RunToPress(*script, 1.0);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(*pressed, RectTransformUtility::ScreenCenter(testing::RectOf(second)));
    EXPECT_EQ(script->Delay(), 0.0);
    // With Row named in the path the tile directly under Tiles no longer fits, so one match
    // remains.
    EXPECT_EQ(TouchTarget::OnPath("Canvas/Tiles/Row/Tile", 1)->Matches(), std::vector<GameObject*>{second});
    EXPECT_TRUE(TouchTarget::OnPath("Row/Tiles/Tile", 1)->Matches().empty()) << "ancestors in their order only";
}

TEST_F(TouchTargetTest, ATargetNotThereYetIsAwaitedAndTheRestOfTheScriptWaitsAsLong) {
    std::string error;
    auto script = TouchScript::Parse("0.2 on Later began\n0.3 on Later ended\n0.5 200 200 began\n", error);
    ASSERT_TRUE(script) << error;
    // The touch is due at 0.2 s and its target is missing, so the script stands still until this
    // run ends at about 1.0 s.
    EXPECT_FALSE(RunToPress(*script, 1.0)) << "nothing named Later exists yet";
    GameObject* later = Place("Later", canvasObject, Vector2(400, 300), Vector2(80, 40));
    const auto pressed = RunToPress(*script, 2.0);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(*pressed, RectTransformUtility::ScreenCenter(testing::RectOf(later)));
    // Due at 0.2 s and found at about 1.0 s makes a delay of 0.8 s; the tolerance is a little over
    // one 0.05 s frame.
    EXPECT_NEAR(script->Delay(), 0.8, 0.06);
    // The raw touch 0.3 s after the awaited one keeps its distance to it.
    const double awaitedAt = player->RealtimeSinceStart();
    const auto raw = RunToPress(*script, 3.0);
    ASSERT_TRUE(raw);
    EXPECT_EQ(*raw, Vector2(200, 200));
    // 0.5 - 0.2 = 0.3 s in the script. Both touches land on frame boundaries, so the tolerance
    // allows for two frames.
    EXPECT_NEAR(player->RealtimeSinceStart() - awaitedAt, 0.3, 0.11);
}

TEST_F(TouchTargetTest, ATargetThatNeverComesIsLoggedAndItsTouchLeftOutToItsEnd) {
    LogCapture log;
    std::string error;
    // The moved and ended lines have plain pixels but belong to the touch that never went down, so
    // they are dropped with it. The began at 0.4 s starts a new touch and is delivered.
    auto script = TouchScript::Parse("0.1 on Nowhere began\n0.2 300 300 moved\n0.3 300 300 ended\n"
                                     "0.4 500 100 began\n", error);
    ASSERT_TRUE(script) << error;
    const auto pressed = RunToPress(*script, 8.0);
    ASSERT_TRUE(pressed) << "the touch after the lost one still comes";
    EXPECT_EQ(*pressed, Vector2(500, 100));
    EXPECT_TRUE(log.Contains(LogType::Error, "touches: line 1: \"Nowhere\" is not on screen after 5 s; the touch is left out"));
    // The wait of 5 s shifts the rest of the script, so the touch written at 0.4 s comes at 5.4 s
    // or later.
    EXPECT_GE(player->RealtimeSinceStart(), 5.4);
}

TEST_F(TouchTargetTest, AfterOneMissTheNextTargetsAreNotAwaitedUntilOneIsFound) {
    LogCapture log;
    Place("Here", canvasObject, Vector2(700, 300), Vector2(80, 40));
    std::string error;
    // Only the first miss is waited for, from 0.1 s to about 5.1 s, which moves the touch on Here
    // to about 5.4 s. A second wait of 5 s would push it beyond the 6 s this run allows.
    auto script = TouchScript::Parse("0.1 on Nowhere began\n0.2 on Nowhere/Either began\n0.3 on Nowhere/Else ended\n"
                                     "0.4 on Here began\n0.5 on Here ended\n0.6 on Later began\n", error);
    ASSERT_TRUE(script) << error;
    const auto pressed = RunToPress(*script, 6.0);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(*pressed, RectTransformUtility::ScreenCenter(testing::RectOf(GameObject::Find("Canvas/Here"))));
    EXPECT_LT(player->RealtimeSinceStart(), 5.6) << "one wait for the first miss, none for the second";
    EXPECT_TRUE(log.Contains(LogType::Error, "touches: line 2: \"Nowhere/Either\" is not on screen either"));
    // Found again: the next missing target is waited for once more.
    const double before = player->RealtimeSinceStart();
    Place("Later", canvasObject, Vector2(200, 200), Vector2(80, 40));
    // The object exists but is inactive, which counts as not being on screen.
    GameObject::Find("Canvas/Later")->SetActive(false);
    RunToPress(*script, before + 2.0);
    // Finding Here ended the run of misses. Two seconds are less than the 5 s wait, so the touch
    // is still pending; without a new wait it would have been dropped and the script finished.
    EXPECT_FALSE(script->Finished()) << "the touch on Later waits";
}

// "if-on" taps what an earlier step may have left open: a target that is there is tapped as
// "on" taps it; one that is not costs no wait, no line and no miss for the touches after it.
TEST_F(TouchTargetTest, AnIfOnTouchTapsItsTargetWhenShownAndIsLeftOutAtOnceWhenNot) {
    LogCapture log;
    GameObject* open = Place("Open", canvasObject, Vector2(300, 300), Vector2(80, 40));
    std::string error;
    // Neither Closed touch may count as a miss: after a miss the next absent target is not
    // awaited, and the last line checks that Later still is.
    auto script = TouchScript::Parse("0.1 if-on Closed began\n0.2 if-on Closed ended\n"
                                     "0.3 if-on Open began\n0.4 if-on Open ended\n0.6 on Later began\n", error);
    ASSERT_TRUE(script) << error;
    const auto pressed = RunToPress(*script, 1.0);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(*pressed, RectTransformUtility::ScreenCenter(testing::RectOf(open)));
    EXPECT_LT(player->RealtimeSinceStart(), 0.5) << "no wait for the closed one";
    EXPECT_EQ(script->Delay(), 0.0);
    EXPECT_FALSE(log.Contains(LogType::Error, "Closed"));
    // Later is due at 0.6 s, so at 1.5 s it has been awaited for about 0.9 s, well inside the 5 s
    // after which it would be given up.
    RunToPress(*script, 1.5);
    EXPECT_FALSE(script->Finished()) << "the plain touch after them still waits for its target";
}

TEST_F(TouchTargetTest, AWorldPointLandsWhereTheMainCameraShowsItAndIsAwaitedBehindIt) {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    Camera* camera = object->AddComponent<Camera>();
    object->transform()->SetPosition(Vector3(0, 10, -10));
    object->transform()->SetRotation(Quaternion::Euler(Vector3(45, 0, 0)));
    const Vector3 ahead(2, 0, 1);
    const Vector3 expected = camera->WorldToScreenPoint(ahead);
    // z is the depth in front of the camera. Were it not positive, x and y would be no place on
    // the screen to compare with.
    ASSERT_GT(expected.z, 0.0f);
    std::string error;
    // The second point is level with the camera at (0, 10, -10) but 20 m further back, so it lies
    // behind the view.
    auto script = TouchScript::Parse("0.1 at 2 0 1 began\n0.2 at 0 10 -30 began 1\n", error);
    ASSERT_TRUE(script) << error;
    const auto pressed = RunToPress(*script, 1.0);
    ASSERT_TRUE(pressed);
    EXPECT_NEAR(pressed->x, expected.x, 0.01f);
    EXPECT_NEAR(pressed->y, expected.y, 0.01f);
    // Half a second of frames passes the due time of 0.2 s but stays far below the 5 s after which
    // the target would be given up.
    for (int frame = 0; frame < 10; ++frame) {
        script->InjectDue(player->RealtimeSinceStart());
        Step(0.05);
    }
    EXPECT_FALSE(script->Finished()) << "a point behind the camera is not on screen";
}


// A scene object is tapped where a tap reaches it: a button over its pivot, or a pivot on
// the ground below the screen's edge while its body stands in sight, moves the touch onto
// a part of it the pointer hits; with no part in sight it is awaited as before.
TEST_F(TouchTargetTest, ASceneObjectIsTappedWhereATapReachesItNotUnderAButtonOrOffTheScreen) {
    Camera* camera = MainCameraLookingDown();
    // The named root has its pivot on the ground and no collider; the box sits on the child,
    // raised by half its height so that it stands on the ground. A hit on the child must therefore
    // count as a hit on the named object.
    const auto building = [](const char* name, const Vector3& at, float height) {
        GameObject* root = GameObject::Create(name);
        root->transform()->SetPosition(at);
        GameObject* walls = GameObject::Create("Walls", root->transform());
        walls->transform()->SetLocalPosition(Vector3(0, height * 0.5f, 0));
        walls->transform()->SetLocalScale(Vector3(2, height, 2));
        walls->AddComponent<BoxCollider>();
        return root;
    };
    GameObject* house = building("House", Vector3(0, 0, 0), 2.0f);
    const Vector3 pivot = camera->WorldToScreenPoint(Vector3::zero);
    GameObject* button = Place("Button", canvasObject, Vector2(pivot.x, pivot.y), Vector2(60, 60));
    // The Image is what makes the button catch rays; without it a tap on the pivot would go
    // through to the house.
    button->AddComponent<Image>();
    // Its pivot lies below the screen's lower edge; the top of its walls does not.
    GameObject* tower = building("Tower", Vector3(2, 0, -8), 8.0f);
    ASSERT_LT(camera->WorldToScreenPoint(tower->transform()->position()).y, 0.0f);

    std::string error;
    auto script = TouchScript::Parse("0.1 on House began\n0.2 on House ended\n0.4 on Tower began\n0.5 on Tower ended\n",
                                     error);
    ASSERT_TRUE(script) << error;
    std::vector<RaycastResult> hits;
    const auto topmostAt = [&](const Vector2& at) {
        PointerEventData data;
        data.position = at;
        eventSystem->RaycastAll(data, hits);
        // The hit object is the walls, so its parent's name is the building's. A hit on the button
        // would give the canvas instead, and no hit gives an empty name; both fail the comparison.
        return hits.empty() ? std::string() : hits.front().gameObject->transform()->parent()->gameObject()->name();
    };
    // The targets stand in the script's order, since each RunToPress returns at the next press.
    for (GameObject* target : {house, tower}) {
        const auto pressed = RunToPress(*script, player->RealtimeSinceStart() + 1.0);
        ASSERT_TRUE(pressed) << target->name();
        EXPECT_EQ(topmostAt(*pressed), target->name());
    }
    EXPECT_EQ(script->Delay(), 0.0) << "neither was waited for";
}

// A scene object on the screen but behind another is awaited as a missing one is: tapped
// once it steps out, or, when it never does, where it shows after the wait, with a line.
TEST_F(TouchTargetTest, ASceneObjectBehindAnotherIsAwaitedAndThenTappedWhereItShows) {
    LogCapture log;
    MainCameraLookingDown();
    const auto box = [](const char* name, const Vector3& at, const Vector3& size) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->transform()->SetLocalScale(size);
        object->AddComponent<BoxCollider>();
        return object;
    };
    box("Worker", Vector3(0, 0.5f, 2), Vector3(0.5f, 1, 0.5f));
    // A wide, tall mill between the camera and the worker hides every part of it.
    GameObject* mill = box("Mill", Vector3(0, 2, -1), Vector3(8, 6, 1));
    std::string error;
    auto script = TouchScript::Parse("0.1 on Worker began\n0.2 on Worker ended\n"
                                     "0.3 on Worker began\n0.4 on Worker ended\n", error);
    ASSERT_TRUE(script) << error;
    // The worker's place is on screen, yet a tap there would hit the mill, so the touch is held
    // back.
    EXPECT_FALSE(RunToPress(*script, 1.0)) << "no tap on the mill in its place";
    mill->SetActive(false);
    ASSERT_TRUE(RunToPress(*script, 2.0));
    // Due at 0.1 s and reachable from about 1.0 s, hence 0.9 s.
    EXPECT_NEAR(script->Delay(), 0.9, 0.11);
    EXPECT_FALSE(log.Contains(LogType::Error, "behind something"));

    // The mill comes back before the third line is due, so that touch finds the worker hidden
    // again. Unlike a missing target, which is left out, a hidden one is still tapped when the
    // wait is over.
    mill->SetActive(true);
    const double hiddenAt = player->RealtimeSinceStart();
    const auto pressed = RunToPress(*script, hiddenAt + 8.0);
    ASSERT_TRUE(pressed) << "tapped after all";
    // The wait is 5 s; the bound is a little lower to leave room for frame steps.
    EXPECT_GE(player->RealtimeSinceStart() - hiddenAt, 4.9);
    // The line gives x and z of the position: the worker at (0, 0.5, 2) is reported as (0.0, 2.0).
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "touches: line 3: \"Worker\" at (0.0, 2.0) is behind something after 5 s; tapped where it shows"));
}

// A window that has just opened takes no taps till it is laid out and lets rays through; a
// tap on one of its rows before then would land on the ground behind it. One that something
// else keeps covering is tapped where it is after the wait, with a line.
TEST_F(TouchTargetTest, AWindowRowIsAwaitedTillATapThereReachesIt) {
    LogCapture log;
    GameObject* window = Place("Window", canvasObject, Vector2(960, 540), Vector2(600, 400));
    CanvasGroup* group = window->AddComponent<CanvasGroup>();
    // The group switches off rays for everything inside the window, so the tile is laid out and
    // visible but a tap on it would pass through.
    group->blocksRaycasts = false;
    GameObject* tile = Place("Tile", window, Vector2(100, 100), Vector2(80, 80));
    tile->AddComponent<Image>();
    // The caption gets no Image, so a ray at its centre finds the tile beneath it. It must not be
    // awaited for that, or it would wait the full 5 s.
    Place("Caption", tile, Vector2(40, 40), Vector2(60, 20));
    std::string error;
    auto script = TouchScript::Parse("0.1 on Window/Tile began\n0.2 on Window/Tile ended\n"
                                     "0.3 on Tile/Caption began\n0.4 on Tile/Caption ended\n"
                                     "0.5 on Window/Tile began\n0.6 on Window/Tile ended\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_FALSE(RunToPress(*script, 1.0)) << "no tap through the window";
    group->blocksRaycasts = true;
    const auto pressed = RunToPress(*script, 2.0);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(*pressed, RectTransformUtility::ScreenCenter(testing::RectOf(tile)));
    // Due at 0.1 s and tapped once the window takes rays at about 1.0 s, so the delay is 0.9 s.
    EXPECT_NEAR(script->Delay(), 0.9, 0.11);
    const double before = player->RealtimeSinceStart();
    ASSERT_TRUE(RunToPress(*script, before + 1.0)) << "a caption that takes no rays is tapped as it is";
    EXPECT_LT(player->RealtimeSinceStart() - before, 0.5);

    // Placed last on the canvas, outside the window and as large as 1920x1080, the toast covers
    // the tile completely and catches its rays.
    Place("Toast", canvasObject, Vector2(960, 540), Vector2(1920, 1080))->AddComponent<Image>();
    const double coveredAt = player->RealtimeSinceStart();
    // Eight seconds leave room for the 5 s wait and the tap that follows it.
    ASSERT_TRUE(RunToPress(*script, coveredAt + 8.0));
    EXPECT_GE(player->RealtimeSinceStart() - coveredAt, 4.9);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "touches: line 5: \"Window/Tile\" is behind something after 5 s; tapped where it shows"));
}

// A bubble or a button over every point of an object answers for it, as a finger on the
// bubble of a site finishes the site: the touch goes down at once, no wait and no line.
TEST_F(TouchTargetTest, ASceneObjectUnderAUiElementIsTappedAtOnce) {
    LogCapture log;
    Camera* camera = MainCameraLookingDown();
    GameObject* site = GameObject::Create("Site");
    site->transform()->SetPosition(Vector3(0, 0.25f, 0));
    site->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    site->AddComponent<BoxCollider>();
    const Vector3 over = camera->WorldToScreenPoint(Vector3(0, 0.25f, 0));
    // 300x300 pixels around the centre of a box half a metre wide leave no part of it uncovered,
    // so the touch cannot move aside to a free point. What covers it is a UI element, not a scene
    // object as the mill is, and that decides against waiting.
    Place("Bubble", canvasObject, Vector2(over.x, over.y), Vector2(300, 300))->AddComponent<Image>();
    std::string error;
    auto script = TouchScript::Parse("0.1 on Site began\n0.2 on Site ended\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(RunToPress(*script, 1.0));
    EXPECT_EQ(script->Delay(), 0.0);
    EXPECT_FALSE(log.Contains(LogType::Error, "behind something"));
}

// A worker who walks on between the finger going down on it and coming up is still under
// the finger: the touch comes up where it went down, a tap, not a short drag after it.
TEST_F(TouchTargetTest, AFingerOnAWalkingObjectComesUpWhereItWentDown) {
    MainCameraLookingDown();
    GameObject* worker = GameObject::Create("Worker");
    worker->transform()->SetPosition(Vector3(0, 0.5f, 2));
    worker->transform()->SetLocalScale(Vector3(2, 1, 0.5f));
    worker->AddComponent<BoxCollider>();
    std::string error;
    auto script = TouchScript::Parse("0.1 on Worker began\n0.3 on Worker ended\n", error);
    ASSERT_TRUE(script) << error;
    const auto down = RunToPress(*script, 1.0);
    ASSERT_TRUE(down);
    // The box is 2 m wide, so after a step of 0.4 m it spans x from -0.6 to 1.4 and the point
    // first touched still lies on it.
    worker->transform()->SetPosition(Vector3(0.4f, 0.5f, 2));
    std::optional<Vector2> up;
    // RunToPress only reports a press, so the release is looked for with the same inject-then-step
    // loop.
    while (!up && player->RealtimeSinceStart() < 2.0) {
        script->InjectDue(player->RealtimeSinceStart());
        Step(0.05);
        if (Input::GetMouseButtonUp(0)) up = Input::mousePosition();
    }
    ASSERT_TRUE(up);
    // The "ended" line names the worker too, but its position is not worked out anew from where
    // the worker now stands; the two points must be exactly equal.
    EXPECT_EQ(*up, *down);
}

}  // namespace
}  // namespace tolvan::engine
