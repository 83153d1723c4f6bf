#include "minigames/feature/MinigamesFeature.h"

#include <memory>

#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "world/views/ObjView.h"
#include "minigames/Minigame.h"
#include "minigames/MinigameDesc.h"
#include "minigames/MinigamesMessageHandlers.h"
#include "minigames/actors/MinigameActorView.h"
#include "minigames/fishing/FishingMiniGameBehaviourOtherPlayer.h"
#include "minigames/fishing/FishingMiniGameBehaviourPlayer.h"
#include "protocol/ComboMinigameListResponseModule.h"
#include "protocol/ComboMinigameResponseModule.h"
#include "protocol/MinigameProgressResponseModule.h"

namespace tolvan {

void RegisterMinigames(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes([] {
        FishingMiniGameBehaviourPlayer::RegisterType();
        FishingMiniGameBehaviourOtherPlayer::RegisterType();
        MinigameDesc::RegisterType();
        MinigameActorView::RegisterType();
    });
    registry.AddViewHandlers([] { ObjView::RegisterModules<MinigameActorView>("MinigameActorView"); });

    // System-message handlers.
    using H = MinigamesMessageHandlers;
    const auto minigames = std::make_shared<H>();
    registry.AddMessageHandler<protocol::MinigameProgressResponseModule>(
        BindHandler(minigames, &H::HandleMinigameProgressUpdate));
    registry.AddMessageHandler<protocol::ComboMinigameListResponseModule>(
        BindHandler(minigames, &H::HandleComboMinigameListResponse));
    registry.AddMessageHandler<protocol::ComboMinigameResponseModule>(
        BindHandler(minigames, &H::HandleComboMinigameUpdateResponse));

    // Scene hooks.
    registry.AddSceneHooks({.SceneLeft = [] { Game::Minigame().OnSceneChange(); }});

    (void)registry;
}

}  // namespace tolvan
