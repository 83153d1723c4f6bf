// World bubbles over object views: every spawn kind, placement on and off screen, their
// lifetimes and their end with their object.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BubbleTestSupport.h"
#include "avatars/ActorView.h"
#include "avatars/SkinSwapper.h"
#include "support/SnapshotRig.h"
#include "social/records/EmoteDesc.h"
#include "support/LogCapture.h"
#include "ui/bubbles/BubbleBehaviourBase.h"
#include "ui/bubbles/EmoticonBubbleBehaviour.h"
#include "ui/bubbles/QuickNotifyBubbleBehaviour.h"
#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// The size is of no interest here; the name is what tests compare to tell which sprite a bubble
// shows.
engine::SpriteRef Sprite(const std::string& name) { return engine::Sprite::Create(name, Vector2(10, 10)); }

// An empty handle counts as not active, so a bubble that lacks a part can be checked like one that
// has it switched off.
bool Active(const engine::Handle<engine::GameObject>& part) { return part && part->activeSelf(); }
bool Enabled(const engine::Handle<engine::Image>& image) { return image && image->enabled(); }

class WorldBubblesTest : public BubbleTest {};

enum class Placement { Centre, Root };

// One way to spawn a bubble and what it must look like. The background is a pointer to member, so
// that a row can name the field before any bubble exists.
struct SpawnCase {
    const char* name;
    std::function<BubbleUi*(BubbleManager&, ObjView*)> spawn;
    engine::Handle<engine::GameObject> BubbleUi::*background;
    bool textShown;
    bool iconShown;
    bool quickNotify;
};

TEST_F(WorldBubblesTest, EveryKindFloatsOverItsViewWithItsBackgroundAndContent) {
    const engine::SpriteRef leaf = Sprite("Leaf");
    // Some lambdas hold leaf by reference, which works because the table is used up within this
    // test. The lock row expects no icon although it passes a sprite: that kind puts it in its
    // lock frame.
    const std::vector<SpawnCase> cases = {
        {"text", [](BubbleManager& m, ObjView* v) { return m.SpawnTextBubble(v, "Hello", engine::Color::red); },
         &BubbleUi::bubbleBackerRound, true, false, true},
        {"speech", [](BubbleManager& m, ObjView* v) { return m.SpawnSpeechBubble(v, "Hi"); },
         &BubbleUi::bubbleBackerRound, true, false, false},
        {"simple", [&](BubbleManager& m, ObjView* v) { return m.SpawnSimpleBubble(v, leaf); },
         &BubbleUi::bubbleBackerRound, false, true, false},
        {"simple notify", [&](BubbleManager& m, ObjView* v) { return m.SpawnSimpleNotifyBubble(v, leaf); },
         &BubbleUi::bubbleBackerRound, false, true, true},
        {"square", [&](BubbleManager& m, ObjView* v) { return m.SpawnSquareBorderedNotifyBubble(v, leaf, true); },
         &BubbleUi::bubbleBackerRectangularBordered, false, true, true},
        {"lock", [&](BubbleManager& m, ObjView* v) { return m.SpawnSquareBorderedLockNotifyBubble(v, leaf, true); },
         &BubbleUi::bubbleBackerRectangularBordered, false, false, true},
        {"interaction notify",
         [&](BubbleManager& m, ObjView* v) { return m.SpawnObjectInteractionNotifyBubble(v, leaf, true); },
         &BubbleUi::bubbleBackerRectangular, false, true, true},
        {"interaction permanent",
         [&](BubbleManager& m, ObjView* v) { return m.SpawnObjectInteractionPermanentBubble(v, leaf, false); },
         &BubbleUi::bubbleBackerRectangular, false, true, false},
        {"aggro", [](BubbleManager& m, ObjView* v) { return m.SpawnAggroBubble(v); }, &BubbleUi::bubbleBackerDanger,
         false, true, true},
        {"generated",
         [](BubbleManager& m, ObjView* v) { return m.SpawnGeneratedIconBubble(v, BubbleDisplayMode::ScreenCenter); },
         &BubbleUi::bubbleBackerRound, false, true, false},
    };
    for (const SpawnCase& c : cases) {
        SCOPED_TRACE(c.name);
        ObjView* view = MakeView(c.name, Vector3(2, 1, 0));
        BubbleUi* bubble = c.spawn(Bubbles(), view);
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->IsShown());
        EXPECT_TRUE(Active(bubble->*c.background));
        // Counting all four backgrounds shows that the expected one is the only one switched on,
        // not merely one of several.
        int backgrounds = 0;
        for (auto part : {&BubbleUi::bubbleBackerRound, &BubbleUi::bubbleBackerRectangular,
                          &BubbleUi::bubbleBackerRectangularBordered, &BubbleUi::bubbleBackerDanger})
            backgrounds += Active(bubble->*part) ? 1 : 0;
        EXPECT_EQ(backgrounds, 1);
        EXPECT_EQ(bubble->text->enabled(), c.textShown);
        EXPECT_EQ(Enabled(bubble->icon), c.iconShown);
        // The behaviour's type decides both the lifetime and the height of a bubble, so the flag
        // is used again for the raise below. For an object 2 units high a notice floats 1.2 above
        // the root and any other bubble 2.
        EXPECT_EQ(dynamic_cast<QuickNotifyBubbleBehaviour*>(bubble->Behaviour()) != nullptr, c.quickNotify);
        EXPECT_EQ(bubble->transform()->parent(), fade->fadeRoot.Get());
        // Notices stand lower than the others: at 0.6 of the object's height over its root.
        const Vector3 raise(0, bubble->Behaviour()->ObjectHeight() * (c.quickNotify ? 0.6f : 1.0f), 0);
        Step();
        // The expected point is worked out anew from the view's present position, once where it
        // was made and once after the move. Half a pixel is allowed for rounding.
        const Vector3 over = ScreenOf(view->Position() + raise);
        EXPECT_NEAR(bubble->transform()->position().x, over.x, 0.5f);
        EXPECT_NEAR(bubble->transform()->position().y, over.y, 0.5f);
        // A single frame must be enough for the bubble to catch up with its object.
        view->gameObject()->transform()->SetPosition(Vector3(-3, -2, 0));
        Step();
        const Vector3 moved = ScreenOf(view->Position() + raise);
        EXPECT_NEAR(bubble->transform()->position().x, moved.x, 0.5f) << "follows its object";
        EXPECT_NEAR(bubble->transform()->position().y, moved.y, 0.5f);
    }
}

