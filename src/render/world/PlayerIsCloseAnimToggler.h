#pragma once

// Switches an animator to its near state ("PlayerIsClose") as soon as any farmer comes within
// `radius`, and back to far only once no farmer has been that close for more than `cooldown`
// seconds of game time; the add-ons on its object hear each switch once (a bush that bends,
// a fence that rattles, a tile that sounds).

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "render/IPlayerIsCloseAnimTogglerAddOn.h"

namespace tolvan::engine {
class Animator;
}  // namespace tolvan::engine

namespace tolvan {

class ActorView;

class PlayerIsCloseAnimToggler : public engine::Component {
public:
    std::string comment;
    float radius = 5.0f;
    float cooldown = 10.0f;
    // The animator to switch; the one on its own object when unset.
    engine::Handle<engine::Animator> targetAnimator;
    float lastTriggerTime = -engine::Mathf::Infinity;
    float sqrRadius = 25.0f;
    bool atLeastOneActorClose = false;
    std::vector<engine::Handle<IPlayerIsCloseAnimTogglerAddOn>> addOns;
    bool isCloseAnimatorState = false;

    static void RegisterType();

    bool IsActorClose(const ActorView* actor) const;
    void SetAnimatorState(bool isClose);
    bool IsOnCooldown() const;

    void Awake() override;
    void Update() override;
};

}  // namespace tolvan
