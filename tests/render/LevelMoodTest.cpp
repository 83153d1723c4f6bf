// The level mood: the clock from the mood records and server time, the phase windows, the
// applied mood's rules for rain, and what the scene hears of a changed mood (filtered
// objects, rain effects and the outdoor ambience); and the fading those objects use.

#include "render/mood/LevelMoodController.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "avatars/FarmerTorch.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/GameSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "render/AlphaControl.h"
#include "render/mood/DayNightUi.h"
#include "render/mood/LevelMoodFilteredObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "render/mood/MoodPresenter.h"
#include "services/AudioTestSupport.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialHacks.h"
#include "world/records/LevelMoodDesc.h"
#include "net/time/ServerTime.h"
#include "world/records/SceneDesc.h"
#include "world/views/FarmView.h"

namespace tolvan::testing {
namespace {

// `seconds` is real time. `gameTime` is the hour at which a phase starts, and the records here
// give it for sunrise alone; the later phases follow from the durations.
std::shared_ptr<LevelMoodDesc> Mood(LevelMood mood, int32_t order, int32_t seconds, float gameTime = 0.0f) {
    auto desc = std::make_shared<LevelMoodDesc>();
    desc->levelMood = mood;
    desc->order = order;
    desc->duration = seconds;
    desc->gameTime = gameTime;
    return desc;
}

// Sunrise 150 s, day 1200 s, sunset 150 s, night 900 s, the day starting at 5 o'clock: a
// 40-minute cycle (given out of order: the records are sorted by their order).
std::vector<std::shared_ptr<LevelMoodDesc>> FourPhases() {
    return {Mood(LevelMood::Night, 3, 900), Mood(LevelMood::Sunrise, 0, 150, 5.0f), Mood(LevelMood::Day, 1, 1200),
            Mood(LevelMood::Sunset, 2, 150)};
}

// Builds a loaded farm scene with two distinguishable ambience sounds and a controller on the
// four-phase cycle. Tests either run frames through the player or call the controller's steps
// directly.
class LevelMoodTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        MakeManager();
        manager->AudioLinker = std::make_shared<AudioLinker>();
        // The rain sound is linked in the audio manager, whereas the birds are reached through the
        // scene record's event name. That is how a test can tell the scene's own ambience from the
        // rain's.
        manager->AudioLinker->AmbientSounds.AmbienceRain = Sound("rain", 30.0f, true);
        Sound("birds", 30.0f, true);
        auto desc = std::make_shared<FarmDesc>();
        desc->AmbienceEventName = {TestBundle, "Sounds/birds.asset"};
        // The fixture and the farm share one record, so a test that changes `scene` changes what
        // the farm's rules see.
        scene = desc;
        farm = engine::GameObject::Create("Farm")->AddComponent<FarmView>();
        farm->ObjDesc = desc;
        farm->SceneGroupDesc_ = std::make_shared<SceneGroupDesc>();
        // The event rule applies to farms, so the scene starts out as the player's own farm.
        farm->SceneGroupDesc_->id = SceneView::OwnFarmSceneGroupId;
        Game::GameLevel() = farm;
        Game::IsSceneLoaded().Set();
        // The controller comes last, when the scene it works on is already set and marked as
        // loaded.
        mood = LevelMoodController::Instance();
        mood->Initialize(FourPhases());
    }
    void TearDown() override {
        // The controller goes before the farm it refers to. The event callback, tutorial state and
        // rain setting are static and are put back here, since a leftover would decide the rain in
        // the next test.
        LevelMoodController::DestroyInstance();
        LevelMoodController::RunningEventForbidsRainOnFarms() = {};
        TutorialHacks::Reset();
        Game::Settings().RainEnabled.ChangeSetting(true, false, false);
        engine::Object::DestroyImmediate(farm->gameObject());
        AudioTest::TearDown();
    }
    void CompleteTutorial() { TutorialHacks::HandleIsTutorialCompletedResponse(true); }
    std::string Ambience() const {
        // The rain is recognised by pointer; whatever else is playing counts as the birds, and
        // nothing playing as "none".
        const AudioEventPtr& playing = manager->currentOutdoorAmbientEvent;
        return playing == manager->AudioLinker->AmbientSounds.AmbienceRain ? "rain" : playing ? "birds" : "none";
    }

