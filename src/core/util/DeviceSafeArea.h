#pragma once

// Fits a UI panel to the screen's safe area (the part not covered by notches and rounded
// corners): the panel's anchors follow the safe area whenever it changes.

#include <map>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace tolvan {

class DeviceSafeArea : public engine::Component {
public:
    enum class SimulatedDevice { None = 0, IPhoneXLandscape = 1, IPhoneXPortrait = 2 };

    // The panel's own rectangle, taken when the component starts.
    engine::Handle<engine::RectTransform> panel;
    // The safe area last applied, in screen pixels; all zero before the first.
    engine::Rect lastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};

    // For play-testing outside a device; set to None at start and read by nothing else.
    SimulatedDevice SimulatedPlayModeDevice = SimulatedDevice::None;
    std::map<SimulatedDevice, engine::Rect> SimulatedDevices;

    void Start() override;
    void Update() override;

    // Applies the screen's safe area when it differs from the last one applied.
    void Refresh();
    void ApplySafeArea(const engine::Rect& area);
    engine::Rect GetSafeArea() const;

    // Registers "Tolvan.DeviceSafeArea" so templates can carry it. Runs once.
    static void RegisterType();
};

}  // namespace tolvan
