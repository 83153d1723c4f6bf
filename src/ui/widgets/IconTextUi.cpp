/*
 * Fills an image and a text from an amount of a design record, and colours the text by whether the
 * player owns enough. The setters go through CheckText or CheckImage, so a template with only one
 * of the two parts still works and the missing one is logged at each use. SetIconAndText combines
 * the others: it writes the amount, looks the record up, then sets its icon and, if asked, the
 * tooltip.
 */
#include "ui/widgets/IconTextUi.h"

#include <memory>
#include <utility>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/BaseUi.h"
#include "ui/tooltips/TooltipArchetypes.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/desc/IconDesc.h"
#include "world/visual/UiColorDefinitions.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// The generic currency colours of the visual database; the defaults before it exists.
GenericColorDefinitions GenericColors() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd ? frontEnd->VisualDB().UiColorDefinitions.Generic : GenericColorDefinitions();
}

void LogMissing(const char* componentType) {
    engine::Debug::LogError(std::string("IconTextUi: NullReferenceException: Trying to use the ") + componentType +
                            " component");
}

}  // namespace

void IconTextUi::RegisterType() {
    static const bool registered = [] {
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<IconTextUi>("Tolvan.IconTextUi")
            .Base<engine::Component>()
            .Field("image", &IconTextUi::image)
            .Field("textMesh", &IconTextUi::textMesh);
        return true;
    }();
    (void)registered;
}

bool IconTextUi::HasTextComponent() const { return static_cast<bool>(textMesh); }
bool IconTextUi::HasImageComponent() const { return static_cast<bool>(image); }

bool IconTextUi::CheckText() const {
    if (HasTextComponent()) return true;
    LogMissing("TolvanText");
    return false;
}

bool IconTextUi::CheckImage() const {
    if (HasImageComponent()) return true;
    LogMissing("Image");
    return false;
}

void IconTextUi::SetText(const std::string& newText) {
    if (CheckText()) textMesh->SetText(newText);
}

void IconTextUi::SetTextAmount(int amount) {
    if (!CheckText()) return;
    textMesh->SetText(std::to_string(amount));
    // An amount of 1 or 0 is still written but its object is switched off, while 2 shows "2".
    // SetText does not touch the active state, so after a hidden amount it does not bring the text
    // back.
    textMesh->gameObject()->SetActive(amount > 1);
}

void IconTextUi::SetIcon(engine::SpriteRef sprite) {
    if (CheckImage()) image->SetSprite(std::move(sprite));
}

void IconTextUi::SetTextColorIfAffordable(const DescAmount& descAmount) {
    if (!CheckText()) return;
    // Owning exactly the amount counts as enough: with 5 needed, 4 owned gives the lacking colour
    // and 5 the sufficient one.
    const bool lacking = Game::GetOwnedAmount(descAmount.descId) < descAmount.amount;
    const GenericColorDefinitions colors = GenericColors();
    textMesh->SetColor(lacking ? colors.CurrencyLacking : colors.CurrencySufficient);
}

void IconTextUi::SetIconAndText(const DescAmount& descAmount, bool setupTooltip) {
    // Written before the lookup, so an unknown record still shows its amount, while the icon and
    // tooltip stay as they were.
    SetText(std::to_string(descAmount.amount));
    DesignDB* designDb = BaseUi::GetDesignDb();
    const std::shared_ptr<IconDesc> desc = designDb ? designDb->GetById<IconDesc>(descAmount.descId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("IconTextUi: Could not find IconDesc for the provided descAmount");
        return;
    }
    SetIcon(desc->Icon);
    if (setupTooltip) SetupTooltip(desc.get(), TooltipSide::Top);
}

void IconTextUi::SetupTooltip(const ObjDesc* objDesc, TooltipSide tooltipSide) {
    if (!CheckImage()) return;
    // The image must be a raycast target to receive the pointer that brings up the tooltip.
    image->raycastTarget = true;
    // The record belongs to the design database, which keeps it for the whole run.
    TooltipHelper::SetupTooltip(
        TooltipUi::GetInstance(), image->rectTransform(),
        [objDesc] {
            // Looked up afresh when the callback runs rather than captured, so only the record
            // pointer is held and a missing panel is skipped.
            if (TooltipUi* panel = TooltipUi::GetInstance()) TooltipArchetypes::AsDescriptionTooltip(panel, objDesc);
        },
        {}, tooltipSide);
}

engine::Vector2 IconTextUi::GetImageSize() const {
    if (!image || image->rectTransform() == nullptr) {
        engine::Debug::LogError("IconTextUi: GetImageSize() No image... returning default: (1, 1)");
        return {1, 1};
    }
    const engine::Rect rect = image->rectTransform()->rect();
    return {rect.width, rect.height};
}

}  // namespace tolvan