    std::shared_ptr<FarmDesc> scene;
    FarmView* farm = nullptr;
    LevelMoodController* mood = nullptr;
    LogCapture log;
};

TEST_F(LevelMoodTest, TheRecordsSetTheCycleAndThePhaseHours) {
    // 150 + 1200 + 150 + 900 = 2400 real seconds make one day of 86400 game seconds, and 86400 /
    // 2400 = 36.
    EXPECT_FLOAT_EQ(mood->TimeSqueezeFactor, 36.0f);
    EXPECT_FLOAT_EQ(mood->SunriseStartGameTime, 5.0f);
    // 150 s x 36 = 5400 game seconds, or 1.5 hours. Day is 1200 s x 36 = 12 hours, so sunset
    // starts at 5 + 1.5 + 12 = 18.5.
    EXPECT_FLOAT_EQ(mood->SunriseDurationGameTimeH, 1.5f);
    EXPECT_FLOAT_EQ(mood->SunsetStartGameTime, 18.5f);
    EXPECT_FLOAT_EQ(mood->SunsetDurationGameTimeH, 1.5f);
    ASSERT_EQ(mood->levelMoods.size(), 4u);
    // Sunrise was given second, so finding it in front shows that the records were sorted.
    EXPECT_EQ(mood->levelMoods.front()->levelMood, LevelMood::Sunrise);

    // A separate controller, so the fixture's one keeps its cycle. If these two records were used,
    // 1200 s would give a factor of 72; the 144 shows that they were turned down.
    LevelMoodController fewer;
    fewer.Initialize({Mood(LevelMood::Day, 0, 900), Mood(LevelMood::Night, 1, 300)});
    EXPECT_FLOAT_EQ(fewer.TimeSqueezeFactor, 144.0f) << "too few records keep the built-in day";
    EXPECT_TRUE(log.AnyContains("a day needs sunrise, day and sunset"));
}

TEST_F(LevelMoodTest, GameTimeRunsCompressedFromTheGenesisAndTheTutorialHoldsNoon) {
    const int64_t genesis = LevelMoodController::WorldGenesisTimestamp;
    // 10 real minutes are 6 game hours at a squeeze of 36.
    EXPECT_EQ(mood->GameTimeMs(genesis + 600000), genesis + 21600000);
    // Six of 24 game hours are 0.25 of the day.
    EXPECT_FLOAT_EQ(mood->ComputeDayProgress(genesis + 600000, true), 0.25f);
    // With false, for a tutorial still running, the real clock is passed over and noon is
    // returned.
    EXPECT_FLOAT_EQ(mood->ComputeDayProgress(genesis + 600000, false), 0.5f);
    // The genesis itself is midnight, and a whole cycle later it is again.
    EXPECT_FLOAT_EQ(mood->ComputeDayProgress(genesis + 2400000, true), 0.0f);
    // The offset is added and the sum wraps at 1: 1800 s x 36 = 18 hours or 0.75, plus 0.5 is
    // 1.25, which becomes 0.25.
    mood->DebugDayProgressOffset01 = 0.5f;
    EXPECT_FLOAT_EQ(mood->ComputeDayProgress(genesis + 1800000, true), 0.25f);
}

