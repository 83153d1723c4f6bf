// Sound tables read from the audio bundle and the sound components: the sound slot of
// interaction behaviours, one-shot components, animation-event sounds and floor tiles.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AudioTestSupport.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "render/world/PlayerIsCloseAnimToggler.h"
#include "services/audio/AudioAnimationEventHandler.h"
#include "services/audio/AudioDamper.h"
#include "services/audio/AudioLinker.h"
#include "services/audio/AudioPlayerField.h"
#include "services/audio/KeptAudioAssets.h"
#include "services/audio/PlayAudioClipSimple.h"
#include "services/audio/PlayerIsCloseFloorTileSound.h"
#include "support/LogCapture.h"

namespace tolvan::testing {
namespace {

using ::testing::ElementsAre;

// Plays sounds through the components that hold them and checks which ones the audio manager
// started. SetUp builds the manager and a game object named Well, whose listener component acts as
// owner when a slot plays. Tests move time by running frames on the player, so sounds end, music
// fades and delays pass at known points. Components that act on activation are added to an
// inactive object, filled in and then activated, so that they start with their final fields.
class SoundComponentsTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        MakeManager();
        // The object's name appears in the handler's error texts, and its transform is the parent
        // expected for 3D sounds.
        owner = engine::GameObject::Create("Well")->AddComponent<engine::AudioListener>();
    }

    // Runs no frames between the plays, so a pick depends on the field's own memory and not on
    // time. chosenAudioEvent is read after each Play because the next one replaces it.
    std::vector<std::string> Picks(AudioPlayerField& field, int count) {
        std::vector<std::string> picks;
        for (int i = 0; i < count; ++i) {
            field.Play(owner);
            picks.push_back(field.chosenAudioEvent->name);
        }
        return picks;
    }

    engine::Component* owner = nullptr;
};

// Fields that name the same asset path must hold the same pointer, not two loads of it. The random
// list has one entry, which makes its result certain, and a null reference in the JSON stays null.
TEST_F(SoundComponentsTest, TheSoundTablesReferToOneObjectPerSoundAsset) {
    Sound("click", 0.2f);
    bundle->Add("Tables/Linker.asset", nlohmann::json{{"$type", "Tolvan.AudioLinker"},
                                                      {"Ui",
                                                       {{"DefaultButtonClick", RefTo("Sounds/click.asset")},
                                                        {"ClickGround", RefTo("Sounds/click.asset")},
                                                        {"GenericItemCollectSounds", {RefTo("Sounds/click.asset")}}}},
                                                      {"AmbientSounds", {{"AmbienceRain", nullptr}}}});
    auto linker = LoadKeptAudioAsset<AudioLinker>({TestBundle, "Tables/Linker.asset"});
    ASSERT_TRUE(linker);
    ASSERT_TRUE(linker->Ui.DefaultButtonClick);
    EXPECT_EQ(linker->Ui.DefaultButtonClick, linker->Ui.ClickGround);
    EXPECT_EQ(linker->Ui.GetRandomGenericItemCollectSound(), linker->Ui.ClickGround);
    EXPECT_EQ(linker->AmbientSounds.AmbienceRain, nullptr);
    EXPECT_EQ(linker->Ui.DefaultButtonClick->name, "click");
    EXPECT_FLOAT_EQ(linker->Ui.DefaultButtonClick->ClipLength(), 0.2f);
}

// With n sounds the last n / 2 picks are barred: none for 1, one for 2 and 3, two for 5. Two
// sounds therefore have to alternate.
TEST_F(SoundComponentsTest, ASoundSlotNeverRepeatsTheLastHalfOfItsPicks) {
    struct Case {
        int sounds;
        int plays;
    };
    for (const Case& c : {Case{1, 4}, Case{2, 8}, Case{3, 30}, Case{5, 40}}) {
        AudioPlayerField field;
        for (int i = 0; i < c.sounds; ++i) field.RandomPlayList.push_back(Sound("s" + std::to_string(i), 0.1f));
        const std::vector<std::string> picks = Picks(field, c.plays);
        const int window = c.sounds / 2;
        for (std::size_t i = 1; i < picks.size(); ++i) {
            // The second condition keeps the index from falling below zero for the first picks.
            // With a window of 0 the loop does not run, so a single sound may repeat.
            for (int back = 1; back <= window && back <= static_cast<int>(i); ++back) {
                EXPECT_NE(picks[i], picks[i - static_cast<std::size_t>(back)])
                    << c.sounds << " sounds, pick " << i << " repeats the one " << back << " before";
            }
        }
        if (c.sounds == 1) {
            EXPECT_THAT(picks, ElementsAre("s0", "s0", "s0", "s0"));
        }
    }
}

