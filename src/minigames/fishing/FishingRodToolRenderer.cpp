/*
 * Draws the fishing line and moves the float and its foam through a state machine. Throw, PullIn,
 * FishBite and SetState enter a state and restart the phase clock; each Update then works out the
 * line for the current state, moves on when the phase is over, and places the float on the line's
 * last point and the foam at the float. Phases are measured from phaseStartTime, and
 * floaterStartPosition is the point the motion is worked out from, so a change of state has to
 * keep both in step or the float jumps.
 */
#include "minigames/fishing/FishingRodToolRenderer.h"

#include <algorithm>
#include <cmath>

#include "avatars/FarmerView.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "minigames/fishing/FishingRodSettings.h"
#include "minigames/fishing/FishingSounds.h"
#include "ui/kernel/UiManager.h"
#include "world/visual/MaterialAsset.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

namespace {

using State = FishingRodFloaterState;

const UiPrefabsMisc* Misc() {
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    return prefabs != nullptr ? prefabs->MiscElements.get() : nullptr;
}

// The test depends on the order of the enumerators: a state inserted between these two counts as
// in the water and shows the foam.
bool InWater(State state) { return state >= State::Swimming && state <= State::SwimmingAfterFishGone; }

}  // namespace

void FishingRodToolRenderer::RegisterType() {
    static const bool registered = [] {
        using R = FishingRodToolRenderer;
        engine::TypeRegistry::Register<R>("Tolvan.FishingRodToolRenderer")
            .Base<engine::Component>()
            .Field("ropePivot", &R::ropePivot)
            .Field("initialRopeLength", &R::initialRopeLength)
            .Field("floaterHeightOffset", &R::floaterHeightOffset)
            .Field("floaterSwimRange", &R::floaterSwimRange)
            .Field("floaterSwimSpeed", &R::floaterSwimSpeed)
            .Field("fishScale", &R::fishScale)
            .Field("minFakeFishInterval", &R::minFakeFishInterval)
            .Field("maxFakeFishInterval", &R::maxFakeFishInterval)
            .Field("fakeFishAnimationDuration", &R::fakeFishAnimationDuration)
            .Field("bitingFishAnimationDuration", &R::bitingFishAnimationDuration)
            .Field("fakeFishFloaterOffset", &R::fakeFishFloaterOffset)
            .Field("lineRenderer", &R::lineRenderer);
        return true;
    }();
    (void)registered;
}

// Null when the farmer holds no tool or the tool carries no rod renderer, so callers check before
// they throw or pull in.
FishingRodToolRenderer* FishingRodToolRenderer::OnToolOf(const FarmerView& farmer) {
    const engine::GameObject* tool = farmer.CurrentToolGameObject.Get();
    return tool != nullptr ? tool->GetComponentInChildren<FishingRodToolRenderer>(true) : nullptr;
}

void FishingRodToolRenderer::Awake() {
    floaterState = State::WaitingOnRod;
    nextFakeFishTime = engine::Time::time() + RandomFakeFishInterval();
    if (const UiPrefabsMisc* misc = Misc()) {
        if (!misc->FishingRodFloater.empty()) floater = misc->FishingRodFloater.Instantiate();
        if (!misc->FishingRodFloaterFoam.empty()) floaterFoam = misc->FishingRodFloaterFoam.Instantiate();
        if (!misc->FishingRodFloaterFoamMaterial.IsEmpty())
            SetFoamMaterial(MaterialAsset::Load(misc->FishingRodFloaterFoamMaterial));
    }
    // Without the art the float is a bare point: the line and its states still run.
    if (!floater) floater = engine::GameObject::Create("FishingRodFloater");
    if (!lineRenderer) lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
    if (!settings) settings = FishingRodSettings::Load();
    // Run once right away so the line and float have their places before the first regular update;
    // it needs the float, line renderer and settings found above.
    Update();
}

const FishingRodSettings& FishingRodToolRenderer::Settings() const {
    // The reference stays valid after the temporary pointer is gone because BuiltIn keeps its
    // settings in a static.
    return settings != nullptr ? *settings : *FishingRodSettings::BuiltIn();
}

float FishingRodToolRenderer::RandomFakeFishInterval() const {
    // A maximum below the minimum is raised to it: 3 and 1 give the range 3 to 3.
    return engine::Random::Range(minFakeFishInterval, std::max(minFakeFishInterval, maxFakeFishInterval));
}

engine::Vector3 FishingRodToolRenderer::HangingPoint() const {
    const engine::Transform* tip = ropePivot ? ropePivot.Get() : transform();
    return tip->position() + engine::Vector3::down * initialRopeLength;
}

// The order matters: CalculateLine sets the points and may change the state, the float takes the
// last point, and the foam follows the float and reads the new state.
void FishingRodToolRenderer::Update() {
    CalculateLine();
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositions(std::vector<engine::Vector3>(ropePivots.begin(), ropePivots.begin() + ropePivotCount));
    }
    PlaceFloater();
    PlaceFoam();
}

