#include "world/LevelController.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

Flag& LevelController::IsInitialized() {
    static Flag flag;
    return flag;
}

void LevelController::Awake() {
    if (Game::LevelController()) {
        engine::Debug::LogError("Multiple Level controllers detected.");
    }
    Game::LevelController() = this;
    IsInitialized().Set();
}

void LevelController::OnDestroy() {
    if (Game::LevelController().Get() == this) {
        IsInitialized().Unset();
        Game::LevelController().Reset();
    }
}

void LevelController::PossessFarmer(FarmerView* farmerView) {
    Game::Me() = farmerView;
    Game::IsMeSet().Set();
}

}  // namespace tolvan
