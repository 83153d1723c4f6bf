/*
 * Builds event-trigger entries, converts colours to and from hexadecimal text, places rectangles
 * in viewport and canvas space, picks the interface camera and words countdowns. The functions
 * keep no state between calls. The event makers wrap an action in a listener and pass it to one
 * shared helper, differing in how they treat the event data. The canvas conversions all end in one
 * step from a screen point to the local space of a parent rectangle, with world positions first
 * projected through a camera.
 */
#include "ui/kernel/UiUtils.h"

#include <fmt/format.h>

#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace tolvan {

using engine::EventTrigger;
using engine::EventTriggerType;
using engine::PointerEventData;

namespace {

constexpr int FullscreenUiLayer = 13;
constexpr int UiLayer = 5;

EventTrigger::Entry Entry(EventTriggerType type, std::function<void(engine::BaseEventData&)> listener) {
    EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(std::move(listener));
    return entry;
}

// Gives 0 to 15 for either letter case, and nothing for other characters, so that a real zero
// digit stays distinct from a bad one.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

engine::Vector2 ToLocal(const engine::RectTransform& parent, const engine::Vector2& screen) {
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(&parent, screen, local);
    return local;
}

}  // namespace

EventTrigger::Entry UiUtils::SimplePointerEnterEvent(PointerAction action) {
    // The action runs only when the event really carries pointer data, so unlike in DragEvent and
    // DropEvent it is never handed nullptr.
    return Entry(EventTriggerType::PointerEnter, [action = std::move(action)](engine::BaseEventData& data) {
        if (auto* pointer = dynamic_cast<PointerEventData*>(&data)) action(pointer);
    });
}

EventTrigger::Entry UiUtils::SimplePointerExitEvent(PointerAction action) {
    return Entry(EventTriggerType::PointerExit, [action = std::move(action)](engine::BaseEventData& data) {
        if (auto* pointer = dynamic_cast<PointerEventData*>(&data)) action(pointer);
    });
}

EventTrigger::Entry UiUtils::SimplePointerDownEvent(std::function<void()> action) {
    return Entry(EventTriggerType::PointerDown, [action = std::move(action)](engine::BaseEventData&) { action(); });
}

EventTrigger::Entry UiUtils::SimplePointerClickEvent(std::function<void()> action) {
    return Entry(EventTriggerType::PointerClick, [action = std::move(action)](engine::BaseEventData& data) {
        // The release that ends a drag is no click.
        if (auto* pointer = dynamic_cast<PointerEventData*>(&data); pointer && pointer->dragging) return;
        action();
    });
}

EventTrigger::Entry UiUtils::DragEvent(PointerAction action) {
    return Entry(EventTriggerType::Drag, [action = std::move(action)](engine::BaseEventData& data) {
        // The cast may yield nullptr and the action is still called, so it has to check its
        // argument.
        action(dynamic_cast<PointerEventData*>(&data));
    });
}

EventTrigger::Entry UiUtils::DropEvent(PointerAction action) {
    return Entry(EventTriggerType::Drop, [action = std::move(action)](engine::BaseEventData& data) {
        action(dynamic_cast<PointerEventData*>(&data));
    });
}

