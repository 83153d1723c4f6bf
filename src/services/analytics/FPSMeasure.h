#pragma once

// Measures the frame rate in whole-second samples and reports it as "performanceMetrics":
// 15 s after a scene has synced (10 s of settling, 5 s of measuring) and again when the
// loading screen of the next scene change is created. The on-screen rate is off at start.

#include "engine/scene/Component.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class Text;
}

class FPSMeasure : public engine::Component {
public:
    static void RegisterType();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowFpsUi(bool show);
    void Recalculate();
    void OnFocusChange(int focus);
    void TrackPerformanceMetrics(const std::string& sceneName);

    bool displayFps = false;
    float MeasureDelayAfterLevelLoad = 10.0f;
    float TrackingDelayAfterMeasureStarted = 5.0f;
    engine::Handle<engine::Text> fpsTitle;
    engine::Handle<engine::Text> fpsText;
    // The value's colour below 20, below 30 and from 30 frames a second.
    engine::Color lowFpsColor = engine::Color::red;
    engine::Color mediumFpsColor = engine::Color::yellow;
    engine::Color highFpsColor = engine::Color::green;

    float lastFPS = 0.0f;
    float minFPS = -1.0f;
    float maxFPS = -1.0f;
    float trackingAverageFPS = 0.0f;
    float displayAverageFPS = 0.0f;
    int fpsUpdateCount = 0;
    bool hasDataStabilized = false;
    bool isFPSReliable = true;

private:
    void OnSceneSynced();
    void OnLoadingScreenCreated();
    void AddSample(float frames);
    void UpdateLabels();

    double lastFpsUpdateTime = 0.0;
    int fpsCounter = 0;
    bool subscribed = false;
};

}  // namespace tolvan
