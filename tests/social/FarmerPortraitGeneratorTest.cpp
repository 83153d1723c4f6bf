// Head portraits come from one hidden mannequin, one every tenth of a second in request
// order; a request turns its image blank at once, an unusable look leaves it blank with a
// warning, and leaving a scene drops what still waits.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "avatars/records/FarmerDesc.h"
#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "social/FarmerPortraitGenerator.h"
#include "support/LogCapture.h"
#include "support/SnapshotRig.h"
#include "support/TestIsolation.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/design/DesignDB.h"
#include "world/design/DesignDBDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan::testing {
namespace {

// Only the hair differs between looks; the other parts stay fixed and make the look a usable one,
// unlike a default-constructed module, which is refused as invalid.
protocol::CharacterPartSelectionModule Look(int32_t hair) {
    return protocol::CharacterPartSelectionModule({}, {}, hair, 1, {150010, 150030});
}

// The generator is reached through Game and keeps its queue and mannequin from one test to the
// next, so the fixture empties both in TearDown. Time passes only through Step, which lets the
// tests place each render at a known frame.
class FarmerPortraitGeneratorTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallSnapshotRigs();
        FrontEnd::Create(std::make_shared<VisualDB>());
        auto farmer = std::make_shared<FarmerDesc>();
        // This is the id a default DesignDBDesc names for the player, so a lookup of the player's
        // record finds this bare template instead of a real model.
        farmer->id = DesignDBDesc().playerDescId;
        farmer->Model = engine::Template::Parse(R"({"name": "Farmer", "transform": {}, "components": []})");
        FrontEnd::Instance()->DesignDB().Register(farmer);
        ui = engine::GameObject::CreateWithRectTransform("UI")->AddComponent<UiManager>();
        Game::UI() = engine::Handle<UiManager>(ui);
        // The picture every new image starts with. Tests compare against this pointer to see that
        // a request replaced it, even when nothing has been rendered yet.
        old = std::make_shared<engine::Sprite>();
    }
    // Waiting tasks go first, so none is left to use the mannequin once it is destroyed. The null
    // check is for tests that never rendered, such as the one with an empty look.
    void TearDown() override {
        Generator().ClearGenerationTasks();
        if (engine::GameObject* mannequin = Generator().Mannequin()) engine::Object::DestroyImmediate(mannequin);
        Game::UI() = {};
        TestIsolation::ResetProcessState();
        EngineTest::TearDown();
    }
    static FarmerPortraitGenerator& Generator() { return Game::FarmerPortraitGenerator(); }
    // The size delta matters: the generator takes the picture's width and height from it.
    engine::Image* NewImage(float width = 64.0f, float height = 64.0f) {
        auto* image = engine::GameObject::CreateWithRectTransform("Portrait")->AddComponent<engine::Image>();
        image->rectTransform()->SetSizeDelta(engine::Vector2(width, height));
        image->SetSprite(old);
        return image;
    }
    // A blank image may hold no sprite or a sprite without a texture; both count as not filled.
    static bool Filled(const engine::Image* image) { return image->sprite() && image->sprite()->texture; }

    UiManager* ui = nullptr;
    engine::SpriteRef old;
};

TEST_F(FarmerPortraitGeneratorTest, TwentyRequestsFillTheirImagesInOrderOverAboutTwoSeconds) {
    std::vector<engine::Image*> images;
    for (int i = 0; i < 20; ++i) {
        images.push_back(NewImage());
        // The first call renders before it returns, while the other nineteen only queue. Image 0
        // is therefore filled before any Step, and image 1 is not.
        Generator().GeneratePortrait(Look(i), images.back(), IconSnapshotAlignment::Center);
    }
    EXPECT_TRUE(Filled(images[0])) << "the first portrait renders as the task starts";
    for (int i = 1; i < 20; ++i) EXPECT_NE(images[i]->sprite(), old) << "a waiting image shows no old picture";
    EXPECT_FALSE(Filled(images[1]));
    // -1 stands for not filled yet. The loop notes the first frame in which each image has a
    // picture and ends once the last one has, or after 300 frames, which is 3 s.
    std::vector<int> filledAtFrame(20, -1);
    filledAtFrame[0] = 0;
    for (int frame = 1; frame <= 300 && filledAtFrame.back() < 0; ++frame) {
        Step(0.01);
        for (int i = 0; i < 20; ++i)
            if (filledAtFrame[i] < 0 && Filled(images[i])) filledAtFrame[i] = frame;
    }
    // Strictly greater, so two portraits in one frame fail as well as a wrong order. An image that
    // was never filled keeps its -1 and fails here too.
    for (int i = 1; i < 20; ++i) EXPECT_GT(filledAtFrame[i], filledAtFrame[i - 1]) << "image " << i;
    // Frames of 10 ms: nineteen pauses of a tenth of a second each, a frame's slack apiece.
    EXPECT_GE(filledAtFrame.back(), 190) << "one portrait per tenth of a second";
    // One spare frame per pause would put the last portrait at 19 x 11 = 209, so 230 leaves some
    // room beyond that and still catches a pause that grows by several frames.
    EXPECT_LE(filledAtFrame.back(), 230);
    // 0.2 s more, longer than one pause, so the task can run out after the last portrait before
    // the test asks whether it has ended.
    for (int frame = 0; frame < 4; ++frame) Step(0.05);
    EXPECT_FALSE(Generator().IsRendering());
    ASSERT_NE(Generator().Mannequin(), nullptr);
    EXPECT_FALSE(Generator().Mannequin()->activeSelf()) << "the mannequin rests between renders";
}

