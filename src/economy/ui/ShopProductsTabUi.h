#pragma once

// One tab of the shop window: the products of its shop type, one item each, built in the
// window's layout container while the tab is selected.

#include <string>
#include <vector>

#include "economy/Product.h"
#include "economy/records/ShopTabLayout.h"
#include "economy/records/ShopType.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/kernel/TolvanTabUi.h"

namespace tolvan {

class ShopProductUiBase;

class ShopProductsTabUi : public TolvanTabUi {
public:
    static constexpr float ItemAppearDelaySeconds = 0.025f;

    ::tolvan::ShopType ShopType = ::tolvan::ShopType::Gems;
    ::tolvan::ShopTabLayout ShopTabLayout = ::tolvan::ShopTabLayout::GridLayout;
    // A ShopProductUiBase kind.
    engine::Template productTemplate;
    // Not read.
    std::string TrackingAction;

    std::vector<Product> products;
    std::vector<engine::Handle<ShopProductUiBase>> productUis;
    engine::Handle<engine::Transform> uiProductsContainer;

    // Registers "Tolvan.ShopProductsTabUi" (once).
    static void RegisterType();

    // The header of the tab's shop type; empty, with an error, for a type without one.
    static std::string HeaderLocaKey(::tolvan::ShopType type);

    bool HasContent() override { return !products.empty(); }
    using TolvanTabUi::Setup;
    void Setup(engine::Transform* container) { uiProductsContainer = engine::Handle<engine::Transform>(container); }
    void ShowContent() override;
    void HideContent() override;
    void UpdateTabState() override;

private:
    void PlayShowUpEffect();
};

}  // namespace tolvan
