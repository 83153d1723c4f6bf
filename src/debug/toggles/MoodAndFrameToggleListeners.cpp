/*
 * Carries three debug toggles over to the mood controller, the engine's target frame rate and the
 * canvas of the UI manager. The frame-rate listener alone keeps a value of its own, taken in Awake
 * and read at each later change. The other two pass the control's state straight on.
 */
#include "debug/toggles/MoodAndFrameToggleListeners.h"

#include <string>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "render/mood/LevelMoodController.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void EnableLevelMoodControllerToggleListener::RegisterType() {
    engine::TypeRegistry::Register<EnableLevelMoodControllerToggleListener>(
        "Tolvan.EnableLevelMoodControllerToggleListener")
        .Base<engine::Component>();
}

void EnableLevelMoodControllerToggleListener::OnToggled(engine::Toggle& change) {
    LevelMoodController::Instance()->DisableUpdatesDebug = change.isOn();
}

void LockFPSToggleListener::RegisterType() {
    engine::TypeRegistry::Register<LockFPSToggleListener>("Tolvan.LockFPSToggleListener")
        .Base<engine::Component>()
        .Field("lockedFps", &LockFPSToggleListener::lockedFps);
}

void LockFPSToggleListener::Awake() {
    ToggleListener::Awake();
    // Replaces whatever lockedFps held with the rate in force now; a target set elsewhere later is
    // not picked up.
    lockedFps = engine::Time::targetFrameRate();
}

void LockFPSToggleListener::OnToggled(engine::Toggle& change) {
    const int rate = change.isOn() ? lockedFps : UncappedFrameRate;
    engine::Time::SetTargetFrameRate(rate);
    // The rate is read back from the engine, so the log shows the value in force rather than the
    // one requested.
    engine::Debug::Log("Target Framerate: " + std::to_string(engine::Time::targetFrameRate()), this);
}

void ShowUiToggleListener::RegisterType() {
    engine::TypeRegistry::Register<ShowUiToggleListener>("Tolvan.ShowUiToggleListener").Base<engine::Component>();
}

void ShowUiToggleListener::OnToggled(engine::Toggle& change) {
    UiManager* ui = Game::UI().Get();
    // A missing manager or a manager without a canvas both end as a null canvas, and the change is
    // dropped.
    engine::Canvas* canvas = ui != nullptr ? ui->GetComponent<engine::Canvas>() : nullptr;
    if (canvas != nullptr) canvas->SetEnabled(change.isOn());
}

}  // namespace tolvan
