#pragma once

// One requirement row of a confirm-purchase popup: icon and amount, and on a short row a
// quick-help button that tells where to get the desc.

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/IconTextContainer.h"
#include "ui/kernel/TolvanButton.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class ConfirmSpendItemUi : public BaseUi {
public:
    engine::Handle<IconTextContainer> iconTextContainer;
    engine::Handle<TolvanButton> helperButton;
    // Empty until a quick-help button is set up.
    std::string uiElementIdentifier;

    // Registers "Tolvan.ConfirmSpendItemUi" (once).
    static void RegisterType();

    void SetContent(const DescAmount& currency, bool displayOwnedAmount, bool enableQuickhelp,
                    std::string_view helpButtonUiIdentifierPrefix, std::function<void()> quickHelpAction);
    void SetTextColor(const engine::Color& color);

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
};

}  // namespace tolvan
