/*
 * Makes a plant's fruits drop on a tool hit, fades them out, hides them and later restores them.
 * The state runs from Harvestable through Falling to Harvested. TriggerRegrow leads back to
 * Harvestable from any of these, and TriggerDepleteImmediately jumps to Harvested. Awake has to
 * record the fruits' resting places before the first fall, because physics moves the fruits
 * themselves and regrowth reads those places back. The colliders and bodies added for a fall are
 * temporary and tracked in two lists until they are destroyed.
 */
#include "production/harvesting/FallingFruitsAnimator.h"

#include <string>

#include "core/Game.h"
#include "engine/animation/Easing.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenManager.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiPresenter.h"
#include "render/AlphaControl.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void FallingFruitsAnimator::RegisterType() {
    static const bool registered = [] {
        using F = FallingFruitsAnimator;
        engine::TypeRegistry::Register<F>("Tolvan.FallingFruitsAnimator")
            .Base<HarvestableAnimatorDirector>()
            .Field("effectColliders", &F::effectColliders)
            .Field("fruitsAlphaControl", &F::fruitsAlphaControl)
            .Field("fruitsFadeOutTime", &F::fruitsFadeOutTime)
            .Field("fruits", &F::fruits);
        return true;
    }();
    (void)registered;
}

void FallingFruitsAnimator::Awake() {
    HarvestableAnimatorDirector::Awake();
    if (engine::GameObject* colliders = effectColliders.Get()) {
        // The effect colliders start switched off. LetFruitFall turns them on and HideFruits turns
        // them off again, and they share the fruits' layer.
        colliders->SetActive(false);
        for (engine::Collider* collider : colliders->GetComponentsInChildren<engine::Collider>(true))
            collider->gameObject()->SetLayer(FruitLayer);
    }
    originalFruitPositions.clear();
    for (const engine::Handle<engine::GameObject>& handle : fruits) {
        const engine::GameObject* fruit = handle.Get();
        if (fruit == nullptr) {
            // An empty entry keeps both lists aligned by index. With fruits A, none and C, the
            // place of C stays at index 2, where TriggerRegrow looks for it.
            originalFruitPositions.push_back({});
            continue;
        }
        const engine::Transform* place = fruit->transform();
        originalFruitPositions.push_back({place->localPosition(), place->localRotation(), place->localScale()});
    }
    initialized = true;
}

void FallingFruitsAnimator::TriggerToolHit() {
    HarvestableAnimatorDirector::TriggerToolHit();
    // Later hits reach the base class but go no further. A second pass would add another collider
    // and body to each fruit.
    if (state != FallingFruitsState::Harvestable) return;
    state = FallingFruitsState::Falling;
    LetFruitFall();
}

void FallingFruitsAnimator::LetFruitFall() {
    if (engine::GameObject* colliders = effectColliders.Get()) colliders->SetActive(true);
    const engine::Vector3 trunk = transform()->position();
    UiManager* ui = Game::UI().Get();
    for (const engine::Handle<engine::GameObject>& handle : fruits) {
        engine::GameObject* fruit = handle.Get();
        if (fruit == nullptr) continue;
        fruit->SetLayer(FruitLayer);
        auto* collider = fruit->AddComponent<engine::BoxCollider>();
        collider->sharedMaterial = fruitPhysicMaterial;
        auto* body = fruit->AddComponent<engine::Rigidbody>();
        body->SetAngularDrag(0.0f);
        body->SetMass(FruitMass);
        // Kinematic bodies ignore gravity, so each fruit hangs in place until its own delayed fall
        // begins.
        body->SetIsKinematic(true);
        // Rotation about X and Z is frozen, which leaves a fruit free to turn only about Y.
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
        addedColliders.emplace_back(collider);
        addedRigidbodies.emplace_back(body);
        engine::Vector3 push = fruit->transform()->position() - trunk;
        // The push points from this object's position out to the fruit with length 1: an offset of
        // (3, 0, 4) becomes (0.6, 0, 0.8). A fruit exactly at that position has no direction, so
        // it gets no push and simply drops.
        push = push.sqrMagnitude() > 0.0f ? push.normalized() : engine::Vector3(0.0f, 0.0f, 0.0f);
        const engine::Handle<engine::Rigidbody> falling(body);
        auto fall = [falling, push] {
            engine::Rigidbody* fallingBody = falling.Get();
            // Regrowing or depleting can destroy the body before its delay has passed, and the
            // fall then does nothing.
            if (fallingBody == nullptr) return;
            fallingBody->SetIsKinematic(false);
            fallingBody->AddForce(push * FallImpulse, engine::ForceMode::Impulse);
        };
        // Each fruit draws its own delay, so they come down one after another. Without the UI
        // manager, which runs the timer, they all fall at once.
        const float delay = engine::Random::Range(0.0f, MaxFallDelaySeconds);
        if (ui != nullptr) {
            ui->AddTimeDelayedAction(fall, delay, true);
        } else {
            fall();
        }
    }
    engine::UiPresenter::Notice("world: " + std::to_string(addedRigidbodies.size()) + " pieces fall from " +
                                gameObject()->name());
    AlphaControl* alpha = fruitsAlphaControl.Get();
    const engine::Handle<FallingFruitsAnimator> self(this);
    // Runs when the fade completes. The id is reset so that a later regrow does not try to cancel
    // a tween that has already ended.
    auto done = [self] {
        FallingFruitsAnimator* director = self.Get();
        if (director == nullptr) return;
        director->runningFadeOutTweenId = -1;
        director->HideFruits();
        director->state = FallingFruitsState::Harvested;
    };
    if (alpha == nullptr) {
        // With nothing to fade, the tween serves as a plain timer, so the fruits still lie there
        // for fruitsFadeOutTime before they are hidden.
        runningFadeOutTweenId = engine::TweenManager::Custom(this, fruitsFadeOutTime, [](float) {})
                                    .SetOnComplete(done)
                                    .id();
        return;
    }
    const engine::Handle<AlphaControl> fading(alpha);
    // The fade starts from the current alpha. InExpo keeps the fruits almost opaque for most of
    // the time: halfway through a fade from 1, alpha is still about 0.97, and the drop comes near
    // the end.
    runningFadeOutTweenId = engine::TweenManager::Value(this, alpha->AlphaScripted, 0.0f, fruitsFadeOutTime,
                                                        [fading](float value) {
                                                            if (AlphaControl* control = fading.Get())
                                                                control->AlphaScripted = value;
                                                        })
                                .SetEase(engine::Ease::InExpo)
                                .SetOnComplete(done)
                                .id();
}