TEST_F(WorldBubblesTest, TheLockNotificationShowsItsSpriteOnlyInTheLockFrame) {
    BubbleUi* bubble = Bubbles().SpawnSquareBorderedLockNotifyBubble(MakeView("Tree", Vector3()), Sprite("Lock"), true);
    EXPECT_FALSE(bubble->icon->enabled());
    EXPECT_TRUE(Active(bubble->squareLockContainer));
    // The sprite has gone to the image of the lock frame, and the ordinary square container stays
    // off, so it cannot show twice.
    EXPECT_EQ(bubble->squareLockContainerImage->sprite()->name, "Lock");
    EXPECT_FALSE(Active(bubble->squareContainer));
    EXPECT_FALSE(bubble->squareContainerErrorImage->enabled()) << "the flag has no effect";
}

TEST_F(WorldBubblesTest, TheAggroBubbleIsLargerAndTheInteractionShapeUsesTheTintedMaterial) {
    BubbleUi* aggro = Bubbles().SpawnAggroBubble(MakeView("Wolf", Vector3()));
    // The enlargement sits on codeScaler, a transform of its own, and not on the bubble's root.
    EXPECT_FLOAT_EQ(aggro->codeScaler->localScale().x, BubbleManager::AggroBubbleSize);
    BubbleUi* shape = Bubbles().SpawnObjectInteractionNotifyBubble(MakeView("Gift", Vector3()), Sprite("Gift"), true);
    EXPECT_EQ(shape->icon->material, "TintedShape");
    // Only the last argument differs in kind from the bubble before: true gives the icon the
    // tinted material, false does not.
    BubbleUi* plain = Bubbles().SpawnObjectInteractionNotifyBubble(MakeView("Gift2", Vector3()), Sprite("Gift"), false);
    EXPECT_EQ(plain->icon->material, "");
}

