#pragma once

// The timing bar over the own farmer while it fishes: a marker sweeps to and fro across the
// bar and one tap stops it; inside the perfect window the cast is perfect, both edges
// included. The bar waits 800 ms before the marker runs, takes taps only from then on and
// one tap per opening, and closes 2 s after the tap whatever the server answers.

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class FishableObjView;

class FishingUi : public BaseUiElement {
public:
    static constexpr std::int64_t WaitBeforeRunningMs = 800;
    static constexpr float ArmTapAfterSeconds = 0.4f;
    static constexpr float EndAfterTapSeconds = 1.0f;
    static constexpr float CloseAfterEndSeconds = 1.0f;
    static constexpr float HeightAboveFarmer = 2.0f;
    static constexpr const char* PerfectTextKey = "fishing.casting.perfect";
    static constexpr const char* GoodTextKey = "fishing.casting.good";

    // Registers "Tolvan.FishingUi" (once).
    static void RegisterType();

    // The marker's place after `elapsedMs` of running with one sweep every `sweepMs`: out from
    // 0 to 1, back in the next sweep.
    static float MarkerValue(std::int64_t elapsedMs, std::int64_t sweepMs);
    static bool IsPerfect(float value, float offset, float width) { return value >= offset && value <= offset + width; }
    // One sweep in whole milliseconds; 0 for a bar time that gives less than one.
    static std::int64_t SweepMs(float seconds);

    // Prepares the bar for one cast on `obj`; false (logged) for a spot whose bar time or
    // window the bar cannot run.
    bool Init(FishableObjView* obj);
    void Open() override;
    void Close() override;
    void Update() override;
    void HandleOnClick();

    bool IsReadyToCast() const { return readyToCast; }
    bool IsSliderStopped() const { return isSliderStopped; }
    bool IsTapArmed() const;
    float MarkerValue() const { return markerValue; }
    float HitAreaOffset() const { return hitAreaOffset; }
    float HitAreaWidth() const { return hitAreaWidth; }

    engine::Handle<engine::Slider> progressSlider;
    engine::Handle<engine::GameObject> hitFeedbackContainer;
    engine::Handle<TolvanText> hitText;
    engine::Handle<engine::RectTransform> fullAreaRectTransform;
    engine::Handle<engine::RectTransform> hitAreaRectTransform;
    float hitAreaOffset = 0.66f;
    float hitAreaWidth = 0.08f;
    float progressSliderSpeed = 3.0f;
    engine::Handle<engine::EventTrigger> clickTrigger;
    engine::Handle<engine::GameObject> uiContainer;
    int BarOffsetFromGround = 0;
    engine::Handle<engine::Animator> barAnimator;

protected:
    void OnCreate() override;

private:
    void ResetProgress();
    void UpdateHitArea();
    void UpdateProgressBar();
    void UpdateScreenPosition();
    void SetBarTrigger(const char* trigger) const;
    void DisarmTap();
    engine::Routine ArmTapLater();
    engine::Routine EndAfterTap();

    std::int64_t startTime = 0;
    float markerValue = 0.0f;
    bool isSliderStopped = true;
    bool readyToCast = false;
    engine::Handle<FishableObjView> obj;
    engine::RoutineHandle armRoutine;
    engine::RoutineHandle endRoutine;
};

}  // namespace tolvan
