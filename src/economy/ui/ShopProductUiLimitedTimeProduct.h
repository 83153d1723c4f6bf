#pragma once

// A product sold for a limited time: its name, discount badge, every content entry and a
// countdown to the offer's end, rewritten at most once a second. When the time is up the
// shop is told once, and the refreshed tab no longer lists the offer.

#include <cstdint>

#include "economy/ui/ShopProductUiBase.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ShopProductUiLimitedTimeProduct : public ShopProductUiBase {
public:
    engine::Handle<TolvanText> headerText;
    engine::Handle<TolvanText> remainingTimeText;
    engine::Handle<engine::GameObject> discountBadge;
    engine::Handle<TolvanText> discountAmountText;
    engine::Handle<engine::Transform> rewardsUiContainer;
    // An IconTextUi.
    engine::Template iconTextUiTemplate;
    engine::Handle<TolvanButton> helpButton;
    int64_t offerEndTime = 0;
    int32_t lastSecondUpdate = -1;

    // Registers "Tolvan.ShopProductUiLimitedTimeProduct" (once).
    static void RegisterType();

    void SetContent(const ProductDesc& desc) override;
    virtual int64_t GetProductEndTime(const ProductDesc& desc) = 0;
    void Update() override;
    // Stores the engine's whole running second; true when it changed.
    bool ShouldUpdateText();

    bool HasReportedExpiry() const { return expiryReported; }

private:
    void FillRewards(const ProductDesc& desc);

    bool expiryReported = false;
};

}  // namespace tolvan
