// The companion's own sound in a zone: its record names a sound of the sound content by
// path; the sound plays when the companion sets off towards a treasure or a diggable, and
// 2.5 s after it has begun to dig, unless the companion is gone by then.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/SceneCleanup.h"
#include "client/ClientTypes.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "npc/companions/AdventureCompanionView.h"
#include "npc/records/CompanionDesc.h"
#include "services/AudioTestSupport.h"
#include "support/LogCapture.h"

namespace tolvan::testing {
namespace {

class AdventureCompanionSoundTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        RegisterClientTypes();
        // The record's path is looked up in the sound content, which this case stands in for.
        soundContent = std::make_shared<engine::MemoryAssetBundle>(AdventureCompanionView::SoundBundle);
        soundContent->Add("Assets/Audio/Companions/Bark.asset", SoundDocument("bark", 0.4f));
        AssetManager::Instance().AddBundle(soundContent);
        MakeManager();
        InstallUiManager();
        desc = std::make_shared<CompanionDesc>();
        desc->id = 70002;
        desc->onClickAudio = "Assets/Audio/Companions/Bark.asset";
        view = engine::GameObject::Create("Dog")->AddComponent<AdventureCompanionView>();
        view->ObjDesc = desc;
        player.RunFrames(1);
        engine::AudioLog::Clear();
    }
    void TearDown() override {
        DestroyRootObjects();
        Game::UI() = {};
        AudioTest::TearDown();
    }

    std::shared_ptr<engine::MemoryAssetBundle> soundContent;
    std::shared_ptr<CompanionDesc> desc;
    AdventureCompanionView* view = nullptr;
};

TEST_F(AdventureCompanionSoundTest, SettingOffTowardsAFindPlaysTheSoundAtOnce) {
    view->TreasureApproachStarted(5);
    view->DiggableApproachStarted(6);
    EXPECT_EQ(Started(), (std::vector<std::string>{"bark", "bark"}));
}

TEST_F(AdventureCompanionSoundTest, DiggingPlaysTheSoundTwoAndAHalfSecondsLater) {
    view->DiggableFound(6);
    player.RunFor(2.4, 0.1);
    EXPECT_TRUE(Started().empty());
    player.RunFor(0.2, 0.1);
    EXPECT_EQ(Started(), (std::vector<std::string>{"bark"}));
}

TEST_F(AdventureCompanionSoundTest, ACompanionGoneBeforeTheDelayPlaysNothing) {
    view->TreasureFound(5);
    engine::Object::Destroy(view->gameObject());
    player.RunFor(3.0, 0.1);
    EXPECT_TRUE(Started().empty());
}

TEST_F(AdventureCompanionSoundTest, WithoutAPlayableSoundNothingPlays) {
    struct Case {
        const char* path;
        bool logged;
    };
    for (const Case& c : {Case{"", false}, Case{"Assets/Audio/Companions/Missing.asset", true}}) {
        desc->onClickAudio = c.path;
        LogCapture log;
        view->TreasureApproachStarted(5);
        EXPECT_TRUE(Started().empty()) << c.path;
        EXPECT_EQ(!log.Messages(engine::LogType::Error).empty(), c.logged) << c.path << "\n" << log.Output();
    }
}

}  // namespace
}  // namespace tolvan::testing
