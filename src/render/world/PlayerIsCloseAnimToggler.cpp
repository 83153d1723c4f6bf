/*
 * Update scans the farmers each frame, refreshes lastTriggerTime while one is near, and switches
 * back once the cooldown has run out. Both directions go through SetAnimatorState, which filters
 * out repeats before the animator and the add-ons are told. Awake must run first to square the
 * radius and collect the add-ons.
 */
#include "render/world/PlayerIsCloseAnimToggler.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace tolvan {

void PlayerIsCloseAnimToggler::RegisterType() {
    engine::TypeRegistry::Register<PlayerIsCloseAnimToggler>("Tolvan.PlayerIsCloseAnimToggler")
        .Base<engine::Component>()
        .Field("comment", &PlayerIsCloseAnimToggler::comment)
        .Field("radius", &PlayerIsCloseAnimToggler::radius)
        .Field("cooldown", &PlayerIsCloseAnimToggler::cooldown)
        .Field("targetAnimator", &PlayerIsCloseAnimToggler::targetAnimator);
}

void PlayerIsCloseAnimToggler::Awake() {
    if (!targetAnimator) targetAnimator = GetComponent<engine::Animator>();
    // Computed once, so a radius changed after Awake has no effect until this is redone.
    sqrRadius = radius * radius;
    addOns.clear();
    for (IPlayerIsCloseAnimTogglerAddOn* addOn : gameObject()->GetComponents<IPlayerIsCloseAnimTogglerAddOn>())
        addOns.emplace_back(addOn);
}

bool PlayerIsCloseAnimToggler::IsActorClose(const ActorView* actor) const {
    if (actor == nullptr) return false;
    const engine::Vector3 apart = actor->transform()->position() - transform()->position();
    // Comparing squares avoids a square root: with radius 5, a farmer 3 and 4 units away along two
    // axes gives 25, which is not below 25 and so not close.
    return apart.sqrMagnitude() < sqrRadius;
}

bool PlayerIsCloseAnimToggler::IsOnCooldown() const { return engine::Time::time() <= lastTriggerTime + cooldown; }

void PlayerIsCloseAnimToggler::SetAnimatorState(bool isClose) {
    // Update calls this every frame a farmer is near; without this test the add-ons would be told
    // each time.
    if (isClose == isCloseAnimatorState) return;
    isCloseAnimatorState = isClose;
    if (engine::Animator* animator = targetAnimator.Get()) animator->SetBool(AnimHashes::PlayerIsCloseName, isClose);
    for (const engine::Handle<IPlayerIsCloseAnimTogglerAddOn>& addOn : addOns) {
        if (IPlayerIsCloseAnimTogglerAddOn* listener = addOn.Get()) listener->OnAnimToggled(isClose);
    }
}

void PlayerIsCloseAnimToggler::Update() {
    atLeastOneActorClose = false;
    const float now = engine::Time::time();
    for (const engine::Handle<FarmerView>& farmer : Game::PlayersInScene()) {
        if (!IsActorClose(farmer.Get())) continue;
        atLeastOneActorClose = true;
        SetAnimatorState(true);
        lastTriggerTime = now;
        // One near farmer is enough, so the rest need no check.
        break;
    }
    // Last close at 100 with cooldown 10, the state holds through 110 and drops after it. Before
    // any farmer has come, the time is minus infinity and the call changes nothing.
    if (now > lastTriggerTime + cooldown) SetAnimatorState(false);
}

}  // namespace tolvan
