/*
 * Requests the mood controller's instance; the returned value is not needed.
 */
#include "client/ports/SceneMood.h"

#include "render/mood/LevelMoodController.h"

namespace tolvan {

void SceneMood::CreateForScene() { LevelMoodController::Instance(); }

}  // namespace tolvan
