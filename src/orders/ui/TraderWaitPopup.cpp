/*
 * Prices and shows the wait for an absent trader. The return time feeds both the skip cost and the
 * popup's countdown, so price and timer rest on the same instant. Show computes the values first,
 * then hands them to the popup, whose skip button passes the same cost on to the orderboards.
 */
#include "orders/ui/TraderWaitPopup.h"

#include <memory>

#include "core/Game.h"
#include "economy/Wallet.h"
#include "economy/records/Price.h"
#include "net/time/ServerTime.h"
#include "orders/Orderboards.h"
#include "orders/records/OrderboardDesc.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/records/SkipTimersDesc.h"

namespace tolvan {

int64_t TraderWaitPopup::TraderReturnTime(const OrderboardDesc& desc, const protocol::OrderboardModule& board) {
    return board.resetTimestamp + RecordExtensionMethods::GetCooldownMs(board, desc);
}

// Prices the milliseconds still left: a return at 1,600,000 seen at server time 1,540,000 asks the
// table for 60,000 ms. A board without a skip table costs 0.
int32_t TraderWaitPopup::SkipCost(const OrderboardDesc& desc, const protocol::OrderboardModule& board) {
    const std::shared_ptr<SkipTimersDesc> table = Orderboards::GetSkipTimersDesc(desc.id);
    if (table == nullptr) return 0;
    return table->GetSkipCostFromMilliseconds(TraderReturnTime(desc, board) - ServerTime::GetCurrentServerTime());
}

void TraderWaitPopup::Show(const OrderboardDesc& desc, const protocol::OrderboardModule& board) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const int32_t cost = SkipCost(desc, board);
    const int64_t returnTime = TraderReturnTime(desc, board);
    // The skip callback runs later than this call, so it holds a shared record instead of the desc
    // reference.
    const std::shared_ptr<const OrderboardDesc> record = Orderboards::GetOrderboardDesc(desc.id);
    ui->OpenElement<ConfirmPopup>([&](ConfirmPopup& popup) {
        popup.SetupInfoWithTimer("orderboards.shipments.popup.wait.header", "orderboards.shipments.popup.wait.text",
                                 "buttons.ok", returnTime);
        popup.SetSkipButton("orderboards.shipments.popup.wait.skip",
                            Price::CreatePrice(Wallet::HardCurrencyDescId, cost),
                            [self = engine::Handle<ConfirmPopup>(&popup), record, cost] {
                                // The handle yields null once the popup is gone, so a late tap
                                // doesn't touch it.
                                if (ConfirmPopup* open = self.Get()) open->Close();
                                if (record != nullptr) Game::Orderboards().SkipResetTime(*record, cost);
                            });
    });
}

}  // namespace tolvan
