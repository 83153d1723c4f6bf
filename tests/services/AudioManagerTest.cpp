// Sound instances: pooling and reuse, the play-once option, 3D settings, sources destroyed
// under their instances, instance ids, the mixer's volume switches and the end of every
// sound at a scene change.

#include "services/audio/AudioManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AudioTestSupport.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/GameSettings.h"
#include "engine/math/Transform.h"
#include "support/LogCapture.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan::testing {
namespace {

using ::testing::ElementsAre;

// Each case starts with a running manager, nothing playing and a half-second sound, and moves time
// by running frames on the manual clock. Results are read from the manager's two maps of instances
// per sound, from the recorded starts and from the mixer's parameters. A sound that ends by itself
// reaches the pool during a frame, so the cases run frames before they count.
class AudioManagerTest : public AudioTest {
protected:
    // The base comes first: it adds the bundle that Sound() writes to, whose pointer is null until
    // then, and it clears the record that Started() reads.
    void SetUp() override {
        AudioTest::SetUp();
        MakeManager();
        click = Sound("click", 0.5f);
    }

    // The lists are keyed by the sound's address. A sound without a list counts as 0, so this
    // cannot tell an emptied list from a removed one; where that matters, the case calls Find
    // itself.
    std::size_t ActiveCount() {
        auto* list = manager->activeAudio.Find(click.get());
        return list ? list->size() : 0;
    }
    std::size_t PooledCount() {
        auto* list = manager->audioPool.Find(click.get());
        return list ? list->size() : 0;
    }

