/*
 * Sends rewards to the part of the interface that shows them: items fly to the storage button,
 * energy and experience go to their panels, and chest rewards open a popup. Item rewards pass
 * through SpawnFlyingRewardIcon, which picks the start, icon and amount and reports back once all
 * its icons have landed. InstallRewardOrigins supplies the view lookups behind those start
 * positions. The buff effect on the farmer is separate and has a cooldown, the only state an
 * object keeps.
 */
#include "client/ports/RewardFlights.h"

#include <memory>
#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "economy/RewardData.h"
#include "economy/ui/PlayerLevelUpBarUi.h"
#include "economy/ui/PlayerLevelUpReworkedUi.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "ui/hud/EventButtonUi.h"
#include "ui/hud/PlayerStatusUi.h"
#include "engine/ui/UiPresenter.h"
#include "ui/hud/StorageButtonUi.h"
#include "core/anim/AnimHashes.h"
#include "services/audio/AudioLinker.h"
#include "services/audio/AudioManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "world/records/ItemDesc.h"
#include "ui/icons/FlyingElementEffect.h"
#include "ui/icons/FlyingItemUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/design/RecordExtensionMethods.h"
#include "buildings/plots/PlotBuildingView.h"
#include "economy/RewardPosition.h"
#include "economy/RewardResponseHandler.h"
#include "production/buildings/ProductionBuildingView.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "ui/bubbles/DirectionBubbleUi.h"
#include "ui/kernel/IRewardPositionWindow.h"
#include "ui/kernel/UiUtils.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

void RewardFlights::HandleItemRewards(const std::vector<RewardData>& rewards) {
    UiManager* ui = Game::UI().Get();
    StorageButtonUi* storage = ui != nullptr ? ui->Catalogue().StorageButtonUi.NonCreateInstance().Get() : nullptr;
    // Without the button there is nowhere to fly to, so the whole batch is skipped, including its
    // NotifyRewardSpawn calls.
    if (storage == nullptr) {
        engine::Debug::Log("Ignoring CollectItemRewards due to UI not yet initialized!");
        return;
    }
    // Read once, so all rewards of the batch head for the same point even if the button moves
    // meanwhile.
    const engine::Vector3 destination = storage->transform()->position();
    for (const RewardData& reward : rewards) {
        const auto* item = dynamic_cast<const ItemDesc*>(reward.desc.get());
        const float bounce = item != nullptr && item->itemType == ItemType::CROP ? CropBounceDistanceFactor
                                                                                : FlyingItemUi::DefaultBounceDistanceFactor;
        // Built now and captured by value, because the icons may land after the rewards vector is
        // gone.
        const std::string line =
            "reward: +" + std::to_string(reward.amount) + " " + reward.desc->descName() + " arrived at the storage";
        // The button may be destroyed while icons are in the air; the handle then gives null on
        // landing, where a raw pointer would dangle.
        const engine::Handle<StorageButtonUi> button(storage);
        // The amount may be split over several icons, yet this callback runs once per reward,
        // after the last one lands.
        SpawnFlyingRewardIcon(reward, destination, true, false, 1.0f, bounce, [line, button] {
            if (StorageButtonUi* landed = button.Get()) {
                landed->PlayAnimation(AnimHashes::TriggerPulsate);
                landed->ShowBubble();
            }
            AudioManager* audio = Game::AUDIO();
            // The list is checked first because a random pick needs at least one sound.
            if (audio != nullptr && audio->AudioLinker != nullptr && !audio->AudioLinker->Ui.GenericItemCollectSounds.empty())
                audio->Play(audio->AudioLinker->Ui.GetRandomGenericItemCollectSound());
            engine::UiPresenter::Notice(line);
        });
        NotifyRewardSpawn(reward);
    }
}

void RewardFlights::ShowRewardPopup(const RewardData& reward) { ItemReceivedPopup::EnqueueRewardPopup(reward); }