void FishingRodToolRenderer::CalculateLine() {
    const float now = engine::Time::time();
    const FishingRodSettings& curves = Settings();
    const engine::Transform* tip = ropePivot ? ropePivot.Get() : transform();
    ropePivots[0] = tip->position();
    floaterRotationAngle = 0.0f;
    // Two points make a straight line from tip to float. The states that return early keep it;
    // those that break out of the switch get the sagging line below.
    ropePivotCount = 2;
    engine::Vector3 point;
    switch (floaterState) {
        case State::WaitingOnRod:
            ropePivots[1] = HangingPoint();
            return;
        case State::Flying: {
            const float duration = curves.throwDuration;
            // With a duration of 0.5, a throw 0.2 seconds old is at 0.4. A duration of 0 lands at
            // once.
            const float p = duration > 0.0f ? std::clamp((now - phaseStartTime) / duration, 0.0f, 1.0f) : 1.0f;
            ropePivots[1] = GetPointOnCurve(floaterStartPosition, floaterTargetPosition, p, curves.throwXCurve,
                                            curves.throwYCurve);
            floaterRotationAngle = curves.throwRotationCurve.Evaluate(p);
            if (p >= 1.0f) {
                // The landing point becomes the centre of the bobbing. The state changes before
                // PlaceFoam runs, so the foam appears in this same frame.
                floaterStartPosition = ropePivots[1];
                phaseStartTimeAnimOffset = 0.0f;
                phaseStartTime = now;
                floaterState = State::Swimming;
            }
            return;
        }
        case State::Swimming:
            UpdateFakeFish();
            // The bobbing time is the current phase plus what earlier phases left in the offset. A
            // phase begun at 10 gives 2 at time 12; if a fake fish starts then, the offset becomes
            // 2 and the phase 0, so the sum is still 2 and the float does not jump.
            point = Bob(now - phaseStartTime + phaseStartTimeAnimOffset);
            break;
        case State::SwimmingFakeFish:
            if (fakeFishAnimationDuration <= 0.0f || (now - phaseStartTime) / fakeFishAnimationDuration >= 1.0f) {
                phaseStartTimeAnimOffset += now - phaseStartTime;
                phaseStartTime = now;
                floaterState = State::Swimming;
            }
            point = Bob(now - phaseStartTime + phaseStartTimeAnimOffset);
            break;
        case State::SwimmingWithFish: {
            float p = fishInteractDuration > 0.0f ? (now - phaseStartTime) / fishInteractDuration : 1.0f;
            if (p >= 1.0f) {
                // The float has not been moved yet in this frame, so this takes the place last
                // shown as the centre for the bobbing that follows.
                if (const engine::GameObject* shown = floater.Get()) floaterStartPosition = shown->transform()->position();
                phaseStartTime = now;
                floaterState = State::SwimmingAfterFishGone;
                p = 1.0f;
            }
            point = floaterStartPosition + engine::Vector3::up * curves.floaterWithFishCurve.Evaluate(p);
            break;
        }
        case State::SwimmingAfterFishGone:
            point = Bob(now - phaseStartTime);
            break;
        case State::PullIn: {
            const float duration = curves.pullDuration;
            float p = duration > 0.0f ? (now - phaseStartTime) / duration : 1.0f;
            floaterRotationAngle = curves.pullRotationCurve.Evaluate(p);
            // The rod moves with the farmer: the way back ends where the line hangs now.
            floaterTargetPosition = HangingPoint();
            if (p >= 1.0f) {
                // Start and end now coincide, so the float sits at the hanging point plus whatever
                // the height curve gives at 1.
                floaterStartPosition = HangingPoint();
                phaseStartTime = now;
                floaterState = State::End;
                p = 1.0f;
            }
            ropePivots[1] =
                GetPointOnCurve(floaterStartPosition, floaterTargetPosition, p, curves.pullXCurve, curves.pullYCurve);
            return;
        }
        case State::End:
            ropePivots[1] = HangingPoint();
            // Runs every frame in this state; after the first time the foam handle is empty and
            // nothing more happens. The float stays on the rod.
            Cleanup(false);
            return;
    }
    AddCurvePoints(ropePivots[0], point);
    // Index 0 is the tip, 1 to RopeCurvePoints the sagging part and the last one the float, so
    // ropePivots needs room for RopeCurvePoints + 2 points.
    ropePivots[RopeCurvePoints + 1] = point;
    ropePivotCount = RopeCurvePoints + 2;
}

engine::Vector3 FishingRodToolRenderer::Bob(float elapsed) const {
    return floaterStartPosition + engine::Vector3::up * (std::sin(elapsed * floaterSwimSpeed) * floaterSwimRange);
}

