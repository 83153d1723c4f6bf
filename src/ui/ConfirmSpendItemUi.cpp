/*
 * Registers a BaseUi element whose content, color and subscription calls have empty bodies and so
 * can come in any order.
 */
#include "ui/ConfirmSpendItemUi.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ConfirmSpendItemUi::RegisterType() {
    static const bool registered = [] {
        // BaseUi goes first, as the next statement names it as the base.
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<ConfirmSpendItemUi>("Tolvan.ConfirmSpendItemUi").Base<BaseUi>();
        return true;
    }();
    (void)registered;
}

void ConfirmSpendItemUi::SetContent(const DescAmount&, bool, bool, std::string_view, std::function<void()>) {}
void ConfirmSpendItemUi::SetTextColor(const engine::Color&) {}
void ConfirmSpendItemUi::OnSubscribe() {}
void ConfirmSpendItemUi::OnUnsubscribe() {}

}  // namespace tolvan