std::string UiUtils::ColorToHex(const engine::Color32& color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

// Each pass reads one pair of digits. For "1A2B3C" the first pair gives 1 * 16 + 10 = 26 for red.
// Text after the sixth digit is ignored, while a leading "#" fails at once because it is no digit.
std::optional<engine::Color32> UiUtils::HexToColor(std::string_view text) {
    std::uint8_t channels[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        // The length test covers both characters of the pair: the last pass needs a size above 5.
        // It runs before the indexing, so short or empty text ends in the error branch and is
        // never read past its end.
        const auto high = text.size() > 2 * i + 1 ? HexDigit(text[2 * i]) : std::nullopt;
        const auto low = text.size() > 2 * i + 1 ? HexDigit(text[2 * i + 1]) : std::nullopt;
        if (!high || !low) {
            engine::Debug::LogErrorFormat("UiUtils.HexToColor: \"{}\" does not begin with six hexadecimal digits",
                                          text.substr(0, 16));
            return std::nullopt;
        }
        channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return engine::Color32(channels[0], channels[1], channels[2], 255);
}

void UiUtils::GetViewportCornersBLTLTRBR(const engine::RectTransform& rect, std::array<engine::Vector3, 4>& corners,
                                         const engine::Camera* /*camera*/) {
    corners = rect.GetWorldCorners();
    // On a screen 1920 wide, a corner at x = 960 becomes 0.5. The z value is left as it was.
    const auto w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    for (auto& corner : corners) {
        corner.x /= w;
        corner.y /= h;
    }
}

void UiUtils::SetPosViewport(engine::RectTransform& rect, const engine::Vector2& viewportPoint) {
    // Equal minimum and maximum anchors shrink the anchor area to a point, and the zero offset
    // then puts the pivot on it. Anchors are fractions of the parent, so this matches the viewport
    // when the parent fills the screen.
    rect.SetAnchorMin(viewportPoint);
    rect.SetAnchorMax(viewportPoint);
    rect.SetAnchoredPosition(engine::Vector2(0, 0));
}

engine::Camera* UiUtils::FindDominantUiCam() {
    engine::Camera* fullscreen = nullptr;
    engine::Camera* ui = nullptr;
    for (engine::Camera* camera : engine::GameObject::FindObjectsOfType<engine::Camera>()) {
        // Each match overwrites the previous one, so the order of the search result decides
        // between several cameras. One camera may match both layers.
        if (camera->cullingMask & (1 << FullscreenUiLayer)) fullscreen = camera;
        if (camera->cullingMask & (1 << UiLayer)) ui = camera;
    }
    if (fullscreen) return fullscreen;
    // Reached only without a camera for either layer; the caller then gets nullptr.
    if (!ui) engine::Debug::LogError("No cam found...");
    return ui;
}

engine::Vector2 UiUtils::GetCanvasSpaceCoordinatesFromWorldSpace(const engine::Camera& worldCamera,
                                                                 const engine::RectTransform& parent,
                                                                 const engine::Vector3& worldPosition) {
    const engine::Vector3 screen = worldCamera.WorldToScreenPoint(worldPosition);
    return ToLocal(parent, engine::Vector2(screen.x, screen.y));
}

engine::Vector2 UiUtils::GetCanvasSpaceCoordinatesFromWorldSpaceWithYOffset(const engine::Camera& worldCamera,
                                                                            const engine::RectTransform& parent,
                                                                            const engine::Vector3& worldPosition,
                                                                            float yOffset) {
    // The offset is in world units and is added before projection, so under a perspective camera
    // it covers fewer pixels the farther away the point is.
    return GetCanvasSpaceCoordinatesFromWorldSpace(worldCamera, parent, worldPosition + engine::Vector3(0, yOffset, 0));
}

engine::Vector2 UiUtils::GetCanvasSpaceCoordinatesFromUiElement(const engine::RectTransform& parent,
                                                                const engine::Vector3& uiPosition) {
    // The position is taken as screen pixels already, so no camera is involved.
    return ToLocal(parent, engine::Vector2(uiPosition.x, uiPosition.y));
}

std::string UiUtils::GetCountdownFromSecondsLeft(std::int64_t secondsLeft) {
    // 93784 seconds split into 1 day with 7384 left, then 2 hours, 3 minutes and 4 seconds, which
    // selects the days key. Zero falls through to the seconds key.
    const std::int64_t days = secondsLeft / 86400, rest = secondsLeft % 86400;
    const std::int64_t hours = rest / 3600, minutes = (rest / 60) % 60, seconds = rest % 60;
    const char* key = days > 0      ? "time.countdown_days"
                      : hours > 0   ? "time.countdown_hours"
                      : minutes > 0 ? "time.countdown_minutes"
                                    : "time.countdown_seconds";
    const auto two = [](std::int64_t value) { return fmt::format("{:02}", value); };
    // All four values are passed whichever key is chosen, so each localized text can use the ones
    // it needs.
    return LocalizableString(key, false, "days", two(days), "hours", two(hours), "minutes", two(minutes), "seconds",
                             two(seconds))
        .ToString();
}

}  // namespace tolvan
