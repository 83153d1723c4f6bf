/*
 * Shows a bubble for the length of an emote and swaps its icon while the owner's bubble state is
 * Emote. The constructor looks up the duration, enabling shows the bubble and schedules its
 * removal, and each update checks the state.
 */
#include "ui/bubbles/EmoticonBubbleBehaviour.h"

#include "avatars/ActorView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "social/records/EmoteDesc.h"
#include "ui/kernel/BaseUi.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"

namespace tolvan {

EmoticonBubbleBehaviour::EmoticonBubbleBehaviour(int32_t emoteDescId) {
    // A duration of 2500 becomes 2.5. Without the database or the emote it stays 0.
    if (DesignDB* db = BaseUi::GetDesignDb())
        if (const auto emote = db->GetById<EmoteDesc>(emoteDescId)) emoteDuration = emote->duration / 1000.0f;
}

void EmoticonBubbleBehaviour::ExternalOnEnable() {
    BubbleBehaviourBase::ExternalOnEnable();
    BubbleUi* bubble = Bubble();
    if (bubble == nullptr) return;
    bubble->Show();
    if (UiManager* ui = Game::UI().Get()) ui->BubbleManager().DespawnAndDestroyBubble(bubble, emoteDuration);
}

void EmoticonBubbleBehaviour::ExternalUpdate() {
    BubbleBehaviourBase::ExternalUpdate();
    ApplyBubbleState();
}

void EmoticonBubbleBehaviour::ApplyBubbleState() {
    BubbleUi* bubble = Bubble();
    const ObjView* view = OwnerObjView();
    if (bubble == nullptr || view == nullptr) return;
    const BubbleState state = view->CurrentBubbleState();
    // Work is done only when the state changes. The remembered state starts empty, so the first
    // call always gets past this check.
    if (oldBubbleState == state) return;
    // Stored before the checks below, so a missing sprite is logged once per change of state and
    // not on every update.
    oldBubbleState = state;
    engine::Image* icon = bubble->Icon();
    if (state != BubbleState::Emote) {
        if (originalIcon && icon != nullptr) icon->SetSprite(originalIcon);
        originalIcon = nullptr;
        return;
    }
    const auto* actor = dynamic_cast<const ActorView*>(view);
    if (actor == nullptr || !actor->ActiveEmoteSprite) {
        engine::Debug::LogError(
            "Error showing emote direction bubble: emote must have a sprite defined and come from an ActorView.");
        return;
    }
    if (originalIcon) engine::Debug::LogWarning("Original Icon already set. This shouldn't happen.");
    // Kept so that leaving the Emote state can put it back; the restore then empties it for the
    // next emote.
    originalIcon = icon != nullptr ? icon->sprite() : nullptr;
    if (icon != nullptr) icon->SetSprite(actor->ActiveEmoteSprite);
}

}  // namespace tolvan
