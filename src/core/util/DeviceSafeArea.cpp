/*
 * Polls the screen's safe area on each update and turns a changed area into anchors for the panel.
 * Start finds the panel before its first Refresh, because ApplySafeArea needs it to have any
 * visible effect.
 */
#include "core/util/DeviceSafeArea.h"

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void DeviceSafeArea::Start() {
    SimulatedPlayModeDevice = SimulatedDevice::None;
    panel = GetComponent<engine::RectTransform>();
    Refresh();
}

void DeviceSafeArea::Update() { Refresh(); }

void DeviceSafeArea::Refresh() {
    const engine::Rect safeArea = GetSafeArea();
    if (safeArea.x != lastSafeArea.x || safeArea.y != lastSafeArea.y || safeArea.width != lastSafeArea.width ||
        safeArea.height != lastSafeArea.height) {
        ApplySafeArea(safeArea);
    }
}

void DeviceSafeArea::ApplySafeArea(const engine::Rect& area) {
    // Stored before the panel check, so Refresh does not apply the same area again, even if there
    // was no panel.
    lastSafeArea = area;
    engine::RectTransform* rect = panel.Get();
    if (rect == nullptr) {
        return;
    }
    // The screen is at least one pixel each way.
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Anchors are fractions of the screen: on 1000 by 500 pixels, an area at x 100 with width 800
    // and full height gives (0.1, 0) to (0.9, 1).
    rect->SetAnchors(engine::Vector2(area.x / width, area.y / height),
                     engine::Vector2((area.x + area.width) / width, (area.y + area.height) / height));
}

engine::Rect DeviceSafeArea::GetSafeArea() const { return engine::Screen::SafeArea(); }

void DeviceSafeArea::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<DeviceSafeArea>("Tolvan.DeviceSafeArea");
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
