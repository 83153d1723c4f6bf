/*
 * Shows the own farmer's rod one frame after it was put in the hand, then switches to the player's
 * fishing controller; the casting, bite and catch animations wait for callers of the trigger
 * methods.
 */
#include "minigames/fishing/FishingMiniGameBehaviourPlayer.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/visual/VisualRecords.h"

namespace tolvan {

void FishingMiniGameBehaviourPlayer::RegisterType() {
    engine::TypeRegistry::Register<FishingMiniGameBehaviourPlayer>("Tolvan.FishingMiniGameBehaviourPlayer")
        .Base<engine::Component>();
}

void FishingMiniGameBehaviourPlayer::SetUp() {
    ShowTool(false);
    StartCoroutine(ShowToolNextFrame());
}

engine::Routine FishingMiniGameBehaviourPlayer::ShowToolNextFrame() {
    co_await engine::NextFrame{};
    ShowTool(true);
    UseFishingController(&AnimatorControllerLinks::FishingMiniGameControllerPlayer);
}

}  // namespace tolvan
