/*
 * Binds the trader to its orderboard stand and decides whether a tap on it counts. Start searches
 * the parents only if Spawn has not already set a stand.
 */
#include "npc/npcs/TraderNpc.h"

#include "core/Game.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "orders/visuals/OrderboardVisualBehaviour.h"
#include "world/views/SceneView.h"

namespace tolvan {

bool TraderNpc::IsTapValid() const {
    const SceneView* scene = Game::GameLevel().Get();
    // Without a scene the tap counts; only a friend's farm refuses it.
    return scene == nullptr || !scene->IsFriendsFarm();
}

void TraderNpc::Start() {
    if (traderStand) return;
    if (auto* stand = GetComponentInParent<OrderboardVisualBehaviour>(true)) Spawn(stand);
}

void TraderNpc::Spawn(OrderboardVisualBehaviour* stand) {
    traderStand = engine::Handle<OrderboardVisualBehaviour>(stand);
    if (auto* collider = gameObject()->GetComponentInChildren<engine::Collider>(true)) collider->SetEnabled(true);
}

}  // namespace tolvan