// Builds a popup of its own under the given parent instead of using the queue as ShowRewardPopup
// does. The callback may be empty.
void RewardFlights::ShowChestRewardPopup(const RewardData& reward, engine::Transform* parent,
                                         std::function<void()> onFullyClosed) {
    UiManager* ui = Game::UI().Get();
    ItemReceivedPopup* popup =
        ui != nullptr ? ui->CreateChild<ItemReceivedPopup>(TOLVAN_UI_PREFAB(Popups, ItemReceivedPopup), parent)
                      : nullptr;
    if (popup == nullptr) {
        engine::Debug::LogError("RewardFlights: there is no item popup to show a chest's reward in");
        // Called even though nothing was shown, so a caller waiting for the popup to close can
        // carry on.
        if (onFullyClosed) onFullyClosed();
        return;
    }
    popup->Setup(reward);
    // Subscribed before Open(), so a close cannot come before the callback is in place.
    popup->OnFullyClosed.SubscribeOnce([onFullyClosed = std::move(onFullyClosed)](BaseUiElement*) {
        if (onFullyClosed) onFullyClosed();
    });
    popup->IsBgBlurred = true;
    popup->gameObject()->SetActive(true);
    popup->Open();
}

namespace {

constexpr int32_t EventExperienceDescId = 90004;

}  // namespace

// Both panels must exist, even if the batch needs only one of them; otherwise none of its rewards
// is handled.
void RewardFlights::HandleEnergyAndExp(const std::vector<RewardData>& rewards, bool levelUp) {
    UiManager* ui = Game::UI().Get();
    PlayerStatusUi* energy = ui != nullptr ? ui->Catalogue().PlayerStatusUi.NonCreateInstance().Get() : nullptr;
    PlayerLevelUpBarUi* levelBar = ui != nullptr ? ui->Catalogue().PlayerLevelUpBarUi.NonCreateInstance().Get() : nullptr;
    if (energy == nullptr || levelBar == nullptr) {
        engine::Debug::LogWarning("Ignoring HandleEnergyAndExp due to UI not yet initialized!");
        return;
    }
    for (const RewardData& reward : rewards) {
        // The record's type decides the target. A reward that is neither energy nor experience
        // goes to no panel but still reaches NotifyRewardSpawn.
        if (dynamic_cast<const EnergyDesc*>(reward.desc.get()) != nullptr) energy->HandleEnergyReward(reward, levelUp);
        else if (dynamic_cast<const ExperienceDesc*>(reward.desc.get()) != nullptr) {
            // Event experience flies to the event button when there is one, else to the level bar.
            EventButtonUi* eventButton = reward.desc->id == EventExperienceDescId
                                             ? ui->Catalogue().EventButtonUi.NonCreateInstance().Get()
                                             : nullptr;
            if (eventButton != nullptr) eventButton->HandleXpReward(reward, levelUp);
            else levelBar->HandleXpReward(reward, levelUp);
        }
        NotifyRewardSpawn(reward);
    }
}

// Returns without calling onComplete when the reward has no record. Otherwise the destination is
// taken as a screen position, while the start may lie in the interface or in the world.
void RewardFlights::SpawnFlyingRewardIcon(const RewardData& reward, engine::Vector3 destination, bool splitAmount,
                                          bool showAmount, float iconScale, float bounceDistanceFactor,
                                          std::function<void()> onComplete) {
    if (reward.desc == nullptr) return;
    const RewardPosition start = UiUtils::GetRewardSpawnPosition(reward);
    bool generated = false;
    engine::SpriteRef icon = RecordExtensionMethods::GetIcon(reward.desc.get(), generated, 64, 64);
    int amount = reward.amount;
    // A negative id means no source object, so the reward keeps its own icon and amount.
    if (reward.sourceObjectId >= 0) {
        // A harvestable may stand for its drops with an icon of its own, one per divisor's worth.
        const auto harvestable = ObjViewRegistry::Instance().GetView<HarvestableObjView>(reward.sourceObjectId);
        const HarvestableObjDesc* desc = harvestable ? harvestable.Get()->HarvestDesc() : nullptr;
        if (desc != nullptr && desc->OverrideDropIcon != nullptr) {
            icon = desc->OverrideDropIcon;
            // Changed before the split below, so the number of icons follows the converted amount.
            amount = RewardResponseHandler::OverrideDropAmount(amount, desc->OverrideDropDivisor);
        }
    }
    // Shared because the callback may be copied for each icon; all copies have to raise the same
    // counter.
    auto landed = std::make_shared<int>(0);
    // Must use the same amount and split flag as the spawn calls below, or the count would not
    // match the icons that land.
    const int icons = static_cast<int>(FlyingElementEffect::SplitAmounts(amount, splitAmount).size());
    auto done = [landed, icons, onComplete = std::move(onComplete)] {
        // With three icons the first two landings only count 1 and 2; the third reaches 3 and runs
        // onComplete.
        if (++*landed == icons && onComplete) onComplete();
    };
    const engine::Vector2 screenDestination(destination.x, destination.y);
    // An interface start is already in screen terms and needs just x and y; a world start keeps
    // all three coordinates and goes to the variant that takes a world position.
    if (start.EffectSpace == RewardEffectSpace::Ui) {
        FlyingElementEffect::SpawnFlyingItemUi(icon, amount, reward.rewardEffectDataDescId,
                                               engine::Vector2(start.Position.x, start.Position.y), screenDestination,
                                               splitAmount, showAmount, iconScale, bounceDistanceFactor, done);
    } else {
        FlyingElementEffect::SpawnFlyingItemUiFromWorld(icon, amount, reward.rewardEffectDataDescId, start.Position,
                                                        screenDestination, splitAmount, showAmount, iconScale,
                                                        bounceDistanceFactor, done);
    }
}

