/*
 * Attaches hold-to-open tooltips to UI rectangles and works out where the panel goes. The set-up
 * variants end in SetupTooltip, which stores the fill action in the rectangle's
 * PointerEventsTrigger. When the trigger fires, TooltipUi::Open runs that action and then asks
 * GetTooltipPositionVpNoalloc for a point. The stored callbacks hold handles to panel and
 * rectangle, because either may be gone by the time they run.
 */
#include "ui/tooltips/TooltipHelper.h"

#include <utility>

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/tooltips/TooltipArchetypes.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/kernel/UiUtils.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// Without a front end the delay comes from a default-constructed VisualDB. The value is read at
// set-up, so a later change reaches a rectangle only when it is set up again.
int TooltipDelayMillis() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->VisualDB().TooltipDelayMillis : VisualDB().TooltipDelayMillis;
}

// The centre of a rectangle and the vectors from there to the middle of its right edge and of its
// top edge.
struct Halves {
    engine::Vector2 centre;
    engine::Vector2 halfWidth;
    engine::Vector2 halfHeight;
};

// Corners in the order bottom-left, top-left, top-right, bottom-right.
Halves HalvesOf(const std::array<engine::Vector3, 4>& corners) {
    const engine::Vector2 bl(corners[0].x, corners[0].y), tl(corners[1].x, corners[1].y),
        tr(corners[2].x, corners[2].y), br(corners[3].x, corners[3].y);
    // For corners from (0.4, 0.4) to (0.6, 0.5) the centre is (0.5, 0.45). The middle of the left
    // edge is (0.4, 0.45), so halfWidth is (0.1, 0); the middle of the bottom edge is (0.5, 0.4),
    // so halfHeight is (0, 0.05).
    const engine::Vector2 centre = (bl + tr) * 0.5f;
    return {centre, centre - (bl + tl) * 0.5f, centre - (bl + br) * 0.5f};
}

std::string WithoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    // Removes every occurrence, so the name of a copy of a copy is cleared too. Each pass shortens
    // the string, which ends the loop.
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
    return name;
}

}  // namespace

void TooltipHelper::SetupTooltip(TooltipUi* tooltipUi, engine::RectTransform* referenceRect, OpenAction openAction,
                                 const engine::Vector2& offset, TooltipSide forcedSide) {
    if (tooltipUi == nullptr || referenceRect == nullptr) return;
    engine::GameObject* receiver = referenceRect->gameObject();
    auto* trigger = receiver->GetComponent<PointerEventsTrigger>();
    // An existing trigger is reused, so repeated set-ups do not pile up components on the object.
    if (trigger == nullptr) trigger = receiver->AddComponent<PointerEventsTrigger>();
    trigger->SetTooltipTriggerDelayMillis(TooltipDelayMillis());
    // Must come before Subscribe: otherwise each new set-up would add a handler and one hold would
    // open the panel several times.
    trigger->OnTriggerTooltipHandler.RemoveAllHandlers();
    const engine::Handle<TooltipUi> tooltip(tooltipUi);
    const engine::Handle<engine::RectTransform> rect(referenceRect);
    trigger->OnTriggerTooltipHandler.Subscribe([tooltip, rect, action = std::move(openAction), offset, forcedSide] {
        if (TooltipUi* panel = tooltip.Get()) {
            // The action is captured by reference, which holds because Open calls the delegate
            // before it returns. Open then measures and places the filled panel. If the rectangle
            // is gone, the handle gives null and the panel opens without being moved.
            panel->Open(
                [&action](TooltipUi&) {
                    if (action) action();
                },
                rect.Get(), offset, forcedSide);
        }
    });
    // One close per rectangle, not one more per set-up: rows set up at every refresh would
    // otherwise close the panel as many times as they were refreshed.
    trigger->SetTooltipCloseHandler([tooltip](engine::PointerEventData*) {
        if (TooltipUi* panel = tooltip.Get()) panel->Close();
    });
}

void TooltipHelper::SetupAsDescriptionTooltip(TooltipUi* tooltipUi, engine::RectTransform* referenceRect,
                                              std::function<const ObjDesc*()> objDescGetter,
                                              const engine::Vector2& offset, TooltipSide forcedSide) {
    const engine::Handle<TooltipUi> tooltip(tooltipUi);
    SetupTooltip(
        tooltipUi, referenceRect,
        [tooltip, getter = std::move(objDescGetter)] {
            // A missing getter counts as a null record, for which AsDescriptionTooltip logs a
            // warning and closes the panel.
            if (TooltipUi* panel = tooltip.Get())
                TooltipArchetypes::AsDescriptionTooltip(panel, getter ? getter() : nullptr);
        },
        offset, forcedSide);
}

void TooltipHelper::AttachHudDescriptionTooltip(engine::RectTransform* referenceRect,
                                                std::function<const ObjDesc*()> objDescGetter) {
    // CanCreate is asked first because GetInstance logs an error when there is no template.
    if (referenceRect == nullptr || !TooltipUi::CanCreate()) return;
    SetupAsDescriptionTooltip(TooltipUi::GetInstance(), referenceRect, std::move(objDescGetter), {},
                              TooltipSide::Bottom);
}

