// The scene's mood each frame: a frame with the mood's clock and 1,000 mood-filtered objects
// against the same frame without a mood, and a frame in which the shown mood changes (rain
// begins or ends) and every filtered object adapts.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Player.h"
#include "render/mood/LevelMoodController.h"
#include "render/mood/LevelMoodFilteredObject.h"
#include "tutorial/TutorialHacks.h"
#include "world/records/LevelMoodDesc.h"
#include "world/records/SceneDesc.h"
#include "world/views/FarmView.h"

namespace {

using namespace tolvan;

// Every record gets the same gameTime of 5, so the moods of one cycle differ only in kind, order
// and duration.
std::shared_ptr<LevelMoodDesc> Mood(LevelMood mood, int32_t order, int32_t seconds) {
    auto desc = std::make_shared<LevelMoodDesc>();
    desc->levelMood = mood;
    desc->order = order;
    desc->duration = seconds;
    desc->gameTime = 5.0f;
    return desc;
}

// Sets up process-wide state (the game level, the mood controller, the tutorial answer) and takes
// it down in the destructor, so only one scene may stand at a time.
class MoodScene {
public:
    MoodScene(int filteredObjects, bool withMood) {
        farm = engine::GameObject::Create("Farm")->AddComponent<FarmView>();
        farm->ObjDesc = std::make_shared<FarmDesc>();
        farm->SceneGroupDesc_ = std::make_shared<SceneGroupDesc>();
        farm->SceneGroupDesc_->id = SceneView::OwnFarmSceneGroupId;
        Game::GameLevel() = farm;
        TutorialHacks::HandleIsTutorialCompletedResponse(true);
        for (int i = 0; i < filteredObjects; ++i) {
            auto* object = engine::GameObject::Create("Puddle")->AddComponent<LevelMoodFilteredObject>();
            // Even indices show in rain and odd ones by day: of 1,000 objects, 500 carry each
            // flag.
            object->MoodShowFlags = i % 2 == 0 ? LevelMood::Rain : LevelMood::Day;
            objects.push_back(object->gameObject());
        }
        // The filtered objects exist either way, so the runs with and without a mood differ by
        // this call alone. The four durations add up to a cycle of 2,400 seconds.
        if (withMood)
            LevelMoodController::Instance()->Initialize({Mood(LevelMood::Sunrise, 0, 150), Mood(LevelMood::Day, 1, 1200),
                                                         Mood(LevelMood::Sunset, 2, 150), Mood(LevelMood::Night, 3, 900)});
        // Two frames run before any timing, which keeps first-frame work out of the measured loop.
        player.RunFrames(2);
    }
    // The controller goes first, while the farm and the filtered objects still exist. The player
    // is a member, so it outlives this whole body.
    ~MoodScene() {
        LevelMoodController::DestroyInstance();
        for (engine::GameObject* object : objects) engine::Object::DestroyImmediate(object);
        engine::Object::DestroyImmediate(farm->gameObject());
        Game::GameLevel() = {};
        TutorialHacks::Reset();
    }

    engine::Player player;
    FarmView* farm = nullptr;
    std::vector<engine::GameObject*> objects;
};

void BM_FrameWithoutMood(benchmark::State& state) {
    MoodScene scene(static_cast<int>(state.range(0)), false);
    for (auto _ : state) scene.player.RunFrames(1);
}
BENCHMARK(BM_FrameWithoutMood)->Arg(1000);

void BM_FrameWithMood(benchmark::State& state) {
    MoodScene scene(static_cast<int>(state.range(0)), true);
    for (auto _ : state) scene.player.RunFrames(1);
}
BENCHMARK(BM_FrameWithMood)->Arg(1000);

void BM_FrameWhereRainChanges(benchmark::State& state) {
    MoodScene scene(static_cast<int>(state.range(0)), true);
    bool rain = false;
    for (auto _ : state) {
        // Flipping before the call makes every iteration a real change: the first starts rain, the
        // second ends it. The time per iteration thus averages both directions and includes
        // EnableRain itself.
        rain = !rain;
        LevelMoodController::Instance()->EnableRain(rain);
        scene.player.RunFrames(1);
    }
}
BENCHMARK(BM_FrameWhereRainChanges)->Arg(1000);

}  // namespace
