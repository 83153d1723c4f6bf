// The head-up display from the templates the app ships: every element a scene of any kind
// creates comes from the general UI templates without an error, in its menu.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/hud/CurrencyBarUi.h"
#include "ui/hud/EventButtonUi.h"
#include "ui/hud/JournalButtonUi.h"
#include "ui/hud/MailBoxHUD.h"
#include "ui/hud/NewsUi.h"
#include "ui/hud/TimedOfferHudButtonBase.h"
#include "ui/HudTestSupport.h"
#include "economy/ui/PlayerLevelUpBarUi.h"
#include "ui/hud/PlayerStatusUi.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/hud/SceneHud.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/assets/AssetManager.h"
#include "world/views/SceneView.h"
#include "ui/hud/HUDMenuUi.h"

namespace tolvan {
namespace {

using testing::FixtureScene;

class HudTemplatesTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        UiCatalogue::SetTemplateSource({});
        AssetManager& assets = AssetManager::Instance();
        assets.ClearBundles();
        assets.Config.UseAssetBundles = true;
        testing::TestBundles::AddSourceFolder(assets, testing::TestBundles::AppSourceFolder());
    }
    void TearDown() override {
        AssetManager::Instance().ClearBundles();
        HudTest::TearDown();
    }
};

TEST_F(HudTemplatesTest, EveryKindOfSceneBuildsItsHudFromTheShippedTemplates) {
    testing::LogCapture log;
    for (int kind = 0; kind < 4; ++kind) {
        auto* scene = engine::GameObject::CreateWithRectTransform("Scene")->AddComponent<FixtureScene>();
        scene->farm = kind < 2;
        scene->mine = kind != 1;
        scene->house = kind == 2;
        scene->adventure = kind == 3;
        CreateSceneHud(*scene);
        Step();
        SortSceneHudMenus();
    }
    UiCatalogue& c = Catalogue();
    ASSERT_TRUE(c.PlayerLevelUpBarUi.Instance());
    EXPECT_EQ(c.PlayerLevelUpBarUi.Instance()->transform()->parent(), c.MenuUpperLeft.Instance()->Containers[0].Get());
    ASSERT_TRUE(c.CurrenciesUi.IsCreated());
    EXPECT_EQ(c.CurrenciesUi.Instance()->CurrencyBars().size(), 2u);
    // The event button and the timed offers' buttons show only while an event or an offer
    // runs, the journal's once a chapter is begun, and nothing runs here.
    for (engine::Component* element : manager->CollectHudList()) {
        if (element == nullptr) continue;
        const bool whileSomethingRuns = dynamic_cast<EventButtonUi*>(element) != nullptr ||
                                        dynamic_cast<TimedOfferHudButtonBase*>(element) != nullptr ||
                                        dynamic_cast<JournalButtonUi*>(element) != nullptr;
        EXPECT_EQ(element->gameObject()->activeInHierarchy(), !whileSomethingRuns) << element->name();
    }
    // The mailbox and news buttons stand in the lower left menu, hidden without mail or news.
    for (engine::Component* button : {static_cast<engine::Component*>(c.MailBoxHUD.NonCreateInstance().Get()),
                                      static_cast<engine::Component*>(c.NewsUi.NonCreateInstance().Get())}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->transform()->parent(), c.MenuLowerLeft.Instance()->Containers[0].Get()) << button->name();
        EXPECT_FALSE(button->gameObject()->activeSelf()) << button->name();
    }
    // The button labels look their texts up in tables this test does not load; every other
    // error would be the templates'.
    for (const std::string& error : log.Messages(engine::LogType::Error)) {
        const bool texts = error.find("Loca") != std::string::npos || error.find("language") != std::string::npos ||
                           error.find("Resources:") != std::string::npos;
        EXPECT_TRUE(texts) << error;
    }
}

TEST_F(HudTemplatesTest, HoldingACurrencyBarTheEnergyOrTheLevelBarOpensItsTooltip) {
    auto* scene = engine::GameObject::CreateWithRectTransform("Scene")->AddComponent<FixtureScene>();
    scene->farm = true;
    scene->mine = true;
    CreateSceneHud(*scene);
    Step();
    UiCatalogue& c = Catalogue();
    std::vector<engine::GameObject*> receivers;
    ASSERT_TRUE(c.CurrenciesUi.IsCreated());
    for (CurrencyBarUi* bar : c.CurrenciesUi.Instance()->CurrencyBars()) receivers.push_back(bar->gameObject());
    ASSERT_TRUE(c.PlayerStatusUi.Instance()->energyBarArea);
    receivers.push_back(c.PlayerStatusUi.Instance()->energyBarArea->gameObject());
    receivers.push_back(c.PlayerLevelUpBarUi.Instance()->gameObject());
    for (engine::GameObject* receiver : receivers) {
        auto* trigger = receiver->GetComponent<PointerEventsTrigger>();
        ASSERT_NE(trigger, nullptr) << receiver->name() << " carries no tooltip";
        trigger->OnTriggerTooltipHandler.Post();
        TooltipUi* panel = c.TooltipUi.NonCreateInstance().Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->gameObject()->activeSelf()) << receiver->name();
        panel->Close();
        Step();
    }
}

}  // namespace
}  // namespace tolvan