// The viewport runs from 0 to 1 across the screen. The clipped point is measured from the screen's
// centre, so its borders lie at -0.5 and 0.5. The angle is in degrees.
struct ClipCase {
    Vector2 viewport;
    Vector2 clipped;
    float angle;
};

TEST_F(WorldBubblesTest, OffScreenPointsClipToTheBorderAndTurnThePointer) {
    // Angles start at 0 for straight down and grow through right (90) and up (180) to left (270).
    // For the viewport point (2.5, 1.5) the offset from the centre is (2, 1); x needs the factor
    // 0.25 to reach 0.5 and y only 0.5, so the smaller factor wins and gives (0.5, 0.25). The last
    // row lies in the same direction and so has the same angle.
    const std::vector<ClipCase> cases = {
        {{0.5f, 1.7f}, {0.0f, 0.5f}, 180.0f},    // straight above: -180 stored as 180
        {{1.5f, 0.5f}, {0.5f, 0.0f}, 90.0f},     // middle of the right edge
        {{0.5f, -1.0f}, {0.0f, -0.5f}, 0.0f},    // straight below
        {{-1.5f, 0.5f}, {-0.5f, 0.0f}, 270.0f},  // left
        {{2.5f, 1.5f}, {0.5f, 0.25f}, 116.57f},  // upper right, the side crossed last
        {{0.7f, 0.6f}, {0.2f, 0.1f}, 116.57f},   // on screen: unchanged
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.viewport.x) + "," + ::testing::PrintToString(c.viewport.y));
        // ClipPosition expects a point relative to the centre, hence the subtraction of one half
        // on both axes.
        const Vector2 p = BubbleBehaviourBase::ClipPosition(c.viewport - Vector2(0.5f, 0.5f));
        EXPECT_NEAR(p.x, c.clipped.x, 1e-4f);
        EXPECT_NEAR(p.y, c.clipped.y, 1e-4f);
        EXPECT_NEAR(BubbleBehaviourBase::EdgeAngle(p), c.angle, 0.01f);
    }
}

TEST_F(WorldBubblesTest, AnEdgeBubbleWaitsUntilItsObjectLeavesTheScreenThenPointsAtIt) {
    ObjView* quest = MakeView("QuestBoard", Vector3(0, 0, 0));
    BubbleUi* bubble = Bubbles().SpawnGeneratedIconBubble(quest, BubbleDisplayMode::ScreenEdge);
    // Hidden by hand so that the two frames which follow can show that an edge bubble leaves its
    // state alone as long as its object has not left the screen.
    bubble->Hide();
    Step();
    Step();
    EXPECT_FALSE(bubble->IsShown()) << "on screen from the start: the state it was given stays";
    quest->transform()->SetPosition(Vector3(0, 12, 0));  // viewport (0.5, 1.7)
    Step();
    EXPECT_TRUE(bubble->IsShown());
    EXPECT_NEAR(bubble->transform()->position().x, 960.0f, 0.5f);
    EXPECT_NEAR(bubble->transform()->position().y, 1080.0f, 0.5f) << "at the top edge";
    // The pointer turns by a share of the remaining angle each frame. Twenty frames leave next to
    // nothing of it, so the next turn starts from 180.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_NEAR(bubble->Behaviour()->RotatorAngles().z, 180.0f, 0.1f) << "points up";
    // Its top straight right of the screen, at viewport (1.5, 0.5).
    quest->transform()->SetPosition(Vector3(16.0f / 9.0f * 10.0f, -bubble->Behaviour()->ObjectHeight(), 0));
    // The view is 10 units high and 16/9 of that wide, so the object is one whole screen width
    // right of the centre. Lowering it by its own height puts its top, which the bubble aims at,
    // on the middle line.
    Step();
    EXPECT_NEAR(bubble->transform()->position().x, 1920.0f, 0.5f) << "at the middle of the right edge";
    EXPECT_NEAR(bubble->transform()->position().y, 540.0f, 0.5f);
    // With frames of 0.1 second the share is 0.8: one frame takes the pointer from 180 towards 90
    // as far as 108.
    EXPECT_NEAR(bubble->Behaviour()->RotatorAngles().z, 180.0f + 0.8f * (90.0f - 180.0f), 0.1f)
        << "turns at 8 x frame time";
    // Having been off screen once, the bubble now does change its state when the object returns:
    // it hides.
    quest->transform()->SetPosition(Vector3(1, 1, 0));
    Step();
    EXPECT_FALSE(bubble->IsShown()) << "back on screen";
}