TEST_F(LevelMoodTest, AServerClockAtEitherEndOfTheRangeStillGivesATimeOfDay) {
    // At these values the time since the genesis multiplied by 36 does not fit into 64 bits, so
    // the calculation has to limit it instead of overflowing.
    for (const int64_t serverTime : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        const float progress = mood->ComputeDayProgress(serverTime, true);
        EXPECT_GE(progress, 0.0f) << serverTime;
        // The upper end is excluded: a progress of 1 would be midnight, which is already 0.
        EXPECT_LT(progress, 1.0f) << serverTime;
    }
    // A wrapped product could land on the wrong side of the genesis; these two lines check that
    // far future stays later and far past stays earlier.
    EXPECT_GT(mood->GameTimeMs(std::numeric_limits<int64_t>::max()), LevelMoodController::WorldGenesisTimestamp);
    EXPECT_LT(mood->GameTimeMs(std::numeric_limits<int64_t>::min()), LevelMoodController::WorldGenesisTimestamp);
}

// With the fixture's records the windows are sunrise 5 to 6.5, day 6.5 to 18.5, sunset 18.5 to 20,
// and night 20 to 5 across midnight.
TEST_F(LevelMoodTest, TheDayProgressFallsInOnePhaseWindowAndABoundaryInNone) {
    struct Case {
        float hour;
        LevelMood phase;
        float progress;
    };
    // Progress is the share of the window already passed. Night lasts 9 hours from 20 o'clock, so
    // 0.5 is 4.5 hours in, or 0.5, and 23 is 3 hours in, or a third.
    const std::vector<Case> cases{{5.75f, LevelMood::Sunrise, 0.5f}, {12.5f, LevelMood::Day, 0.5f},
                                  {19.25f, LevelMood::Sunset, 0.5f}, {0.5f, LevelMood::Night, 0.5f},
                                  {23.0f, LevelMood::Night, 3.0f / 9.0f}};
    for (const Case& c : cases) {
        mood->DetermineDayNightState(c.hour / 24.0f);
        // DayNightPart leaves the weather out of the comparison, so only the phase is checked.
        EXPECT_EQ(DayNightPart(mood->currentLevelMoodReal), c.phase) << c.hour;
        EXPECT_NEAR(mood->currentDayNightStateProgress, c.progress, 1e-4f) << c.hour;
    }
    mood->EnableRain(true);
    // 18.5 is both the end of day and the start of sunset and belongs to neither. The night
    // expected below is left from the last case of the loop, so the order of the cases matters.
    mood->DetermineDayNightState(18.5f / 24.0f);
    EXPECT_EQ(mood->currentLevelMoodReal, LevelMood::Night | LevelMood::Rain) << "the last phase stays";
    EXPECT_TRUE(log.AnyContains("Couldn't determine Day/Night State"));

    // The span from 0.1 to 1.3 is 1.2 days. The 0.7 comes back unscaled with a log entry, where a
    // normal share would be (0.7 - 0.1) / 1.2 = 0.5.
    EXPECT_FLOAT_EQ(LevelMoodController::StateProgress(0.1f, 1.3f, 0.7f), 0.7f);
    EXPECT_TRUE(log.AnyContains("State progress takes longer than 1 (day)? Start: 0.1 End: 1.3"));
}

