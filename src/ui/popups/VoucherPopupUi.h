#pragma once

// Lets the player type a voucher code, sends it and shows the server's verdict.

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

namespace protocol {
class EVoucherRedeemResponseModule;
}

class VoucherPopupUi : public BasePopup {
public:
    engine::Handle<TolvanText> headerText;
    engine::Handle<TolvanText> messageText;
    engine::Handle<TolvanButton> continueButton;
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<engine::InputField> voucherCodeInput;
    engine::Handle<engine::GameObject> errorNotification;
    engine::Handle<TolvanText> errorNotificationText;
    engine::Handle<TolvanText> placeholderText;

    // Registers "Tolvan.VoucherPopupUi" (once).
    static void RegisterType();

    void Open() override;
    void RedeemVoucher();
    // nullptr: an untyped post without the answer.
    void OnRedeemVoucherResponse(const protocol::EVoucherRedeemResponseModule* response);

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void ShowError(bool show);
};

}  // namespace tolvan
