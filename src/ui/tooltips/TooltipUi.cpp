/*
 * Runs the shared tooltip panel: creates it on demand, fills its parts, and places it beside a
 * rectangle. Open activates the panel, resets it, lets the caller's delegate fill it, rebuilds the
 * layout and then positions it. Since one panel serves many receivers, the reset is what keeps the
 * previous content from showing. The setters hide a part when it has nothing to show. Cost rows
 * are created for each filling and tracked in resourceCostEntries_ until ClearResources destroys
 * them.
 */
#include "ui/tooltips/TooltipUi.h"

#include <utility>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "net/time/TimeFormatter.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/desc/IconDesc.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// Accepts null, so a template may leave out parts without each setter having to check for them.
void SetObjectActive(engine::Component* part, bool active) {
    if (part != nullptr) part->gameObject()->SetActive(active);
}

void SetObjectActive(engine::GameObject* part, bool active) {
    if (part != nullptr) part->SetActive(active);
}

void Write(engine::Text* part, const std::string& value) {
    if (part != nullptr) part->SetText(value);
}

}  // namespace

void TooltipUi::RegisterType() {
    // The static initialiser runs the registration once. The base and the field types are
    // registered before the type that refers to them.
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanText::RegisterType();
        IconTextContainer::RegisterType();
        engine::TypeRegistry::Register<TooltipUi>("Tolvan.TooltipUi")
            .Base<BaseUi>()
            .Field("headerText", &TooltipUi::headerText)
            .Field("HeaderImage", &TooltipUi::HeaderImage)
            .Field("bodyText", &TooltipUi::bodyText)
            .Field("smallTextGameObject", &TooltipUi::smallTextGameObject)
            .Field("smallText", &TooltipUi::smallText)
            .Field("smallTextImage", &TooltipUi::smallTextImage)
            .Field("largeIconParent", &TooltipUi::largeIconParent)
            .Field("largeIcon", &TooltipUi::largeIcon)
            .Field("largeIconText", &TooltipUi::largeIconText)
            .Field("time", &TooltipUi::time)
            .Field("barnAmount", &TooltipUi::barnAmount)
            .Field("timeAndBarnAmountParent", &TooltipUi::timeAndBarnAmountParent)
            .Field("resourceCostLargeTemplate", &TooltipUi::resourceCostLargeTemplate)
            .Field("resourceCostsLargeParent", &TooltipUi::resourceCostsLargeParent)
            .Field("tooltipResourceTextColor", &TooltipUi::tooltipResourceTextColor)
            .Field("tooltipInsufficientResourceTextColor", &TooltipUi::tooltipInsufficientResourceTextColor);
        return true;
    }();
    (void)registered;
}

TooltipUi* TooltipUi::GetInstance() {
    UiManager* ui = Game::UI().Get();
    // The conditions match CanCreate, but a failure is logged here. Callers that can do without a
    // tooltip ask CanCreate first.
    if (ui == nullptr || PanelTemplate().empty()) {
        engine::Debug::LogError("TooltipUi: no tooltip template to create the panel from");
        return nullptr;
    }
    // The window manager's holder keeps the one panel, made again after a scene change.
    return ui->Catalogue().TooltipUi.Instance().Get();
}

bool TooltipUi::CanCreate() { return Game::UI().Get() != nullptr && !PanelTemplate().empty(); }

engine::Template TooltipUi::PanelTemplate() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const std::shared_ptr<UiPrefabsGeneral> prefabs = frontEnd ? frontEnd->VisualDB().UiPrefabsGeneral() : nullptr;
    // Prefers the template from the visual database; a missing front end, prefab set or element
    // list, or an empty template, falls through to the window manager's.
    if (prefabs && prefabs->MiscElements && !prefabs->MiscElements->Tooltip.empty())
        return prefabs->MiscElements->Tooltip.Template;
    // Before the visual database's bundle is there, the panel the window manager shows.
    return UiManager::ElementTemplate<TooltipUi>();
}

void TooltipUi::Destroy() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // Uses the accessor that does not create, so no panel is built merely to be destroyed.
    if (TooltipUi* existing = ui->Catalogue().TooltipUi.NonCreateInstance().Get())
        engine::Object::Destroy(existing->gameObject());
}