TEST_F(LevelMoodTest, RainIsShownOnlyWhereEveryRuleAllowsIt) {
    struct Case {
        const char* name;
        bool tutorialDone, setting, sceneAllows, eventForbids, systemOn, always, never;
        bool rain;
    };
    // The second to sixth rows each turn one switch of the first row against the rain, so each
    // rule is shown to be enough by itself. The last three cover the debug switches: always beats
    // never and the other rules, but not a paused rain system.
    const std::vector<Case> cases{
        {"all allow", true, true, true, false, true, false, false, true},
        {"tutorial running", false, true, true, false, true, false, false, false},
        {"setting off", true, false, true, false, true, false, false, false},
        {"scene forbids", true, true, false, false, true, false, false, false},
        {"event on the farm", true, true, true, true, true, false, false, false},
        {"system paused", true, true, true, false, false, false, false, false},
        {"always wins", false, false, false, true, true, true, true, true},
        {"never", true, true, true, false, true, false, true, false},
        {"debug needs the system", true, true, true, false, false, true, false, false},
    };
    // Rain is asked for once and stays asked for; the cases differ only in whether it may be
    // shown.
    mood->EnableRain(true);
    for (const Case& c : cases) {
        // The tutorial state is static, so it is reset before each answer and a completed tutorial
        // from the previous row cannot linger.
        TutorialHacks::Reset();
        TutorialHacks::HandleIsTutorialCompletedResponse(c.tutorialDone);
        Game::Settings().RainEnabled.ChangeSetting(c.setting, false, false);
        scene->isRainAllowed = c.sceneAllows;
        // The callback is kept in a static beyond this pass of the loop, so it captures a plain
        // bool by value and no reference to the case.
        const bool forbids = c.eventForbids;
        LevelMoodController::RunningEventForbidsRainOnFarms() = [forbids] { return forbids; };
        mood->rainSystemIsEnabled = c.systemOn;
        mood->AlwaysRainDebug = c.always;
        mood->NeverRainDebug = c.never;
        const LevelMood applied = mood->DeriveAppliedMood();
        EXPECT_EQ(Meets(applied, LevelMood::Rain), c.rain) << c.name;
        // The phase is the same in every row: rules about rain do not touch it.
        EXPECT_EQ(DayNightPart(applied), LevelMood::Day) << c.name;
    }
}

TEST_F(LevelMoodTest, AnEventForbidsRainOnFarmsOnly) {
    CompleteTutorial();
    mood->EnableRain(true);
    LevelMoodController::RunningEventForbidsRainOnFarms() = [] { return true; };
    EXPECT_FALSE(Meets(mood->DeriveAppliedMood(), LevelMood::Rain));
    // Only the scene group changes. The event still forbids rain, but the rule does not reach the
    // village.
    farm->SceneGroupDesc_->id = SceneView::VillageSceneGroupId;
    EXPECT_TRUE(Meets(mood->DeriveAppliedMood(), LevelMood::Rain));
}

TEST_F(LevelMoodTest, TheFirstFrameSetsTheScenesAmbienceAndRainSwitchesIt) {
    // While the tutorial runs, rain is held back, so it has to be completed for the switch to rain
    // to show.
    CompleteTutorial();
    player.RunFrames(1);
    // No mood was changed by the test before this, so the first frame passes the mood on by
    // itself.
    EXPECT_EQ(Ambience(), "birds");
    EXPECT_EQ(mood->currentLevelMoodCustomized, LevelMood::Day);

    mood->EnableRain(true);
    player.RunFrames(1);
    EXPECT_EQ(Ambience(), "rain");
    // One flag in common is enough: it rains, but the applied phase is day and not night.
    EXPECT_TRUE(mood->MoodMatches(LevelMood::Rain | LevelMood::Night));

    // On and off again between two frames: nothing to pass on.
    manager->currentOutdoorAmbientEvent = nullptr;
    // The change is judged at the next frame against the last applied mood, so two calls that
    // cancel out leave nothing to do.
    mood->EnableRain(false);
    mood->EnableRain(true);
    player.RunFrames(1);
    EXPECT_EQ(Ambience(), "none");

    mood->EnableRain(false);
    player.RunFrames(1);
    EXPECT_EQ(Ambience(), "birds");
}

