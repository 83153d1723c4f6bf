// Actors' emotes: the bubble, the clip in the emote slot and the emote's end with its
// bubble; the object an emote spawns and its removal; and a hidden actor that keeps walking
// on the window manager.

#include "avatars/ActorEmoteHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatars/ActorAnimatorRig.h"
#include "avatars/ActorMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "avatars/records/FarmerDesc.h"
#include "engine/render/ParticleSystem.h"
#include "net/time/ServerTime.h"
#include "protocol/EmoteFailedResponseModule.h"
#include "protocol/EmoteResponseModule.h"
#include "protocol/RunPathActivityModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "social/records/EmoteDesc.h"
#include "support/LogCapture.h"
#include "ui/BubbleTestSupport.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan::testing {
namespace {

// The ids that the emote messages and the PlayEmote calls carry; Emote registers a description
// under each, which is how an id leads back to wave or cheer.
constexpr int32_t kWave = 77001;
constexpr int32_t kCheer = 77002;

// The template's own position (1, 2, 3) differs from the farmer's (4, 0, 4) in the spawn tests, so
// the place of the clone shows which of the two was used.
nlohmann::json Confetti() { return {{"name", "Confetti"}, {"transform", {{"position", {1, 2, 3}}}}}; }

// Farmers spawned here share one FarmerDesc and can play two registered emotes. The tests keep the
// shared pointers to both, so a test can still change wave after SetUp and before it is played.
class ActorEmoteTest : public BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        ServerTime::Reset();
        wave = Emote(kWave, "Wave");
        // Two different clips make the choice by held tool visible in the emote slot. cheer gets
        // no clip, since its test looks at the bubble and the description alone.
        wave->FarmerAnimNoTool = TestClip("wave");
        wave->FarmerAnimWithTool = TestClip("wave with axe");
        cheer = Emote(kCheer, "Cheer");
        desc = std::make_shared<FarmerDesc>();
        desc->actorStats = {3.0f, 5.0f};
    }
    // The views are destroyed before BubbleTest::TearDown, while what the base fixture set up is
    // still there.
    void TearDown() override {
        ObjViewRegistry::Instance().DestroyAllViews();
        ServerTime::Reset();
        BubbleTest::TearDown();
    }

    std::shared_ptr<EmoteDesc> Emote(int32_t id, const char* name) {
        auto emote = std::make_shared<EmoteDesc>();
        emote->id = id;
        emote->name = name;
        // In milliseconds: the bubble stands for 2 s, and the Run times of the tests are chosen
        // around that limit.
        emote->duration = 2000;
        emote->EmoteSprite = engine::Sprite::Create(name, engine::Vector2(10, 10));
        // PlayEmote and the emote message pass an id alone, so the description has to be
        // registered before either is used.
        FrontEnd::Instance()->DesignDB().Register(emote);
        return emote;
    }

    // The order matters: the animator is on the object before the FarmerView is added, the
    // description is set before OnSpawn, and the view is registered under objId so that
    // ObjView::Dispatch can reach it.
    FarmerView* SpawnFarmer(int32_t objId) {
        engine::GameObject* object = engine::GameObject::Create("Farmer " + std::to_string(objId));
        AddActorAnimator(*object);
        auto* view = object->AddComponent<FarmerView>();
        view->ObjDesc = desc;
        ObjViewRegistry::Instance().RegisterView(objId, view);
        protocol::SpawnableObjectSpawnModule spawn;
        spawn.objId = objId;
        view->OnSpawn(spawn);
        return view;
    }

    // Looks up the clip that overrides the placeholder "ph_emote_actoranim". The result is null
    // when the actor's controller is not an override controller, so a comparison with a real clip
    // then fails instead of crashing.
    static engine::AnimationClipRef EmoteSlot(const ActorView& actor) {
        const auto overrides = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(
            actor.Animator()->runtimeAnimatorController());
        return overrides != nullptr ? overrides->Get("ph_emote_actoranim") : nullptr;
    }
    static bool EmoteTriggered(const ActorView& actor) { return actor.Animator()->IsTriggerSet("TriggerEmote"); }

    std::shared_ptr<EmoteDesc> wave;
    std::shared_ptr<EmoteDesc> cheer;
    std::shared_ptr<FarmerDesc> desc;
};

