/*
 * Registers an upgrade popup on BasePopup and forwards creation, opening and closing to it. Setup
 * logs a warning, and its callback is dropped when the call returns.
 */
#include "ui/ConfirmUpgradePopup.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

// Only the BasePopup part comes from `other`; what this class adds starts at its defaults.
ConfirmUpgradePopup::ConfirmUpgradePopup(const ConfirmUpgradePopup& other) : BasePopup(other) {}
ConfirmUpgradePopup& ConfirmUpgradePopup::operator=(const ConfirmUpgradePopup& other) {
    // Here the members this class adds stay untouched, so after an assignment they may still
    // differ from the source's.
    BasePopup::operator=(other);
    return *this;
}

void ConfirmUpgradePopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        engine::TypeRegistry::Register<ConfirmUpgradePopup>("Tolvan.ConfirmUpgradePopup").Base<BasePopup>();
        return true;
    }();
    (void)registered;
}

void ConfirmUpgradePopup::OnCreate() { BasePopup::OnCreate(); }
void ConfirmUpgradePopup::Setup(const Price&, std::function<void()>, std::string_view, std::string_view,
                                std::string_view, std::string_view, std::string_view, std::string_view,
                                std::string_view) {
    engine::Debug::LogWarning("ConfirmUpgradePopup: not built yet");
}
void ConfirmUpgradePopup::OnUpgradeClick() {}
void ConfirmUpgradePopup::Open() { BasePopup::Open(); }
void ConfirmUpgradePopup::Close() { BasePopup::Close(); }

}  // namespace tolvan