// The sound lasts 0.3 s and the player runs 1 s, so the instance is back in the pool while the
// slot still holds its pointer. Stop has to notice that the instance was started again by someone
// else, even though it plays the same event.
TEST_F(SoundComponentsTest, StoppingASlotAfterItsInstanceWentToAnotherSoundLeavesThatSound) {
    AudioEventPtr pling = Sound("pling", 0.3f);
    AudioPlayerField field;
    field.RandomPlayList = {pling};
    field.Play(owner);
    player.RunFor(1.0);
    EXPECT_FALSE(field.IsPlaying());
    AudioInstancePtr other = manager->Play(pling, AudioLoopMode::ForceLooped);
    ASSERT_EQ(other, field.playingAudioInstance) << "the pooled instance was reused";
    field.Stop();
    EXPECT_TRUE(other->AudioSource->isPlaying());
    EXPECT_FALSE(field.IsPlaying());
}

// The frames of 0.1 s add up to 1.1 s, 8.9 s and 10.2 s against a sound of 10 s: the music is
// fully down at the first point, still down at the second and back at 0 dB just after the end.
TEST_F(SoundComponentsTest, ASlotThatDampsMusicLowersItForTheLengthOfItsSound) {
    AudioPlayerField field;
    field.RandomPlayList = {Sound("bell", 10.0f)};
    field.FadeOutSceneMusic = true;
    field.Play(owner);
    auto* damper = owner->gameObject()->GetComponent<AudioDamper>();
    ASSERT_NE(damper, nullptr);
    player.RunFrames(11, 0.1);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), -40.0f);
    player.RunFrames(78, 0.1);  // 8.9 s
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), -40.0f);
    player.RunFrames(13, 0.1);
    EXPECT_FLOAT_EQ(damper->FixedDampingFactor, 1.0f);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), 0.0f);
}

