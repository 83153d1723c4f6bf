/*
 * Puts a price on a button as an amount and an icon. Both Setup overloads end in SetValue and
 * SetIcon, the price one by handing its first entry to the other. Parts whose handles are null are
 * skipped.
 */
#include "ui/widgets/ButtonBuy.h"

#include "economy/records/Price.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

void ButtonBuy::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<ButtonBuy>("Tolvan.ButtonBuy")
            .Field("flipOrder", &ButtonBuy::flipOrder)
            .Field("icon", &ButtonBuy::icon)
            .Field("Button", &ButtonBuy::Button);
        return true;
    }();
    (void)registered;
}

void ButtonBuy::Awake() {
    // Without flipOrder the template's own sibling order stands.
    if (!flipOrder || !Button || !Button->TextComponent) return;
    Button->TextComponent->transform()->SetAsFirstSibling();
}

void ButtonBuy::SetValue(const std::string& text) {
    if (Button && Button->TextComponent) Button->TextComponent->SetText(text);
}

void ButtonBuy::SetIcon(engine::SpriteRef sprite) {
    if (icon) icon->SetSprite(std::move(sprite));
}

void ButtonBuy::EnableIcon(bool enable) {
    if (!icon) return;
    // Switching the parent takes along whatever else sits under it with the icon; an icon without
    // a parent is switched itself.
    engine::Transform* parent = icon->transform()->parent();
    (parent != nullptr ? parent->gameObject() : icon->gameObject())->SetActive(enable);
}

void ButtonBuy::SetColor(const engine::Color& newColor) {
    if (Button && Button->TextComponent) Button->TextComponent->SetColor(newColor);
}

void ButtonBuy::Setup(const Price* price) {
    // The null test must come first, as the entries are read through the pointer. On this path the
    // icon keeps its earlier sprite.
    if (price == nullptr || price->entries.empty()) {
        SetValue("N/A");
        engine::Debug::LogError("The price set for the button is either null or has no entries!");
        return;
    }
    Setup(price->entries.front());
}

void ButtonBuy::Setup(const DescAmount& descAmount) {
    SetValue(std::to_string(descAmount.amount));
    SetIcon(DescAmount::GetDescIcon(descAmount));
}

}  // namespace tolvan