TEST_F(FarmerPortraitGeneratorTest, TheMannequinHidesFarBelowTheWorldOnTheDefaultLayerAfterARender) {
    // No Step is needed before the checks, because a request made while nothing is running renders
    // within the call.
    Generator().GeneratePortrait(Look(1), NewImage(), IconSnapshotAlignment::Bottom);
    engine::GameObject* mannequin = Generator().Mannequin();
    ASSERT_NE(mannequin, nullptr);
    EXPECT_EQ(mannequin->name(), "FarmerPortraitMannequin");
    EXPECT_FLOAT_EQ(mannequin->transform()->position().y, -1000.0f);
    EXPECT_EQ(mannequin->layer(), FarmerPortraitGenerator::DefaultLayer);
}

TEST_F(FarmerPortraitGeneratorTest, ThePictureTakesTheImagesSizeTruncated) {
    // 96.7 is the telling value: rounding would give 97, truncation gives 96.
    engine::Image* image = NewImage(96.7f, 120.2f);
    Generator().GeneratePortrait(Look(1), image, IconSnapshotAlignment::Center);
    ASSERT_TRUE(Filled(image));
    EXPECT_EQ(image->sprite()->texture->width(), 96);
    EXPECT_EQ(image->sprite()->texture->height(), 120);
}

TEST_F(FarmerPortraitGeneratorTest, AnImageAskedForTwiceIsRenderedTwiceAndTheLaterPictureWins) {
    engine::Image* busy = NewImage();
    engine::Image* twice = NewImage();
    // The first request takes the immediate render, so both requests for the other image have to
    // wait. That is why the queue holds 2 and not 3.
    Generator().GeneratePortrait(Look(1), busy, IconSnapshotAlignment::Center);
    Generator().GeneratePortrait(Look(2), twice, IconSnapshotAlignment::Center);
    Generator().GeneratePortrait(Look(3), twice, IconSnapshotAlignment::Center);
    EXPECT_EQ(Generator().generationTasks.size(), 2u);
    // The first step outlasts the pause of a tenth of a second; the short one gives the task one
    // more frame to deliver the picture.
    Step(0.11);
    Step(0.01);
    ASSERT_TRUE(Filled(twice));
    // Holding this reference keeps the first sprite alive, so the second cannot be allocated at
    // the same address and pass for the same one.
    const engine::SpriteRef first = twice->sprite();
    Step(0.11);
    Step(0.01);
    EXPECT_NE(twice->sprite(), first) << "the second request renders anew";
    EXPECT_TRUE(Generator().generationTasks.empty());
}

TEST_F(FarmerPortraitGeneratorTest, AnEmptyLookLeavesTheImageBlankWithAWarningAndQueuesNothing) {
    LogCapture log;
    engine::Image* image = NewImage();
    Generator().GeneratePortrait(protocol::CharacterPartSelectionModule(), image, IconSnapshotAlignment::Center);
    // Together with the next check this means blank: the old picture is gone and no new one has
    // come.
    EXPECT_NE(image->sprite(), old);
    EXPECT_FALSE(Filled(image));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[FarmerPortraitGenerator] Not possible to generate portrait, part is invalid."));
    EXPECT_TRUE(Generator().generationTasks.empty());
    EXPECT_FALSE(Generator().IsRendering());
}

TEST_F(FarmerPortraitGeneratorTest, LeavingASceneDropsWaitingPortraitsAndALostMannequinIsMadeAgain) {
    Generator().GeneratePortrait(Look(1), NewImage(), IconSnapshotAlignment::Center);
    engine::Image* waiting = NewImage();
    Generator().GeneratePortrait(Look(2), waiting, IconSnapshotAlignment::Center);
    Generator().ClearGenerationTasks();
    EXPECT_FALSE(Generator().IsRendering());
    EXPECT_TRUE(Generator().generationTasks.empty());
    // Half a second would be time for several renders, so an image still empty afterwards was
    // really dropped and not merely waiting.
    for (int frame = 0; frame < 5; ++frame) Step(0.1);
    EXPECT_FALSE(Filled(waiting)) << "a dropped request stays blank";

    engine::Object::DestroyImmediate(Generator().Mannequin());  // gone with its scene
    engine::Image* next = NewImage();
    // The generator must notice that its mannequin no longer exists and build another within this
    // call, since the image is expected to be filled at once.
    Generator().GeneratePortrait(Look(3), next, IconSnapshotAlignment::Center);
    ASSERT_NE(Generator().Mannequin(), nullptr);
    EXPECT_TRUE(Filled(next));
}

TEST_F(FarmerPortraitGeneratorTest, AnImageGoneBeforeItsTurnIsSkipped) {
    Generator().GeneratePortrait(Look(1), NewImage(), IconSnapshotAlignment::Center);
    engine::Image* gone = NewImage();
    engine::Image* kept = NewImage();
    Generator().GeneratePortrait(Look(2), gone, IconSnapshotAlignment::Center);
    // Queued behind the image that is about to be destroyed, so it can be filled only if the queue
    // gets past the missing one. It also shows that requests by seed share the queue with requests
    // by look.
    Generator().GeneratePortraitFromRandomSeed(7, kept, IconSnapshotAlignment::Center);
    engine::Object::DestroyImmediate(gone->gameObject());
    for (int frame = 0; frame < 5; ++frame) Step(0.1);
    EXPECT_TRUE(Filled(kept)) << "the queue goes on past a missing image";
    EXPECT_EQ(Generator().Mannequin()->layer(), FarmerPortraitGenerator::DefaultLayer);
}

}  // namespace
}  // namespace tolvan::testing