TEST_F(SoundComponentsTest, AnimationEventsPlayTheSoundAtTheirIndexAndReportAMissingOne) {
    auto* handler = owner->gameObject()->AddComponent<AudioAnimationEventHandler>();
    handler->audioEvents = {Sound("step", 0.2f), nullptr};
    handler->playAs3DSound = true;
    // Calling by name with a JSON argument also covers the method's registration and the
    // conversion of its parameter.
    ASSERT_TRUE(engine::TypeRegistry::Of<AudioAnimationEventHandler>().InvokeMethod(handler, "OnAudioAnimationEvent",
                                                                                    nlohmann::json(0)));
    EXPECT_THAT(Started(), ElementsAre("step"));
    EXPECT_EQ(manager->activeAudio.Find(handler->audioEvents[0].get())->front()->AudioSource->transform()->parent(),
              owner->transform());
    LogCapture log;
    // Index 1 is inside the list but null, index 3 is past its two entries; both log an error and
    // start nothing.
    handler->OnAudioAnimationEvent(1);
    handler->OnAudioAnimationEvent(3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Couldn't trigger audio event index 1 on object Well"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Couldn't trigger audio event index 3 on object Well"));
    EXPECT_EQ(Started().size(), 1u);
}

// 2 * 3.6 = 7.2 and 3 * 2.5 = 7.5 both give the whole number 7, which seeds the choice. The third
// tile is toggled off, so it adds no sound.
TEST_F(SoundComponentsTest, FloorTilesWithTheSameWholeProductOfXAndZPlayTheSameSound) {
    std::vector<AudioEventPtr> sounds;
    for (int i = 0; i < 6; ++i) sounds.push_back(Sound("tile" + std::to_string(i), 0.1f));
    auto tileAt = [&](float x, float z) {
        engine::GameObject* object = engine::GameObject::Create("Tile");
        object->transform()->SetPosition(engine::Vector3(glm::vec3(x, 0.0f, z)));
        auto* tile = object->AddComponent<PlayerIsCloseFloorTileSound>();
        tile->audioEvents = sounds;
        return tile;
    };
    tileAt(2.0f, 3.6f)->OnAnimToggled(true);  // 7.2
    tileAt(3.0f, 2.5f)->OnAnimToggled(true);  // 7.5
    tileAt(-4.0f, 5.5f)->OnAnimToggled(false);
    // Repeats the tiles' own draw with the seed 7. It comes after they have played, so seeding
    // here cannot be what makes them agree.
    engine::Random::InitState(7);
    const std::string expected = "tile" + std::to_string(engine::Random::Range(0, 6));
    EXPECT_THAT(Started(), ElementsAre(expected, expected));
}

// The tile used to be no add-on of the toggler, so a tile in a scene never made a sound.
TEST_F(SoundComponentsTest, AFloorTileBesideAProximityTogglerPlaysWhenAFarmerComesClose) {
    engine::GameObject* stone = engine::GameObject::Create("Stepping stone");
    stone->SetActive(false);
    stone->AddComponent<PlayerIsCloseFloorTileSound>()->audioEvents = {Sound("stone", 0.1f)};
    stone->AddComponent<PlayerIsCloseAnimToggler>()->radius = 1.0f;
    stone->SetActive(true);
    engine::GameObject* farmer = engine::GameObject::Create("Farmer");
    // A distance of 3 is outside the radius of 1 and the later 0.5 is inside, so the sound must
    // come from the approach.
    farmer->transform()->SetPosition(engine::Vector3(3.0f, 0.0f, 0.0f));
    Game::PlayersInScene().emplace_back(farmer->AddComponent<FarmerView>());
    player.RunFrames(2);
    EXPECT_TRUE(Started().empty());
    farmer->transform()->SetPosition(engine::Vector3(0.5f, 0.0f, 0.0f));
    player.RunFrames(2);
    EXPECT_THAT(Started(), ElementsAre("stone"));
    // The list is shared beyond this test; left filled, it would carry this farmer into later
    // ones.
    Game::PlayersInScene().clear();
}

// Activation alone starts nothing: with the default delay the sound starts in the first frame, and
// the component is gone after the second. Either sound may be drawn, so the count is checked and
// not the name.
TEST_F(SoundComponentsTest, AOneShotComponentPlaysInTheFirstFrameAfterItsDelayAndRemovesItself) {
    engine::GameObject* object = engine::GameObject::Create("Chest");
    object->SetActive(false);
    auto* oneShot = object->AddComponent<PlayAudioClipSimple>();
    oneShot->AudioEventToPlay = Sound("open", 0.4f);
    oneShot->AltAudioEventsToPlay = {Sound("open2", 0.4f)};
    object->SetActive(true);
    EXPECT_TRUE(Started().empty());
    player.RunFrames(1);
    EXPECT_EQ(Started().size(), 1u);
    player.RunFrames(1);
    EXPECT_EQ(object->GetComponent<PlayAudioClipSimple>(), nullptr);

    engine::GameObject* empty = engine::GameObject::Create("Empty");
    empty->SetActive(false);
    empty->AddComponent<PlayAudioClipSimple>()->DeleteComponentWhenDone = false;
    empty->SetActive(true);
    LogCapture log;
    player.RunFrames(2);
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 2u) << "repeats every frame without the flag";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "PlayAudioClipSimple: Clip empty on Empty"));
}

TEST_F(SoundComponentsTest, OneShotComponentsAvoidTheSoundsAnyOfThemPlayedLast) {
    AudioEventPtr a = Sound("a", 0.1f);
    AudioEventPtr b = Sound("b", 0.1f);
    // A new component for each play, so the memory of the last pick has to live outside the
    // components. One frame lets each choose before the next is made.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Door");
        object->SetActive(false);
        auto* oneShot = object->AddComponent<PlayAudioClipSimple>();
        oneShot->AudioEventToPlay = a;
        oneShot->AltAudioEventsToPlay = {b};
        object->SetActive(true);
        player.RunFrames(1);
    }
    // The shared stack holds the last pick, so components with the same sounds alternate.
    const std::vector<std::string> started = Started();
    ASSERT_EQ(started.size(), 4u);
    for (std::size_t i = 1; i < started.size(); ++i) EXPECT_NE(started[i], started[i - 1]);
}

}  // namespace
}  // namespace tolvan::testing
