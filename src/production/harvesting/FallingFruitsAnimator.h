#pragma once

// A tree whose fruit falls at the first tool hit of a harvest cycle: every fruit gets a box
// collider and a rigid body on the fruit layer, falls after a short random delay with a push
// away from the trunk, and fades out; a regrow puts the fruit back where content placed it.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/collections/InlineVector.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "production/harvesting/HarvestableAnimatorDirector.h"

namespace tolvan {

namespace engine {
class BoxCollider;
class GameObject;
class PhysicMaterial;
class Rigidbody;
}  // namespace engine

class AlphaControl;

enum class FallingFruitsState : int32_t { Harvestable = 0, Falling = 1, Harvested = 2 };

class FallingFruitsAnimator : public HarvestableAnimatorDirector {
public:
    // The layer on which fruit collides only with the effect colliders.
    static constexpr int FruitLayer = 18;
    static constexpr float FruitMass = 50.0f;
    static constexpr float FallImpulse = 150.0f;
    static constexpr float MaxFallDelaySeconds = 0.5f;

    // Registers "Tolvan.FallingFruitsAnimator" (once).
    static void RegisterType();

    void Awake() override;

    void TriggerToolHit() override;
    void TriggerRegrow() override;
    void TriggerDepleteImmediately() override;

    FallingFruitsState state = FallingFruitsState::Harvestable;
    engine::Handle<engine::GameObject> effectColliders;
    std::shared_ptr<engine::PhysicMaterial> fruitPhysicMaterial;
    engine::Handle<AlphaControl> fruitsAlphaControl;
    float fruitsFadeOutTime = 2.0f;
    std::vector<engine::Handle<engine::GameObject>> fruits;

    struct FruitPlace {
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
        engine::Vector3 localScale{1.0f, 1.0f, 1.0f};
    };
    // Kept in the animator for the few fruit a tree carries: a farm of trees going at once
    // would free a block per tree.
    static constexpr std::size_t InlineFruitPlaces = 3;
    InlineVector<FruitPlace, InlineFruitPlaces> originalFruitPositions;
    std::vector<engine::Handle<engine::BoxCollider>> addedColliders;
    std::vector<engine::Handle<engine::Rigidbody>> addedRigidbodies;
    int runningFadeOutTweenId = -1;
    bool initialized = false;

private:
    void LetFruitFall();
    void HideFruits();
    void DestroyAddedPhysics();
};

}  // namespace tolvan
