/*
 * Builds a confirm popup on BasePopup: creation, opening and updating go straight to the base, and
 * confirming and cancelling both close it. The setup calls log a warning and keep none of their
 * arguments.
 */
#include "ui/ConfirmPopup.h"

#include "economy/Price.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/ButtonBuy.h"

namespace tolvan {

// Copies the base part alone. A member this class declares itself starts from its default, not
// from the value in `other`.
ConfirmPopup::ConfirmPopup(const ConfirmPopup& other) : BasePopup(other) {}
ConfirmPopup& ConfirmPopup::operator=(const ConfirmPopup& other) {
    // Unlike the copy constructor, assignment leaves this class's own members at the values they
    // had.
    BasePopup::operator=(other);
    return *this;
}

void ConfirmPopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        engine::TypeRegistry::Register<ConfirmPopup>("Tolvan.ConfirmPopup").Base<BasePopup>();
        return true;
    }();
    (void)registered;
}

void ConfirmPopup::OnCreate() { BasePopup::OnCreate(); }
void ConfirmPopup::Setup(std::string_view, std::string_view, std::string_view, std::string_view, std::function<void()>,
                         std::function<void()>, engine::SpriteRef, CancelBtnColor) {
    engine::Debug::LogWarning("ConfirmPopup: not built yet");
}
void ConfirmPopup::SetupInfoWithTimer(std::string_view, std::string_view, std::string_view, int64_t) {
    engine::Debug::LogWarning("ConfirmPopup: not built yet");
}
void ConfirmPopup::SetSkipButton(std::string_view, const Price&, std::function<void()>) {}
void ConfirmPopup::Confirm() { Close(); }
void ConfirmPopup::Cancel() { Close(); }
void ConfirmPopup::Open() { BasePopup::Open(); }
void ConfirmPopup::Update() { BasePopup::Update(); }

}  // namespace tolvan
