#pragma once

// The line, float and foam of a fishing rod while the farmer fishes. The float hangs below
// the rod tip until the line is thrown; it flies out, bobs on the water, jerks under fake
// fish and a bite, and comes back on the pull-in. The component sits on the rod's model,
// which is made anew for each sequence, so every sequence starts with a fresh float.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "production/IToolAddOn.h"

namespace tolvan::engine {
class AnimationCurve;
class Material;
class Transform;
}  // namespace tolvan::engine

namespace tolvan {

class FarmerView;
class FishingRodSettings;

enum class FishingRodFloaterState {
    WaitingOnRod = 0,
    Flying = 1,
    Swimming = 2,
    SwimmingFakeFish = 3,
    SwimmingWithFish = 4,
    SwimmingAfterFishGone = 5,
    PullIn = 6,
    End = 7,
};

class FishingRodToolRenderer : public engine::Component, public IToolAddOn {
public:
    static constexpr int MaxRopePivots = 20;
    static constexpr int RopeCurvePoints = 10;
    static constexpr float SplashLifetimeSeconds = 2.0f;

    // Registers "Tolvan.FishingRodToolRenderer" (once).
    static void RegisterType();

    // The renderer on the farmer's current tool model; none without a model or a rod.
    static FishingRodToolRenderer* OnToolOf(const FarmerView& farmer);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Throw(const engine::Vector3& target);
    void PullIn();
    void FishBite();
    void FishRewarded();
    void SetFishBiteTime(float biteTime);
    void SetFishInteractionTime(float interactDuration) { fishInteractDuration = interactDuration; }
    void SetState(FishingRodFloaterState newState);
    void SetFoamMaterial(const std::shared_ptr<engine::Material>& material);
    void Cleanup(bool destroyFloater);
    void Destroy() override { Cleanup(true); }

    FishingRodFloaterState State() const { return floaterState; }
    int PivotCount() const { return ropePivotCount; }
    const engine::Vector3& Pivot(int index) const { return ropePivots[static_cast<std::size_t>(index)]; }
    engine::GameObject* Floater() const { return floater.Get(); }
    engine::GameObject* Foam() const { return floaterFoam.Get(); }
    // Fake fish made so far (each splashes when it goes).
    int FakeFishCount() const { return fakeFishCount; }
    // The rod takes these curves instead of the visual database's (its set-up loads those).
    void UseSettings(std::shared_ptr<const FishingRodSettings> rodSettings) { settings = std::move(rodSettings); }
    // Where the line hangs to while the float is not out.
    engine::Vector3 HangingPoint() const;

    // Where a point on the throw's curve lies: a share of the straight way, lifted along the
    // curve's up axis.
    engine::Vector3 GetPointOnCurve(const engine::Vector3& start, const engine::Vector3& end, float progress,
                                    const engine::AnimationCurve& xCurve, const engine::AnimationCurve& yCurve);

    engine::Handle<engine::Transform> ropePivot;
    float initialRopeLength = 1.0f;
    float floaterHeightOffset = 0.133f;
    float floaterSwimRange = 0.05f;
    float floaterSwimSpeed = 1.0f;
    engine::Vector3 fishScale{0.6f, 0.6f, 0.6f};
    float minFakeFishInterval = 3.0f;
    float maxFakeFishInterval = 10.0f;
    float fakeFishAnimationDuration = 2.3f;
    float bitingFishAnimationDuration = 2.3f;
    engine::Vector3 fakeFishFloaterOffset{0.0f, -0.5f, 0.0f};
    engine::Handle<engine::LineRenderer> lineRenderer;

private:
    void CalculateLine();
    // The sagging line from the tip down to the water point: pivots 1 to RopeCurvePoints.
    void AddCurvePoints(const engine::Vector3& start, const engine::Vector3& end);
    void UpdateFakeFish();
    void StartFakeFish();
    void CreateFakeFish();
    engine::Vector3 Bob(float elapsed) const;
    void PlaceFloater();
    void PlaceFoam();
    void Splash(const engine::Vector3& at);
    float RandomFakeFishInterval() const;
    const FishingRodSettings& Settings() const;
    engine::Routine RemoveFakeFishLater(engine::Handle<engine::GameObject> fish, float seconds);

    int ropePivotCount = 2;
    std::array<engine::Vector3, MaxRopePivots> ropePivots{};
    engine::Handle<engine::GameObject> floater;
    engine::Handle<engine::GameObject> floaterFoam;
    engine::Vector3 floaterStartPosition;
    engine::Vector3 floaterTargetPosition;
    FishingRodFloaterState floaterState = FishingRodFloaterState::WaitingOnRod;
    float phaseStartTime = 0.0f;
    float phaseStartTimeAnimOffset = 0.0f;
    float fishBiteTime = 0.0f;
    float fishInteractDuration = 0.0f;
    float nextFakeFishTime = 0.0f;
    std::shared_ptr<const FishingRodSettings> settings;
    float floaterRotationAngle = 0.0f;
    engine::Vector3 forward;
    engine::Vector3 right;
    engine::Vector3 up;
    int fakeFishCount = 0;
};

}  // namespace tolvan
