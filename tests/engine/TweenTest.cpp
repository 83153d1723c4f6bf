// Easing curves and the tween manager in the frame loop.

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/animation/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace tolvan::engine::testing {
namespace {

using ::testing::ElementsAre;

// The curves agree at 0 and 1, so the value at one half is what a row has to supply.
struct EaseCase {
    Ease ease;
    float atHalf;
};

class EasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, StartsAtZeroEndsAtOneAndPassesTheMidpointValue) {
    const EaseCase& c = GetParam();
    // For InExpo the bare formula 2^(10(t - 1)) still gives about 0.001 at zero, so this check
    // needs the end to be pinned.
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f) << Easing::Name(c.ease);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << Easing::Name(c.ease);
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f) << Easing::Name(c.ease);
    // Outside the range the ends hold.
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 2.0f), 1.0f);
}

// A power curve of degree n gives 0.5^n going in and 1 - 0.5^n going out, so InQuart is 0.0625 and
// OutQuart 0.9375. InExpo is 2^-5, the same midpoint as InQuint. The last argument names the
// instances, and gtest requires those names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Curves, EasingTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                                           EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                                           EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f},
                                           EaseCase{Ease::OutQuart, 0.9375f}, EaseCase{Ease::InOutQuart, 0.5f},
                                           EaseCase{Ease::InQuint, 0.03125f}, EaseCase{Ease::OutQuint, 0.96875f},
                                           EaseCase{Ease::InOutQuint, 0.5f}, EaseCase{Ease::InExpo, 0.03125f},
                                           EaseCase{Ease::OutExpo, 0.96875f}, EaseCase{Ease::InOutExpo, 0.5f},
                                           EaseCase{Ease::InSine, 1.0f - std::sqrt(0.5f)},
                                           EaseCase{Ease::OutSine, std::sqrt(0.5f)}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::OutBounce, 0.765625f}),
                         [](const auto& info) { return std::string(Easing::Name(info.param.ease)); });

// The base fixture resets the tween manager around each test, which is why the counts below can be
// compared with zero.
class TweenTest : public UiTest {};

TEST_F(TweenTest, AlphaTweenReachesItsEndExactlyAndCompletesOnce) {
    GameObject* panel = Place("Panel", canvasObject, Vector2(100, 100), Vector2(10, 10));
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    int completions = 0;
    std::vector<float> steps;
    TweenManager::Alpha(group, 0.0f, 0.3f)
        .SetDelay(0.2f)
        .SetOnUpdate([&](float e) { steps.push_back(e); })
        .SetOnComplete([&] { ++completions; });
    Step();  // 0.1 s: still waiting
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Step();  // 0.2 s: starts
    Step();  // 0.1 s into it
    EXPECT_NEAR(group->alpha(), 2.0f / 3.0f, 1e-5f);
    // Two of these steps cover the remaining 0.2 s; the others would reveal a repeated completion.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(completions, 1);
    // The update callback gets eased progress, not the alpha, so it ends at 1 while the alpha ends
    // at 0.
    EXPECT_FLOAT_EQ(steps.back(), 1.0f);
    EXPECT_EQ(TweenManager::Count(), 0);
}

TEST_F(TweenTest, CancelledTweenCallsNoCompletion) {
    GameObject* owner = GameObject::Create("Owner");
    int completions = 0;
    float last = -1.0f;
    const int id = TweenManager::Value(owner, 0.0f, 10.0f, 1.0f, [&](float v) {
                       last = v;
                   }).SetOnComplete([&] {
                         ++completions;
                     }).id();
    Step();
    EXPECT_NEAR(last, 1.0f, 1e-4f);
    EXPECT_TRUE(TweenManager::Cancel(id));
    // The id is dead after the first cancel, so a caller can cancel twice and tell from the result
    // whether something was stopped.
    EXPECT_FALSE(TweenManager::Cancel(id));
    // This runs two seconds, twice the tween's length. The value stays at 1 because cancelling
    // neither finishes the tween nor jumps to its end.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(last, 1.0f, 1e-4f);
}