void TooltipHelper::SetupAsSimpleTooltip(TooltipUi* tooltipUi, engine::RectTransform* referenceRect,
                                         std::string headerText, std::string bodyText, const engine::Vector2& offset) {
    const engine::Handle<TooltipUi> tooltip(tooltipUi);
    SetupTooltip(
        tooltipUi, referenceRect,
        [tooltip, headerText = std::move(headerText), bodyText = std::move(bodyText)] {
            if (TooltipUi* panel = tooltip.Get()) TooltipArchetypes::AsSimpleTooltip(panel, headerText, bodyText);
        },
        offset, TooltipSide::None);
}

void TooltipHelper::RemoveTooltip(engine::RectTransform* referenceRect) {
    if (referenceRect == nullptr) return;
    // Destroys the whole trigger component, so other handlers registered on it end as well.
    if (auto* trigger = referenceRect->gameObject()->GetComponent<PointerEventsTrigger>())
        engine::Object::Destroy(trigger);
}

engine::Vector2 TooltipHelper::GetTooltipPositionVpNoalloc(const engine::RectTransform& receiver,
                                                           const engine::RectTransform& tooltip,
                                                           const engine::Camera* camera,
                                                           std::array<engine::Vector3, 4>& receiverCorners,
                                                           std::array<engine::Vector3, 4>& tooltipCorners,
                                                           const engine::Vector2& offset, TooltipSide forceToSide) {
    // Both rectangles are measured through the same camera in viewport units, where the screen
    // spans 0 to 1. The panel must already have its final size, which is why Open rebuilds the
    // layout first.
    UiUtils::GetViewportCornersBLTLTRBR(receiver, receiverCorners, camera);
    UiUtils::GetViewportCornersBLTLTRBR(tooltip, tooltipCorners, camera);
    const Halves r = HalvesOf(receiverCorners), t = HalvesOf(tooltipCorners);
    const engine::Vector3 &bl = receiverCorners[0], &tl = receiverCorners[1], &br = receiverCorners[3];

    // All sides start equal and at most one gets 100, for the first edge the panel would cross.
    // With the receiver's left edge at 0.1 and a panel 0.3 wide, 0.1 - 0.3 is below 0, so Right
    // wins. The horizontal checks come first, so the vertical ones count only when the panel fits
    // on both the left and the right.
    std::array<int, 4> scores{10, 10, 10, 10};
    if (bl.x - 2 * t.halfWidth.x < 0) {
        scores[static_cast<int>(TooltipSide::Right)] = 100;
    } else if (br.x + 2 * t.halfWidth.x > 1) {
        scores[static_cast<int>(TooltipSide::Left)] = 100;
    } else if (bl.y - 2 * t.halfHeight.y < 0) {
        scores[static_cast<int>(TooltipSide::Top)] = 100;
    } else if (tl.y + 2 * t.halfHeight.y > 1) {
        scores[static_cast<int>(TooltipSide::Bottom)] = 100;
    }
    // 1000 beats the 100 of a room check. None must be kept out here, as its value 4 lies past the
    // end of the four scores.
    if (forceToSide != TooltipSide::None) scores[static_cast<int>(forceToSide)] = 1000;

    engine::Vector2 position;
    switch (static_cast<TooltipSide>(GetWinnerIndex(scores))) {
        // Adding both half sizes makes the edges touch. A receiver centred at 0.15 with half width
        // 0.05 and a panel with half width 0.15 give a centre of 0.35, so the panel starts at 0.2,
        // where the receiver ends. The offset then shifts it from there.
        case TooltipSide::Right: position = r.centre + r.halfWidth + t.halfWidth; break;
        case TooltipSide::Bottom: position = r.centre - r.halfHeight - t.halfHeight; break;
        case TooltipSide::Top: position = r.centre + r.halfHeight + t.halfHeight; break;
        default: position = r.centre - r.halfWidth - t.halfWidth; break;
    }
    return position + offset;
}

int TooltipHelper::GetWinnerIndex(std::span<const int> scores) {
    if (scores.size() < 2) return 0;
    int winner = 0;
    for (int i = 1; i < static_cast<int>(scores.size()); ++i) {
        // The strict comparison keeps the earlier index on a tie. Four equal scores therefore give
        // 0, which is Left.
        if (scores[i] > scores[winner]) winner = i;
    }
    return winner;
}

void TooltipHelper::SetTooltipName(const engine::Transform* parent, TooltipUi& tooltip) {
    if (parent == nullptr) return;
    // "Panel(Clone)" under "Row(Clone)" becomes "Panel-Row".
    tooltip.gameObject()->SetName(WithoutClone(tooltip.gameObject()->name()) + "-" + WithoutClone(parent->name()));
}

}  // namespace tolvan
