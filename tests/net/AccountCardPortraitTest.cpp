// The account card's portrait: a head snapshot of the farmer model, one render per appearance.

#include <gtest/gtest.h>

#include <memory>

#include "avatars/records/FarmerDesc.h"
#include "engine/EngineTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Template.h"
#include "net/ui/AccountCardUi.h"
#include "protocol/LinkedAccountDataModule.h"
#include "support/LogCapture.h"
#include "support/SnapshotRig.h"
#include "support/TestIsolation.h"
#include "world/design/DesignDB.h"
#include "world/design/DesignDBDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan::testing {
namespace {

// Fills an account card and checks which sprite its portrait ends up with and how many camera
// renders that took. The accounts made here differ in hair colour alone, so two of them share an
// appearance exactly when that value matches. The portrait needs a front end and a registered
// farmer model, so a test creates the front end first and then calls AddFarmer, which registers
// into it.
protocol::LinkedAccountDataModule Account(int32_t hairColor) {
    protocol::LinkedAccountDataModule data;
    data.appearance = protocol::CharacterPartSelectionModule({}, {}, hairColor, 1, {11, 12});
    data.level = 3;
    return data;
}

class AccountCardPortraitTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The render requests and the portrait cache are static; a portrait cached by an earlier
        // test would be reused without a render.
        engine::Camera::ClearRenderRequests();
        UiUtils::swapperCache().Clear();
        InstallSnapshotRigs();
        card = engine::GameObject::Create("Card")->AddComponent<AccountCardUi>();
        card->imagePortrait = engine::GameObject::Create("Portrait")->AddComponent<engine::Image>();
        // A sprite known to the test, so an untouched portrait can be told from a newly set one.
        placeholder = std::make_shared<engine::Sprite>();
        card->imagePortrait->SetSprite(placeholder);
    }
    void TearDown() override {
        tolvan::testing::TestIsolation::ResetProcessState();
        EngineTest::TearDown();
    }
    static void AddFarmer() {
        auto farmer = std::make_shared<FarmerDesc>();
        // A default DesignDBDesc supplies the player's record id, so the farmer is registered
        // where the portrait code looks for it.
        farmer->id = DesignDBDesc().playerDescId;
        farmer->Model = engine::Template::Parse(R"({"name": "Farmer", "transform": {}, "components": []})");
        FrontEnd::Instance()->DesignDB().Register(farmer);
    }

    AccountCardUi* card = nullptr;
    engine::SpriteRef placeholder;
};

TEST_F(AccountCardPortraitTest, WithoutAFarmerModelThePortraitStaysAndTheCardStillFills) {
    FrontEnd::Create(std::make_shared<VisualDB>());
    LogCapture log;
    card->SetData(Account(2));
    EXPECT_EQ(card->imagePortrait->sprite(), placeholder);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "UiUtils.CreateIconFromPartSelection: no farmer model to make the portrait from"));
}

TEST_F(AccountCardPortraitTest, TheFarmerIsPhotographedOncePerAppearance) {
    FrontEnd::Create(std::make_shared<VisualDB>());
    AddFarmer();
    card->SetData(Account(2));
    const engine::SpriteRef first = card->imagePortrait->sprite();
    ASSERT_NE(first, placeholder);
    ASSERT_NE(first->texture, nullptr);
    EXPECT_EQ(first->texture->width(), AccountCardUi::PortraitSize);
    EXPECT_EQ(first->texture->height(), AccountCardUi::PortraitSize);
    // Taken after the first portrait, so the number of renders that one needed does not matter; a
    // second SetData with the same appearance must leave the count unchanged.
    const std::size_t renders = engine::Camera::renderRequests().size();
    card->SetData(Account(2));
    EXPECT_EQ(card->imagePortrait->sprite(), first) << "the same appearance comes from the cache";
    EXPECT_EQ(engine::Camera::renderRequests().size(), renders);
    card->SetData(Account(5));
    EXPECT_NE(card->imagePortrait->sprite(), first) << "another appearance is another portrait";
}

}  // namespace
}  // namespace tolvan::testing
