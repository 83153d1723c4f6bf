/*
 * Runs a room change through the transition screen, or directly when there is none, so the change
 * itself is not lost.
 */
#include "client/ports/QuickRoomChangeTransition.h"

#include <utility>

#include "core/Game.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/screens/QuickTransitionUi.h"

namespace tolvan {

void QuickRoomChangeTransition::RunBehindTransition(std::function<void()> action) {
    UiManager* ui = Game::UI().Get();
    QuickTransitionUi* transition = ui != nullptr ? ui->Catalogue().QuickTransitionUi.Instance().Get() : nullptr;
    if (transition == nullptr) {
        // The action must not be empty: calling an empty std::function throws
        // std::bad_function_call.
        action();
        return;
    }
    transition->TriggerTransition(std::move(action));
}

}  // namespace tolvan
