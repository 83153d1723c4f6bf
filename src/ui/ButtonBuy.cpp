/*
 * Registers the buy button and three of its fields with the type registry. Of its calls, the ones
 * that give it a value or a price log a warning, and the icon and color ones leave the button as
 * it is.
 */
#include "ui/ButtonBuy.h"

#include "economy/Price.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "world/DescAmount.h"

namespace tolvan {

void ButtonBuy::RegisterType() {
    // The initializer of a function-local static runs once, even if two threads arrive together,
    // so repeated calls don't register the type twice.
    static const bool registered = [] {
        engine::TypeRegistry::Register<ButtonBuy>("Tolvan.ButtonBuy")
            .Field("flipOrder", &ButtonBuy::flipOrder)
            .Field("icon", &ButtonBuy::icon)
            .Field("Button", &ButtonBuy::Button);
        return true;
    }();
    (void)registered;
}

void ButtonBuy::Awake() {}
void ButtonBuy::SetValue(const std::string&) { engine::Debug::LogWarning("ButtonBuy: not built yet"); }
void ButtonBuy::SetIcon(engine::SpriteRef) {}
void ButtonBuy::EnableIcon(bool) {}
void ButtonBuy::SetColor(const engine::Color&) {}
void ButtonBuy::Setup(const Price*) { engine::Debug::LogWarning("ButtonBuy: not built yet"); }
void ButtonBuy::Setup(const DescAmount&) { engine::Debug::LogWarning("ButtonBuy: not built yet"); }

}  // namespace tolvan