TEST_F(WorldBubblesTest, ABubbleGoesWithItsObjectAndTellsItsOwnerOnce) {
    ObjView* view = MakeView("Cow", Vector3());
    BubbleUi* bubble = Bubbles().SpawnSimpleBubble(view, Sprite("Hungry"));
    // The bubble is destroyed during the test, so its end is read from the handle and never
    // through the raw pointer.
    const engine::Handle<BubbleUi> alive(bubble);
    int told = 0;
    bubble->OnDestroyEvent.push_back([&told] { ++told; });
    // Only the object is destroyed here. The bubble has to notice this by itself, tell its owner,
    // and leave the manager's list.
    engine::Object::Destroy(view->gameObject());
    Step();
    Step();
    EXPECT_FALSE(alive);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Bubbles().Bubbles().empty());
}

TEST_F(WorldBubblesTest, AQuickNoticeShowsTwoSecondsAndIsGoneFiveSecondsLater) {
    BubbleUi* bubble = Bubbles().SpawnTextBubble(MakeView("Dog", Vector3()), "Woof", engine::Color::white);
    const engine::Handle<BubbleUi> alive(bubble);
    int told = 0;
    bubble->OnDestroyEvent.push_back([&told] { ++told; });
    // The checks stand close around the two limits: shown at 1.9 and hidden at 2.2 seconds, still
    // existing at 6.8 and gone at 7.4, which is 2 plus 5 seconds with some play.
    Run(1.9);
    EXPECT_TRUE(bubble->IsShown());
    Run(0.3);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(bubble->IsShown()) << "plays its disappear animation";
    EXPECT_EQ(told, 1) << "its owner hears of the end at once";
    // The manager forgets the bubble when it starts to disappear, although the object itself lives
    // on for the animation.
    EXPECT_TRUE(Bubbles().Bubbles().empty());
    Run(4.6);
    EXPECT_TRUE(alive);
    Run(0.6);
    EXPECT_FALSE(alive);
}

TEST_F(WorldBubblesTest, TwoAggroBubblesEachEndTwoSecondsAfterTheirOwnStart) {
    ObjView* wolf = MakeView("Wolf", Vector3());
    BubbleUi* first = Bubbles().SpawnAggroBubble(wolf);
    Run(1.0);
    BubbleUi* second = Bubbles().SpawnAggroBubble(wolf);
    // At 2.1 seconds the first bubble is past its two seconds while the second is only 1.1 old. A
    // timer shared by both would end them together.
    Run(1.1);
    EXPECT_FALSE(first->IsShown());
    EXPECT_TRUE(second->IsShown());
    Run(1.0);
    EXPECT_FALSE(second->IsShown());
}

// Adds an emote that can be passed directly or, being registered, found by its id, as happens when
// an actor gets one from the server.
class EmoteBubbleTest : public WorldBubblesTest {
protected:
    void SetUp() override {
        WorldBubblesTest::SetUp();
        wave = std::make_shared<EmoteDesc>();
        wave->id = 77001;
        wave->name = "Wave";
        // In milliseconds: the first test below expects the emote to show for three seconds.
        wave->duration = 3000;
        wave->EmoteSprite = Sprite("Wave");
        FrontEnd::Instance()->DesignDB().Register(wave);
    }
    std::shared_ptr<EmoteDesc> wave;
};

TEST_F(EmoteBubbleTest, AnEmoteShowsForItsDurationAndIsGoneFiveSecondsLater) {
    BubbleUi* bubble = Bubbles().SpawnEmoteBubble(MakeView("Farmer", Vector3()), *wave);
    const engine::Handle<BubbleUi> alive(bubble);
    EXPECT_EQ(bubble->icon->sprite()->name, "Wave");
    Run(2.9);
    EXPECT_TRUE(bubble->IsShown());
    // The emote ends at 3 seconds, between the checks at 2.9 and 3.1. The bubble goes five seconds
    // later, at 8, between those at 7.9 and 8.3.
    Run(0.2);
    EXPECT_FALSE(bubble->IsShown());
    Run(4.8);
    EXPECT_TRUE(alive);
    Run(0.4);
    EXPECT_FALSE(alive);
}

