#pragma once

// The panel that explains a UI element while the finger is held on it. It never takes a hit
// itself, so touches reach what lies under it. Windows fill it through an open action
// (TooltipArchetypes) and TooltipHelper places it beside the held rectangle.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/IconTextContainer.h"
#include "ui/kernel/TolvanText.h"
#include "ui/tooltips/TooltipSide.h"
#include "world/desc/DescAmount.h"

namespace tolvan::engine {
class RectTransform;
}

namespace tolvan {

class TooltipUi : public BaseUi, public engine::ICanvasRaycastFilter {
public:
    using SetupDelegate = std::function<void(TooltipUi&)>;

    engine::Handle<TolvanText> headerText;
    engine::Handle<engine::Image> HeaderImage;
    engine::Handle<TolvanText> bodyText;
    engine::Handle<engine::GameObject> smallTextGameObject;
    engine::Handle<TolvanText> smallText;
    engine::Handle<engine::Image> smallTextImage;
    engine::Handle<engine::GameObject> largeIconParent;
    engine::Handle<engine::Image> largeIcon;
    engine::Handle<TolvanText> largeIconText;
    engine::Handle<TolvanText> time;
    engine::Handle<TolvanText> barnAmount;
    engine::Handle<engine::GameObject> timeAndBarnAmountParent;
    engine::Handle<IconTextContainer> resourceCostLargeTemplate;
    engine::Handle<engine::GameObject> resourceCostsLargeParent;
    engine::Color tooltipResourceTextColor = engine::Color::white;
    engine::Color tooltipInsufficientResourceTextColor = engine::Color::red;

    // Registers "Tolvan.TooltipUi" and the types its template names (once).
    static void RegisterType();

    // The shared panel, created on first use from the tooltip template under the default
    // parent; null (logged) without a template.
    static TooltipUi* GetInstance();
    // GetInstance would find or make the panel.
    static bool CanCreate();
    static void Destroy();
    // The misc element template of the visual database, else the window manager's.
    static engine::Template PanelTemplate();

    void Awake() override;
    bool IsRaycastLocationValid(const engine::Vector2&) override { return false; }

    void Open(const SetupDelegate& setupDelegate, engine::RectTransform* relativeTransform = nullptr,
              const engine::Vector2& offset = {}, TooltipSide forceToSide = TooltipSide::None);
    void Open(const SetupDelegate& setupDelegate, engine::RectTransform* relativeTransform, TooltipSide forceToSide) {
        Open(setupDelegate, relativeTransform, {}, forceToSide);
    }
    void Close();

    void SetToDefaultState();
    void SetHeaderText(const std::string& header);
    void SetBodyText(const std::string& body, std::optional<engine::TextAnchor> alignment = std::nullopt,
                     bool autoSizeBoxToWidth = false);
    void SetSmallTextTextAndImage(const std::string& small, engine::SpriteRef image);
    void SetSmallTextImage(engine::SpriteRef image);
    void SetSmallTextEnabled(bool enabled);
    void SetLargeTextAndImage(const std::string& text, engine::SpriteRef image);
    void SetTimeAndBarnAmount(std::int64_t seconds, int32_t barnItemDescId);
    void SetTimeAndBarnAmount(const std::string& timeText, const std::string& barnText);
    void SetTimeAmountEnabled(bool enabled);
    void SetBarnAmountEnabled(bool enabled);
    void SetTimeAndBarnAmountEnabled(bool enabled);
    void SetHeaderEnabled(bool enabled);
    void SetBodyEnabled(bool enabled);
    void SetResourcesVisible(bool visible);
    void SetResources(const std::vector<DescAmount>& resources, bool showHaveAmount, bool showFreeTextIfNoCost);
    void AddResources(const std::vector<DescAmount>& resources, bool showHaveAmount);
    IconTextContainer* AddResourceCostEntry(int amount, engine::SpriteRef icon, const engine::Color& amountColor,
                                            bool showHaveAmount, int haveAmount = 0);
    void ClearResources();
    void SetTooltipPosRelativeTo(engine::RectTransform* rect, const engine::Vector2& offset, TooltipSide forceToSide);
    void SetTooltipPosRelativeTo(engine::RectTransform* rect, TooltipSide forceToSide) {
        SetTooltipPosRelativeTo(rect, {}, forceToSide);
    }

    const std::vector<engine::Handle<IconTextContainer>>& resourceCostEntries() const { return resourceCostEntries_; }

private:
    std::vector<engine::Handle<IconTextContainer>> resourceCostEntries_;
    std::array<engine::Vector3, 4> tooltipReceiverCornersForNoAlloc{};
    std::array<engine::Vector3, 4> tooltipCornersForNoAlloc{};
    engine::RectTransform* rectTransform = nullptr;
};

}  // namespace tolvan
