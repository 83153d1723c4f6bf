/*
 * Forwards the show and hide calls straight to the loading screen, without looking up the window
 * manager; the icon is triggered only when the manager and its indicator both exist.
 */
#include "client/ports/AssetLoadingScreen.h"

#include "core/Game.h"
#include "ui/kernel/LoadingIndicatorUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/screens/LoadingScreenUi.h"

namespace tolvan {

void AssetLoadingScreen::Show() { LoadingScreenUi::Show(nullptr, true); }

void AssetLoadingScreen::Hide() { LoadingScreenUi::Hide(nullptr); }

void AssetLoadingScreen::TriggerLoadingIcon() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    if (LoadingIndicatorUi* indicator = ui->LoadingIndicator.Get()) indicator->TriggerLoadingIcon();
}

}  // namespace tolvan
