/*
 * Shows a notice on enabling, keeps it placed over its object on each update, and has the window
 * manager's bubble manager remove it after a delay.
 */
#include "ui/bubbles/QuickNotifyBubbleBehaviour.h"

#include "core/Game.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void QuickNotifyBubbleBehaviour::ExternalOnEnable() {
    BubbleBehaviourBase::ExternalOnEnable();
    BubbleUi* bubble = Bubble();
    if (bubble == nullptr) return;
    bubble->Show();
    if (OwnerObjView() != nullptr) UpdatePos();
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->AddTimeDelayedAction(
        [alive = engine::Handle<BubbleUi>(bubble)] {
            // Bubble and window manager are looked up again once the delay is over, since either
            // may be gone by then.
            BubbleUi* still = alive.Get();
            UiManager* owner = Game::UI().Get();
            if (still != nullptr && owner != nullptr) owner->BubbleManager().DespawnAndDestroyBubble(still);
        },
        CLOSE_DELAY, true);
}

void QuickNotifyBubbleBehaviour::ExternalUpdate() {
    BubbleBehaviourBase::ExternalUpdate();
    UpdatePos();
}

}  // namespace tolvan
