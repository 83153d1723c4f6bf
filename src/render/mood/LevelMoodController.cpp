/*
 * Runs one shared mood controller per process, reached through a single handle that Instance fills
 * on first use and OnDestroy or DestroyInstance clears. Update drives everything: it derives the
 * applied mood, advances the clock, places the splashes and, last, passes a changed mood on to
 * filtered objects, torches and rain. EnableRain touches just the real mood, so its effect waits
 * for the next Update, while PauseRain applies its effect at once. Rain prefabs are created the
 * first time rain is shown and switched on and off after that.
 */
#include "render/mood/LevelMoodController.h"

#include "avatars/FarmerTorch.h"
#include "avatars/FarmerView.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/GameSettings.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "render/mood/LevelMoodFilteredObject.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "tutorial/TutorialHacks.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/LevelMoodDesc.h"
#include "world/records/SceneDesc.h"
#include "world/scene/LevelController.h"
#include "world/views/SceneView.h"
#include "world/visual/FxPrefabs.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// A function-local static inside an accessor, so the handle is constructed on first use and does
// not depend on the initialisation order of other globals.
engine::Handle<LevelMoodController>& Current() {
    static engine::Handle<LevelMoodController> current;
    return current;
}

std::vector<std::shared_ptr<LevelMoodDesc>> MoodRecords() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return {};
    return frontEnd->DesignDB().GetByType<LevelMoodDesc>();
}

// Null both without a scene and for a scene without a record; callers must handle the two cases
// alike.
const SceneDesc* CurrentSceneDesc() {
    SceneView* scene = Game::GameLevel().Get();
    return scene != nullptr ? scene->Desc() : nullptr;
}

// Runs once the scene is loaded: the outdoor ambience is the rain's while it rains, else the
// scene's own.
void SetOutdoorAmbience(bool raining) {
    AudioManager* audio = Game::AUDIO();
    if (audio == nullptr) return;
    if (raining) {
        // With rain on but no audio linker, null is passed and the scene's own ambience is not
        // used as a substitute.
        audio->SetOutdoorAmbientSound(audio->AudioLinker ? audio->AudioLinker->AmbientSounds.AmbienceRain : nullptr);
        return;
    }
    // The record is looked up when this runs, not when the rain changed, so it belongs to the
    // scene that is current by then.
    const SceneDesc* scene = CurrentSceneDesc();
    audio->SetOutdoorAmbientSound(scene != nullptr ? AudioEvent::Load(scene->AmbienceEventName) : nullptr);
}

}  // namespace

void LevelMoodController::RegisterType() {
    engine::TypeRegistry::Register<LevelMoodController>("Tolvan.LevelMoodController")
        .Base<engine::Component>()
        .Field("AlwaysRainDebug", &LevelMoodController::AlwaysRainDebug)
        .Field("NeverRainDebug", &LevelMoodController::NeverRainDebug)
        .Field("DisableUpdatesDebug", &LevelMoodController::DisableUpdatesDebug);
}

LevelMoodController* LevelMoodController::Instance() {
    if (LevelMoodController* existing = Current().Get()) return existing;
    auto* created = engine::GameObject::Create("LevelMoodController")->AddComponent<LevelMoodController>();
    // The handle is set before Initialize runs, so a nested call to Instance finds this object and
    // does not create a second one.
    Current() = created;
    created->Initialize(MoodRecords());
    return created;
}

// Unlike Instance, this never creates a controller, so it suits code that only wants to look.
bool LevelMoodController::Exists() { return static_cast<bool>(Current()); }

void LevelMoodController::DestroyInstance() {
    if (LevelMoodController* existing = Current().Get()) engine::Object::DestroyImmediate(existing->gameObject());
    Current().Reset();
}

// The predicate lives outside any controller, so it survives DestroyInstance and can be set before
// the first controller exists.
std::function<bool()>& LevelMoodController::RunningEventForbidsRainOnFarms() {
    static std::function<bool()> forbids;
    return forbids;
}

void LevelMoodController::OnDestroy() {
    // The rainfall hangs under the camera and goes with it; the splashes are the scene's.
    if (engine::GameObject* splashes = rainSplashes.Get()) engine::Object::Destroy(splashes);
    // Clears the handle only if it still points here; a controller destroyed late must not wipe
    // out the handle of its successor.
    if (Current().Get() == this) Current().Reset();
}

void LevelMoodController::Update() {
    // Leaving here freezes the whole mood: clock, splashes and notifications all keep their last
    // state.
    if (DisableUpdatesDebug || !Game::GameLevel()) return;
    currentLevelMoodCustomized = DeriveAppliedMood();
    DayProgress01 = ComputeDayProgress(ServerTime::GetCurrentServerTime(), TutorialHacks::HasTutorialCompleted());
    DetermineDayNightState(DayProgress01);
    MoveRainSplashes();
    PassOnChangedMood();
}

void LevelMoodController::EnableRain(bool enable) {
    currentLevelMoodReal =
        enable ? currentLevelMoodReal | LevelMood::Rain : Without(currentLevelMoodReal, LevelMood::Rain);
}

