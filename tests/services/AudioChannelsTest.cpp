// Music and ambience channels with their cross-fades, the track lists, and the music
// dampers with their ramps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AudioTestSupport.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "services/audio/AudioDamper.h"
#include "services/audio/DamperRamp.h"
#include "services/audio/TrackList.h"
#include "support/LogCapture.h"
#include "support/ScopedPort.h"
#include "world/records/SceneDesc.h"

namespace tolvan::testing {
namespace {

using ::testing::ElementsAre;

// Plays music and ambience through the audio manager in simulated time and checks what is heard
// from the volume of a source, the instance pool and the mixer. Most tests advance the player in
// steps of 0.1 s, because fades, ramps and the dampers' effect on the mixer progress with its
// frames. Frame counts are chosen to land clearly before or after a boundary, such as 16 frames
// for a fade of 1.5 s. Dampers are objects in the scene whose factor runs from 1, no damping, down
// to 0, the strongest.
class AudioChannelsTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        MakeManager();
        meadow = Sound("meadow", 60.0f, true, "music", 0.8f);
        forest = Sound("forest", 60.0f, true, "music", 0.8f);
    }

    // Mode and factor are set after the component is added, and no frame has run by then. In
    // distance mode the position matters too; in fixed mode the factor alone counts.
    AudioDamper* Damper(const char* name, AudioDampingMode mode, float factor, const engine::Vector3& at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* damper = object->AddComponent<AudioDamper>();
        damper->DampingMode = mode;
        damper->FixedDampingFactor = factor;
        return damper;
    }

    AudioEventPtr meadow;
    AudioEventPtr forest;
};

// Follows one instance of the meadow music through playing, fading out, lying in the pool and
// being taken up again.
TEST_F(AudioChannelsTest, ACrossFadeTakesOneAndAHalfSecondsAndPooledMusicResumesFromSilence) {
    manager->PlayMusic(meadow);
    AudioInstancePtr first = manager->musicBox.activeTrack;
    // Three seconds of playing give the track a position that can be told apart from a start at
    // zero later.
    player.RunFor(3.0, 0.1);
    manager->CrossFadeToMusic(forest);
    AudioInstancePtr second = manager->musicBox.activeTrack;
    EXPECT_FLOAT_EQ(second->AudioSource->volume(), 0.8f) << "a fresh copy starts at its full volume";
    // After 0.7 s of 1.5 s the old track has to be somewhere between its full volume and silence.
    player.RunFrames(7, 0.1);
    EXPECT_GT(first->AudioSource->volume(), 0.0f);
    EXPECT_LT(first->AudioSource->volume(), 0.8f);
    // Now 1.6 s have passed, just over the length of the fade, so the instance must have moved to
    // the pool.
    player.RunFrames(9, 0.1);
    EXPECT_EQ(manager->audioPool.Find(meadow.get())->front(), first) << "faded out, then pooled";

    // The pooled instance is used again instead of a new copy. It continues where it stopped,
    // which is beyond 3 s because it went on playing while fading, and it rises from 0, unlike the
    // fresh copy above.
    manager->CrossFadeToMusic(meadow);
    EXPECT_EQ(manager->musicBox.activeTrack, first);
    EXPECT_NEAR(first->AudioSource->time(), first->timeAtLastStop, 1e-4f);
    EXPECT_GT(first->timeAtLastStop, 3.0f);
    EXPECT_FLOAT_EQ(first->AudioSource->volume(), 0.0f);
    player.RunFrames(16, 0.1);
    EXPECT_FLOAT_EQ(first->AudioSource->volume(), 0.8f);
    EXPECT_EQ(manager->musicBox.ActiveEvent(), meadow);

    // The box gives up its track at once, without waiting for the fade to end.
    manager->FadeOutMusic();
    EXPECT_EQ(manager->musicBox.activeTrack, nullptr);
}

