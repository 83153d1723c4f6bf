// Clip replacement and time setting on animation players (GameObjectUtils), and the
// parameter checks of AnimatorUtils.

#include <memory>

#include <gtest/gtest.h>

#include "core/util/AnimatorUtils.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::AnimationClip;
using engine::AnimationClipRef;
using engine::Animator;

// The name has to equal the text a state stores in its clip field: SetUp gives the idle state the
// clip "idle" and builds a clip of the same name here. Length is in seconds, so it decides how far
// a given Update moves the normalized time.
AnimationClipRef Clip(const std::string& name, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = true;
    return clip;
}

// Fixture with one layer of two states, Idle (1 s clip) and Emote (2 s clip), and one float
// parameter, Speed. SetUp leaves the animator without a controller, so each test picks base_
// itself or wraps it through UseOverrides.
class AnimatorHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = std::make_shared<engine::AnimatorController>();
        base_->controllerName = "FarmerController";
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.clip = "idle";
        engine::AnimatorState emote;
        emote.name = "Emote";
        emote.clip = "ph_emote_actoranim";
        layer.states = {idle, emote};
        base_->layerList = {layer};
        engine::AnimatorControllerParameter speed;
        speed.name = "Speed";
        speed.type = engine::AnimatorControllerParameterType::Float;
        base_->parameterList = {speed};
        base_->clips = {Clip("idle", 1.0f), Clip("ph_emote_actoranim", 2.0f)};
        // Finish() is called last, when layers, parameters and clips are all filled in.
        base_->Finish();

        object_ = engine::GameObject::Create("Farmer");
        animator_ = object_->AddComponent<Animator>();
    }

    // Puts a new override controller around base_ on the animator and returns it, so a test can
    // ask which clip replaces which. It starts with no replacements: Get("ph_emote_actoranim") is
    // null until a swap succeeds.
    std::shared_ptr<engine::AnimatorOverrideController> UseOverrides() {
        auto overrides = std::make_shared<engine::AnimatorOverrideController>(base_);
        animator_->SetRuntimeAnimatorController(overrides);
        return overrides;
    }

    // The time is a fraction of the clip: 0.5 s into the 2 s emote reads 0.25.
    float NormalizedTime() const { return animator_->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    bool InState(const char* name) const { return animator_->GetCurrentAnimatorStateInfo(0).IsName(name); }

    engine::Player player_;
    std::shared_ptr<engine::AnimatorController> base_;
    engine::GameObject* object_ = nullptr;
    Animator* animator_ = nullptr;
    testing::LogCapture log_;
};

TEST_F(AnimatorHelpersTest, ReplaceKeepsTheStateAndItsTime) {
    const auto overrides = UseOverrides();
    animator_->Play("Emote", 0, 0.0f);
    animator_->Update(0.5f);
    ASSERT_TRUE(InState("Emote"));
    const float before = NormalizedTime();

    // The new clip is also 2 s long, so an unchanged fraction of 0.25 is the same moment in
    // seconds too.
    const AnimationClipRef wave = Clip("wave", 2.0f);
    GameObjectUtils::ReplaceAnimClip(animator_, "ph_emote_actoranim", wave);

    EXPECT_EQ(overrides->Get("ph_emote_actoranim"), wave);
    EXPECT_TRUE(InState("Emote"));
    EXPECT_FLOAT_EQ(NormalizedTime(), before);
    EXPECT_TRUE(log_.Messages(engine::LogType::Error).empty());
}

// A rebind loses the playing position. By default the helper puts the recorded state back, but
// from its beginning: 0.25 before the call, 0 after it.
TEST_F(AnimatorHelpersTest, ReplaceWithRebindRestartsTheRecordedState) {
    const auto overrides = UseOverrides();
    animator_->Play("Emote", 0, 0.0f);
    animator_->Update(0.5f);

    GameObjectUtils::ReplaceAnimClip(animator_, "ph_emote_actoranim", Clip("wave", 2.0f), true);
    EXPECT_TRUE(InState("Emote"));
    EXPECT_FLOAT_EQ(NormalizedTime(), 0.0f);

    // Without pushing the state back, the rebind leaves the default state.
    animator_->Play("Emote", 0, 0.5f);
    // A zero step lets the animator process Play without moving on from 0.5.
    animator_->Update(0.0f);
    GameObjectUtils::ReplaceAnimClip(animator_, "ph_emote_actoranim", Clip("bow", 2.0f), true, false);
    EXPECT_TRUE(InState("Idle"));
}

// Both refusals log exactly one error and leave the overrides untouched: first for a controller
// that is no override controller, then for a clip name the controller does not know.
TEST_F(AnimatorHelpersTest, ReplaceRefusesWhatItCannotSwap) {
    animator_->SetRuntimeAnimatorController(base_);
    GameObjectUtils::ReplaceAnimClip(animator_, "ph_emote_actoranim", Clip("wave", 2.0f));
    EXPECT_EQ(log_.Messages(engine::LogType::Error),
              std::vector<std::string>{"ReplaceAnimClip() failed. Method is only implemented and tested for override "
                                       "controllers. GO: Farmer Controller: FarmerController"});

    // The comparison below is against the whole list of errors, so the first refusal must be gone
    // from it.
    log_.Clear();
    const auto overrides = UseOverrides();
    GameObjectUtils::ReplaceAnimClip(animator_, "ph_missing", Clip("wave", 2.0f));
    EXPECT_EQ(log_.Messages(engine::LogType::Error),
              std::vector<std::string>{
                  "ReplaceAnimClip(): Couldn't swap animation clip. Didn't find any overriden clip named: ph_missing"});
    EXPECT_EQ(overrides->Get("ph_missing"), nullptr);
    // Null here means "no replacement": the failed call did not fall back to swapping some other
    // clip.
    EXPECT_EQ(overrides->Get("ph_emote_actoranim"), nullptr);
}

TEST_F(AnimatorHelpersTest, SetAnimTimeRestartsTheCurrentState) {
    UseOverrides();
    animator_->Play("Emote", 0, 0.0f);
    animator_->Update(0.2f);
    // The argument is a normalized time, not seconds. The state stands at 0.2 / 2 = 0.1 before the
    // call and must read 0.75 after it; 0.75 s would have read 0.375.
    GameObjectUtils::SetAnimTime(animator_, 0.75f);
    EXPECT_TRUE(InState("Emote"));
    EXPECT_FLOAT_EQ(NormalizedTime(), 0.75f);
}

// Lookup by name respects case, so "speed" does not find "Speed". The hash lookup takes the value
// StringToHash gives for the same text.
TEST_F(AnimatorHelpersTest, ParameterChecks) {
    animator_->SetRuntimeAnimatorController(base_);
    EXPECT_TRUE(AnimatorUtils::AnimatorHasParameter(animator_, "Speed"));
    EXPECT_FALSE(AnimatorUtils::AnimatorHasParameter(animator_, "speed"));
    EXPECT_TRUE(AnimatorUtils::AnimatorHasParameterHash(animator_, Animator::StringToHash("Speed")));
    EXPECT_FALSE(AnimatorUtils::AnimatorHasParameterHash(animator_, Animator::StringToHash("Jump")));
}

}  // namespace
}  // namespace tolvan
