// Opening the shop window on a tab of 200 products through the shipped template (goal:
// <= 5 ms), and the cost of one product item: made from the tab's template and set up with
// its product, picture, amount and buy button.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "economy/ShopProducts.h"
#include "economy/records/ProductDesc.h"
#include "economy/ui/ShopProductUiBase.h"
#include "economy/ui/ShopUi.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Player.h"
#include "support/AppPackageFrontEnd.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace {

using namespace tolvan;

constexpr int kProducts = 200;

struct ShopScene {
    ShopScene() {
        // The app package's bundles hold the tab's product template; without them the tab is
        // made of empty templates and shows nothing.
        if (!FrontEnd::IsInstantiated()) bench::LoadAppPackageFrontEnd();
        UiManager::BindFeatureWindowHolders();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        std::vector<protocol::ServerProductModule> modules;
        for (int i = 0; i < kProducts; ++i) {
            auto desc = std::make_shared<ProductDesc>();
            desc->id = 900000 + i;
            desc->name = "bench_product_" + std::to_string(i);
            desc->shopType = ShopType::Coins;
            desc->priority = kProducts - i;
            desc->purchasePrice = Price::CreatePrice(50002, 1 + i % 7);
            desc->content = {DescAmount(50001, 100 * (i + 1))};
            desc->ProductShopImg = std::make_shared<engine::Sprite>();
            db.Register(desc);
            modules.emplace_back(desc->id);
        }
        Game::ShopProducts().SetProducts(modules);
        root = engine::GameObject::CreateWithRectTransform("UI");
        engine::GameObject* dynamic = engine::GameObject::CreateWithRectTransform("Dynamic", root->transform());
        manager = root->AddComponent<UiManager>();
        manager->dynamicElements = dynamic;
        player.RunFrames(1);
    }
    ~ShopScene() {
        engine::Object::DestroyImmediate(root);
        player.RunFrames(1);
    }

    engine::Player player;
    engine::GameObject* root = nullptr;
    UiManager* manager = nullptr;
};

void BM_OpenShopTabOf200Products(benchmark::State& state) {
    ShopScene scene;
    for (auto _ : state) {
        ShopUi::OpenTab(ShopType::Coins);
        // The shop comes through the window queue, which shows it on the next frame.
        scene.player.RunFrames(2);
        ShopUi* shop = scene.manager->FindCachedUiElement<ShopUi>();
        state.PauseTiming();
        const std::size_t shown = shop != nullptr && shop->ActiveTab() != nullptr ? shop->ActiveTab()->productUis.size() : 0;
        if (shown < kProducts) {
            state.SkipWithError(("the coins tab showed " + std::to_string(shown) + " products").c_str());
            break;
        }
        shop->ActiveTab()->HideContent();
        shop->Close();
        scene.player.RunFrames(2);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kProducts);
}
BENCHMARK(BM_OpenShopTabOf200Products)->Unit(benchmark::kMillisecond);

void BM_ProductItemFromTemplate(benchmark::State& state) {
    ShopScene scene;
    ShopUi::OpenTab(ShopType::Coins);
    scene.player.RunFrames(2);
    ShopUi* shop = scene.manager->FindCachedUiElement<ShopUi>();
    ShopProductsTabUi* tab = shop->ActiveTab();
    const Product product = tab->products.front();
    for (auto _ : state) {
        auto* item = scene.manager->CreateChild<ShopProductUiBase>(tab->productTemplate, tab->uiProductsContainer.Get());
        item->Setup(product);
        state.PauseTiming();
        engine::Object::DestroyImmediate(item->gameObject());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProductItemFromTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