TEST_F(AudioChannelsTest, ATrackListStartsAtARandomTrackThenPlaysInCyclicOrder) {
    TrackList list;
    list.name = "Farm";
    list.MusicEvents = {Sound("a", 1.0f), Sound("b", 1.0f), Sound("c", 1.0f)};
    // Seeding, drawing once and seeding again reveals the number the list will draw. NextTrack
    // steps on before it returns, so a draw of 0 gives b, c, a, b, c; five calls are enough to see
    // the wrap-around.
    engine::Random::InitState(7);
    const int first = engine::Random::Range(0, 3);
    engine::Random::InitState(7);
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) order.push_back(list.NextTrack()->name);
    const std::vector<std::string> names = {"a", "b", "c"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], names[static_cast<std::size_t>((first + 1 + i) % 3)]);

    list.MusicEvents.resize(1);
    // With one track left, index 2 points past the end. CurrentTrack has to answer null and log an
    // error rather than read there.
    list.CurrentPlayedClipIx = 2;
    LogCapture log;
    EXPECT_EQ(list.CurrentTrack(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "TrackList index error"));

    TrackList empty;
    empty.name = "Silent";
    EXPECT_EQ(empty.NextTrack(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Tracklist Silent is Empty"));
}

TEST_F(AudioChannelsTest, SceneMusicComesFromTheCurrentScenesTrackList) {
    bundle->Add("Music/Farm.asset",
                nlohmann::json{{"$type", "Tolvan.TrackList"}, {"MusicEvents", {RefTo("Sounds/meadow.asset")}}});
    auto scene = std::make_shared<SceneDesc>();
    scene->MusicTrackList = {TestBundle, "Music/Farm.asset"};
    // Declared before the port that points to it, so the port is removed first when the test ends.
    FixedSceneRecord current(scene);
    ScopedPort<ICurrentSceneRecord> installed(&current);
    manager->PlaySceneMusic();
    EXPECT_EQ(manager->musicBox.ActiveEvent(), meadow);
    EXPECT_THAT(Started(), ElementsAre("meadow"));
}

// The lowest factor wins; factors are neither added nor multiplied. The levels fit -40 dB times (1
// - factor): 0 gives -40 and 0.5 gives -20.
TEST_F(AudioChannelsTest, TheQuietestDamperSetsTheMusicVolume) {
    AudioDamper* near = Damper("Mill", AudioDampingMode::ByDistance, 0.0f, engine::Vector3::zero);
    Damper("Jingle", AudioDampingMode::Fixed, 0.5f, engine::Vector3::zero);
    AudioDamper* ignored = Damper("Quiet", AudioDampingMode::Fixed, 0.0f, engine::Vector3::zero);
    // Its factor of 0 would hold the music at -40 dB wherever the listener stands. The -20 dB
    // measured further away shows that it is left out.
    ignored->dampenMusic = false;
    player.RunFrames(1);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), -40.0f);

    // Beyond the mill's outer distance (14) only the fixed half damping is left.
    manager->listener->transform()->SetPosition(engine::Vector3(glm::vec3(20.0f, 0.0f, 0.0f)));
    player.RunFrames(1);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), -20.0f);
    // Halfway through the band: factor 0.5 as well.
    manager->listener->transform()->SetPosition(engine::Vector3(glm::vec3(9.5f, 0.0f, 0.0f)));
    // The band reaches from 5 to 14, so 9.5 gives (9.5 - 5) / 9 = 0.5. The factor is asked for
    // directly, which needs no frame.
    EXPECT_FLOAT_EQ(near->CalculateDampingFactor(manager->listener->transform()->position()), 0.5f);

    manager->SetMuteMusic(true);
    player.RunFrames(2);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), -80.0f) << "muted music ignores the dampers";
}

