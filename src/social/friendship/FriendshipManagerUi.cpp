/*
 * Turns a gain of friendship experience into queued popups: first the bar, then a window for each
 * level worth celebrating. The bar and the window are children made on demand and used again for
 * later gains. A gain comes in as the OnFriendXpGained event and goes out as
 * FriendExperienceGained, which the level-up window hears; the two names are easy to confuse. Name
 * plates are refreshed at once and do not wait for the queue.
 */
#include "social/friendship/FriendshipManagerUi.h"

#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/FriendRelation.h"
#include "social/FriendRelationCollection.h"
#include "social/friendship/FriendLevelUpUi.h"
#include "social/friendship/FriendshipXpBarUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {
// A step from level 0 into level 1 is the first meeting, not a friendship level worth a window.
constexpr int32_t FirstCelebratedLevel = 2;
}  // namespace

void FriendshipManagerUi::RegisterType() {
    // The static flag makes the registration run once, however often this is called.
    static const bool registered = [] {
        engine::TypeRegistry::Register<FriendshipManagerUi>("Tolvan.FriendshipManagerUi").Base<BaseUi>();
        return true;
    }();
    (void)registered;
}

void FriendshipManagerUi::Awake() {
    EventBus& bus = Game::EventBus();
    bus.Listen<TolvanEvent::OnFriendXpGained>(this, &FriendshipManagerUi::HandleFriendExpGained);
    bus.Listen<TolvanEvent::OnFriendRelationSet>(this, &FriendshipManagerUi::HandleFriendRelationSet);
}

// Removes both listeners added in Awake, with the same events and methods, so the bus does not
// call a destroyed object.
void FriendshipManagerUi::OnDestroy() {
    EventBus& bus = Game::EventBus();
    bus.Unlisten<TolvanEvent::OnFriendXpGained>(this, &FriendshipManagerUi::HandleFriendExpGained);
    bus.Unlisten<TolvanEvent::OnFriendRelationSet>(this, &FriendshipManagerUi::HandleFriendRelationSet);
}

// The templates come with the visual database, which arrives after the user interface
// starts; the two children are made on the first gain.
bool FriendshipManagerUi::CreateChildren() {
    // Each child is tested on its own: if just one could be made, the next gain tries the other
    // again and does not make a second copy of the first.
    if (xpBarUi && friendLevelUi) return true;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return false;
    if (!xpBarUi)
        xpBarUi = ui->CreateChild<FriendshipXpBarUi>(TOLVAN_UI_PREFAB(MiscElements, FriendshipXpBarUi), transform());
    if (!friendLevelUi)
        friendLevelUi = ui->CreateChild<FriendLevelUpUi>(TOLVAN_UI_PREFAB(MiscElements, FriendLevelUpUi), transform());
    return xpBarUi && friendLevelUi;
}

void FriendshipManagerUi::HandleFriendExpGained(const std::shared_ptr<FriendRelation>& relation) {
    UiManager* ui = Game::UI().Get();
    if (relation == nullptr || ui == nullptr) return;
    if (!CreateChildren()) {
        engine::Debug::LogError("FriendshipManagerUi: the friendship bar or level-up window could not be created");
        return;
    }
    // The lambda copies the shared pointer, so the relation lives until the queue reaches the bar,
    // which may be after other popups.
    ui->EnqueueUiElement(xpBarUi.Get(), [relation](BaseUiElement& bar) {
        static_cast<FriendshipXpBarUi&>(bar).ShowFriendXpGained(relation);
    });
    // A gain can cross several levels, and each filled level is a step. A step holds the level it
    // started from: a level-up step at level 1 gives newLevel 2 and a window, while one at level 0
    // gives 1 and is passed over.
    for (const ExperienceGainIncrement& step : relation->DissectLevelUps()) {
        if (!step.levelUp) continue;
        // Ends the handler and not just the loop. The bar stays queued, and the name plate refresh
        // below would find no farmer either.
        if (!Game::GetPlayerById(relation->PlayerId)) {
            engine::Debug::Log("Tried to display friendship level up, but other farmer has already left the scene.");
            return;
        }
        const int32_t newLevel = step.level + 1;
        if (newLevel < FirstCelebratedLevel) continue;
        // The cast holds because the queue hands back the element it was given. FriendLevelUp is
        // posted when the window shows and not when it is queued, so listeners react in step with
        // what the player sees.
        ui->EnqueueUiElement(friendLevelUi.Get(), [relation, newLevel](BaseUiElement& window) {
            static_cast<FriendLevelUpUi&>(window).ShowUp(relation, newLevel);
            Game::EventBus().Post<TolvanEvent::FriendLevelUp>(newLevel);
        });
    }
    // FriendLevelUpUi answers this by storing the other farmer's portrait and name for later. It
    // listens from its creation on, so the children have to be made before this post.
    Game::EventBus().Post<TolvanEvent::FriendExperienceGained>(relation);
    UpdatePlayerNamePlate(relation);
}

void FriendshipManagerUi::HandleFriendRelationSet(const std::shared_ptr<FriendRelation>& relation) {
    UpdatePlayerNamePlate(relation);
}

void FriendshipManagerUi::UpdatePlayerNamePlate(const std::shared_ptr<FriendRelation>& relation) {
    if (relation == nullptr) return;
    FarmerView* farmer = Game::GetPlayerById(relation->PlayerId).Get();
    if (farmer == nullptr) return;
    // The number on the plate comes from the farmer's view and not from the friendship, so a
    // friendship gain alone does not change it.
    if (SkinSwapper* swapper = farmer->Swapper()) swapper->SetDisplayLevel(farmer->RemotePlayerLevel);
    // This lookup just reports a missing relation; the plate has already been set.
    if (Game::FriendRelations().GetFriendRelation(farmer->PlayerId) == nullptr)
        engine::Debug::LogError("Friend relation is null, that should not happen.");
}

void FriendshipManagerUi::ShowNamePlateOfPlayer(FarmerView* farmerView) {
    // Null is expected here: the level-up window calls this after a delay, when the farmer may
    // have left.
    if (farmerView == nullptr) return;
    if (SkinSwapper* swapper = farmerView->Swapper()) swapper->SetDisplayNameVisible(true);
}

}  // namespace tolvan
