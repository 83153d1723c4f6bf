// The small components templates put on world objects and effects: a sprite flip-book, a
// child picker that every client agrees on, an area sweep, a billboard that faces the fixed
// camera direction, self-destroying effects, a spinner, footprints, an object kept at a
// place across the view, and a clip that restarts on every enable.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/animation/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/time/Player.h"
#include "render/world/AnimationStartOnEnable.h"
#include "render/world/AreaParticleEffect.h"
#include "render/world/AutoDestroy.h"
#include "render/world/AutoDestroyAfterParticle.h"
#include "render/world/Billboard.h"
#include "render/world/CameraFocusHelper.h"
#include "render/world/FootstepSpawner.h"
#include "render/world/KeepRandomChild.h"
#include "render/world/Rotator.h"
#include "render/world/SpriteAnimator.h"
#include "support/LogCapture.h"
#include "world/views/SceneView.h"

namespace tolvan {
namespace {

class SmallWorldComponentsTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so frame time and captured messages start
    // afresh.
    engine::Player player;
    testing::LogCapture log;
};

// The time per sprite stays at the component's default, which the cases below expect to be 0.1 s.
// The sprites are separate objects, so comparing pointers tells which one is shown.
SpriteAnimator* FlipBook(int sprites, bool loop) {
    engine::GameObject* object = engine::GameObject::Create("Sparkle");
    object->AddComponent<engine::SpriteRenderer>();
    auto* animator = object->AddComponent<SpriteAnimator>();
    animator->loop = loop;
    for (int i = 0; i < sprites; ++i) animator->Sprites.push_back(std::make_shared<engine::Sprite>());
    return animator;
}

TEST_F(SmallWorldComponentsTest, TheFlipBookShowsEachSpriteItsTimeAndStopsOrStartsAgainAtTheEnd) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<double> frames;
        std::vector<int> shown;
    };
    // Left-over time carries on to the next frame. In the last case 0.25 s uses up two sprites and
    // leaves 0.05 s; the next 0.25 s makes 0.30 s, three more sprites, and 2 + 3 = 5 wraps round
    // four sprites to 1. Dropping the rest would give 0.
    const Case cases[] = {
        {"without loop it stays on the fourth", false, {0.1, 0.1, 0.1, 0.1, 0.1}, {1, 2, 3, 3, 3}},
        {"with loop it starts again at 0.4 s", true, {0.1, 0.1, 0.1, 0.1, 0.1}, {1, 2, 3, 0, 1}},
        {"a frame of 0.25 s advances two sprites", true, {0.25, 0.25}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteAnimator* animator = FlipBook(4, c.loop);
        // The renderer is taken at start, before the first step.
        player.RunFrames(1, 0.0);
        auto* renderer = animator->GetComponent<engine::SpriteRenderer>();
        std::vector<int> shown;
        for (double frame : c.frames) {
            player.RunFrames(1, frame);
            shown.push_back(animator->frame);
            // The index and the picture must move together; an index that advances without
            // reaching the renderer would fail here.
            EXPECT_EQ(renderer->sprite, animator->Sprites[static_cast<std::size_t>(animator->frame)]);
        }
        EXPECT_EQ(shown, c.shown);
        // Removed before the next case, so that the player does not keep stepping this one as
        // well.
        engine::Object::DestroyImmediate(animator->gameObject());
    }
}