void FishingRodToolRenderer::AddCurvePoints(const engine::Vector3& start, const engine::Vector3& end) {
    const engine::Vector3 step = (end - start) / static_cast<float>(RopeCurvePoints + 1);
    for (int i = 1; i <= RopeCurvePoints; ++i) {
        engine::Vector3 q = start + step * static_cast<float>(i);
        // Each point loses a growing share of its height above the float, up to 80% at the last
        // one, so the line drops early and runs in flat. With four inner points, a tip at height 2
        // and a float at 0, the second falls from 1.2 to 0.72 and the fourth from 0.4 to 0.08.
        q.y -= (static_cast<float>(i) / static_cast<float>(RopeCurvePoints)) * (q.y - end.y) * 0.8f;
        ropePivots[static_cast<std::size_t>(i)] = q;
    }
}

engine::Vector3 FishingRodToolRenderer::GetPointOnCurve(const engine::Vector3& start, const engine::Vector3& end,
                                                        float progress, const engine::AnimationCurve& xCurve,
                                                        const engine::AnimationCurve& yCurve) {
    const engine::Vector3 d = end - start;
    forward = d.normalized();
    // The level axis keeps the start's height as its vertical part, and the angle between
    // the two (radians) turns the up axis as degrees: the arc stays all but upright, which is
    // what the authored curves were shaped on.
    const engine::Vector3 level = engine::Vector3(forward.x, start.y, forward.z).normalized();
    right = engine::Vector3::Cross(forward, engine::Vector3::up).normalized();
    // The clamp keeps a rounding error just past 1 from making acos return NaN. The angle is at
    // most pi, so the tilt stays below 3.2 degrees.
    const float a = std::acos(std::clamp(engine::Vector3::Dot(forward, level), -1.0f, 1.0f));
    // A way that is straight up, straight down or of no length has no sideways axis to turn
    // around, so plain up is used.
    up = right.sqrMagnitude() > 0.0f ? (engine::Quaternion::AngleAxis(a, right) * engine::Vector3::up).normalized()
                                     : engine::Vector3::up;
    // The x curve scales the whole way, height included, while the y curve adds world units
    // whatever the distance. Halfway from (0, 1, 0) to (4, 1, 0) the built-in curves give about
    // (2, 2, 0).
    return start + d * xCurve.Evaluate(progress) + up * yCurve.Evaluate(progress);
}

void FishingRodToolRenderer::UpdateFakeFish() {
    const float now = engine::Time::time();
    const float r = fishBiteTime - now;
    if (r < bitingFishAnimationDuration) StartFakeFish();
    // A decoy starts only if it can finish before the last fish is due. With a fake duration of 2
    // and a biting duration of 1, decoys need more than 3 seconds to the bite, and the last fish
    // starts below 1.
    if (now > nextFakeFishTime && r > fakeFishAnimationDuration + bitingFishAnimationDuration) {
        nextFakeFishTime = now + RandomFakeFishInterval();
        StartFakeFish();
    }
}

void FishingRodToolRenderer::StartFakeFish() {
    const float now = engine::Time::time();
    // The elapsed time moves into the offset before the phase restarts; in the other order it
    // would be lost and the bobbing would skip.
    phaseStartTimeAnimOffset += now - phaseStartTime;
    phaseStartTime = now;
    floaterState = State::SwimmingFakeFish;
    CreateFakeFish();
}

void FishingRodToolRenderer::CreateFakeFish() {
    ++fakeFishCount;
    // No fake fish outlives the bite: with 0.8 seconds left and a duration of 2 it lives 0.8.
    const float lifetime = std::min(fakeFishAnimationDuration, fishBiteTime - engine::Time::time());
    engine::Handle<engine::GameObject> fish;
    if (const UiPrefabsMisc* misc = Misc(); misc != nullptr && !misc->FishingFishFake.empty()) {
        const float yaw = static_cast<float>(engine::Random::Range(0, 360));
        fish = misc->FishingFishFake.Instantiate(floaterTargetPosition + fakeFishFloaterOffset,
                                                 engine::Quaternion::AngleAxis(yaw, engine::Vector3::up));
    }
    // Started even without a fish model, because the routine also plays the splash sound.
    StartCoroutine(RemoveFakeFishLater(fish, lifetime));
}

engine::Routine FishingRodToolRenderer::RemoveFakeFishLater(engine::Handle<engine::GameObject> fish, float seconds) {
    if (seconds > 0.0f) co_await engine::WaitForSecondsRealtime{seconds};
    else co_await engine::NextFrame{};
    if (engine::GameObject* gone = fish.Get()) engine::Object::Destroy(gone);
    FishingSounds::Play(&UiSounds::FishingSplashJingle);
}

