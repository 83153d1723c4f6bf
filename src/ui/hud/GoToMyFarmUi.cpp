#include "ui/hud/GoToMyFarmUi.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialManager.h"

namespace tolvan {

void GoToMyFarmUi::Awake() { Game::TutorialManager().UiRegistry.RegisterIdentifier(UiIdentifier, *gameObject()); }

void GoToMyFarmUi::OnDestroy() {
    Game::TutorialManager().UiRegistry.UnregisterIdentifier(UiIdentifier, *gameObject());
    BaseUi::OnDestroy();
}

}  // namespace tolvan