// The ramp lasts 10 s with fades of 1 s: down from 0 to 1 s, held until 9 s, back up by 10 s. The
// frame counts add up across the test.
TEST_F(AudioChannelsTest, ADamperRampFadesDownHoldsAndComesBackByTheEndOfTheSound) {
    AudioDamper* damper = Damper("Ramp", AudioDampingMode::ByDistance, 1.0f, engine::Vector3::zero);
    manager->StartCoroutine(RunDamperRamp(engine::Handle<AudioDamper>(damper), 10.0f, 1.0f));
    // True before any frame has run, so the coroutine switches the mode as soon as it starts. From
    // then on the distance no longer interferes with the ramp.
    EXPECT_EQ(damper->DampingMode, AudioDampingMode::Fixed);
    player.RunFrames(5, 0.1);
    EXPECT_NEAR(damper->FixedDampingFactor, 0.5f, 1e-4f);
    // At 1.1 s the fade down is over and the factor must rest at exactly 0.
    player.RunFrames(6, 0.1);
    EXPECT_FLOAT_EQ(damper->FixedDampingFactor, 0.0f);
    player.RunFrames(78, 0.1);  // 8.9 s
    EXPECT_FLOAT_EQ(damper->FixedDampingFactor, 0.0f);
    player.RunFrames(6, 0.1);  // 9.5 s
    // Half a second into the fade up the factor is near 0.5; the wide limits allow for a frame
    // more or less.
    EXPECT_GT(damper->FixedDampingFactor, 0.3f);
    EXPECT_LT(damper->FixedDampingFactor, 0.7f);
    player.RunFrames(7, 0.1);
    EXPECT_FLOAT_EQ(damper->FixedDampingFactor, 1.0f);
}

// Two fades of 1 s do not fit into 1.5 s. The factor keeps its 0.6 until 1.5 - 1 = 0.5 s and then
// climbs to 1, so it is still unchanged at 0.4 s and higher at 0.6 s.
TEST_F(AudioChannelsTest, ARampForASoundShorterThanTwoFadesSkipsTheFadeDown) {
    AudioDamper* damper = Damper("Short", AudioDampingMode::Fixed, 0.6f, engine::Vector3::zero);
    manager->StartCoroutine(RunDamperRamp(engine::Handle<AudioDamper>(damper), 1.5f, 1.0f));
    player.RunFrames(4, 0.1);
    EXPECT_FLOAT_EQ(damper->FixedDampingFactor, 0.6f) << "held until start + total - fade";
    player.RunFrames(2, 0.1);
    EXPECT_GT(damper->FixedDampingFactor, 0.6f);
    player.RunFrames(12, 0.1);
    EXPECT_FLOAT_EQ(damper->FixedDampingFactor, 1.0f);
}

TEST_F(AudioChannelsTest, TheOutdoorAmbienceCrossFadesOnlyWhenItIsTheOnePlaying) {
    AudioEventPtr birds = Sound("birds", 30.0f, true);
    AudioEventPtr rain = Sound("rain", 30.0f, true);
    // Nothing plays and no outdoor sound is stored yet. These two empty values have to count as a
    // match, or the first ambience would never start.
    manager->SetOutdoorAmbientSound(birds);
    EXPECT_EQ(manager->ambientBox.ActiveEvent(), birds) << "both none counted as equal";
    manager->SetOutdoorAmbientSound(birds);
    EXPECT_EQ(Started().size(), 1u) << "the same asset again does nothing";

    // A window faded the ambience out: rain is only stored, and comes when it closes.
    manager->FadeOutAmbientSound();
    manager->SetOutdoorAmbientSound(rain);
    // The stored sound and the playing one differ after the fade-out, so setting a new one must
    // not break the silence.
    EXPECT_EQ(manager->ambientBox.ActiveEvent(), nullptr);
    manager->CrossFadeToOutdoorAmbientSound();
    EXPECT_EQ(manager->ambientBox.ActiveEvent(), rain);
}

}  // namespace
}  // namespace tolvan::testing
