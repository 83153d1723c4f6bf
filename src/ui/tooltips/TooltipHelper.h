#pragma once

// Press-and-hold tooltips on any rectangle, and the choice of the side of the receiver that
// has room for the panel.

#include <array>
#include <functional>
#include <span>
#include <string>

#include "engine/math/Math.h"
#include "ui/tooltips/TooltipSide.h"

namespace tolvan::engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace tolvan::engine

namespace tolvan {

class ObjDesc;
class TooltipUi;

class TooltipHelper {
public:
    using OpenAction = std::function<void()>;

    // Holding the rectangle for the design-data delay opens the panel filled by the action and
    // placed next to the rectangle; lifting the finger closes it. A second set-up on the same
    // rectangle replaces the earlier one as a whole.
    static void SetupTooltip(TooltipUi* tooltipUi, engine::RectTransform* referenceRect, OpenAction openAction,
                             const engine::Vector2& offset = {}, TooltipSide forcedSide = TooltipSide::None);
    // The record is fetched when the tooltip opens.
    static void SetupAsDescriptionTooltip(TooltipUi* tooltipUi, engine::RectTransform* referenceRect,
                                          std::function<const ObjDesc*()> objDescGetter,
                                          const engine::Vector2& offset = {},
                                          TooltipSide forcedSide = TooltipSide::None);
    static void SetupAsSimpleTooltip(TooltipUi* tooltipUi, engine::RectTransform* referenceRect, std::string headerText,
                                     std::string bodyText, const engine::Vector2& offset = {});
    // The description tooltip of a HUD element: on the shared panel, forced to the bottom.
    // Where no panel can be made (no window manager or no template yet), nothing happens and
    // nothing is logged: the element works without it.
    static void AttachHudDescriptionTooltip(engine::RectTransform* referenceRect,
                                            std::function<const ObjDesc*()> objDescGetter);
    // Ends the rectangle's tooltip for good.
    static void RemoveTooltip(engine::RectTransform* referenceRect);

    // The viewport point for the panel's centre: on the side that has room, Left when all
    // have, a forced side over everything. The corner arrays are filled in place.
    static engine::Vector2 GetTooltipPositionVpNoalloc(const engine::RectTransform& receiver,
                                                       const engine::RectTransform& tooltip,
                                                       const engine::Camera* camera,
                                                       std::array<engine::Vector3, 4>& receiverCorners,
                                                       std::array<engine::Vector3, 4>& tooltipCorners,
                                                       const engine::Vector2& offset, TooltipSide forceToSide);
    // The index of the first highest score; 0 for fewer than two scores.
    static int GetWinnerIndex(std::span<const int> scores);
    // "<tooltip>-<parent>", each without "(Clone)".
    static void SetTooltipName(const engine::Transform* parent, TooltipUi& tooltip);
};

}  // namespace tolvan
