/*
 * Fades the two left corner menus together through the catalogue's lazy instances, skipping one
 * not yet created, since there is nothing on screen to fade; without a UI manager the call does
 * nothing.
 */
#include "social/ui/LeftCornerMenus.h"

#include "core/Game.h"
#include "ui/hud/HUDMenuUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void LeftCornerMenus::Fade(bool in) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    UiCatalogue& catalogue = ui->Catalogue();
    for (LazyUiInstance<HUDMenuUi>* menu : {&catalogue.MenuUpperLeft, &catalogue.MenuLowerLeft}) {
        if (!menu->IsCreated()) continue;
        ui->ToggleFadeUi(menu->NonCreateInstance().Get()->gameObject(), in, {}, UiManager::HudFadeSeconds);
    }
}

}  // namespace tolvan
