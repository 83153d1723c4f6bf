/*
 * Fills a limited-time offer's item and counts it down to its end. SetContent asks the derived
 * kind for the end time and arms the expiry report; Update then compares that end with the
 * server's time, tells the shop once when it has passed and otherwise refreshes the text. Two
 * clocks are involved: server time gives the time left, and the engine's running time only limits
 * how often the text is rewritten.
 */
#include "economy/ui/ShopProductUiLimitedTimeProduct.h"

#include <string>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "core/loca/ResolverData.h"
#include "core/loca/StringPair.h"
#include "core/util/ExtensionMethods.h"
#include "economy/records/ProductDesc.h"
#include "economy/ui/ShopUi.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"
#include "engine/time/Time.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/IconTextUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void ShopProductUiLimitedTimeProduct::RegisterType() {
    static const bool registered = [] {
        // The base and the row widget are registered first, because the entry below names the
        // base; the static flag keeps repeated calls from registering twice.
        ShopProductUiBase::RegisterType();
        IconTextUi::RegisterType();
        engine::TypeRegistry::Register<ShopProductUiLimitedTimeProduct>("Tolvan.ShopProductUiLimitedTimeProduct")
            .Base<ShopProductUiBase>()
            .Field("headerText", &ShopProductUiLimitedTimeProduct::headerText)
            .Field("remainingTimeText", &ShopProductUiLimitedTimeProduct::remainingTimeText)
            .Field("discountBadge", &ShopProductUiLimitedTimeProduct::discountBadge)
            .Field("discountAmountText", &ShopProductUiLimitedTimeProduct::discountAmountText)
            .Field("rewardsUiContainer", &ShopProductUiLimitedTimeProduct::rewardsUiContainer)
            .FieldWith("iconTextUiTemplate",
                       [](ShopProductUiLimitedTimeProduct& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(owner.iconTextUiTemplate, json, context);
                       })
            .Field("helpButton", &ShopProductUiLimitedTimeProduct::helpButton);
        return true;
    }();
    (void)registered;
}

void ShopProductUiLimitedTimeProduct::SetContent(const ProductDesc& desc) {
    if (TolvanText* header = headerText.Get()) header->SetText(LocalizableString::Get(desc.locaName));
    // GetProductEndTime is the derived kind's, so whatever it reads must be in place before this
    // runs. Clearing the flag lets a refilled item report the end of its new offer too.
    offerEndTime = GetProductEndTime(desc);
    expiryReported = false;
    // A discount of 0 hides the badge; 25 shows it and passes "25" to the text as its amount.
    if (engine::GameObject* badge = discountBadge.Get()) badge->SetActive(desc.discount > 0);
    if (TolvanText* discountText = discountAmountText.Get()) {
        discountText->SetText(LocalizableString::Get(
            "simple_shop.product.discount_percentage",
            ResolverData({StringPair("amount", std::to_string(desc.discount), false)})));
    }
    FillRewards(desc);
    if (TolvanButton* help = helpButton.Get()) {
        // Looked up again on the tap: the record is the design database's, the item may be gone.
        const int32_t descId = desc.id;
        // SetContent may run again on the same item; without this, one tap would call the shop
        // once per fill.
        help->RemoveAllListeners();
        help->AddListener([descId] {
            FrontEnd* frontEnd = FrontEnd::Instance();
            const auto shown = frontEnd != nullptr ? frontEnd->DesignDB().GetById<ProductDesc>(descId) : nullptr;
            if (ShopUi* shop = ShopUi::Shown(); shop != nullptr && shown) shop->ShowProductDetails(*shown);
        });
    }
}

void ShopProductUiLimitedTimeProduct::FillRewards(const ProductDesc& desc) {
    engine::Transform* container = rewardsUiContainer.Get();
    UiManager* ui = Game::UI().Get();
    if (container == nullptr || ui == nullptr) return;
    // Old rows go at once, before new ones are added, so a refill does not mix two products'
    // contents.
    ExtensionMethods::DestroyChildrenImmediate(container);
    for (const DescAmount& entry : desc.content) {
        if (IconTextUi* row = ui->CreateChild<IconTextUi>(iconTextUiTemplate, container)) row->SetIconAndText(entry, true);
    }
}

void ShopProductUiLimitedTimeProduct::Update() {
    if (expiryReported) return;
    // With an end of 1000, a server time of 1000 leaves 0 and still counts as running; 1001 leaves
    // -1 and is reported. This check comes before the once-a-second limit, so expiry does not wait
    // for it.
    const int64_t remaining = offerEndTime - ServerTime::GetCurrentServerTime();
    if (remaining < 0) {
        // Once: the refresh drops the offer from the tab, and this item with it.
        expiryReported = true;
        // The flag is set before this call and no member is touched after it, because the refresh
        // can remove this very item.
        if (ShopUi* shop = ShopUi::Shown()) shop->HandleTimedOfferExpired();
        return;
    }
    if (!ShouldUpdateText()) return;
    if (TolvanText* text = remainingTimeText.Get()) text->SetText(TimeFormatter::FormatTimeString(remaining, false));
}

bool ShopProductUiLimitedTimeProduct::ShouldUpdateText() {
    const int32_t second = static_cast<int32_t>(engine::Time::time());
    if (second == lastSecondUpdate) return false;
    lastSecondUpdate = second;
    return true;
}

}  // namespace tolvan