void RewardFlights::NotifyRewardSpawn(const RewardData& reward) {
    // Other rewards must not open the reward window, which the next line does as a side effect.
    if (!UiUtils::IsUiReward(reward)) return;
    if (UiManager* ui = Game::UI().Get()) ui->OpenRewardWindow()->OnRewardSpawn();
}

// Fills three hooks held by UiUtils. They capture nothing, so they outlive any RewardFlights
// object, and a second call merely sets them again.
void RewardFlights::InstallRewardOrigins() {
    UiUtils::RewardOriginViews& views = UiUtils::rewardOriginViews();
    views.CollectableGoodsIcon = [](ObjView& view) -> std::optional<engine::Vector3> {
        auto* production = dynamic_cast<ProductionBuildingView*>(&view);
        // No value tells the caller that this view has no goods icon to start from.
        if (production == nullptr) return std::nullopt;
        return production->GetCollectableGoodsIconPositionWorld();
    };
    views.IsPlot = [](ObjView& view) { return dynamic_cast<PlotBuildingView*>(&view) != nullptr; };
    views.VisiblePlayerBubble = []() -> std::optional<engine::Vector3> {
        FarmerView* me = Game::Me().Get();
        DirectionBubbleUi* bubble = me != nullptr ? me->GetDirectionBubbleUi().Get() : nullptr;
        // A bubble that exists but is hidden counts as none, so icons do not start from an unseen
        // marker.
        if (bubble == nullptr || !bubble->gameObject()->activeInHierarchy()) return std::nullopt;
        return bubble->transform()->position();
    };
}

// Plays the effect at most once per cooldown, and not at all while the level-up window is showing.
void RewardFlights::PlayBuffEffectOnPlayer(const engine::Template& effect) {
    UiManager* ui = Game::UI().Get();
    if (ui != nullptr) {
        // The window covers the farmer; the effect would play unseen.
        const PlayerLevelUpReworkedUi* levelUp = ui->FindCachedUiElement<PlayerLevelUpReworkedUi>();
        if (levelUp != nullptr && levelUp->gameObject()->activeInHierarchy()) return;
    }
    const int64_t now = engine::Time::UtcNowMilliseconds();
    // Zero means nothing has played yet. After a play at 10000, a call at 10400 is refused (400 <
    // 500) and one at 10500 goes through.
    if (lastBuffPlayTime != 0 && now - lastBuffPlayTime < PlayerBuffEffectCooldownTimeMs) return;
    FarmerView* me = Game::Me().Get();
    if (me == nullptr || effect.empty()) return;
    // Set only after the checks above, so a refused call does not start or extend the cooldown.
    lastBuffPlayTime = now;
    // As a child of the farmer the effect follows every step.
    engine::GameObject* played = effect.Instantiate(me->transform());
    if (played == nullptr) return;
    // Puts the effect on the farmer's own origin, whatever offset the template carries.
    played->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    // The effect stays for 2 seconds but the cooldown is half a second, so several may be alive at
    // once.
    engine::Object::Destroy(played, BuffEffectSeconds);
}

}  // namespace tolvan