TEST_F(LevelMoodTest, FilteredObjectsFollowTheAppliedMoodWhichIsAlwaysDay) {
    CompleteTutorial();
    // Makes an object that is shown in the moods of `show` and faded in during those of `fadeIn`.
    // The flags are set after the component is added, and the objects take effect at the next
    // frame.
    auto filtered = [](const char* name, LevelMood show, LevelMood fadeIn = LevelMood::None) {
        auto* object = engine::GameObject::Create(name)->AddComponent<LevelMoodFilteredObject>();
        object->MoodShowFlags = show;
        object->MoodFadeInFlags = fadeIn;
        return object;
    };
    // The Clear flag does not bring the lantern in on a dry day, because the applied mood without
    // rain is plain Day.
    LevelMoodFilteredObject* night = filtered("Lantern", LevelMood::Night | LevelMood::Sunset | LevelMood::Clear);
    LevelMoodFilteredObject* day = filtered("Sunflower", LevelMood::Day);
    LevelMoodFilteredObject* puddle = filtered("Puddle", LevelMood::Rain);
    // It has no mood to be shown in, but fading in during the day is enough to make it active.
    LevelMoodFilteredObject* glow = filtered("Glow", LevelMood::None, LevelMood::Day);
    player.RunFrames(1);
    EXPECT_FALSE(night->gameObject()->activeSelf());
    EXPECT_TRUE(day->gameObject()->activeSelf());
    EXPECT_FALSE(puddle->gameObject()->activeSelf());
    EXPECT_TRUE(glow->gameObject()->activeSelf());
    ASSERT_TRUE(glow->_alpha.has_value());
    // The opacity of a fading object is the progress of the current phase, so it gets clearer as
    // the phase goes on.
    EXPECT_FLOAT_EQ(*glow->_alpha, mood->currentDayNightStateProgress);
    // The test adds no AlphaControl, so the filtered object has got one for itself.
    ASSERT_NE(glow->gameObject()->GetComponent<AlphaControl>(), nullptr);

    mood->EnableRain(true);
    player.RunFrames(1);
    EXPECT_TRUE(puddle->gameObject()->activeSelf());
    // The flags come out in a fixed order, not the one they were written in above: Sunset precedes
    // Night. Empty sets read "None", and each of the three parts ends in a dot.
    EXPECT_EQ(night->GetConfigKey(), "Sunset, Night, Clear.None.None.");
    // The fixture does not know these objects. They are kept in a static list, which has to be
    // empty again or the next test would update destroyed objects.
    for (auto* object : {night, day, puddle, glow}) engine::Object::DestroyImmediate(object->gameObject());
    EXPECT_TRUE(LevelMoodFilteredObject::AllObjects.empty());
}

TEST_F(LevelMoodTest, AChangedMoodPutsOutEveryFarmersTorch) {
    engine::GameObject* object = engine::GameObject::Create("Farmer");
    auto* farmer = object->AddComponent<FarmerView>();
    auto* torch = object->AddComponent<FarmerTorch>();
    torch->torchlightPrototype = engine::Template(nlohmann::json{{"name", "Torchlight"}});
    torch->EnableTorch(true);
    // Lighting a lit torch must not add a second light, hence the one child counted below.
    torch->EnableTorch(true);
    ASSERT_EQ(object->transform()->childCount(), 1) << "a lit torch makes one light";
    farmer->Torch = torch;
    // The controller reaches the farmer through this list; the farmer is not a child of the farm.
    Game::PlayersInScene().emplace_back(farmer);
    player.RunFrames(1);
    EXPECT_FALSE(torch->IsEnabled());
    // The torch is off after the first frame, but its light object is only required to be gone
    // after one more.
    player.RunFrames(1);
    EXPECT_EQ(object->transform()->childCount(), 0);
    // Emptied before the farmer is destroyed, so the static list does not keep an entry for an
    // object that is gone.
    Game::PlayersInScene().clear();
    engine::Object::DestroyImmediate(object);
}

