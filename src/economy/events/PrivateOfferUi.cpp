/*
 * Builds and runs the window of one private offer. CreatePrivateOffer makes an inactive instance,
 * Setup stores the offer and fills the labels, and Open starts the countdown. Setup has to come
 * before Open, because the countdown ends at its first check when no offer is stored and nothing
 * restarts it. The contents and the discount come from the product record, while the price comes
 * from the store, which may not know the product.
 */
#include "economy/events/PrivateOfferUi.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "economy/Payment.h"
#include "economy/PrivateOffer.h"
#include "economy/events/EventWindowParts.h"
#include "economy/events/PrivateOfferItemUi.h"
#include "economy/records/PrivateOfferDesc.h"
#include "economy/records/ProductDesc.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

void PrivateOfferUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        PrivateOfferItemUi::RegisterType();
        // Makes a reader for one template member, so both template fields are read the same way.
        // The inner lambda copies the member pointer because the outer call is over by the time a
        // field is read.
        const auto templateField = [](engine::Template PrivateOfferUi::*field) {
            return [field](PrivateOfferUi& ui, const nlohmann::json& json, engine::ReadContext& context) {
                TemplateAsset::ReadField(ui.*field, json, context);
            };
        };
        engine::TypeRegistry::Register<PrivateOfferUi>("Tolvan.PrivateOfferUi")
            .Base<BaseWindow>()
            .FieldWith("entryTemplate", templateField(&PrivateOfferUi::entryTemplate))
            .FieldWith("separatorTemplate", templateField(&PrivateOfferUi::separatorTemplate))
            .Field("headerLabel", &PrivateOfferUi::headerLabel)
            .Field("timerLabel", &PrivateOfferUi::timerLabel)
            .Field("costReductionLabel", &PrivateOfferUi::costReductionLabel)
            .Field("formerPriceLabel", &PrivateOfferUi::formerPriceLabel)
            .Field("actualPriceLabel", &PrivateOfferUi::actualPriceLabel)
            .Field("buyButton", &PrivateOfferUi::buyButton)
            .Field("closeButton", &PrivateOfferUi::closeButton)
            .Field("contentAnchor", &PrivateOfferUi::contentAnchor)
            .Field("alternativeElementsSize", &PrivateOfferUi::alternativeElementsSize);
        return true;
    }();
    (void)registered;
}

PrivateOfferUi* PrivateOfferUi::CreatePrivateOffer(const protocol::PrivateOfferModule& offer) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return nullptr;
    // A cached window can't be reused, since it may have been built from another offer's template.
    if (PrivateOfferUi* cached = ui->FindCachedUiElement<PrivateOfferUi>()) engine::Object::Destroy(cached->gameObject());
    const auto desc = RecordExtensionMethods::PrivateOfferDesc(offer);
    // The conditional yields a temporary Template, and binding it to a const reference keeps it
    // alive to the end of the function. An offer without a record gets an empty one and so falls
    // back to the general template below.
    const engine::Template& own = desc != nullptr ? desc->popup : engine::Template();
    PrivateOfferUi* window = ui->CreateChild<PrivateOfferUi>(!own.empty() ? own : UiManager::ElementTemplate<PrivateOfferUi>());
    if (window != nullptr) window->gameObject()->SetActive(false);
    return window;
}

void PrivateOfferUi::OnCreate() {
    BaseWindow::OnCreate();
    // The listeners hold a handle instead of a bare this and look the window up on each click, so
    // a click does nothing once the window is gone.
    const engine::Handle<PrivateOfferUi> self(this);
    if (closeButton) closeButton->AddListener([self] {
            if (PrivateOfferUi* ui = self.Get()) ui->Close();
        });
    if (buyButton) buyButton->AddListener([self] {
            if (PrivateOfferUi* ui = self.Get()) ui->RequestBuyOffer();
        });
}