TEST_F(ActorEmoteTest, AnEmotePlaysItsClipAndEndsWithItsBubble) {
    FarmerView* farmer = SpawnFarmer(7);
    // This test enters through the server's message, where most others call PlayEmote directly, so
    // it also covers the way from Dispatch to the handler.
    ObjView::Dispatch(protocol::EmoteResponseModule(7, kWave), 7);
    ActorEmoteHandler& handler = *farmer->EmoteHandler();
    EXPECT_EQ(handler.ActiveEmoteDesc(), wave);
    EXPECT_TRUE(farmer->HasBubbleState(BubbleState::Emote));
    EXPECT_EQ(Bubbles().Bubbles().size(), 1u);
    EXPECT_EQ(EmoteSlot(*farmer), wave->FarmerAnimNoTool);
    EXPECT_TRUE(EmoteTriggered(*farmer));
    EXPECT_EQ(farmer->ActiveEmoteSprite, wave->EmoteSprite);

    // The bubble shows for the emote's 2 s; the emote ends with it.
    Run(1.8);
    EXPECT_TRUE(handler.HasActiveEmoteBubble());
    EXPECT_TRUE(farmer->HasBubbleState(BubbleState::Emote));
    // 1.8 s and 0.4 s add up to 2.2 s, just past the emote's 2 s; the check before it was just
    // short of them.
    Run(0.4);
    EXPECT_FALSE(handler.HasActiveEmoteBubble());
    EXPECT_EQ(handler.ActiveEmoteDesc(), nullptr);
    EXPECT_FALSE(farmer->HasBubbleState(BubbleState::Emote));
    EXPECT_EQ(farmer->ActiveEmoteSprite, nullptr);
}

TEST_F(ActorEmoteTest, AFarmerHoldingAToolPlaysTheWithToolClip) {
    FarmerView* farmer = SpawnFarmer(7);
    // Set before PlayEmote, because the clip is chosen when the emote starts.
    farmer->CurrentToolType = ToolType::AXE;
    farmer->PlayEmote(kWave);
    EXPECT_EQ(EmoteSlot(*farmer), wave->FarmerAnimWithTool);
}

TEST_F(ActorEmoteTest, AnEmoteWhileWalkingShowsItsBubbleButNoClip) {
    FarmerView* farmer = SpawnFarmer(7);
    // Nine units at 2.5 per second take 3.6 s and no frame runs afterwards, so the farmer is still
    // under way when the emote comes.
    ObjView::Dispatch(protocol::RunPathActivityModule(7, 0, 2.5f, 0, protocol::PathModule({{0, 0, 0}, {9, 0, 0}})), 7);
    ASSERT_TRUE(farmer->IsMoving());
    farmer->PlayEmote(kWave);
    EXPECT_TRUE(farmer->EmoteHandler()->HasActiveEmoteBubble());
    EXPECT_FALSE(EmoteTriggered(*farmer));
    // The slot is checked as well as the trigger: a clip put there without a trigger would also be
    // wrong for a walking actor.
    EXPECT_NE(EmoteSlot(*farmer), wave->FarmerAnimNoTool);
}

TEST_F(ActorEmoteTest, ASecondEmoteReplacesTheFirstAndKeepsTheEmoteFlag) {
    FarmerView* farmer = SpawnFarmer(7);
    farmer->PlayEmote(kWave);
    // A handle rather than a pointer, because it turns false once the bubble is destroyed and can
    // still be asked afterwards.
    const engine::Handle<BubbleUi> first(Bubbles().Bubbles().front());
    farmer->PlayEmote(kCheer);
    // A frame passes before the handle is read, so that the removal of the replaced bubble has
    // been carried out.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Bubbles().Bubbles().size(), 1u);
    EXPECT_EQ(farmer->EmoteHandler()->ActiveEmoteDesc(), cheer);
    EXPECT_TRUE(farmer->HasBubbleState(BubbleState::Emote));
    // The end of the first bubble is not the end of the second emote.
    Run(1.0);
    // One second is within cheer's own 2 s, so a flag lost by now could only come from the first
    // bubble's end.
    EXPECT_TRUE(farmer->HasBubbleState(BubbleState::Emote));
}

TEST_F(ActorEmoteTest, ARefusedEmoteEndsTheOneShownAndIsLogged) {
    FarmerView* farmer = SpawnFarmer(7);
    farmer->PlayEmote(kWave);
    LogCapture log;
    // The 1500 of the message is the waiting time that the warning repeats in its text.
    ObjView::Dispatch(protocol::EmoteFailedResponseModule(7, 1500), 7);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "You are spamming! Stop this please! for next 1500ms"));
    EXPECT_FALSE(farmer->EmoteHandler()->HasActiveEmoteBubble());
    EXPECT_FALSE(farmer->HasBubbleState(BubbleState::Emote));
    EXPECT_EQ(farmer->EmoteHandler()->ActiveEmoteDesc(), nullptr);
}

// One way of placing the spawned object. position is in world space, turned means more than one
// degree away from the identity rotation, and attached means that the farmer is its parent.
struct SpawnCase {
    const char* name;
    SpawnRotation rotation;
    engine::Vector3 position;
    bool turned;
    bool attached;
};

