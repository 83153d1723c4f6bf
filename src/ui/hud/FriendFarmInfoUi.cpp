/*
 * Fills a name, a level and a portrait from the owner's record. The scene-sync flag leads to
 * OnSceneSynced, which starts listening for level updates and queues Fill for a frame later. Fill
 * keeps the record in owner, and the level handler compares against it, so updates that come
 * before the first Fill change nothing. OnUnsubscribe undoes all of this and also serves
 * OnDestroy.
 */
#include "ui/hud/FriendFarmInfoUi.h"

#include <string>

#include "avatars/FarmerView.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "social/FarmerPortraitGenerator.h"
#include "engine/scene/TypeBuilder.h"
#include "ui/kernel/UiManager.h"
#include "world/views/FarmView.h"
#include "world/views/IFarmOwners.h"

namespace tolvan {

void FriendFarmInfoUi::RegisterType() {
    engine::TypeRegistry::Register<FriendFarmInfoUi>("Tolvan.FriendFarmInfoUi")
        .Base<BaseUi>()
        .Field("friendName", &FriendFarmInfoUi::friendName)
        .Field("friendLevel", &FriendFarmInfoUi::friendLevel)
        .Field("portrait", &FriendFarmInfoUi::portrait);
}

void FriendFarmInfoUi::OnSubscribe() { Game::IsSceneSyncCompleted().AddHandler(Delegate<>(this, &FriendFarmInfoUi::OnSceneSynced)); }

void FriendFarmInfoUi::OnUnsubscribe() {
    Game::IsSceneSyncCompleted().RemoveHandler(Delegate<>(this, &FriendFarmInfoUi::OnSceneSynced));
    // The flag is false when the sync never came, or when this has already run once before
    // OnDestroy calls it again.
    if (listening) Game::EventBus().Unlisten<TolvanEvent::RemotePlayerLevelUpdated>(this, &FriendFarmInfoUi::OnRemotePlayerLevelUpdated);
    listening = false;
    // Withdraws a fill still waiting for its frame. The handle inside the callback covers only a
    // destroyed panel, not one that is merely unsubscribed.
    if (pendingFill) {
        if (UiManager* ui = Game::UI().Get()) ui->RemoveFrameDelayedAction(pendingFill);
        pendingFill.reset();
    }
}

void FriendFarmInfoUi::OnDestroy() { OnUnsubscribe(); }

void FriendFarmInfoUi::OnSceneSynced() {
    // Should the sync be signalled again, the flag keeps this to one subscription.
    if (!listening) Game::EventBus().Listen<TolvanEvent::RemotePlayerLevelUpdated>(this, &FriendFarmInfoUi::OnRemotePlayerLevelUpdated);
    listening = true;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        Fill();
        return;
    }
    pendingFill = ui->AddFrameDelayedAction(
        [self = engine::Handle<FriendFarmInfoUi>(this)] {
            if (FriendFarmInfoUi* panel = self.Get()) {
                panel->pendingFill.reset();
                panel->Fill();
            }
        },
        1, true);
}

void FriendFarmInfoUi::Fill() {
    std::string name;
    // Cleared first, so a refill that finds no owner does not keep the previous one.
    owner.reset();
    if (const auto* farm = dynamic_cast<const FarmView*>(Game::GameLevel().Get())) {
        owner = farm->Owner();
        name = farm->OwnerName();
    } else if (const IFarmOwners* owners = IFarmOwners::Reach("FriendFarmInfoUi")) {
        owner = owners->FindFriend(StandInOwnerId);
        if (owner) name = owner->name;
    }
    if (engine::Text* text = friendName.Get()) text->SetText(name);
    // Without an owner the level is blanked rather than shown as 0.
    if (engine::Text* text = friendLevel.Get()) text->SetText(owner ? std::to_string(owner->level) : std::string());
    if (owner && owner->appearance && portrait)
        Game::FarmerPortraitGenerator().GeneratePortrait(*owner->appearance, portrait, IconSnapshotAlignment::Center);
}

void FriendFarmInfoUi::OnRemotePlayerLevelUpdated(const engine::Handle<FarmerView>& farmer) {
    const FarmerView* view = farmer.Get();
    // The event may concern another farmer: with an owner id of 12, an update for id 15 is
    // dropped.
    if (view == nullptr || !owner || view->PlayerId != owner->playerId) return;
    // Only the text follows the change; the level inside owner stays as Fill read it.
    if (engine::Text* text = friendLevel.Get()) text->SetText(std::to_string(view->RemotePlayerLevel));
}

}  // namespace tolvan
