#include "client/ports/ActorBubbles.h"

#include "avatars/ActorView.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/bubbles/DirectionBubbleUi.h"
#include "ui/bubbles/DirectionBubblesManagerUi.h"
#include "ui/bubbles/NamePlateUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

DirectionBubblesManagerUi* DirectionMarkers() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->Catalogue().DirectionBubblesManagerUi.Instance().Get() : nullptr;
}

}  // namespace

void ActorBubbles::ShowEmote(ActorView& actor, const EmoteDesc& emote) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // One emote at a time: a new one replaces the bubble of the last.
    if (BubbleUi* last = actor.emoteBubble.Get()) ui->BubbleManager().DestroyBubble(last);
    actor.emoteBubble = engine::Handle<BubbleUi>(ui->BubbleManager().SpawnEmoteBubble(&actor, emote));
}

void ActorBubbles::AttachNamePlate(FarmerView& farmer) { NamePlateUi::AttachTo(farmer); }

void ActorBubbles::RefreshNamePlate(FarmerView& farmer) { NamePlateUi::Refresh(farmer); }

void ActorBubbles::SpawnDirectionMarker(FarmerView& farmer) {
    if (DirectionBubblesManagerUi* markers = DirectionMarkers())
        farmer.directionMarker = engine::Handle<DirectionBubbleUi>(markers->SpawnDirectionBubble(&farmer, true));
}

void ActorBubbles::UpdateDirectionMarker(FarmerView& farmer) {
    DirectionBubbleUi* marker = farmer.directionMarker.Get();
    if (marker == nullptr) return;
    if (DirectionBubblesManagerUi* markers = DirectionMarkers()) markers->UpdateBubbleIcon(marker, &farmer);
}

}  // namespace tolvan