bool LevelMoodController::MoodMatches(LevelMood moodFlags) const { return Meets(currentLevelMoodCustomized, moodFlags); }

// The effects are updated directly rather than through PassOnChangedMood. The remembered mood
// stays as it was, so if the applied mood changed, the next Update still tells the filtered
// objects.
void LevelMoodController::PauseRain(bool pause) {
    rainSystemIsEnabled = !pause;
    currentLevelMoodCustomized = DeriveAppliedMood();
    UpdateRainEffects();
}

LevelMood LevelMoodController::DeriveAppliedMood() const {
    // Starts from the real mood with its phase replaced by day, so a real mood of night with rain
    // begins as day with rain. The checks below then only decide about the rain flag.
    LevelMood applied = WithDayNight(currentLevelMoodReal, LevelMood::Day);
    const SceneView* scene = Game::GameLevel().Get();
    // The predicate is tested before it is called because calling an empty std::function throws.
    if (scene != nullptr && scene->IsAnyFarm() && RunningEventForbidsRainOnFarms() && RunningEventForbidsRainOnFarms()())
        applied = Without(applied, LevelMood::Rain);
    const bool rainByTheSetting = rainSystemIsEnabled && TutorialHacks::HasTutorialCompleted() &&
                                  Game::Settings().RainEnabled.CurrentSetting();
    if (!rainByTheSetting) applied = Without(applied, LevelMood::Rain);
    if (const SceneDesc* desc = CurrentSceneDesc(); desc != nullptr && !desc->isRainAllowed)
        applied = Without(applied, LevelMood::Rain);
    // The debug switches come last so that they override the setting, the tutorial, events and the
    // scene. They do not override a pause, and AlwaysRainDebug wins when both are set.
    if (rainSystemIsEnabled) {
        if (AlwaysRainDebug) applied = applied | LevelMood::Rain;
        else if (NeverRainDebug) applied = Without(applied, LevelMood::Rain);
    }
    return applied;
}

void LevelMoodController::MoveRainSplashes() {
    engine::GameObject* splashes = rainSplashes.Get();
    // Nothing to place while the splashes are missing or switched off.
    if (splashes == nullptr || !splashes->activeInHierarchy()) return;
    const LevelController* level = Game::LevelController().Get();
    const std::optional<engine::Vector2> ground = level != nullptr ? level->CameraLookAtPointOnGround() : std::nullopt;
    // The ground point is two-dimensional, so its y becomes the world z; a point (3, 7) puts the
    // splashes at (3, 0.1, 7). Without a point they stay where they were.
    if (ground) splashes->transform()->SetPosition({ground->x, 0.1f, ground->y});
}

void LevelMoodController::PassOnChangedMood() {
    // The remembered mood is empty at first, so the first call goes through whatever the mood is.
    if (_moodWhenLastUpdated && *_moodWhenLastUpdated == currentLevelMoodCustomized) return;
    _moodWhenLastUpdated = currentLevelMoodCustomized;
    // A filtered object may go while the others adapt: walk handles to them.
    const std::vector<engine::Handle<LevelMoodFilteredObject>> filtered(LevelMoodFilteredObject::AllObjects.begin(),
                                                                         LevelMoodFilteredObject::AllObjects.end());
    for (const engine::Handle<LevelMoodFilteredObject>& object : filtered)
        if (object) object->AdaptToMood();
    // The shown mood is always day: no farmer carries a lit torch.
    for (const engine::Handle<FarmerView>& farmer : Game::PlayersInScene())
        if (FarmerView* view = farmer.Get(); view != nullptr && view->Torch) view->Torch->EnableTorch(false);
    UpdateRainEffects();
}

void LevelMoodController::UpdateRainEffects() {
    const bool enable = Meets(currentLevelMoodCustomized, LevelMood::Rain);
    // Empty until the first call, so even a dry start goes through once and sets the scene's
    // ambience.
    if (isRaining && *isRaining == enable) return;
    isRaining = enable;
    if (enable && !rainfall) CreateRainEffects();
    if (rainfall) {
        rainfall->SetActive(enable);
        if (rainSplashes) rainSplashes->SetActive(enable);
    }
    // The flag is captured by value because the handler may run after this method has returned.
    Game::IsSceneLoaded().AddHandler([enable] { SetOutdoorAmbience(enable); });
}

void LevelMoodController::CreateRainEffects() {
    const LevelController* level = Game::LevelController().Get();
    engine::Camera* camera = level != nullptr ? level->CamMain.Get() : nullptr;
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto fx = frontEnd != nullptr ? frontEnd->VisualDB().FxPrefabs() : nullptr;
    // Returning here leaves both handles empty, and UpdateRainEffects then skips the effects but
    // still sets the ambience.
    if (camera == nullptr || fx == nullptr) return;
    // Parented to the camera, so the rainfall moves with the view. The splashes get no parent,
    // which is why MoveRainSplashes places them and OnDestroy removes them.
    if (!fx->RainfallFx.empty()) rainfall = fx->RainfallFx.Template.Instantiate(camera->transform());
    if (!fx->RainSplashesFx.empty()) rainSplashes = fx->RainSplashesFx.Template.Instantiate();
}

}  // namespace tolvan