TEST_F(SmallWorldComponentsTest, AFlipBookWithNothingToShowOrNoTimePerSpriteStaysPut) {
    struct Case {
        const char* name;
        int sprites;
        float secondsPerSprite;
    };
    const Case cases[] = {{"no sprites", 0, 0.1f}, {"no time per sprite", 3, 0.0f}, {"a negative time", 3, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteAnimator* animator = FlipBook(c.sprites, true);
        // Despite its name, framesPerSec holds the seconds each sprite stays, so a larger value
        // makes the flip-book slower.
        animator->framesPerSec = c.secondsPerSprite;
        player.RunFrames(5, 0.1);
        EXPECT_EQ(animator->frame, 0);
        // Not even the first sprite is put on the renderer, although the second and third cases
        // have three to show.
        EXPECT_EQ(animator->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
        engine::Object::DestroyImmediate(animator->gameObject());
    }
}

engine::GameObject* Family(const char* name, int children) {
    engine::GameObject* parent = engine::GameObject::Create(name);
    // The number in the name tells afterwards which children were kept.
    for (int i = 0; i < children; ++i) engine::GameObject::Create("Child " + std::to_string(i), parent->transform());
    return parent;
}

std::vector<std::string> ChildNames(const engine::GameObject& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.ChildObjectCount(); ++i) names.push_back(parent.ChildObject(i)->name());
    return names;
}

TEST_F(SmallWorldComponentsTest, KeepRandomChildKeepsAsManyAsItMayAndNoMoreThanThereAre) {
    struct Case {
        int keep;
        std::size_t left;
    };
    // Each family has five children, so a wish for 7 is cut to 5 and a negative one counts as 0.
    const Case cases[] = {{1, 1}, {0, 0}, {3, 3}, {7, 5}, {-2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep);
        engine::GameObject* flowers = Family("Flowers", 5);
        auto* picker = flowers->AddComponent<KeepRandomChild>();
        picker->keepAmountOfChildren = c.keep;
        // Execute takes the seed directly, so this test needs neither a scene view nor the synced
        // event.
        picker->Execute(12345);
        // Counted after a frame, so that removals put off until the end of the frame are included.
        player.RunFrames(1);
        EXPECT_EQ(flowers->ChildObjectCount(), c.left);
        engine::Object::DestroyImmediate(flowers);
    }
}

TEST_F(SmallWorldComponentsTest, TwoClientsInTheSameSceneInstanceKeepTheSameChildren) {
    // The same scene instance: the same creation time, whose low 32 bits seed the choice.
    engine::GameObject* scene = engine::GameObject::Create("Scene");
    auto* view = scene->AddComponent<SceneView>();
    // The 7 sits above the low 32 bits, which hold exactly 987654321. The shift needs the 64-bit
    // type, as shifting a 32-bit int by 32 is undefined.
    view->CreationTime = (int64_t{7} << 32) + 987654321;
    std::vector<std::vector<std::string>> kept;
    for (const char* client : {"First client", "Second client"}) {
        engine::GameObject* flowers = Family(client, 8);
        flowers->AddComponent<KeepRandomChild>()->keepAmountOfChildren = 3;
        // Both clients are played in turn: each family is made, synced, read and destroyed before
        // the next one exists, so one post never reaches two families.
        Game::EventBus().Post<TolvanEvent::SceneSynced>(engine::Handle<SceneView>(view));
        player.RunFrames(1);
        kept.push_back(ChildNames(*flowers));
        engine::Object::DestroyImmediate(flowers);
    }
    ASSERT_EQ(kept[0].size(), 3u);
    EXPECT_EQ(kept[0], kept[1]);
    // Another instance of the scene chooses for itself.
    engine::GameObject* flowers = Family("Third client", 8);
    auto* picker = flowers->AddComponent<KeepRandomChild>();
    picker->keepAmountOfChildren = 3;
    // The same seed given by hand must pick the same three children. That shows the 7 in the upper
    // half of the creation time has no part in the choice.
    picker->Execute(987654321);
    player.RunFrames(1);
    EXPECT_EQ(ChildNames(*flowers), kept[0]);
    engine::Object::DestroyImmediate(flowers);
    engine::Object::DestroyImmediate(scene);
}

TEST_F(SmallWorldComponentsTest, TheAreaSweepTurnsOnceInItsDurationAndThenStops) {
    engine::GameObject* object = engine::GameObject::Create("Sweep");
    auto* sweep = object->AddComponent<AreaParticleEffect>();
    std::vector<float> yaws;
    for (int i = 0; i < 4; ++i) {
        player.RunFrames(1, 0.25);
        // The turn trails the clock by one frame: the first frame still shows 0 degrees, and each
        // later one adds 0.25 s of a one-second turn, 0.25 * 360 = 90.
        yaws.push_back(object->transform()->rotation().eulerAngles().y);
    }
    EXPECT_NEAR(yaws[0], 0.0f, 0.01f);
    EXPECT_NEAR(yaws[1], 90.0f, 0.01f);
    EXPECT_NEAR(yaws[2], 180.0f, 0.01f);
    EXPECT_NEAR(yaws[3], 270.0f, 0.01f);
    EXPECT_TRUE(sweep->enabled());
    // The fifth frame ends the turn. Its yaw is not compared, since a full 360 reads the same as
    // 0.
    player.RunFrames(1, 0.25);
    EXPECT_FALSE(sweep->enabled());
    // Enabled again it sweeps again from the start.
    sweep->SetEnabled(true);
    // No frame runs in between, so enabling alone has to clear the time.
    EXPECT_EQ(sweep->elapsed, 0.0f);
}

TEST_F(SmallWorldComponentsTest, TheBillboardFacesTheFixedCameraDirectionOnceAndForAll) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>();
    // The fixed rotation applied to the forward axis gives the direction that the signs are
    // compared with.
    const engine::Vector3 facing = Billboard::MainCameraRotation * engine::Vector3(0.0f, 0.0f, 1.0f);

    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->AddComponent<Billboard>();
    // Checked before a frame has run, so adding the component to an active object must be enough
    // to turn it.
    EXPECT_LT(engine::Vector3::Angle(sign->transform()->forward(), facing), 0.05f);
    // The camera now looks elsewhere. A billboard that followed the live camera would turn with it
    // during the three frames.
    camera->transform()->SetRotation(engine::Quaternion::Euler(10.0f, 200.0f, 0.0f));
    player.RunFrames(3);
    EXPECT_LT(engine::Vector3::Angle(sign->transform()->forward(), facing), 0.05f);

    engine::GameObject* upright = engine::GameObject::Create("Upright");
    // Added while inactive, so that RotateAroundYOnly is set before the component wakes; on an
    // active object it would already have turned with the default.
    upright->SetActive(false);
    upright->AddComponent<Billboard>()->RotateAroundYOnly = true;
    upright->SetActive(true);
    const engine::Vector3 level = upright->transform()->forward();
    EXPECT_NEAR(level.y, 0.0f, 1e-5f);
    // The expected direction is the fixed one with its height taken out. It is shorter than one
    // unit, but an angle does not depend on length.
    EXPECT_LT(engine::Vector3::Angle(level, engine::Vector3(facing.x, 0.0f, facing.z)), 0.05f);
}