TEST_F(EmoteBubbleTest, TheEmoteStateSwapsTheIconAndGivesItBackWithoutAWarning) {
    engine::GameObject* object = engine::GameObject::Create("Actor");
    auto* actor = object->AddComponent<ActorView>();
    actor->ActiveEmoteSprite = Sprite("Laugh");
    BubbleUi* bubble = Bubbles().SpawnEmoteBubble(actor, *wave);
    LogCapture log;
    // The state is entered twice on purpose: if leaving it did not clear the remembered icon, the
    // second entry would find one already set and log the warning checked at the end.
    const std::vector<std::pair<bool, const char*>> steps = {
        {true, "Laugh"}, {false, "Wave"}, {true, "Laugh"}, {false, "Wave"}};
    for (const auto& [emote, shows] : steps) {
        if (emote) actor->SetBubbleState(BubbleState::Emote);
        else actor->UnsetBubbleState(BubbleState::Emote);
        // The icon is compared only after a frame, once the bubble has had the chance to take up
        // the actor's new state.
        Step();
        EXPECT_EQ(bubble->icon->sprite()->name, shows);
    }
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "Original Icon already set"));
}

TEST_F(EmoteBubbleTest, AnEmoteWithNothingToShowIsLoggedAndItsBubbleGoesNextFrame) {
    // Neither a sprite nor a prefab is set, only the name that the error message has to contain.
    EmoteDesc empty;
    empty.name = "Blank";
    LogCapture log;
    // A bubble is still returned in this case, and it disappears without any call to destroy it.
    // Callers should therefore not hold on to the raw pointer.
    BubbleUi* bubble = Bubbles().SpawnEmoteBubble(MakeView("Farmer", Vector3()), empty);
    const engine::Handle<BubbleUi> alive(bubble);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Cannot properly create emote bubble for Blank, no sprite or prefab defined."));
    Step();
    Step();
    EXPECT_FALSE(alive);
}

TEST_F(EmoteBubbleTest, AnActorsEmoteFromTheServerShowsOverItAndANewOneReplacesIt) {
    auto* actor = engine::GameObject::Create("Visitor")->AddComponent<ActorView>();
    actor->EmoteResponseModule(0, wave->id);
    ASSERT_EQ(Bubbles().Bubbles().size(), 1u);
    const engine::Handle<BubbleUi> first(Bubbles().Bubbles().front());
    EXPECT_EQ(first->OwnerObjView(), actor);
    // The same emote again still counts as a new one: the first bubble is destroyed and a single
    // one remains.
    actor->EmoteResponseModule(0, wave->id);
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Bubbles().Bubbles().size(), 1u);
    LogCapture log;
    // No emote has this id, so the call only logs an error; the bubble already showing is neither
    // replaced nor removed.
    actor->EmoteResponseModule(0, 4242);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "there is no emote 4242"));
    EXPECT_EQ(Bubbles().Bubbles().size(), 1u);
}

TEST_F(WorldBubblesTest, ADelayedDespawnIsDroppedWithTheSceneAndClearDestroysTheBubble) {
    BubbleUi* bubble = Bubbles().SpawnSimpleBubble(MakeView("Cow", Vector3()), Sprite("Milk"));
    const engine::Handle<BubbleUi> alive(bubble);
    int told = 0;
    bubble->OnDestroyEvent.push_back([&told] { ++told; });
    // Due at 3 seconds, but the manager is disposed after 1. The run of 3 more seconds further
    // down passes the due time, so a despawn still pending would have fired by then and raised
    // told.
    Bubbles().DespawnAndDestroyBubble(bubble, 3.0f);
    Run(1.0);
    manager->Dispose();
    Step();
    EXPECT_FALSE(alive);
    Run(3.0);
    EXPECT_EQ(told, 0) << "Clear destroys without telling";
}

