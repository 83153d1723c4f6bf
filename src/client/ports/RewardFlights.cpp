#include "client/ports/RewardFlights.h"

#include <memory>
#include <string>

#include "core/Game.h"
#include "economy/records/CurrencyDesc.h"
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

}  // namespace tolvan