TEST_F(TweenTest, CancelAllOfAnObjectAndKillWithTheObject) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    int completions = 0;
    for (int i = 0; i < 2; ++i) TweenManager::Value(a, 0, 1, 0.5f).SetOnComplete([&] { ++completions; });
    TweenManager::Value(b, 0, 1, 0.5f).SetOnComplete([&] { ++completions; });
    EXPECT_TRUE(TweenManager::IsTweening(a));
    EXPECT_EQ(TweenManager::CancelAll(a), 2);
    EXPECT_FALSE(TweenManager::IsTweening(a));
    // There is no cancel for b: its tween has to vanish with its owner, without a completion,
    // within the one second stepped below.
    Object::Destroy(b);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenManager::Count(), 0);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    GameObject* owner = GameObject::Create("Owner");
    std::vector<std::string> order;
    // The callback adds a tween while the manager is in the middle of its update, so the manager's
    // storage has to cope with growing at that point.
    TweenManager::Value(owner, 0, 1, 0.1f).SetOnComplete([&] {
        order.push_back("first");
        TweenManager::Value(owner, 0, 1, 0.1f).SetOnComplete([&] { order.push_back("second"); });
        EXPECT_TRUE(TweenManager::IsTweening(owner));
    });
    Step();
    // The new tween does not advance in the step that created it; otherwise its 0.1 s would be
    // used up and "second" would be here too.
    EXPECT_THAT(order, ElementsAre("first"));
    Step();
    EXPECT_THAT(order, ElementsAre("first", "second"));
}

TEST_F(TweenTest, EulerRotationTakesTheLongWayAndSlerpTheShortOne) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    TweenManager::RotateLocalEuler(a->transform(), Vector3(0, 193, 0), 0.15f);
    TweenManager::RotateLocal(b->transform(), Quaternion::Euler(0, 193, 0), 0.15f);
    // A frame of half the duration lands on the midpoint, where the two paths differ; at the end
    // both describe the same rotation.
    player->RunFrames(1, 0.075);
    // Halfway: 96.5° the long way, or -83.5° (276.5°) the short way.
    EXPECT_NEAR(a->transform()->localEulerAngles().y, 96.5f, 1e-2f);
    EXPECT_NEAR(b->transform()->localEulerAngles().y, 276.5f, 1e-2f);
    player->RunFrames(1, 0.075);
    EXPECT_NEAR(a->transform()->localEulerAngles().y, 193.0f, 1e-3f);
}

TEST_F(TweenTest, GraphicAlphaAndCompleteAll) {
    GameObject* icon = Place("Icon", canvasObject, Vector2(100, 100), Vector2(10, 10));
    Image* image = icon->AddComponent<Image>();
    bool done = false;
    TweenManager::GraphicAlpha(image, 0.25f, 5.0f).SetEase(Ease::OutQuad).SetOnComplete([&] { done = true; });
    // No frame runs, so completing applies the end value and calls the callback at once, in spite
    // of the 5 s duration.
    TweenManager::CompleteAll();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
}

TEST_F(TweenTest, BezierPathMovesAtEvenSpeed) {
    GameObject* coin = GameObject::Create("Coin");
    // A straight line with uneven control points: the parameter speeds up and slows down,
    // the arc-length sampling does not.
    TweenManager::MoveAlongBezier(coin->transform(), Vector3(0, 0, 0), Vector3(90, 0, 0), Vector3(95, 0, 0),
                                  Vector3(100, 0, 0), 1.0f);
    player->RunFrames(1, 0.25);
    // Using time as the curve parameter would put x at 0.4219 * 90 + 0.1406 * 95 + 0.0156 * 100,
    // about 52.9. The slack of 0.5 allows for the sampled arc length.
    EXPECT_NEAR(coin->transform()->position().x, 25.0f, 0.5f);
    player->RunFrames(1, 0.25);
    EXPECT_NEAR(coin->transform()->position().x, 50.0f, 0.5f);
    player->RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(coin->transform()->position().x, 100.0f);
}

}  // namespace
}  // namespace tolvan::engine::testing
