/*
 * Sends the typed voucher code to the server and shows the verdict, which comes back later over
 * the event bus. RedeemVoucher disables the continue button and sends the request;
 * OnRedeemVoucherResponse enables the button again and either clears the field and closes the
 * popup or shows an error. Open resets the captions, the button and the error box, so each showing
 * starts from the same state.
 */
#include "ui/popups/VoucherPopupUi.h"

#include <exception>
#include <string_view>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/io/Utf8.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/EVoucherRedeemRequestModule.h"
#include "protocol/EVoucherRedeemResponseModule.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

using Result = protocol::EVoucherRedeemResponseModule::VoucherRedeemResult;

// Maps a verdict to the localization key of its error text; an empty result means there is no text
// to set. The switch has no default, so a value outside the listed cases reaches the empty return
// at the end.
std::string_view ErrorKey(Result result) {
    switch (result) {
        case Result::SUCCESS: return {};
        case Result::ERR_CODE_OR_CAMPAIGN_NOT_FOUND: return "popup.evoucher.error.not_found";
        case Result::ERR_USE_LIMIT_REACHED: return "popup.evoucher.error.error_use_limit";
        case Result::ERR_WRONG_CONDITIONS: return "popup.evoucher.error.wrong_conditions";
        // A used code and a used campaign share one text, so the player sees no difference between
        // them.
        case Result::ERR_ALREADY_USED:
        case Result::ERR_ALREADY_USED_CAMPAIGN: return "popup.evoucher.error.already_used";
        case Result::ERR_TRANSACTION_LOCKED: return "popup.evoucher.error.transaction_locked";
        case Result::ERR_RESERVED_DIFFERENT_ACCOUNT: return "popup.evoucher.error.reserved_different_account";
        case Result::ERR_UNKNOWN: return "popup.evoucher.error.unknown";
    }
    return {};
}

}  // namespace

// The base and the button type register before this class, whose fields refer to buttons. The
// static initializer keeps repeated calls from registering again.
void VoucherPopupUi::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<VoucherPopupUi>("Tolvan.VoucherPopupUi")
            .Base<BasePopup>()
            .Field("headerText", &VoucherPopupUi::headerText)
            .Field("messageText", &VoucherPopupUi::messageText)
            .Field("continueButton", &VoucherPopupUi::continueButton)
            .Field("closeButton", &VoucherPopupUi::closeButton)
            .Field("cancelButton", &VoucherPopupUi::cancelButton)
            .Field("voucherCodeInput", &VoucherPopupUi::voucherCodeInput)
            .Field("errorNotification", &VoucherPopupUi::errorNotification)
            .Field("errorNotificationText", &VoucherPopupUi::errorNotificationText)
            .Field("placeholderText", &VoucherPopupUi::placeholderText);
        return true;
    }();
    (void)registered;
}

void VoucherPopupUi::OnCreate() {
    BasePopup::OnCreate();
    // The listeners capture a handle instead of this: a callback that fires after the popup is
    // gone gets null from Get() and does nothing.
    const engine::Handle<VoucherPopupUi> self(this);
    if (continueButton) {
        continueButton->AddListener([self] {
            if (VoucherPopupUi* popup = self.Get()) popup->RedeemVoucher();
        });
    }
    // One closure serves both the close and the cancel button; neither sends anything.
    auto close = [self] {
        if (VoucherPopupUi* popup = self.Get()) popup->Close();
    };
    if (closeButton) closeButton->AddListener(close);
    if (cancelButton) cancelButton->AddListener(close);
    // Selecting the field hides the last error, so it does not linger while the player types
    // another code.
    if (voucherCodeInput) {
        voucherCodeInput->onSelect.AddListener([self](const std::string&) {
            if (VoucherPopupUi* popup = self.Get()) popup->ShowError(false);
        });
    }
}

void VoucherPopupUi::OnSubscribe() {
    BasePopup::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::OnEVoucherResponseUpdate>(this, &VoucherPopupUi::OnRedeemVoucherResponse);
}

// Mirrors OnSubscribe in reverse: this class drops its own listener before the base cleans up.
void VoucherPopupUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnEVoucherResponseUpdate>(this, &VoucherPopupUi::OnRedeemVoucherResponse);
    BasePopup::OnUnsubscribe();
}

void VoucherPopupUi::Open() {
    // The handle is taken before the base call because opening may destroy the popup. The check
    // after it has to come before the first access to a member.
    const engine::Handle<VoucherPopupUi> self(this);
    BasePopup::Open();
    if (!self) return;
    if (continueButton && continueButton->TextComponent)
        continueButton->TextComponent->SetLocalizedText("popup.evoucher.redeem");
    if (cancelButton && cancelButton->TextComponent)
        cancelButton->TextComponent->SetLocalizedText("popup.evoucher.cancel");
    if (placeholderText) placeholderText->SetLocalizedText("popup.evoucher.placeholder");
    if (headerText) headerText->SetLocalizedText("popup.evoucher.header");
    if (messageText) messageText->SetLocalizedText("popup.evoucher.message");
    // An earlier request may have left the button disabled, so each opening enables it and hides
    // the old error.
    if (continueButton) continueButton->SetInteractable(true);
    ShowError(false);
}

void VoucherPopupUi::ShowError(bool show) {
    if (engine::GameObject* error = errorNotification.Get()) error->SetActive(show);
}

void VoucherPopupUi::RedeemVoucher() {
    // Disabled before sending, so a second tap cannot send the code again while the answer is
    // pending.
    if (continueButton) continueButton->SetInteractable(false);
    ShowError(false);
    const std::string code = voucherCodeInput ? voucherCodeInput->text() : std::string();
    try {
        // The code goes out in lower case, so "AbC1" and "abc1" make the same request. A send that
        // returns false and one that throws are logged separately.
        if (!ModuleSender::SendToServer(protocol::EVoucherRedeemRequestModule(engine::Utf8::ToLowerInvariant(code))))
            engine::Debug::LogError("VoucherPopupUi: no connection to redeem the voucher");
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("VoucherPopupUi: the voucher could not be sent: ") + e.what());
    }
}

void VoucherPopupUi::OnRedeemVoucherResponse(const protocol::EVoucherRedeemResponseModule* response) {
    if (response == nullptr) {
        engine::Debug::LogError("VoucherPopupUi: the voucher answer carries no verdict");
        return;
    }
    // The button is enabled again for success and error alike, but only if its object is active in
    // the hierarchy and the component itself is enabled.
    if (TolvanButton* button = continueButton.Get();
        button != nullptr && button->gameObject()->activeInHierarchy() && button->enabled())
        button->SetInteractable(true);
    const Result result = response->result;
    ShowError(result != Result::SUCCESS);
    if (result == Result::SUCCESS) {
        // The used code is cleared before closing, so it is not still in the field at the next
        // opening. The return keeps a success away from the error text below.
        if (voucherCodeInput) voucherCodeInput->SetText("");
        Close();
        return;
    }
    // For example, ERR_USE_LIMIT_REACHED shows the error box and sets the text for
    // "popup.evoucher.error.error_use_limit". An empty key leaves the text untouched.
    const std::string_view key = ErrorKey(result);
    if (!key.empty() && errorNotificationText) errorNotificationText->SetLocalizedText(key);
}

}  // namespace tolvan