void FishingRodToolRenderer::PlaceFloater() {
    engine::GameObject* shown = floater.Get();
    if (shown == nullptr) return;
    shown->transform()->SetPosition(ropePivots[static_cast<std::size_t>(ropePivotCount - 1)]);
    const engine::Quaternion base = shown->transform()->rotation();
    // The angle is added to the rotation the float already has, around its own forward axis.
    // CalculateLine resets it to 0, so outside the throw and pull-in the float keeps its rotation.
    shown->transform()->SetRotation(
        engine::Quaternion::AngleAxis(floaterRotationAngle, base * engine::Vector3::forward) * base);
}

void FishingRodToolRenderer::PlaceFoam() {
    engine::GameObject* foam = floaterFoam.Get();
    const engine::GameObject* shown = floater.Get();
    if (foam == nullptr || shown == nullptr) return;
    // The foam follows the float sideways but takes its height from the target, so it does not
    // rise and fall with the bobbing.
    const engine::Vector3 at(shown->transform()->position().x, floaterTargetPosition.y,
                             shown->transform()->position().z);
    foam->transform()->SetPosition(at);
    const bool visible = InWater(floaterState);
    // Past this line only on a change, so sound and splash come once when the float enters or
    // leaves the water, not every frame.
    if (foam->activeSelf() == visible) return;
    foam->SetActive(visible);
    FishingSounds::Play(&UiSounds::FishingSplashJingle);
    Splash(at);
}

void FishingRodToolRenderer::Splash(const engine::Vector3& at) {
    const UiPrefabsMisc* misc = Misc();
    if (misc == nullptr) return;
    const engine::Template& effect = floaterState == State::PullIn ? misc->FishingRodFloaterPullInSplashFx
                                                                   : misc->FishingRodFloaterHitsWaterSplashFx;
    if (effect.empty()) return;
    if (engine::GameObject* splash = effect.Instantiate(at, engine::Quaternion::identity))
        engine::Object::Destroy(splash, SplashLifetimeSeconds);
}

// Starts from wherever the float is shown, whatever the state, so a second throw takes over from
// the first. Without a float nothing happens.
void FishingRodToolRenderer::Throw(const engine::Vector3& target) {
    const engine::GameObject* shown = floater.Get();
    if (shown == nullptr || gameObject() == nullptr) return;
    floaterStartPosition = shown->transform()->position();
    floaterTargetPosition = target + engine::Vector3::up * floaterHeightOffset;
    phaseStartTime = engine::Time::time();
    floaterState = State::Flying;
    FishingSounds::Play(&UiSounds::FishingCastingJingle);
}

void FishingRodToolRenderer::PullIn() {
    const engine::GameObject* shown = floater.Get();
    if (shown == nullptr || gameObject() == nullptr) return;
    floaterStartPosition = shown->transform()->position();
    // Only a first value: CalculateLine renews it each frame as the rod moves.
    floaterTargetPosition = HangingPoint();
    phaseStartTime = engine::Time::time();
    floaterState = State::PullIn;
}

void FishingRodToolRenderer::FishBite() {
    // The dip is measured from where the bobbing has just put the float, so the change does not
    // show as a jump.
    if (const engine::GameObject* shown = floater.Get()) floaterStartPosition = shown->transform()->position();
    phaseStartTime = engine::Time::time();
    floaterState = State::SwimmingWithFish;
}

void FishingRodToolRenderer::FishRewarded() {
    // With the float gone, a later Throw or PullIn returns at once, so ending the fishing
    // afterwards does not bring the line back.
    Cleanup(true);
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
}

// The argument is seconds from now, stored as a point in time: 3 given at time 20 becomes 23.
void FishingRodToolRenderer::SetFishBiteTime(float biteTime) { fishBiteTime = engine::Time::time() + biteTime; }

// Restarts the phase clock but leaves the start and target positions alone, so they must already
// suit the new state.
void FishingRodToolRenderer::SetState(FishingRodFloaterState newState) {
    phaseStartTime = engine::Time::time();
    floaterState = newState;
}

void FishingRodToolRenderer::SetFoamMaterial(const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* foam = floaterFoam.Get();
    if (foam == nullptr || material == nullptr) return;
    if (auto* renderer = foam->GetComponentInChildren<engine::Renderer>(true)) renderer->SetSharedMaterial(material);
}

// Resetting the handles lets this run again from the End state, FishRewarded and OnDestroy without
// destroying anything twice.
void FishingRodToolRenderer::Cleanup(bool destroyFloater) {
    if (engine::GameObject* foam = floaterFoam.Get()) engine::Object::Destroy(foam);
    floaterFoam.Reset();
    if (!destroyFloater) return;
    if (engine::GameObject* shown = floater.Get()) engine::Object::Destroy(shown);
    floater.Reset();
}

void FishingRodToolRenderer::OnDestroy() { Cleanup(true); }

}  // namespace tolvan