// Handles whose component has already gone are skipped, and clearing the lists makes a repeated
// call do nothing.
void FallingFruitsAnimator::DestroyAddedPhysics() {
    for (const engine::Handle<engine::BoxCollider>& collider : addedColliders)
        if (engine::BoxCollider* added = collider.Get()) engine::Object::Destroy(added);
    for (const engine::Handle<engine::Rigidbody>& body : addedRigidbodies)
        if (engine::Rigidbody* added = body.Get()) engine::Object::Destroy(added);
    addedColliders.clear();
    addedRigidbodies.clear();
}

void FallingFruitsAnimator::HideFruits() {
    DestroyAddedPhysics();
    if (engine::GameObject* colliders = effectColliders.Get()) colliders->SetActive(false);
    // The fruits are only deactivated, not destroyed, because TriggerRegrow uses the same objects
    // again.
    for (const engine::Handle<engine::GameObject>& handle : fruits)
        if (engine::GameObject* fruit = handle.Get()) fruit->SetActive(false);
}

void FallingFruitsAnimator::TriggerRegrow() {
    HarvestableAnimatorDirector::TriggerRegrow();
    // The second bound covers a regrow before Awake has filled the places, when there is nothing
    // to restore.
    for (std::size_t i = 0; i < fruits.size() && i < originalFruitPositions.size(); ++i) {
        engine::GameObject* fruit = fruits[i].Get();
        if (fruit == nullptr) continue;
        const FruitPlace& place = originalFruitPositions[i];
        fruit->transform()->SetLocalPosition(place.localPosition);
        fruit->transform()->SetLocalRotation(place.localRotation);
        fruit->transform()->SetLocalScale(place.localScale);
    }
    if (AlphaControl* alpha = fruitsAlphaControl.Get()) alpha->AlphaScripted = 1.0f;
    // A fade left running would keep lowering the alpha and finally hide the regrown fruits. The
    // value -1 means that no fade is active.
    if (runningFadeOutTweenId != -1) engine::TweenManager::Cancel(runningFadeOutTweenId);
    runningFadeOutTweenId = -1;
    // Bodies of a fall cut short go with the fade they belonged to.
    DestroyAddedPhysics();
    // The fruits reappear after their places, alpha and physics have been reset.
    for (const engine::Handle<engine::GameObject>& handle : fruits)
        if (engine::GameObject* fruit = handle.Get()) fruit->SetActive(true);
    state = FallingFruitsState::Harvestable;
}

// Skips the fall and the fade and hides the fruits at once. A fade that is already running is not
// cancelled here. When it completes, it hides the same fruits again and sets the same state.
void FallingFruitsAnimator::TriggerDepleteImmediately() {
    HarvestableAnimatorDirector::TriggerDepleteImmediately();
    state = FallingFruitsState::Harvested;
    HideFruits();
}

}  // namespace tolvan
