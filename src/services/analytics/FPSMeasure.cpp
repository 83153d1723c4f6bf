/*
 * Counts frames in one-second samples and keeps their minimum, maximum and running average until
 * the next restart. Update feeds the samples, and a scene sync schedules first a restart of the
 * statistics and then a report. The flag hasDataStabilized ties the two together: it is false from
 * the sync until the restart, and no report goes out while it is false.
 */
#include "services/analytics/FPSMeasure.h"

#include <cmath>

#include <fmt/format.h>
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "services/analytics/Tracking.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void FPSMeasure::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<FPSMeasure>("Tolvan.FPSMeasure")
            .Field("MeasureDelayAfterLevelLoad", &FPSMeasure::MeasureDelayAfterLevelLoad)
            .Field("TrackingDelayAfterMeasureStarted", &FPSMeasure::TrackingDelayAfterMeasureStarted)
            .Field("fpsTitle", &FPSMeasure::fpsTitle)
            .Field("fpsText", &FPSMeasure::fpsText)
            .Field("lowFpsColor", &FPSMeasure::lowFpsColor)
            .Field("mediumFpsColor", &FPSMeasure::mediumFpsColor)
            .Field("highFpsColor", &FPSMeasure::highFpsColor);
        return true;
    }();
    (void)registered;
}

// The statistics are cleared before the handlers are registered, and displayFps is forced off
// whatever value it had.
void FPSMeasure::Start() {
    displayFps = false;
    Recalculate();
    ShowFpsUi(false);
    EventBus& bus = Game::EventBus();
    bus.Listen<TolvanEvent::SceneSynced>(this, &FPSMeasure::OnSceneSynced);
    bus.Listen<TolvanEvent::LoadingScreenCreated>(this, &FPSMeasure::OnLoadingScreenCreated);
    subscribed = true;
}

void FPSMeasure::OnDestroy() {
    // Start may never have run, in which case there is nothing to remove.
    if (!subscribed) return;
    EventBus& bus = Game::EventBus();
    bus.Unlisten<TolvanEvent::SceneSynced>(this, &FPSMeasure::OnSceneSynced);
    bus.Unlisten<TolvanEvent::LoadingScreenCreated>(this, &FPSMeasure::OnLoadingScreenCreated);
    subscribed = false;
}

void FPSMeasure::ShowFpsUi(bool show) {
    for (engine::Text* label : {fpsTitle.Get(), fpsText.Get()})
        if (label != nullptr) label->gameObject()->SetActive(show);
}

void FPSMeasure::Recalculate() {
    lastFpsUpdateTime = engine::Time::realtimeSinceStartupAsDouble();
    fpsCounter = 0;
    fpsUpdateCount = 0;
    // -1 marks "no sample yet". A real frame count is never negative, so the first sample replaces
    // both limits.
    minFPS = -1.0f;
    maxFPS = -1.0f;
    trackingAverageFPS = 0.0f;
    displayAverageFPS = 0.0f;
    isFPSReliable = true;
}

// The argument is ignored: gaining and losing focus both mark the current statistics as
// unreliable, until Recalculate starts new ones.
void FPSMeasure::OnFocusChange(int) { isFPSReliable = false; }

void FPSMeasure::Update() {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // A frame inside the current second is only counted. The first frame at or past the second
    // closes the sample and is itself counted in the next one.
    if (now - lastFpsUpdateTime < 1.0) {
        ++fpsCounter;
        return;
    }
    lastFPS = static_cast<float>(fpsCounter);
    AddSample(lastFPS);
    if (displayFps) UpdateLabels();
    // Samples stay aligned to whole seconds; this frame opens the next one.
    lastFpsUpdateTime += 1.0;
    fpsCounter = 1;
}

void FPSMeasure::AddSample(float frames) {
    ++fpsUpdateCount;
    // A running mean that needs no stored samples. With 30 and then 60 frames it goes 0 + 30 / 1 =
    // 30, then 30 + (60 - 30) / 2 = 45. The count must be raised first, or the first sample would
    // divide by zero.
    trackingAverageFPS += (frames - trackingAverageFPS) / static_cast<float>(fpsUpdateCount);
    if (frames > maxFPS) maxFPS = frames;
    if (frames < minFPS || minFPS == -1.0f) minFPS = frames;
}

void FPSMeasure::UpdateLabels() {
    if (engine::Text* text = fpsText.Get()) {
        text->SetColor(lastFPS < 20.0f ? lowFpsColor : lastFPS < 30.0f ? mediumFpsColor : highFpsColor);
        // The authored "{0:0.} ({1:0.0}avg)": the rate without decimals, the average with one.
        text->SetText(fmt::format("{:.0f} ({:.1f}avg)", lastFPS, displayAverageFPS));
    }
}

void FPSMeasure::TrackPerformanceMetrics(const std::string& sceneName) {
    if (!hasDataStabilized) return;
    engine::Debug::Log(fmt::format(
        "Performance Metrics: minFps: {} maxFps: {} trackingAverageFps: {} displayAverageFps: {} isReliable: {}",
        minFPS, maxFPS, trackingAverageFPS, displayAverageFPS, isFPSReliable ? "True" : "False"));
    // The casts cut off decimals, so an average of 45.7 is reported as 45.
    Tracking::TrackPerformanceMetrics(sceneName, static_cast<int>(trackingAverageFPS), static_cast<int>(minFPS),
                                      static_cast<int>(maxFPS), isFPSReliable);
}

void FPSMeasure::OnSceneSynced() {
    // Stops a loading screen that appears during the settling time from reporting figures of a
    // scene that is not yet measured.
    hasDataStabilized = false;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    engine::Handle<FPSMeasure> self(this);
    ui->AddTimeDelayedAction(
        [self] {
            if (!self) return;
            self->Recalculate();
            self->hasDataStabilized = true;
        },
        MeasureDelayAfterLevelLoad, true);
    // Both delays count from the sync, hence the sum: with the defaults, the restart comes at 10
    // seconds and the report at 15.
    ui->AddTimeDelayedAction(
        [self] {
            if (self) self->TrackPerformanceMetrics(Game::CurrentSceneName());
        },
        MeasureDelayAfterLevelLoad + TrackingDelayAfterMeasureStarted, true);
}

// This report covers all samples since the last restart, not just the first measuring window.
void FPSMeasure::OnLoadingScreenCreated() { TrackPerformanceMetrics(Game::CurrentSceneName()); }

}  // namespace tolvan