TEST_F(WorldBubblesTest, DestroyingAnAlreadyDestroyedBubbleWarnsInTheDelayedForm) {
    BubbleUi* bubble = Bubbles().SpawnSimpleBubble(MakeView("Cow", Vector3()), Sprite("Milk"));
    Bubbles().DestroyBubble(bubble);
    // Capturing begins after the first destruction, so the warning can only come from the second
    // call.
    LogCapture log;
    Bubbles().DestroyBubble(bubble, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "DestroyBubble(): Bubble is null?"));
}

TEST_F(WorldBubblesTest, GeneratedIconsAreMadeOncePerDesc) {
    auto desc = std::make_shared<SpawnableObjectDesc>();
    desc->id = 88001;
    desc->OverrideIcon = Sprite("Well");
    ObjView* first = MakeView("Well1", Vector3());
    ObjView* second = MakeView("Well2", Vector3(1, 0, 0));
    first->ObjDesc = desc;
    second->ObjDesc = desc;
    BubbleUi* a = Bubbles().SpawnGeneratedIconBubble(first, BubbleDisplayMode::ScreenEdge);
    // The icon is changed between the two spawns. Had the second bubble made its own, it would
    // show "Other"; equal sprites prove that the one stored for the desc was used.
    desc->OverrideIcon = Sprite("Other");
    BubbleUi* b = Bubbles().SpawnGeneratedIconBubble(second, BubbleDisplayMode::ScreenEdge);
    EXPECT_EQ(a->icon->sprite(), b->icon->sprite());
    EXPECT_EQ(Bubbles().CachedIcons(), 1u);
}

TEST_F(WorldBubblesTest, ATapOnTheBubbleIsATapOnItsObject) {
    // A view that accepts every tap and counts them, so the result depends only on whether the
    // bubble passes the click on.
    struct Counting : ObjView {
        bool IsTapValid() const override { return true; }
        void OnTap() override { ++taps; }
        int taps = 0;
    };
    engine::GameObject* object = engine::GameObject::Create("Gift");
    auto* gift = object->AddComponent<Counting>();
    BubbleUi* bubble = Bubbles().SpawnObjectInteractionPermanentBubble(gift, Sprite("Gift"), false);
    engine::PointerEventData click;
    // The click goes to the bubble's own trigger; the object itself is never touched.
    bubble->clickTrigger->OnPointerClick(click);
    EXPECT_EQ(gift->taps, 1);
}

// A mesh built late, as a dressed character's, makes the bubble measure its view once more.
class LateMesh : public engine::Component, public IDelayedMeshUpdate {
public:
    // Returned by reference, so a listener can replace the function. There is a single slot:
    // whoever takes it has to call the one found there and put it back afterwards.
    std::function<void()>& OnDelayedMeshUpdate() override { return listeners; }
    std::function<void()> listeners;
};

TEST_F(WorldBubblesTest, AMeshBuiltLateIsMeasuredOnceMore) {
    ObjView* view = MakeView("Late", Vector3(0, 0, 0));
    auto* late = view->gameObject()->AddComponent<LateMesh>();
    int earlier = 0;
    // The slot is filled before the bubble is spawned, so that the bubble finds a listener it must
    // not lose.
    late->listeners = [&earlier] { ++earlier; };
    BubbleUi* bubble = Bubbles().SpawnSimpleBubble(view, Sprite("Leaf"));
    ASSERT_NE(bubble, nullptr);
    const float before = bubble->Behaviour()->ObjectHeight();

    // The rectangle reaches up to 3, which makes the view taller than it was when the bubble first
    // measured it.
    AddMeshChild(view->gameObject(), "Body", RectangleMesh(-1, 0, 1, 3));
    // A copy is called, not the slot itself: the bubble puts the earlier listener back while the
    // call is running, and replacing a std::function in the middle of its own call would destroy
    // what is being executed.
    std::function<void()>(late->listeners)();
    EXPECT_GT(bubble->Behaviour()->ObjectHeight(), before);
    EXPECT_EQ(earlier, 1) << "who listened before is still told";
    std::function<void()>(late->listeners)();
    EXPECT_EQ(earlier, 2) << "and keeps the slot once the bubble let go";
}

}  // namespace
}  // namespace tolvan::testing