void PrivateOfferUi::Setup(const protocol::PrivateOfferModule& data) {
    // Stored before the product check, so the countdown has its end time even when the product
    // record is not found.
    offer = data;
    // Keeping 0 children lets Setup run again without stacking new entries on old ones.
    EventWindowParts::DestroyChildrenFrom(contentAnchor.Get(), 0);
    const auto offerDesc = RecordExtensionMethods::PrivateOfferDesc(data);
    const auto product = RecordExtensionMethods::ProductDesc(data);
    if (product == nullptr) {
        engine::Debug::LogError(fmt::format("PrivateOfferUi: offer {} has no product record", data.descId));
        return;
    }
    const auto& content = product->content;
    for (std::size_t i = 0; i < content.size() && contentAnchor; ++i) {
        engine::GameObject* entry = entryTemplate.Instantiate(contentAnchor.Get());
        if (auto* item = entry != nullptr ? entry->GetComponent<PrivateOfferItemUi>() : nullptr) {
            item->Setup(content[i]);
            // The whole count is compared, not the index: three entries keep the template's size,
            // while a fourth switches all four to the alternative size.
            if (content.size() > RegularEntryCount) item->SetSize(alternativeElementsSize.x, alternativeElementsSize.y);
        }
        // Separators stand only between entries, so four entries get three.
        if (i + 1 < content.size()) separatorTemplate.Instantiate(contentAnchor.Get());
    }
    ShowPrices(*product);
    if (headerLabel && offerDesc != nullptr) headerLabel->SetLocalizedText(offerDesc->locaName);
    if (costReductionLabel)
        costReductionLabel->SetText(
            LocalizableString("private_offer.popup.price_reduction_percentage", false, "amount", product->discount)
                .ToString());
}

// Fills both price labels from the store's data. An unknown product shows an error text in both,
// so no price left over from the template can be taken for real.
void PrivateOfferUi::ShowPrices(const ProductDesc& product) {
    const auto store = Game::Payment().GetStoreProduct(product.externalProductId);
    if (!store) {
        engine::Debug::LogError("PrivateOfferUi: the store does not know the product of " + product.descName());
        if (formerPriceLabel) formerPriceLabel->SetText("<ERROR>");
        if (actualPriceLabel) actualPriceLabel->SetText("<ERROR>");
        return;
    }
    // The former price is derived from the store price and the discount; without a result its
    // label is blanked. It is a bare number with two decimals, whereas the actual price uses the
    // store's own localized text.
    const auto former = PrivateOffer::FormerPrice(store->price, product.discount);
    if (formerPriceLabel) formerPriceLabel->SetText(former ? fmt::format("{:.2f}", *former) : std::string());
    // A free product shows a text instead of a price, and the former price set just above is
    // cleared again, so this has to come after it.
    if (store->price == 0.0f) {
        if (actualPriceLabel) actualPriceLabel->SetLocalizedText("private_offer.price.free");
        if (formerPriceLabel) formerPriceLabel->SetText("");
    } else if (actualPriceLabel) {
        actualPriceLabel->SetText(store->localizedPrice);
    }
}

void PrivateOfferUi::Open() {
    BaseWindow::Open();
    // Started after the base class has opened the window, because the loop in Countdown runs only
    // while IsShown holds.
    StartCoroutine(Countdown());
}

engine::Routine PrivateOfferUi::Countdown() {
    // Checked again after every wait, so the routine ends by itself once the window is closing.
    while (offer && IsShown && !IsClosing) {
        const int64_t remaining = RecordExtensionMethods::EndTime(*offer) - ServerTime::GetCurrentServerTime();
        // Exactly 0 still counts as running. With 1500 ms left the label is set at about 1500 and
        // 500, and the next pass, near -500, closes the window.
        if (remaining < 0) {
            Close();
            co_return;
        }
        if (timerLabel) timerLabel->SetText(TimeFormatter::FormatTimeString(remaining, false));
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}

void PrivateOfferUi::RequestBuyOffer() {
    if (!offer) {
        engine::Debug::LogError("PrivateOfferUi.RequestBuyOffer(): Private offer is NULL");
        return;
    }
    // Purchase takes both the record's id and the store's id. The window closes whether or not a
    // product was found, and without waiting for the payment's outcome.
    if (const auto product = RecordExtensionMethods::ProductDesc(*offer))
        Game::Payment().Purchase(product->id, product->externalProductId);
    Close();
}

}  // namespace tolvan