    AudioEventPtr click;
};

TEST_F(AudioManagerTest, EndedOneShotsArePooledAndReusedInPoolingOrder) {
    AudioInstancePtr first = manager->Play(click);
    player.RunFrames(3);  // 0.1 s: the first still plays
    AudioInstancePtr second = manager->Play(click);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(ActiveCount(), 2u);

    // The first ends at 0.5 s and the second, started at 0.1 s, at 0.6 s. At 1.1 s both are
    // therefore pooled, the first ahead of the second, with their objects switched off but not
    // destroyed.
    player.RunFor(1.0);
    EXPECT_EQ(ActiveCount(), 0u);
    EXPECT_EQ(PooledCount(), 2u);
    EXPECT_FALSE(first->AudioSource->gameObject()->activeSelf());

    // The instance that was pooled first is handed out first.
    EXPECT_EQ(manager->Play(click), first);
    EXPECT_EQ(manager->Play(click), second);
    EXPECT_EQ(manager->audioPool.Find(click.get()), nullptr) << "an emptied pool list is removed";
    // Reuse starts the clip again, so two instances leave four starts in the record.
    EXPECT_THAT(Started(), ElementsAre("click", "click", "click", "click"));
}

TEST_F(AudioManagerTest, ThePlayOnceOptionRefusesWhileTheSoundIsActiveAndPlaysAFrameAfterItEnded) {
    ASSERT_TRUE(manager->Play(click, AudioLoopMode::PlayAsMarkedInSource, nullptr, true));
    // A refusal returns null and records no start, so callers that use this option have to expect
    // null.
    EXPECT_EQ(manager->Play(click, AudioLoopMode::PlayAsMarkedInSource, nullptr, true), nullptr);
    EXPECT_EQ(Started().size(), 1u);

    // Ends at 0.5 s; the frame after returns it to the pool.
    player.RunUntil([this] { return ActiveCount() == 0; });
    // The wait above is for the active list and not for 0.5 s, because the instance is still
    // listed for a moment after its clip has ended.
    EXPECT_TRUE(manager->Play(click, AudioLoopMode::PlayAsMarkedInSource, nullptr, true));
    EXPECT_EQ(Started().size(), 2u);
}

TEST_F(AudioManagerTest, SoundsAtAnObjectPlayIn3DAndFlatSoundsUnderTheManager) {
    engine::GameObject* barn = engine::GameObject::Create("Barn");
    barn->transform()->SetPosition(engine::Vector3(glm::vec3(4.0f, 0.0f, 2.0f)));
    AudioInstancePtr at = manager->Play(click, AudioLoopMode::ForceLooped, barn);
    engine::AudioSource* source = at->AudioSource.Get();
    EXPECT_EQ(source->transform()->parent(), barn->transform());
    // The barn stands away from the origin to make this meaningful: a source left at the world's
    // origin would have the local position (-4, 0, -2).
    EXPECT_EQ(glm::vec3(source->transform()->localPosition()), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(source->maxDistance, 9.9f);
    EXPECT_FLOAT_EQ(source->spread, 180.0f);
    EXPECT_EQ(source->rolloffMode, engine::AudioRolloffMode::Linear);
    // The asset itself is marked as not looping, so the loop can only come from the ForceLooped
    // argument.
    EXPECT_TRUE(source->loop);

    // The barn's instance is still active and the pool is empty, so this call cannot pick up a
    // source that already has 3D settings.
    AudioInstancePtr flat = manager->Play(click, AudioLoopMode::ForcePlayOnce);
    EXPECT_EQ(flat->AudioSource->transform()->parent(), manager->transform());
    EXPECT_FLOAT_EQ(flat->AudioSource->spatialBlend, 0.0f);
    EXPECT_FALSE(flat->AudioSource->loop);
}

TEST_F(AudioManagerTest, ASoundWhoseObjectIsDestroyedIsForgottenWithAWarningOutsideLoading) {
    // Set before the object goes, so that its loss counts as one outside loading, the case in
    // which the warning is expected.
    Game::IsLoadingScreenDestroyed().Set();
    engine::GameObject* cow = engine::GameObject::Create("Cow");
    // A looped sound does not end by itself, so an empty active list below can only be due to the
    // destroyed object.
    manager->Play(click, AudioLoopMode::ForceLooped, cow);
    LogCapture log;
    engine::Object::Destroy(cow);
    player.RunFrames(1);
    EXPECT_EQ(ActiveCount(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "AudioSource for click was destroyed."));

    // A pooled 3D instance whose former parent goes is gone from the pool as well.
    engine::GameObject* hen = engine::GameObject::Create("Hen");
    manager->Play(click, AudioLoopMode::ForcePlayOnce, hen);
    player.RunFor(1.0);
    ASSERT_EQ(PooledCount(), 1u);
    // Pooling does not free an instance from the object it played at: the source goes with the
    // hen, and the pool must not hand it out afterwards.
    engine::Object::Destroy(hen);
    player.RunFrames(1);
    EXPECT_EQ(PooledCount(), 0u);
}

TEST_F(AudioManagerTest, StopOfNothingOrOfAnInstanceMarkedForDestructionChangesNothing) {
    manager->Stop(nullptr);
    AudioInstancePtr instance = manager->Play(click, AudioLoopMode::ForceLooped);
    // The mark is set by hand here. Stop must then neither halt the source nor take the instance
    // off the active list; the sound is looped so that it cannot end meanwhile.
    instance->markedForDestruction = true;
    manager->Stop(instance);
    EXPECT_EQ(ActiveCount(), 1u);
    EXPECT_TRUE(instance->AudioSource->isPlaying());
}

TEST_F(AudioManagerTest, PlayWithoutASoundWarnsAndReturnsNone) {
    LogCapture log;
    EXPECT_EQ(manager->Play(nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "AudioManager: AudioEvent not defined"));
}

// Ids were time stamps: two hand-outs in one frame shared one, so the first holder's
// stop stopped the second holder's sound.
TEST_F(AudioManagerTest, AnInstanceHandedOutAgainInTheSameFrameHasANewId) {
    AudioInstancePtr mine = manager->Play(click, AudioLoopMode::ForceLooped);
    // The id is copied because both pointers below name the same instance; asking it later would
    // compare the new id with itself.
    const auto myId = mine->GetId();
    // Stop pools the instance at once. No frame runs between the two plays, so the clock shows the
    // same time for both.
    mine->Stop();
    AudioInstancePtr theirs = manager->Play(click, AudioLoopMode::ForceLooped);
    ASSERT_EQ(theirs, mine) << "the pooled instance is reused";
    // A holder that keeps the id beside the pointer can find out this way that its instance now
    // serves somebody else.
    EXPECT_FALSE(mine->HasId(myId));
    EXPECT_NE(theirs->GetId(), myId);
}

TEST_F(AudioManagerTest, AMusicVolumeLastsOneFrameUnlessMusicIsMuted) {
    // The value is in the mixer at once and back at 0 dB a frame later, so a caller that wants a
    // lasting change has to set it again in each frame.
    manager->SetMusicVolume(-12.0f);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), -12.0f);
    player.RunFrames(1);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), 0.0f);

    manager->SetMuteMusic(true);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), -80.0f);
    // While music is muted the return to 0 dB does not take place: the -12 dB replaces the mute's
    // -80 dB and is still there two frames later. Unmuting then writes 0 dB without waiting for a
    // frame.
    manager->SetMusicVolume(-12.0f);
    player.RunFrames(2);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), -12.0f);
    manager->SetMuteMusic(false);
    EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), 0.0f);

    manager->SetMuteFx(true);
    EXPECT_FLOAT_EQ(MixerDb("EffectsVolume"), -80.0f);
    manager->SetMuteFx(false);
    EXPECT_FLOAT_EQ(MixerDb("EffectsVolume"), 0.0f);
}

