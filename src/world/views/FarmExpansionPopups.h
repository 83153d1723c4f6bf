#pragma once

// The windows a locked farm expansion opens; each returns whether it could open. The
// defaults use the window manager's popups; tests put their own in.

#include <cstdint>
#include <functional>
#include <string>

namespace tolvan {

class FarmExpansionView;
class Price;

struct FarmExpansionPopups {
    // The spend confirmation with its confirm and not-affordable actions; `closed` runs when
    // the popup has fully closed. Returns what closes it again; empty when it did not open.
    std::function<std::function<void()>(FarmExpansionView&, const Price& price, std::function<void()> confirm,
                                        std::function<void()> notAffordable, std::function<void()> closed)>
        ConfirmSpend;
    // The substitution popup for the missing part of the price and its premium value.
    std::function<bool(FarmExpansionView&, const Price& missing, int premiumValue, std::function<void()> purchase)>
        Substitution;
    // The level-required popup: the required level filled in.
    std::function<bool(FarmExpansionView&, int32_t requiredLevel, std::function<void()> closed)> LevelRequired;
    // The floating world text over the expansion (localized key); `finished` runs when its
    // animation has ended. False when no text was shown (too soon after the last one).
    std::function<bool(FarmExpansionView&, const std::string& locaKey, std::function<void()> finished)> WorldText;

    static FarmExpansionPopups& Current();
    static FarmExpansionPopups Defaults();
};

}  // namespace tolvan
