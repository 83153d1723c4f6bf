// The audio director: the quest fanfare once a frame, silence at a scene change, scene
// music once synchronised, the effects fade-in, and the player's sound settings once the
// first asset stage is loaded.

#include "services/audio/AudioDirector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AudioTestSupport.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/GameSettings.h"
#include "services/audio/TrackList.h"
#include "support/ScopedPort.h"
#include "world/records/SceneDesc.h"

namespace tolvan::testing {
namespace {

using ::testing::ElementsAre;

// Posts game events and changes settings, then checks how the audio director turns them into calls
// on the audio manager. The outcome is read from the list of started sounds, the mixer levels and
// the manager's active instances. The manager and its linked sounds are set up before the director
// is created. Time moves just when a test runs the player, so several events can fall into the
// same frame.
class AudioDirectorTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        MakeManager();
        manager->AudioLinker = std::make_shared<AudioLinker>();
        // The fanfare is the one linked sound these tests need; it is the name they look for among
        // the started sounds.
        manager->AudioLinker->Ui.AllQuestConditionsMetFanfare = Sound("fanfare", 2.0f);
        director = engine::GameObject::Create("Director")->AddComponent<AudioDirector>();
    }

    void Post(TolvanEvent event) { Game::EventBus().Post(event); }

    AudioDirector* director = nullptr;
};

TEST_F(AudioDirectorTest, RegistersItselfOnTheRegistry) { EXPECT_EQ(Game::AudioDirector().Get(), director); }

// Two events without a frame in between count as one. Once a frame has passed, the next event
// plays the fanfare again, so the limit is per frame and not for as long as the sound lasts.
TEST_F(AudioDirectorTest, TwoQuestsFinishingInOneFramePlayTheFanfareOnce) {
    Post(TolvanEvent::OnFinishedQuestRemoval);
    Post(TolvanEvent::OnFinishedQuestRemoval);
    EXPECT_THAT(Started(), ElementsAre("fanfare"));
    player.RunFrames(1);
    Post(TolvanEvent::OnFinishedQuestRemoval);
    EXPECT_THAT(Started(), ElementsAre("fanfare", "fanfare"));
}

TEST_F(AudioDirectorTest, TheLoadingScreenFadesEverySoundOutAndTheSyncedSceneStartsItsMusic) {
    AudioEventPtr theme = Sound("theme", 90.0f, true, "music");
    bundle->Add("Music/Farm.asset",
                nlohmann::json{{"$type", "Tolvan.TrackList"}, {"MusicEvents", {RefTo("Sounds/theme.asset")}}});
    auto scene = std::make_shared<SceneDesc>();
    scene->MusicTrackList = {TestBundle, "Music/Farm.asset"};
    // The record outlives the port below because locals are destroyed in reverse order.
    FixedSceneRecord current(scene);
    ScopedPort<ICurrentSceneRecord> installed(&current);

    // Scene music may start behind the loading screen, while the effects channel stays at -80 dB
    // until the screen begins to fade.
    Post(TolvanEvent::SceneSynced);
    EXPECT_THAT(Started(), ElementsAre("theme"));
    EXPECT_FLOAT_EQ(MixerDb("EffectsVolume"), -80.0f) << "effects wait for the loading screen to fade out";
    Post(TolvanEvent::LoadingScreenFadeOutStart);
    player.RunFor(0.5, 0.1);
    EXPECT_FLOAT_EQ(MixerDb("EffectsVolume"), 0.0f);

    // Keeps hold of the instance, since the manager drops it from its active list as soon as the
    // loading screen appears, long before the fade is over.
    AudioInstancePtr music = manager->musicBox.activeTrack;
    Post(TolvanEvent::LoadingScreenCreated);
    EXPECT_TRUE(manager->activeAudio.Empty());
    // After 2.4 s the source must still exist; two more frames make 2.6 s and pass the end of the
    // fade.
    player.RunFrames(24, 0.1);
    ASSERT_TRUE(music->AudioSource);
    player.RunFrames(2, 0.1);
    EXPECT_FALSE(music->AudioSource) << "faded out over 2.5 s and destroyed";
}

TEST_F(AudioDirectorTest, TheSoundSettingsMuteOnceTheFirstAssetStageIsLoaded) {
    // The setting is off before the stage is loaded. The later mute therefore shows that the
    // director reads the stored value at that moment and does not rely on a change being
    // announced.
    Game::Settings().AudioMusicEnabled.ChangeSetting(false, false, false);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), 0.0f) << "nothing before the first stage";
    AssetManager::Instance().OnStageLoaded(AssetStage::Tutorial);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), -80.0f);
    EXPECT_TRUE(manager->isMusicMuted);

    Game::Settings().AudioMusicEnabled.ChangeSetting(true, false, true);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), 0.0f);
    Game::Settings().AudioFxEnabled.ChangeSetting(false, false, true);
    EXPECT_FLOAT_EQ(MixerDb("EffectsVolume"), -80.0f);

    // The settings outlive the director, so its subscription has to end with it. Switching the
    // effects on again then leaves the mixer at the -80 dB set before.
    engine::Object::DestroyImmediate(director->gameObject());
    Game::Settings().AudioFxEnabled.ChangeSetting(true, false, true);
    EXPECT_FLOAT_EQ(MixerDb("EffectsVolume"), -80.0f) << "a destroyed director no longer follows the setting";
}

}  // namespace
}  // namespace tolvan::testing