// If the transform is not a RectTransform this stays null, and Open then skips both the layout
// rebuild and the placement.
void TooltipUi::Awake() { rectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void TooltipUi::Open(const SetupDelegate& setupDelegate, engine::RectTransform* relativeTransform,
                     const engine::Vector2& offset, TooltipSide forceToSide) {
    // The order matters. The reset comes before the delegate so that it does not erase new
    // content, and the layout is rebuilt before placement because the position depends on the
    // panel's final size. A delegate may close the panel again; the remaining steps still run and
    // do not reactivate it.
    gameObject()->SetActive(true);
    SetToDefaultState();
    if (setupDelegate) setupDelegate(*this);
    if (rectTransform != nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform);
    if (relativeTransform != nullptr) SetTooltipPosRelativeTo(relativeTransform, offset, forceToSide);
}

void TooltipUi::Close() { gameObject()->SetActive(false); }

// Hides header, body, small text, large icon, time, amount and cost rows. The body's alignment and
// width limit are not reset; they keep their last values until a new body text is set.
void TooltipUi::SetToDefaultState() {
    SetHeaderText({});
    SetBodyText({});
    SetSmallTextTextAndImage({}, {});
    SetTimeAndBarnAmount(std::string(), std::string());
    ClearResources();
    SetResourcesVisible(false);
}

void TooltipUi::SetHeaderText(const std::string& header) {
    const bool shown = !header.empty();
    // An empty header only hides the text and its background image; the old string stays in the
    // hidden widget.
    if (shown) Write(headerText.Get(), header);
    SetHeaderEnabled(shown);
}

void TooltipUi::SetBodyText(const std::string& body, std::optional<engine::TextAnchor> alignment,
                            bool autoSizeBoxToWidth) {
    if (body.empty()) {
        SetBodyEnabled(false);
        return;
    }
    if (!bodyText) return;
    bodyText->SetText(body);
    SetBodyEnabled(true);
    // Without an alignment the one from an earlier text stays, so callers that depend on it pass
    // it each time.
    if (alignment) bodyText->alignment = *alignment;
    // The LayoutElement limits the box while it is enabled. Passing true switches it off so the
    // box follows the text, and a later text passed with false switches it on again.
    if (auto* limit = bodyText->GetComponent<engine::LayoutElement>()) limit->SetEnabled(!autoSizeBoxToWidth);
}

void TooltipUi::SetSmallTextTextAndImage(const std::string& small, engine::SpriteRef image) {
    if (!small.empty()) Write(smallText.Get(), small);
    // Has to be worked out before the image is moved away in the next line. Either a text or an
    // image is enough to show the area.
    const bool shown = !small.empty() || image;
    SetSmallTextImage(std::move(image));
    SetSmallTextEnabled(shown);
    // Small text and large icon exclude each other: this hides the large area, and
    // SetLargeTextAndImage hides the small one. The reset goes through here too and so clears
    // both.
    SetObjectActive(largeIconParent.Get(), false);
}

void TooltipUi::SetSmallTextImage(engine::SpriteRef image) {
    if (smallTextImage) smallTextImage->SetSprite(std::move(image));
}

void TooltipUi::SetSmallTextEnabled(bool enabled) { SetObjectActive(smallTextGameObject.Get(), enabled); }

void TooltipUi::SetLargeTextAndImage(const std::string& text, engine::SpriteRef image) {
    Write(largeIconText.Get(), text);
    if (largeIcon) largeIcon->SetSprite(std::move(image));
    SetSmallTextEnabled(false);
    SetObjectActive(largeIconParent.Get(), true);
}

void TooltipUi::SetTimeAndBarnAmount(std::int64_t seconds, int32_t barnItemDescId) {
    // The formatter is given milliseconds: 90 seconds are passed as 90000. The product is computed
    // in 64 bits, so long durations do not overflow.
    SetTimeAndBarnAmount(TimeFormatter::FormatTimeString(seconds * 1000, false),
                         std::to_string(Game::GetOwnedAmount(barnItemDescId)));
}

void TooltipUi::SetTimeAndBarnAmount(const std::string& timeText, const std::string& barnText) {
    Write(time.Get(), timeText);
    Write(barnAmount.Get(), barnText);
    // The parts are switched separately, and their parent shows when at least one has text. An
    // empty time with the amount "12" hides the time but shows the amount and the parent; two
    // empty strings hide the whole row.
    SetTimeAmountEnabled(!timeText.empty());
    SetBarnAmountEnabled(!barnText.empty());
    SetObjectActive(timeAndBarnAmountParent.Get(), !timeText.empty() || !barnText.empty());
}

void TooltipUi::SetTimeAmountEnabled(bool enabled) { SetObjectActive(time.Get(), enabled); }
void TooltipUi::SetBarnAmountEnabled(bool enabled) { SetObjectActive(barnAmount.Get(), enabled); }
void TooltipUi::SetTimeAndBarnAmountEnabled(bool enabled) { SetObjectActive(timeAndBarnAmountParent.Get(), enabled); }

void TooltipUi::SetHeaderEnabled(bool enabled) {
    SetObjectActive(headerText.Get(), enabled);
    SetObjectActive(HeaderImage.Get(), enabled);
}

void TooltipUi::SetBodyEnabled(bool enabled) { SetObjectActive(bodyText.Get(), enabled); }
void TooltipUi::SetResourcesVisible(bool visible) { SetObjectActive(resourceCostsLargeParent.Get(), visible); }

// Replaces the current rows. An empty list hides the area, unless showFreeTextIfNoCost is set, in
// which case AddResources puts in a single "no cost" row.
void TooltipUi::SetResources(const std::vector<DescAmount>& resources, bool showHaveAmount, bool showFreeTextIfNoCost) {
    ClearResources();
    const bool shown = showFreeTextIfNoCost || !resources.empty();
    SetResourcesVisible(shown);
    if (shown) AddResources(resources, showHaveAmount);
}

void TooltipUi::AddResources(const std::vector<DescAmount>& resources, bool showHaveAmount) {
    if (resources.empty()) {
        // The row is created with amount 0 and no icon, and SetTextOnly then gives it the text. It
        // is tracked like the other rows, so the next clearing removes it.
        if (IconTextContainer* row = AddResourceCostEntry(0, {}, tooltipResourceTextColor, false))
            row->SetTextOnly(LocalizableString::Get("tooltips.no_cost"));
        return;
    }
    DesignDB* designDb = GetDesignDb();
    for (const DescAmount& entry : resources) {
        // A record that is not found still gets its row, with an empty icon, so the amount stays
        // visible.
        std::shared_ptr<IconDesc> iconDesc = designDb ? designDb->GetById<IconDesc>(entry.descId) : nullptr;
        const engine::Color& color =
            Game::CanAfford(entry) ? tooltipResourceTextColor : tooltipInsufficientResourceTextColor;
        AddResourceCostEntry(entry.amount, iconDesc ? iconDesc->Icon : engine::SpriteRef(), color, showHaveAmount,
                             showHaveAmount ? Game::GetOwnedAmount(entry.descId) : 0);
    }
}

IconTextContainer* TooltipUi::AddResourceCostEntry(int amount, engine::SpriteRef icon, const engine::Color& amountColor,
                                                   bool showHaveAmount, int haveAmount) {
    // Both the row to copy and the parent to put it under are needed. Callers have to expect null
    // from here.
    if (!resourceCostLargeTemplate || !resourceCostsLargeParent) {
        engine::Debug::LogError("TooltipUi: no cost row template or parent; the costs are not shown");
        return nullptr;
    }
    engine::GameObject* copy =
        engine::Object::Instantiate(resourceCostLargeTemplate->gameObject(), resourceCostsLargeParent->transform());
    auto* row = copy ? copy->GetComponent<IconTextContainer>() : nullptr;
    if (row == nullptr) return nullptr;
    if (showHaveAmount) {
        // With amount 5 and haveAmount 3 the row receives both numbers; the other branch passes on
        // only the 5.
        row->SetRequirementAndIcon(amount, haveAmount, std::move(icon));
    } else {
        row->SetAmountAndIcon(amount, std::move(icon));
    }
    row->SetTextColor(amountColor);
    // Only rows recorded here are found by ClearResources.
    resourceCostEntries_.emplace_back(row);
    // Activated once it is filled, so the row shows even if the template it was copied from is
    // kept inactive.
    copy->SetActive(true);
    return row;
}

void TooltipUi::ClearResources() {
    for (const auto& entry : resourceCostEntries_) {
        // Gone at once, so that the layout rebuilt in this opening no longer counts them.
        if (IconTextContainer* row = entry.Get()) engine::Object::DestroyImmediate(row->gameObject());
    }
    resourceCostEntries_.clear();
}

void TooltipUi::SetTooltipPosRelativeTo(engine::RectTransform* rect, const engine::Vector2& offset,
                                        TooltipSide forceToSide) {
    if (rect == nullptr || rectTransform == nullptr) return;
    // The two corner arrays are members that are overwritten on each call, so placing the panel
    // needs no new buffers. The result is in viewport units, which SetPosViewport expects.
    const engine::Vector2 at = TooltipHelper::GetTooltipPositionVpNoalloc(
        *rect, *rectTransform, UiUtils::FindDominantUiCam(), tooltipReceiverCornersForNoAlloc, tooltipCornersForNoAlloc,
        offset, forceToSide);
    UiUtils::SetPosViewport(*rectTransform, at);
    transform()->SetAsLastSibling();
}

}  // namespace tolvan
