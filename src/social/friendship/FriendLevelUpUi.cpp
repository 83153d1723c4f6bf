/*
 * Fills, shows and closes the window for a new friendship level. It takes its content at two
 * moments: the experience event stores the other farmer's portrait and name while that farmer is
 * in the scene, and ShowUp, which the manager runs from the popup queue, refreshes them or falls
 * back on what was stored. The opening clip's length times both the closing and the return of the
 * other farmer's name plate. Delayed work holds handles and not pointers, since the window or the
 * farmer may be gone by then.
 */
#include "social/friendship/FriendLevelUpUi.h"

#include <string>

#include <nlohmann/json.hpp>

#include "avatars/FarmerView.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiPresenter.h"
#include "services/audio/AudioManager.h"
#include "social/FarmerPortraitGenerator.h"
#include "social/FriendRelation.h"
#include "social/friendship/FriendshipManagerUi.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

void FriendLevelUpUi::RegisterType() {
    // The static's initializer runs once, so repeated calls do not register the type again. The
    // base window comes first because the entry below refers to it.
    static const bool registered = [] {
        BaseWindow::RegisterType();
        engine::TypeRegistry::Register<FriendLevelUpUi>("Tolvan.FriendLevelUpUi")
            .Base<BaseWindow>()
            .Field("TxtHeader", &FriendLevelUpUi::TxtHeader)
            .Field("TxtHeaderDimensional", &FriendLevelUpUi::TxtHeaderDimensional)
            .Field("ImgPlayerAvatarOther", &FriendLevelUpUi::ImgPlayerAvatarOther)
            .Field("ImgPlayerAvatarMine", &FriendLevelUpUi::ImgPlayerAvatarMine)
            .Field("TxtNewLevel", &FriendLevelUpUi::TxtNewLevel)
            .Field("TxtPlayerNameOther", &FriendLevelUpUi::TxtPlayerNameOther)
            .Field("TxtPlayerNameMine", &FriendLevelUpUi::TxtPlayerNameMine)
            // The window shows for the clip's length.
            .FieldWith("ClipLevelUpStart", ClipField(&FriendLevelUpUi::ClipLevelUpStart));
        return true;
    }();
    (void)registered;
}

void FriendLevelUpUi::OnCreate() {
    BaseWindow::OnCreate();
    Localize();
    // Listening starts at creation and not at showing, because the event comes while the window is
    // still hidden in the queue.
    Game::EventBus().Listen<TolvanEvent::FriendExperienceGained>(this, &FriendLevelUpUi::OnFriendXpGained);
    // Stays hidden until ShowUp activates it.
    gameObject()->SetActive(false);
}

void FriendLevelUpUi::OnDestroy() {
    // Mirrors the Listen in OnCreate; without it the bus would go on calling a destroyed window.
    Game::EventBus().Unlisten<TolvanEvent::FriendExperienceGained>(this, &FriendLevelUpUi::OnFriendXpGained);
    BaseWindow::OnDestroy();
}

void FriendLevelUpUi::Localize() {
    const std::string header = Loca::GetExternal("friendship_level_up.header");
    // Two text objects carry the same header, so both are set from one lookup; either may be
    // absent.
    if (TxtHeader) TxtHeader->SetText(header);
    if (TxtHeaderDimensional) TxtHeaderDimensional->SetText(header);
}

void FriendLevelUpUi::OnFriendXpGained(const std::shared_ptr<FriendRelation>& relation) {
    if (relation == nullptr) return;
    FarmerView* other = Game::GetPlayerById(relation->PlayerId).Get();
    // With the farmer gone there is nothing to take, and the portrait and name stored earlier stay
    // as they are.
    if (other == nullptr) return;
    Game::FarmerPortraitGenerator().GeneratePortrait(*other, ImgPlayerAvatarOther, IconSnapshotAlignment::Bottom);
    cachedPlayerName = other->PlayerName;
}

void FriendLevelUpUi::ShowUp(const std::shared_ptr<FriendRelation>& relation, int32_t newLevel) {
    if (relation == nullptr) return;
    if (AudioManager* audio = Game::AUDIO(); audio != nullptr && audio->AudioLinker)
        audio->Play(audio->AudioLinker->Ui.FriendLevelUpJingle);
    gameObject()->SetActive(true);
    BringToFront();
    if (animator) animator->SetTrigger(AnimHashes::ShowHash);
    UiManager* ui = Game::UI().Get();
    // The closing action may run after the window was destroyed, when the handle gives null, or
    // while it is already closing, when a second Close has to be avoided. With no clip the delay
    // is 0 seconds.
    const engine::Handle<FriendLevelUpUi> self(this);
    if (ui != nullptr)
        ui->AddTimeDelayedAction(
            [self] {
                if (FriendLevelUpUi* window = self.Get(); window != nullptr && !window->IsClosing)
                    window->Close();
            },
            ShowSeconds(), true);

    FarmerView* me = Game::Me().Get();
    if (me != nullptr)
        Game::FarmerPortraitGenerator().GeneratePortrait(*me, ImgPlayerAvatarMine, IconSnapshotAlignment::Bottom);
    // Kept as a handle besides the pointer because the last action below uses the farmer only
    // after the delay.
    const engine::Handle<FarmerView> otherHandle = Game::GetPlayerById(relation->PlayerId);
    FarmerView* other = otherHandle.Get();
    if (other != nullptr) {
        Game::FarmerPortraitGenerator().GeneratePortrait(*other, ImgPlayerAvatarOther, IconSnapshotAlignment::Bottom);
    } else {
        // The window goes on with whatever portrait OnFriendXpGained put into the image.
        engine::Debug::LogError("Could not render player avatar as no FarmerView for playerId " +
                                std::to_string(relation->PlayerId) + " was found, but tried to use cached image");
    }
    if (TxtNewLevel) TxtNewLevel->SetText(std::to_string(newLevel));
    if (TxtPlayerNameMine) TxtPlayerNameMine->SetText(me != nullptr ? me->PlayerName : std::string());
    // A farmer still in the scene gives the current name; otherwise the stored one is shown, which
    // is empty if none was ever stored.
    const std::string otherName = other != nullptr ? other->PlayerName : cachedPlayerName;
    if (TxtPlayerNameOther) TxtPlayerNameOther->SetText(otherName);
    engine::UiPresenter::Notice("friendship level up: level " + std::to_string(newLevel) + " with " + otherName);
    // Has the same delay as the closing, so the name plate shows again as the window goes.
    // ShowNamePlateOfPlayer accepts the null that a departed farmer's handle gives.
    if (ui != nullptr)
        ui->AddTimeDelayedAction(
            [otherHandle] { FriendshipManagerUi::ShowNamePlateOfPlayer(otherHandle.Get()); }, ShowSeconds(), true);
}

}  // namespace tolvan
