#pragma once

// Makes a harvestable plant of separate pieces react: a piece sways while the own farmer or
// its companion brushes through it, every piece sways at a tool hit, and at the end of a
// harvest the pieces tip over round their bases, hop and fade before they are hidden; they
// come back when the plant regrows. The manager runs the per-frame pass only for plants the
// main camera sees, and a plant with no actor near is not tested again before an actor
// running at full speed could have reached it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Flag.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "production/harvesting/IHarvestableObjAnimationDirector.h"

namespace tolvan {

class ActorView;
class AlphaControl;
class FoliageAnimationData;

enum class HarvestState { Harvestable = 0, FinishHarvesting = 1, Depleted = 2 };

struct Foliage {
    engine::Handle<engine::GameObject> object;
    engine::Bounds Bounds;
    float Radius = 0.0f;
    float SqrRadius = 0.0f;
    engine::Vector3 GroundPosition;
    engine::Vector3 DefaultObjPosition;
    engine::Quaternion DefaultObjRotation;
    engine::Handle<ActorView> TouchingActor;
    bool IsPlayingAnim = false;
    float AnimationStartTime = 0.0f;
};

class FoliageAnimator : public engine::Component, public IHarvestableObjAnimationDirector {
public:
    static void RegisterType();

    static constexpr float actorRadius = 0.24f;
    static constexpr float finishHarvestDuration = 0.7f;
    // Setup time of every animator since the manager last built its culling group.
    static float TotalSetupTime;

    std::shared_ptr<const FoliageAnimationData> animData;
    bool debugVisualization = false;

    engine::Vector3 GroupCenter;
    float GroupRadius = 0.0f;
    float GroupSqrRadius = 0.0f;
    float SqrActorRadiusPlusGroupRadius = 0.0f;

    // The harvestable view's director calls, in the order it makes them.
    void InitObjView(HarvestableObjView* /*view*/) override {}
    void TriggerToolHit() override;
    void TriggerRegrow() override;
    void TriggerDepleteImmediately() override;
    void TriggerFinishHarvesting() override;
    void TriggerInteractionProcessAnim() override {}

    // One frame's pass, run by the manager while the plant is seen.
    void Pass();

    HarvestState harvestState() const { return harvestState_; }
    const std::vector<Foliage>& foliageObjects() const { return foliageObjects_; }
    int32_t actorsInArea() const { return actorsInArea_; }
    int32_t triggeredObjects() const { return triggeredObjects_; }
    int32_t animatingObjects() const { return animatingObjects_; }
    float timeNextRequiredUpdate() const { return timeNextRequiredUpdate_; }
    bool IsSetupDone() const { return isSetupDone.IsTrue(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Setup();
    void AddMarker(const engine::Vector3& at, float diameter, engine::Transform* parent) const;
    void TestActor(ActorView* actor, bool forced);
    void AdvanceSway(float now);
    void AnimateFinishHarvesting(float now);
    void ResetPieces(const char* goneError);
    void ShowPieces(bool shown, const char* goneError);
    const FoliageAnimationData& Data() const;

    std::vector<Foliage> foliageObjects_;
    int32_t triggeredObjects_ = 0;
    int32_t animatingObjects_ = 0;
    int32_t actorsInArea_ = 0;
    float timeNextRequiredUpdate_ = -1.0f;
    engine::Handle<AlphaControl> alphaControl;
    Flag isSetupDone;
    HarvestState harvestState_ = HarvestState::Harvestable;
    float finishHarvestStartTime = -1.0f;
};

}  // namespace tolvan
