/*
 * Passes delayed actions to the window manager that is current at the time of the call. With none,
 * the action is dropped and not queued for later, so a caller that depends on it must ask
 * IsRunning first.
 */
#include "client/ports/WindowManagerDelayedActions.h"

#include <utility>

#include "core/Game.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

bool WindowManagerDelayedActions::IsRunning() const { return Game::UI().Get() != nullptr; }

void WindowManagerDelayedActions::AfterFrames(std::function<void()> action, int frames, bool removeOnSceneChange) {
    if (UiManager* ui = Game::UI().Get()) ui->AddFrameDelayedAction(std::move(action), frames, removeOnSceneChange);
}

void WindowManagerDelayedActions::AfterSeconds(std::function<void()> action, float seconds, bool removeOnSceneChange) {
    if (UiManager* ui = Game::UI().Get()) ui->AddTimeDelayedAction(std::move(action), seconds, removeOnSceneChange);
}

}  // namespace tolvan
