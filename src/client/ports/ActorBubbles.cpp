/*
 * Connects actors to the bubble, name plate and direction marker widgets. The window manager is
 * looked up afresh on each call that needs it, and when it is missing, spawns give an empty handle
 * or do nothing. A farmer keeps the handle of its own direction marker, which later updates rely
 * on.
 */
#include "client/ports/ActorBubbles.h"

#include <memory>
#include <utility>

#include "avatars/ActorView.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/time/Routine.h"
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

// Polls once a frame until the handle goes empty. The handle is held by value and does not keep
// the bubble alive.
engine::Routine WatchUntilGone(engine::Handle<BubbleUi> bubble, std::function<void()> onGone) {
    while (bubble) co_await engine::NextFrame{};
    onGone();
}

}  // namespace

engine::Handle<BubbleUi> ActorBubbles::SpawnEmoteBubble(ActorView& actor, const EmoteDesc& emote,
                                                        std::function<void()> onGone) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return {};
    const engine::Handle<BubbleUi> bubble(ui->BubbleManager().SpawnEmoteBubble(&actor, emote));
    if (!bubble) return {};
    // The bubble timed to go by itself is only destroyed when its time is up, after its
    // destroy listeners ran, so its end is watched as well; whichever comes first counts.
    auto once = std::make_shared<std::function<void()>>(std::move(onGone));
    // Both end signals share one stored function. The first call swaps it for null before running
    // it, so a second signal, even one raised from inside the callback, finds it empty. An empty
    // onGone is skipped by the same test.
    auto fire = [once] {
        if (*once) std::exchange(*once, nullptr)();
    };
    bubble->OnDestroyEvent.push_back(fire);
    ui->StartCoroutine(WatchUntilGone(bubble, fire));
    return bubble;
}

void ActorBubbles::DestroyEmoteBubble(const engine::Handle<BubbleUi>& bubble) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr || !bubble) return;
    // Hidden first, then handed to the manager that spawned it for destruction.
    bubble->Hide();
    ui->BubbleManager().DestroyBubble(bubble.Get());
}

engine::Template ActorBubbles::NamePlateTemplate() { return UiManager::ElementTemplate<NamePlateUi>(); }

void ActorBubbles::SpawnDirectionMarker(FarmerView& farmer) {
    if (DirectionBubblesManagerUi* markers = DirectionMarkers())
        farmer.playerBubbleUi = engine::Handle<DirectionBubbleUi>(markers->SpawnDirectionBubble(&farmer, true));
}

// A farmer whose marker was never spawned, or is already gone, is left alone.
void ActorBubbles::UpdateDirectionMarker(FarmerView& farmer) {
    DirectionBubbleUi* marker = farmer.playerBubbleUi.Get();
    if (marker == nullptr) return;
    if (DirectionBubblesManagerUi* markers = DirectionMarkers()) markers->UpdateBubbleIcon(marker, &farmer);
}

}  // namespace tolvan