TEST_F(SmallWorldComponentsTest, SelfDestroyingEffectsGoWhenTheirTimeOrTheirParticlesAreUp) {
    engine::GameObject* puff = engine::GameObject::Create("Puff");
    puff->SetActive(false);
    auto* timer = puff->AddComponent<AutoDestroy>();
    // Equal limits leave nothing to chance: the delay is exactly 2 s. They are set while the
    // object is inactive, before the delay is put to use.
    timer->minDelaySeconds = 2.0f;
    timer->maxDelaySeconds = 2.0f;
    puff->SetActive(true);
    // A handle can still be asked after its object is gone, whereas the plain pointer would
    // dangle.
    const engine::Handle<engine::GameObject> timed(puff);

    engine::GameObject* smoke = engine::GameObject::Create("Smoke");
    auto* particles = smoke->AddComponent<engine::ParticleSystem>();
    smoke->AddComponent<AutoDestroyAfterParticle>()->ParticleSystem = particles;
    particles->Play();
    const engine::Handle<engine::GameObject> smoked(smoke);

    // 19 frames of 0.1 s make 1.9 s, just short of the delay; the next two reach 2.1 s. The end is
    // not tested at exactly 2.0 s, where rounding of the summed frames could decide.
    player.RunFrames(19, 0.1);
    EXPECT_TRUE(timed.Exists());
    EXPECT_TRUE(smoked.Exists());
    player.RunFrames(2, 0.1);
    EXPECT_FALSE(timed.Exists());
    // Clearing takes away the particles already in the air; with emission merely stopped they
    // would live on and hold up the end.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    player.RunFrames(2, 0.1);
    EXPECT_FALSE(smoked.Exists());
}

TEST_F(SmallWorldComponentsTest, TheRotatorSpinsAboutItsOwnAxis) {
    engine::GameObject* windmill = engine::GameObject::Create("Windmill");
    // Laid on its side: its own up is the world's x axis.
    windmill->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, -90.0f));
    windmill->AddComponent<Rotator>();
    player.RunFrames(5, 0.1);
    // Half a second for 50 degrees means a default speed of 100 degrees a second. The spin is
    // multiplied on the right, which turns about the object's own up; on the left it would turn
    // about the world's up.
    const engine::Quaternion expected =
        engine::Quaternion::Euler(0.0f, 0.0f, -90.0f) * engine::Quaternion::AngleAxis(50.0f, engine::Vector3::up);
    EXPECT_LT(engine::Quaternion::Angle(windmill->transform()->rotation(), expected), 0.05f);
}