TEST_F(AudioManagerTest, EffectsFadeInFromMinus30DbOverAThirdOfASecond) {
    manager->FadeInFx();
    // Three frames of 0.1 s in all. After the first the level lies strictly between the two ends,
    // and after the third it has arrived at 0 dB.
    player.RunFrames(1, 0.1);
    const float early = MixerDb("EffectsVolume");
    EXPECT_GT(early, -30.0f);
    EXPECT_LT(early, 0.0f);
    player.RunFrames(2, 0.1);
    EXPECT_FLOAT_EQ(MixerDb("EffectsVolume"), 0.0f);

    Game::Settings().AudioFxEnabled.ChangeSetting(false, false, false);
    manager->SetMuteFx(true);
    manager->FadeInFx();
    // The same 0.3 s that completed the fade above now has to leave the level at the mute's -80
    // dB.
    player.RunFrames(3, 0.1);
    EXPECT_FLOAT_EQ(MixerDb("EffectsVolume"), -80.0f) << "no fade-in while effects are switched off";
}

TEST_F(AudioManagerTest, AtASceneChangePlayingSoundsFadeOutOverTwoAndAHalfSecondsAndPooledOnesVanish) {
    AudioEventPtr loop = Sound("loop", 4.0f, true);
    AudioInstancePtr playing = manager->Play(loop);
    manager->Play(click);
    // One second ends the half-second click, which goes to the pool, while the looped sound is
    // still active.
    player.RunFor(1.0);
    ASSERT_EQ(PooledCount(), 1u);
    // The handle is taken now because the call below empties the pool. It turns false once its
    // object is destroyed, where a plain pointer would dangle.
    engine::Handle<engine::GameObject> pooledObject(
        manager->audioPool.Find(click.get())->front()->AudioSource->gameObject());

    manager->FadeOutAndDestroyAllAudioInstances();
    // Both maps are empty at once although the loop can still be heard: the fade goes on without
    // them, and the case follows it through its own pointer.
    EXPECT_TRUE(manager->activeAudio.Empty());
    EXPECT_TRUE(manager->audioPool.Empty());
    player.RunFrames(5, 0.1);
    EXPECT_FALSE(pooledObject);
    const float half = playing->AudioSource->volume();
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    // 5 + 19 frames make 2.4 s, just short of the 2.5 s fade; two more make 2.6 s. The source is
    // gone then, while the instance held here remains with an empty handle.
    player.RunFrames(19, 0.1);
    ASSERT_TRUE(playing->AudioSource) << "still fading at 2.4 s";
    player.RunFrames(2, 0.1);
    EXPECT_FALSE(playing->AudioSource);
}

// The manager comes from the audio assets' template once the front end exists.
class AudioManagerCreationTest : public AudioTest {};

// This fixture does not call MakeManager, so the manager can only come from Instance() itself. The
// bundle is first added without the template, so one read fails and a later one succeeds: a
// failure must not be remembered.
TEST_F(AudioManagerCreationTest, TheFirstReadAfterTheFrontEndExistsInstantiatesTheAudioAssetsTemplate) {
    EXPECT_EQ(AudioManager::Instance(), nullptr) << "nothing before the front end";
    auto audioBundle = std::make_shared<engine::MemoryAssetBundle>("audio/audio-general");
    AssetManager::Instance().AddBundle(audioBundle);
    FrontEnd::Create(std::make_shared<VisualDB>());
    {
        LogCapture log;
        EXPECT_EQ(AudioManager::Instance(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "AudioManager could not be created."));
    }
    Sound("click", 0.2f);
    // The linker lies in the test bundle and the template in the audio bundle, so loading has to
    // follow a reference from one bundle to the other.
    bundle->Add("Linker.asset", nlohmann::json{{"$type", "Tolvan.AudioLinker"},
                                               {"Ui", {{"DefaultButtonClick", RefTo("Sounds/click.asset")}}}});
    audioBundle->Add(
        "Assets/GameDataVisuals/UiPrefabs/AudioAssets.asset",
        nlohmann::json{{"$type", "Tolvan.AudioAssets"},
                       {"AudioManager",
                        {{"name", "AudioManager"},
                         {"components",
                          {{{"$type", "Tolvan.AudioManager"},
                            {"listener", {{"$path", "Ears"}}},
                            {"AudioLinker", RefTo("Linker.asset")}}}},
                         {"children", {{{"name", "Ears"}, {"components", {{{"$type", "Engine.AudioListener"}}}}}}}}}});
    AudioManager* created = AudioManager::Instance();
    ASSERT_NE(created, nullptr) << "the next read tries again";
    EXPECT_EQ(Game::AUDIO(), created);
    // The listener is given as the path "Ears" and has to resolve to the component on the new
    // object's own child.
    EXPECT_TRUE(created->listener);
    ASSERT_TRUE(created->AudioLinker);
    EXPECT_EQ(created->AudioLinker->Ui.DefaultButtonClick->name, "click");
}

}  // namespace
}  // namespace tolvan::testing