TEST_F(LevelMoodTest, ThePlayersLineSaysThePhaseWhatIsShownAndTheRain) {
    CompleteTutorial();
    mood->EnableRain(true);
    // Half past midnight lies in the night window, while the applied mood is still day, so the
    // line has to name both.
    mood->DetermineDayNightState(0.5f / 24.0f);
    mood->DisableUpdatesDebug = true;
    // No frame runs in this test, so the applied mood is written by hand after each change of the
    // rules.
    mood->currentLevelMoodCustomized = mood->DeriveAppliedMood();
    EXPECT_EQ(MoodPresenter::Summary(), "night by the server clock; shown as day; rain on");
    // Rain is still asked for and only the setting refuses it, which reads "held back" instead of
    // "on".
    Game::Settings().RainEnabled.ChangeSetting(false, false, false);
    mood->currentLevelMoodCustomized = mood->DeriveAppliedMood();
    EXPECT_EQ(MoodPresenter::Summary(), "night by the server clock; shown as day; rain held back");
    // Without a controller the line is empty. TearDown destroys the instance again, so a second
    // call has to do no harm.
    LevelMoodController::DestroyInstance();
    EXPECT_EQ(MoodPresenter::Summary(), "");
}

// The clock starts at sunrise (before it, it is late on the previous day) and the indicator
// changes colour only when the mood crosses into or out of the night.
TEST_F(LevelMoodTest, TheDayNightClockCountsFromSunriseAndColoursTheNight) {
    engine::GameObject* object = engine::GameObject::Create("DayNight");
    auto* slider = engine::GameObject::Create("Cycle", object->transform())->AddComponent<engine::Slider>();
    auto* indicator = engine::GameObject::Create("Indicator", object->transform())->AddComponent<engine::Image>();
    // The object is inactive while the clock is added and its fields are filled in. It is switched
    // on afterwards, when the slider, image and colours are there to be used.
    object->SetActive(false);
    auto* clock = object->AddComponent<DayNightUi>();
    clock->dayNightCycleSlider = slider;
    clock->timeIndicatorImage = indicator;
    clock->dayColor = engine::Color::yellow;
    clock->nightColor = engine::Color::blue;
    object->SetActive(true);
    EXPECT_EQ(indicator->color(), engine::Color::yellow);

    mood->SunriseStartGameTime = 6.0f;
    mood->DayProgress01 = 0.5f;
    mood->currentLevelMoodCustomized = LevelMood::Day;
    clock->Update();
    // Noon is 6 hours after a 6 o'clock sunrise, and 6 / 24 = 0.25.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
    EXPECT_FALSE(clock->isNight);

    mood->DayProgress01 = 0.125f;  // 3 o'clock, before the 6 o'clock sunrise
    mood->currentLevelMoodCustomized = LevelMood::Night;
    clock->Update();
    // 3 - 6 = -3 hours wraps to 21, and 21 / 24 = 0.875.
    EXPECT_NEAR(clock->GetUiProgress(), 0.875f, 1e-5f);
    EXPECT_TRUE(clock->isNight);
    EXPECT_EQ(indicator->color(), engine::Color::blue);
    // Red is neither of the clock's colours, so it would be overwritten if the second update set
    // the colour again.
    indicator->SetColor(engine::Color::red);
    clock->Update();
    EXPECT_EQ(indicator->color(), engine::Color::red) << "no change of mood, no new colour";

    // Sunrise counts as not night, so the day colour returns before the day phase begins.
    mood->currentLevelMoodCustomized = LevelMood::Sunrise;
    clock->Update();
    EXPECT_FALSE(clock->isNight);
    EXPECT_EQ(indicator->color(), engine::Color::yellow);
    engine::Object::DestroyImmediate(object);
}

TEST_F(LevelMoodTest, TheDebugShiftMovesTheClockToAnHourAndBack) {
    LevelMoodController::SetTime(12.0f);
    const int64_t now = ServerTime::GetCurrentServerTime();
    // The tolerance of 0.02 is 48 s of the 2400 s cycle, which leaves room for the server clock
    // moving on between setting and reading.
    EXPECT_NEAR(mood->ComputeDayProgress(now, true), 0.5f, 0.02f);
    // A named phase means its starting hour, 18.5 for sunset. The time read earlier can be used
    // again, since the shift does not change the server clock.
    LevelMoodController::SetTime(DayNightLevelMood::Sunset);
    EXPECT_NEAR(mood->ComputeDayProgress(now, true), 18.5f / 24.0f, 0.02f);
    LevelMoodController::ReturnToNormalTime();
    // The shift is made by moving the controller's own genesis, so going back means restoring the
    // constant.
    EXPECT_EQ(mood->internalWorldGenesisTimestamp, LevelMoodController::WorldGenesisTimestamp);
}

