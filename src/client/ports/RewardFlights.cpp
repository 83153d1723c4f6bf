#include "client/ports/RewardFlights.h"

#include <memory>
#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "economy/records/CurrencyDesc.h"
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
#include "ui/hud/PlayerStatusUi.h"
#include "engine/ui/UiPresenter.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/icons/FlyingElementEffect.h"
#include "ui/icons/FlyingItemUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

// The bar counts the currency once its icons have landed.
void RewardFlights::FlyToCurrencyBar(const CurrencyDesc& currency, int32_t amount, int32_t effectDescId,
                                     int32_t sourceObjectId, int slotIndex) {
    UiManager* ui = Game::UI().Get();
    engine::Transform* source = FlyingElementEffect::GetSourceTransform(sourceObjectId, slotIndex);
    if (ui == nullptr || source == nullptr || amount <= 0) return;
    CurrenciesUi* currencies = ui->Catalogue().CurrenciesUi.NonCreateInstance().Get();
    CurrencyBarUi* bar = nullptr;
    if (currencies == nullptr || !currencies->TryFindCurrencyBar(currency.id, bar) || bar == nullptr) return;
    const engine::Vector3 target = bar->transform()->position();
    bool generated = false;
    const engine::SpriteRef icon = RecordExtensionMethods::GetIcon(&currency, generated, 64, 64);
    auto landed = std::make_shared<int>(0);
    const int icons = static_cast<int>(FlyingElementEffect::SplitAmounts(amount, true).size());
    const std::string barName = bar->gameObject()->name();
    FlyingElementEffect::SpawnFlyingItemUiFromWorld(
        icon, amount, effectDescId, source->position(), engine::Vector2(target.x, target.y), true, true, 1.0f,
        FlyingItemUi::DefaultBounceDistanceFactor, [landed, icons, amount, barName] {
            if (++*landed == icons)
                engine::UiPresenter::Notice("reward: " + std::to_string(icons) + " icons of +" +
                                            std::to_string(amount) + " arrived at " + barName);
        });
}

void RewardFlights::HandleEnergyAndExp(const std::vector<RewardData>& rewards, bool levelUp) {
    UiManager* ui = Game::UI().Get();
    PlayerStatusUi* energy = ui != nullptr ? ui->Catalogue().PlayerStatusUi.NonCreateInstance().Get() : nullptr;
    PlayerLevelUpBarUi* levelBar = ui != nullptr ? ui->Catalogue().PlayerLevelUpBarUi.NonCreateInstance().Get() : nullptr;
    if (energy == nullptr || levelBar == nullptr) {
        engine::Debug::LogWarning("Ignoring HandleEnergyAndExp due to UI not yet initialized!");
        return;
    }
    for (const RewardData& reward : rewards) {
        if (dynamic_cast<const EnergyDesc*>(reward.desc.get()) != nullptr) energy->HandleEnergyReward(reward, levelUp);
        else if (dynamic_cast<const ExperienceDesc*>(reward.desc.get()) != nullptr)
            levelBar->HandleXpReward(reward, levelUp);
    }
}

void RewardFlights::SpawnFlyingRewardIcon(const RewardData& reward, engine::Vector3 destination, bool splitAmount,
                                          bool showAmount, float iconScale, float bounceDistanceFactor,
                                          std::function<void()> onComplete) {
    engine::Transform* source = FlyingElementEffect::GetSourceTransform(reward.sourceObjectId, reward.slotIndex);
    if (source == nullptr || reward.desc == nullptr) return;
    bool generated = false;
    const engine::SpriteRef icon = RecordExtensionMethods::GetIcon(reward.desc.get(), generated, 64, 64);
    auto landed = std::make_shared<int>(0);
    const int icons = static_cast<int>(FlyingElementEffect::SplitAmounts(reward.amount, splitAmount).size());
    FlyingElementEffect::SpawnFlyingItemUiFromWorld(
        icon, reward.amount, reward.rewardEffectDataDescId, source->position(),
        engine::Vector2(destination.x, destination.y), splitAmount, showAmount, iconScale, bounceDistanceFactor,
        [landed, icons, done = std::move(onComplete)] {
            if (++*landed == icons && done) done();
        });
}

void RewardFlights::PlayBuffEffectOnPlayer(const engine::Template& effect) {
    UiManager* ui = Game::UI().Get();
    if (ui != nullptr) {
        // The window covers the farmer; the effect would play unseen.
        const PlayerLevelUpReworkedUi* levelUp = ui->FindCachedUiElement<PlayerLevelUpReworkedUi>();
        if (levelUp != nullptr && levelUp->gameObject()->activeInHierarchy()) return;
    }
    const int64_t now = engine::Time::UtcNowMilliseconds();
    if (lastBuffPlayTime != 0 && now - lastBuffPlayTime < PlayerBuffEffectCooldownTimeMs) return;
    FarmerView* me = Game::Me().Get();
    if (me == nullptr || effect.empty()) return;
    lastBuffPlayTime = now;
    // As a child of the farmer the effect follows every step.
    engine::GameObject* played = effect.Instantiate(me->transform());
    if (played == nullptr) return;
    played->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::Object::Destroy(played, BuffEffectSeconds);
}

}  // namespace tolvan
