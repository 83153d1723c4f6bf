/*
 * Measures each frame how far the own farmer is from the enemy and tells the farmer of the contact
 * for as long as it lasts, while the sound and the notice come only on entry. The mood takes a
 * separate path: the server's module ends in ChangeEnemyStatus, which drives the animator and, on
 * aggro, puts up a fresh bubble. The view keeps a handle to that bubble and takes it down when it
 * is destroyed itself.
 */
#include "npc/enemies/EnemyView.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPresenter.h"
#include "npc/enemies/EnemyDesc.h"
#include "services/audio/AudioManager.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void EnemyView::RegisterHandlers(ObjViewHandlers::Registrar<EnemyView>& registrar) {
    registrar.Handle<protocol::EnemyStatusChangeResponseModule>(
        "EnemyStatusChangeResponseModule", &EnemyView::EnemyStatusChangeResponseModule, {"objId", "newStatus"});
}

const ::tolvan::EnemyDesc* EnemyView::EnemyDesc() const {
    return dynamic_cast<const ::tolvan::EnemyDesc*>(ObjDesc.get());
}

engine::GameObject* EnemyView::ActorModel() const {
    const engine::Transform* own = transform();
    return own->childCount() > 1 ? own->GetChild(1)->gameObject() : nullptr;
}

void EnemyView::Update() {
    // No base call: the engine's own Update takes a component off the frame loop.
    FarmerView* me = Game::Me().Get();
    // Without an own farmer the range flag keeps its last value.
    if (me == nullptr) return;
    const SpawnableObjectDesc* desc = Desc();
    const float radius = desc != nullptr ? desc->radius : 0.0f;
    // Squared lengths save the root: with radius 2, an offset of (1, 0, 1) gives 2 < 4, which is
    // in range. The comparison is strict, so a missing record, with its radius of 0, is never in
    // range, even at distance 0.
    const bool inRange = engine::Vector3(me->Position() - Position()).sqrMagnitude() < radius * radius;
    const bool entered = inRange && !farmerInRange;
    farmerInRange = inRange;
    if (!inRange) return;
    if (entered) {
        const ::tolvan::EnemyDesc* enemy = EnemyDesc();
        if (AudioManager* audio = Game::AUDIO(); audio != nullptr && enemy != nullptr && enemy->attackAudioEvent)
            audio->Play(enemy->attackAudioEvent);
        engine::UiPresenter::Notice(name() + " attacks the farmer");
    }
    me->HitByEnemy(*this);
}

void EnemyView::EnemyStatusChangeResponseModule(int32_t /*objId*/, EnemyStatus newStatus) { ChangeEnemyStatus(newStatus); }

// A missing animator costs only the animation; the bubble and the notice still come.
void EnemyView::ChangeEnemyStatus(EnemyStatus status) {
    engine::Animator* machine = Animator();
    switch (status) {
        case EnemyStatus::IDLE:
            if (machine != nullptr) machine->SetTrigger("TriggerNormalMood");
            return;
        case EnemyStatus::AGGRO:
            ShowAggroBubble();
            if (machine != nullptr) machine->SetTrigger("TriggerAggressive");
            engine::UiPresenter::Notice(name() + " turns aggressive");
            return;
    }
    // Both known statuses return inside the switch, so only a value outside the enum's handled
    // cases gets here.
    engine::Debug::LogError("ChangeEnemyStatus(): Non-handled status change.");
}

void EnemyView::ShowAggroBubble() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The handle can track just one bubble, so on a repeated aggro the old one must go before it
    // is overwritten.
    if (BubbleUi* old = aggroBubble.Get()) ui->BubbleManager().DestroyBubble(old);
    aggroBubble = ui->BubbleManager().SpawnAggroBubble(this);
}

void EnemyView::OnDestroy() {
    // The UI may already be gone when the view is destroyed, hence the check.
    if (UiManager* ui = Game::UI().Get(); ui != nullptr && aggroBubble) ui->BubbleManager().DestroyBubble(aggroBubble.Get());
    ActorView::OnDestroy();
}

}  // namespace tolvan
