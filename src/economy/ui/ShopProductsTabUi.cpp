/*
 * Keeps the products of one shop type and turns them into item widgets while the tab is shown.
 * UpdateTabState fetches the list and hides the toggle of a tab with nothing to sell; ShowContent
 * builds its items from that stored list, so the list has to be fetched first. HideContent removes
 * the items again, and delayed effects that are still waiting find their handles null once an item
 * is gone.
 */
#include "economy/ui/ShopProductsTabUi.h"

#include "core/Game.h"
#include "core/util/ExtensionMethods.h"
#include "economy/ShopProducts.h"
#include "economy/ui/ShopProductUiBase.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"
#include "core/anim/AnimHashes.h"
#include "services/analytics/Tracking.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

const char* ShopTypeName(ShopType type) {
    switch (type) {
        case ShopType::Gems: return "Gems";
        case ShopType::Coins: return "Coins";
        case ShopType::Customizations: return "Customizations";
        case ShopType::Energy: return "Energy";
        case ShopType::PrivateOffer: return "PrivateOffer";
        case ShopType::Event: return "Event";
    }
    // Reached only by a value outside the enumerators, such as a number cast to ShopType.
    return "Unknown";
}

}  // namespace

void ShopProductsTabUi::RegisterType() {
    static const bool registered = [] {
        TolvanTabUi::RegisterType();
        engine::TypeRegistry::Register<ShopProductsTabUi>("Tolvan.ShopProductsTabUi")
            .Base<TolvanTabUi>()
            .Field("ShopType", &ShopProductsTabUi::ShopType)
            .Field("ShopTabLayout", &ShopProductsTabUi::ShopTabLayout)
            .FieldWith("productTemplate",
                       [](ShopProductsTabUi& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(owner.productTemplate, json, context);
                       })
            .Field("TrackingAction", &ShopProductsTabUi::TrackingAction);
        return true;
    }();
    (void)registered;
}

std::string ShopProductsTabUi::HeaderLocaKey(::tolvan::ShopType type) {
    switch (type) {
        case ShopType::Gems: return "simple_shop.header.buy_gems";
        case ShopType::Coins: return "simple_shop.header.buy_coins";
        case ShopType::Energy: return "simple_shop.header.buy_energy";
        case ShopType::PrivateOffer: return "simple_shop.header.buy_offers";
        case ShopType::Event: return "simple_shop.header.buy_event";
        // This type has no header: it leaves the switch, logs the error and gives an empty key,
        // which ShopUi::InitializeTab takes to mean that no header listener is added.
        case ShopType::Customizations: break;
    }
    engine::Debug::LogError(std::string("ShopType not supported: Please implement a shop type for: ") +
                            ShopTypeName(type));
    return {};
}

void ShopProductsTabUi::UpdateTabState() {
    // Only the stored list changes here. Items already on screen stay as they are until the
    // content is built again.
    products = Game::ShopProducts().GetAvailableProducts(ShopType);
    if (Toggle) Toggle->gameObject()->SetActive(HasContent());
}

void ShopProductsTabUi::ShowContent() {
    TolvanTabUi::ShowContent();
    UiManager* ui = Game::UI().Get();
    // The container is null when ShopUi knows no layout for the tab. No items are built then, but
    // the opening is still tracked.
    if (ui != nullptr && uiProductsContainer) {
        for (const Product& product : products) {
            auto* item = ui->CreateChild<ShopProductUiBase>(productTemplate, uiProductsContainer.Get());
            if (item == nullptr) continue;
            productUis.emplace_back(item);
            item->Setup(product);
        }
    }
    Tracking::TrackShopUiOpened(ShopTypeName(ShopType), "btnClicked");
    PlayShowUpEffect();
}

void ShopProductsTabUi::PlayShowUpEffect() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    for (std::size_t i = 0; i < productUis.size(); ++i) {
        ShopProductUiBase* item = productUis[i].Get();
        if (item == nullptr) continue;
        // Each item is hidden now and shown by its own delayed action, so they appear one after
        // another: item 0 after 0 s, item 4 after 4 * 0.025 = 0.1 s.
        item->gameObject()->SetActive(false);
        // The action holds a handle, not a pointer, because the tab can be hidden and the item
        // destroyed before the delay ends.
        ui->AddTimeDelayedAction(
            [held = productUis[i]] {
                ShopProductUiBase* shown = held.Get();
                if (shown == nullptr) return;
                // The object is activated before the trigger is set, so the animator gets it on an
                // active object.
                shown->gameObject()->SetActive(true);
                if (engine::Animator* animator = shown->animator.Get()) animator->SetTrigger(AnimHashes::AppearTrigger);
            },
            static_cast<float>(i) * ItemAppearDelaySeconds, true);
    }
}

void ShopProductsTabUi::HideContent() {
    // At the end of the frame: a timed item that ran out asks for this from its own update.
    if (engine::Transform* container = uiProductsContainer.Get()) ExtensionMethods::DestroyChildren(container);
    // The handles go at once although the children last until the end of the frame, so a
    // ShowContent in the same frame animates only its new items.
    productUis.clear();
    TolvanTabUi::HideContent();
}

}  // namespace tolvan