// Fading: the semi-transparent shader while not opaque, the shared materials of before once
// opaque again, and particles and shadows left as they are.
class AlphaControlTest : public ::testing::Test {
protected:
    // Every renderer gets a material of its own with an "_Opacity" to fade, so changing one cannot
    // show up on another.
    engine::MeshRenderer* Renderer(engine::GameObject* parent, const char* name) {
        auto* object = engine::GameObject::Create(name, parent->transform());
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>("Tolvan/Opaque");
        material->SetFloat("_Opacity", 1.0f);
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    void TearDown() override { engine::Object::DestroyImmediate(root); }
    // Made anew for each test, since the fixture is constructed per test; destroying it takes the
    // renderers below it along.
    engine::GameObject* root = engine::GameObject::Create("Tree");
};

TEST_F(AlphaControlTest, HalfFadedDrawsSemiTransparentAndOpaqueAgainDrawsAsBefore) {
    engine::MeshRenderer* trunk = Renderer(root, "Trunk");
    // The word Shadow inside the object's name is what keeps this one from fading; its material is
    // the same kind as the trunk's.
    engine::MeshRenderer* shadow = Renderer(root, "TreeShadow");
    engine::MeshRenderer* leaves = Renderer(root, "Leaves");
    leaves->gameObject()->AddComponent<engine::ParticleSystem>();
    // Kept to compare by pointer later: after fading, the trunk must have this very material back
    // and not an equal copy.
    const auto before = trunk->sharedMaterial();
    auto* alpha = root->AddComponent<AlphaControl>();

    alpha->AlphaScripted = 0.5f;
    // Setting AlphaScripted is only a request; the renderers are changed when UpdateAlpha runs.
    alpha->UpdateAlpha();
    const auto faded = trunk->materials().front();
    EXPECT_EQ(faded->shader()->name(), AlphaControl::DefaultShaderName);
    EXPECT_TRUE(faded->IsKeywordEnabled(AlphaControl::semiTransparentKeyword));
    EXPECT_FLOAT_EQ(faded->GetFloat("_Opacity"), 0.5f);
    for (engine::MeshRenderer* kept : {shadow, leaves})
        EXPECT_EQ(kept->materials().front()->shader()->name(), "Tolvan/Opaque") << kept->gameObject()->name();

    alpha->AlphaScripted = 1.0f;
    alpha->UpdateAlpha();
    EXPECT_EQ(trunk->sharedMaterial(), before);
    EXPECT_EQ(trunk->sharedMaterial()->shader()->name(), "Tolvan/Opaque");
}

TEST_F(AlphaControlTest, ALowerMaximumCountsAsOpaqueAtItsOwnValue) {
    engine::MeshRenderer* trunk = Renderer(root, "Trunk");
    auto* alpha = root->AddComponent<AlphaControl>();
    // The maximum is on a scale of 255, so 128 gives about 0.502, hence the tolerance of 0.01.
    alpha->MaxAlpha = 128;
    alpha->UpdateAlpha();
    EXPECT_NEAR(alpha->Alpha(), 0.5f, 0.01f);
    // Opaque means having reached the object's own maximum, so the trunk keeps its opaque shader
    // although its alpha is about half.
    EXPECT_TRUE(alpha->IsOpaque());
    EXPECT_EQ(trunk->sharedMaterial()->shader()->name(), "Tolvan/Opaque");
}

}  // namespace
}  // namespace tolvan::testing
