#pragma once

// A private offer's own window: what the product holds, the store price beside the former
// one, the discount, and a countdown that closes the window when the offer ends.

#include <optional>

#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "protocol/PrivateOfferModule.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class PrivateOfferUi : public BaseWindow {
public:
    // More entries than this take the alternative size.
    static constexpr std::size_t RegularEntryCount = 3;

    // A PrivateOfferItemUi, and what stands between two entries.
    engine::Template entryTemplate;
    engine::Template separatorTemplate;
    engine::Handle<TolvanText> headerLabel;
    engine::Handle<TolvanText> timerLabel;
    engine::Handle<TolvanText> costReductionLabel;
    engine::Handle<TolvanText> formerPriceLabel;
    engine::Handle<TolvanText> actualPriceLabel;
    engine::Handle<TolvanButton> buyButton;
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<engine::Transform> contentAnchor;
    engine::Vector2 alternativeElementsSize{160.0f, 160.0f};
    std::optional<protocol::PrivateOfferModule> offer;

    // Registers "Tolvan.PrivateOfferUi" (once).
    static void RegisterType();

    // A new inactive window of the offer, from the offer record's own template or the
    // general one; the window manager's instance made before is destroyed.
    static PrivateOfferUi* CreatePrivateOffer(const protocol::PrivateOfferModule& offer);

    void Setup(const protocol::PrivateOfferModule& data);
    void Open() override;
    void RequestBuyOffer();

protected:
    void OnCreate() override;

private:
    engine::Routine Countdown();
    void ShowPrices(const class ProductDesc& product);
};

}  // namespace tolvan