TEST_F(SmallWorldComponentsTest, FootprintsFallBesideTheFootThatStepped) {
    engine::GameObject* walker = engine::GameObject::Create("Walker");
    walker->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    engine::GameObject* left = engine::GameObject::Create("Left foot", walker->transform());
    // Set after parenting and meant as a world position, as the expected footprints below show;
    // the walker's turn does not enter into it.
    left->transform()->SetPosition(engine::Vector3(1.0f, 0.0f, 2.0f));
    engine::GameObject* right = engine::GameObject::Create("Right foot", walker->transform());
    right->transform()->SetPosition(engine::Vector3(1.0f, 0.0f, 1.0f));
    auto* spawner = walker->AddComponent<FootstepSpawner>();
    spawner->Footstep = engine::Template(nlohmann::json::parse(R"({"name": "Footprint"})"));
    spawner->left = left->transform();
    spawner->right = right->transform();
    spawner->offset = 0.25f;
    spawner->referenceTransform = walker->transform();

    spawner->SpawnFootStep("left");
    spawner->SpawnFootStep("right");
    // Neither foot has this name, so it must leave no print, only a warning that repeats the name.
    spawner->SpawnFootStep("tail");
    std::vector<engine::GameObject*> prints;
    // Compared by prefix, since a spawned copy may carry a suffix after the template's name.
    for (engine::Transform* at : engine::GameObject::FindObjectsOfType<engine::Transform>())
        if (at->gameObject()->name().rfind("Footprint", 0) == 0) prints.push_back(at->gameObject());
    ASSERT_EQ(prints.size(), 2u);
    // The walker faces along x, and the offset of 0.25 shifts the prints along that axis: the left
    // one to 1 - 0.25 = 0.75, the right one to 1 + 0.25 = 1.25. The checks rely on the prints
    // being found in the order they were made.
    EXPECT_LT(engine::Vector3::Distance(prints[0]->transform()->position(), engine::Vector3(0.75f, 0.0f, 2.0f)), 1e-4f);
    EXPECT_LT(engine::Vector3::Distance(prints[1]->transform()->position(), engine::Vector3(1.25f, 0.0f, 1.0f)), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(prints[0]->transform()->rotation(), walker->transform()->rotation()), 0.01f);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "tail"));
}

TEST_F(SmallWorldComponentsTest, TheFocusHelperKeepsTheFollowedObjectItsShareOfTheViewToTheRight) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the height of the view, so the view is 10 units high and 10
    // times the aspect wide.
    camera->SetOrthographicSize(5.0f);
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    // With the anchor turned by 30 degrees its right is no longer the world's x axis, so an offset
    // along x would fail.
    anchor->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    engine::GameObject* followed = engine::GameObject::Create("Followed");
    followed->transform()->SetPosition(engine::Vector3(3.0f, 1.0f, -2.0f));
    auto* helper = anchor->AddComponent<CameraFocusHelper>();
    helper->cam = camera;
    helper->keepThisInFocus = followed;
    helper->horizontalOffset = 0.1f;
    player.RunFrames(1);
    const engine::Vector3 apart = followed->transform()->position() - anchor->transform()->position();
    const float visibleWidth = 2.0f * 5.0f * camera->aspect();
    // Only the part of the distance along the anchor's right is measured; how far apart the two
    // are in height or depth is left open. The aspect is read from the camera, so the test holds
    // for any window shape.
    EXPECT_NEAR(engine::Vector3::Dot(apart, anchor->transform()->right()), 0.1f * visibleWidth, 1e-3f);
}

TEST_F(SmallWorldComponentsTest, TheClipRestartsOnEveryEnableAndIsMissedAloudWithoutOne) {
    engine::GameObject* flag = engine::GameObject::Create("Flag");
    flag->SetActive(false);
    // The object gets neither a clip nor an Animation component, so switching it on must end in
    // the error message.
    flag->AddComponent<AnimationStartOnEnable>();
    flag->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "AnimationStartOnEnable can't play clip. Clip empty or AnimationComponent not there"));
}

}  // namespace
}  // namespace tolvan