class EmoteSpawnTest : public ActorEmoteTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(EmoteSpawnTest, TheSpawnedObjectIsPlacedByItsRotationAndRemovedAfterSixSeconds) {
    const SpawnCase& c = GetParam();
    wave->ObjectToSpawn = engine::Template(Confetti());
    wave->spawnRotation = c.rotation;
    FarmerView* farmer = SpawnFarmer(7);
    // The farmer is moved and turned before PlayEmote, since the object is placed when the emote
    // starts. The 90 degrees are far above the one-degree limit of the turned check.
    farmer->transform()->SetPosition({4, 0, 4});
    farmer->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    farmer->PlayEmote(kWave);
    engine::GameObject* confetti = engine::GameObject::Find("Confetti(Clone)");
    ASSERT_NE(confetti, nullptr);
    // The object is expected to be destroyed during this test, so it is followed by a handle; the
    // raw pointer is not used after that.
    const engine::Handle<engine::GameObject> spawned(confetti);
    EXPECT_NEAR(engine::Vector3::Distance(confetti->transform()->position(), c.position), 0.0f, 1e-4f);
    EXPECT_EQ(engine::Quaternion::Angle(confetti->transform()->rotation(), engine::Quaternion::identity) > 1.0f,
              c.turned);
    EXPECT_EQ(confetti->transform()->parent() == farmer->transform(), c.attached);
    LogCapture log;
    Run(5.8);
    EXPECT_TRUE(spawned);
    // 5.8 s is short of the six seconds and 6.2 s is past them, which brackets the removal.
    Run(0.4);
    EXPECT_FALSE(spawned);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Emote object Confetti(Clone) did not clean itself up"));
}

// KeepRotation keeps the template's position too, hence (1, 2, 3) without a turn; the other three
// put the object at the farmer. ZeroZeroZero differs from PlayerRotation by the missing turn,
// ParentToPlayer by the parent.
INSTANTIATE_TEST_SUITE_P(
    Rotations, EmoteSpawnTest,
    ::testing::Values(SpawnCase{"PlayerRotation", SpawnRotation::PlayerRotation, {4, 0, 4}, true, false},
                      SpawnCase{"ParentToPlayer", SpawnRotation::ParentToPlayer, {4, 0, 4}, true, true},
                      SpawnCase{"KeepRotation", SpawnRotation::KeepRotation, {1, 2, 3}, false, false},
                      SpawnCase{"ZeroZeroZero", SpawnRotation::ZeroZeroZero, {4, 0, 4}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActorEmoteTest, AnObjectThatCleansItselfUpIsLeftAlone) {
    nlohmann::json selfRemoving = Confetti();
    // An array holding one component object, whose "$type" names the component to create.
    selfRemoving["components"] = {{{"$type", "Engine.ParticleSystem"}}};
    wave->ObjectToSpawn = engine::Template(selfRemoving);
    FarmerView* farmer = SpawnFarmer(7);
    farmer->PlayEmote(kWave);
    engine::GameObject* confetti = engine::GameObject::Find("Confetti(Clone)");
    ASSERT_NE(confetti, nullptr);
    // Set on the clone after PlayEmote has returned, so the handler has to look at the stop action
    // later than the moment of spawning.
    confetti->GetComponent<engine::ParticleSystem>()->main.stopAction = engine::ParticleSystemStopAction::Destroy;
    const engine::Handle<engine::GameObject> spawned(confetti);
    LogCapture log;
    // 6.5 s is past the six seconds after which an object without such a stop action is removed
    // with a warning.
    Run(6.5);
    EXPECT_TRUE(spawned);
    EXPECT_FALSE(log.AnyContains("did not clean itself up"));
}

TEST_F(ActorEmoteTest, AHiddenActorKeepsWalkingItsPath) {
    FarmerView* farmer = SpawnFarmer(7);
    // The whole object is inactive, so the walk must advance without the object's own frame
    // updates.
    farmer->gameObject()->SetActive(false);
    farmer->Movement()->FollowPath({{0, 0, 0}, {6, 0, 0}}, 0, 3.0f);
    Run(1.0);
    EXPECT_NEAR(farmer->transform()->position().x, 3.0f, 0.1f);
    // Six units at 3 per second take 2 s: x is 3 after the first second, and 2.2 s in all is past
    // the arrival.
    Run(1.2);
    EXPECT_NEAR(farmer->transform()->position().x, 6.0f, 1e-3f);
    EXPECT_EQ(farmer->State(), ActorState::Idle);
}

}  // namespace
}  // namespace tolvan::testing
