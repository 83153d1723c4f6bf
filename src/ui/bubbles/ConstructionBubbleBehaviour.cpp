/*
 * Tracks a building site through a handle: the base places the bubble on each update, and the
 * first update in which the handle no longer resolves hides the bubble, schedules its destruction
 * and sets isDead, so this happens only once.
 */
#include "ui/bubbles/ConstructionBubbleBehaviour.h"

#include "engine/scene/GameObject.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "world/views/ObjView.h"

namespace tolvan {

ConstructionBubbleBehaviour::ConstructionBubbleBehaviour(FarmerView* /*farmer*/, ObjView* site)
    : constructionObj(site) {}

void ConstructionBubbleBehaviour::ExternalUpdate() {
    ConstructionBubbleBehaviourBase::ExternalUpdate();
    ConstructionBubbleUi* bubble = Bubble();
    if (isDead || bubble == nullptr) return;
    if (!isShown) {
        bubble->Show();
        isShown = true;
    }
    if (constructionObj.Get() != nullptr) return;
    bubble->Hide();
    engine::Object::Destroy(bubble->gameObject(), isShown ? DestroyDelaySeconds : 0.0f);
    isDead = true;
}

}  // namespace tolvan
