#include "economy/RewardResponseHandler.h"

#include <memory>
#include <string>

#include "avatars/FarmerView.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/records/CurrencyDesc.h"
#include "engine/ui/UiPresenter.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/icons/FlyingElementEffect.h"
#include "ui/icons/FlyingItemUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

namespace {

// Currencies fly to their bar in the head-up display; the bar counts them once they land.
void FlyToCurrencyBar(const CurrencyDesc& currency, int32_t amount, int32_t effectDescId, engine::Transform* source) {
    UiManager* ui = Game::UI().Get();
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

}  // namespace

void RewardResponseHandler::HandleResponse(const protocol::RewardListResponseModule& response) {
    if (!Game::Me()) return;
    ++HandledLists;
    if (response.data.empty()) return;
    Game::EventBus().Post<TolvanEvent::RewardReceived>();
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return;
    engine::Transform* source = FlyingElementEffect::GetSourceTransform(response.sourceObjectId, response.slotIndex);
    const int32_t effectDescId = response.effectDataDescId > 0 ? response.effectDataDescId : -1;
    for (const protocol::RewardModule& reward : response.data) {
        if (auto currency = frontEnd->DesignDB().GetById<CurrencyDesc>(reward.descId))
            FlyToCurrencyBar(*currency, reward.amount, effectDescId, source);
    }
}

}  // namespace tolvan
