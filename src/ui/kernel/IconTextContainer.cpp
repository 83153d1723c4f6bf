/*
 * Fills one template's icon, texts and check mark in one of three layouts: a plain amount, a held
 * and required pair, or text alone. Every layout writes through null-checked helpers, so a
 * template may leave parts out. Texts and active states persist between calls, so a setter has to
 * undo what another layout left behind before the container is reused.
 */
#include "ui/kernel/IconTextContainer.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

void Write(engine::Text* part, const std::string& value) {
    if (part != nullptr) part->SetText(value);
}

void SetActive(engine::Component* part, bool active) {
    if (part != nullptr) part->gameObject()->SetActive(active);
}

}  // namespace

void IconTextContainer::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<IconTextContainer>("Tolvan.IconTextContainer")
            .Base<engine::Component>()
            .Field("textMesh", &IconTextContainer::textMesh)
            .Field("text", &IconTextContainer::text)
            .Field("haveText", &IconTextContainer::haveText)
            .Field("haveTextMesh", &IconTextContainer::haveTextMesh)
            .Field("icon", &IconTextContainer::icon)
            .Field("checkmarkIcon", &IconTextContainer::checkmarkIcon);
        return true;
    }();
    (void)registered;
}

void IconTextContainer::SetAmountAndIcon(int amount, engine::SpriteRef sprite) {
    SetAmountAndIcon(amount, std::move(sprite), false);
}

void IconTextContainer::SetAmountAndIcon(int amount, engine::SpriteRef sprite, bool haveRequiredAmount) {
    // Otherwise a "3/" from an earlier requirement would stay in front of the plain amount.
    SetHaveTextsActive(false);
    SetCheckmark(haveRequiredAmount);
    SetText(std::to_string(amount));
    ShowIcon(std::move(sprite));
}

// With 5 required and 3 held, a have-text shows "3/" and its main text "5"; without one the main
// text shows "3/5". The check mark stays hidden until 5 are held.
void IconTextContainer::SetRequirementAndIcon(int requiredAmount, int haveAmount, engine::SpriteRef sprite) {
    SetHaveTextsActive(true);
    SetCheckmark(haveAmount >= requiredAmount);
    const std::string held = std::to_string(haveAmount) + "/";
    const std::string required = std::to_string(requiredAmount);
    Write(haveText.Get(), held);
    Write(haveTextMesh.Get(), held);
    // A main text without a have-text of its own kind carries the whole requirement.
    Write(text.Get(), haveText ? required : held + required);
    Write(textMesh.Get(), haveTextMesh ? required : held + required);
    ShowIcon(std::move(sprite));
}

void IconTextContainer::SetText(const std::string& message) {
    Write(text.Get(), message);
    Write(textMesh.Get(), message);
}

// The icon stays off until a setter that takes a sprite reaches ShowIcon.
void IconTextContainer::SetTextOnly(const std::string& message) {
    SetActive(icon.Get(), false);
    SetHaveTextsActive(false);
    SetText(message);
}

void IconTextContainer::SetTextColor(const engine::Color& color) {
    // The casts give the list one element type, which a braced list in a range-for needs.
    for (engine::Text* part : {static_cast<engine::Text*>(textMesh.Get()), text.Get(), haveText.Get(),
                               static_cast<engine::Text*>(haveTextMesh.Get())}) {
        if (part != nullptr) part->SetColor(color);
    }
}

engine::RectTransform* IconTextContainer::IconRectTransform() const { return icon ? icon->rectTransform() : nullptr; }

void IconTextContainer::SetHaveTextsActive(bool active) {
    SetActive(haveText.Get(), active);
    SetActive(haveTextMesh.Get(), active);
}

void IconTextContainer::SetCheckmark(bool shown) { SetActive(checkmarkIcon.Get(), shown); }

void IconTextContainer::ShowIcon(engine::SpriteRef sprite) {
    if (!icon) return;
    // Needed after SetTextOnly, which switches the icon's object off.
    icon->gameObject()->SetActive(true);
    icon->SetSprite(std::move(sprite));
}

}  // namespace tolvan
