// The head-up display a scene spawn builds: for each kind of scene exactly its elements,
// in the order tables of the four corner menus once they are sorted, and the world-map
// button after the sync only at the first forest zone's level, once the zones' bundle is here.

#include "ui/hud/SceneHud.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "ui/HudTestSupport.h"
#include "world/assets/AssetManager.h"
#include "world/assets/AssetStage.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"
#include "world/views/SceneView.h"
#include "ui/hud/HUDMenuUi.h"
#include "ui/hud/OrderboardHUDButton.h"
#include "ui/worldmap/WorldMapButtonUi.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using testing::FixtureScene;

struct Kind {
    const char* name;
    bool farm, mine, house, adventure;
    // Per menu, per container: the element names in order ("-" for a menu not created).
    std::vector<std::string> upperRight, lowerRight, upperLeft, lowerLeft;
};

class SceneHudTest : public testing::HudTest, public ::testing::WithParamInterface<Kind> {
protected:
    FixtureScene* Spawn(const Kind& kind) {
        auto* object = engine::GameObject::CreateWithRectTransform("Scene");
        auto* scene = object->AddComponent<FixtureScene>();
        scene->farm = kind.farm;
        scene->mine = kind.mine;
        scene->house = kind.house;
        scene->adventure = kind.adventure;
        CreateSceneHud(*scene);
        Step();
        SortSceneHudMenus();
        return scene;
    }
    // "container: a, b | container: c" of a menu; "-" when it was never created.
    static std::vector<std::string> Layout(LazyUiInstance<HUDMenuUi>& holder) {
        if (!holder.IsCreated()) return {"-"};
        std::vector<std::string> containers;
        for (const auto& container : holder.Instance()->Containers) {
            std::string names;
            for (int i = 0; i < container->childCount(); ++i) {
                std::string name = container->GetChild(i)->gameObject()->name();
                name = name.substr(0, name.find("(Clone)"));
                if (auto* board = container->GetChild(i)->gameObject()->GetComponent<OrderboardHUDButton>()) {
                    name += "#" + std::to_string(board->uiBuildingDescId);
                }
                names += (names.empty() ? "" : ", ") + name;
            }
            containers.push_back(names);
        }
        return containers;
    }
};

TEST_P(SceneHudTest, BuildsExactlyTheElementsOfItsKindInMenuOrder) {
    const Kind& kind = GetParam();
    Spawn(kind);
    UiCatalogue& c = Catalogue();
    EXPECT_EQ(Layout(c.MenuUpperRight), kind.upperRight);
    EXPECT_EQ(Layout(c.MenuLowerRight), kind.lowerRight);
    EXPECT_EQ(Layout(c.MenuUpperLeft), kind.upperLeft);
    EXPECT_EQ(Layout(c.MenuLowerLeft), kind.lowerLeft);
    EXPECT_TRUE(c.PlayerStatusUi.IsCreated());
    EXPECT_EQ(c.FriendFarmInfoUi.IsCreated(), kind.farm && !kind.mine);
    EXPECT_FALSE(c.WorldMapButtonUi.IsCreated() && kind.farm) << "the farm's world map waits for the sync";
}

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

const std::vector<std::string> kLowerLeft = {"FriendlistButtonUi, PlayerCommunicationUiHudButton"};
// The table does not name the way home: it keeps its place before the named buttons.
const std::vector<std::string> kLowerLeftAway = {"GoToMyFarmUi, FriendlistButtonUi, PlayerCommunicationUiHudButton"};

INSTANTIATE_TEST_SUITE_P(
    Kinds, SceneHudTest,
    ::testing::Values(
        Kind{"OwnFarm",
             true,
             true,
             false,
             false,
             {"CurrenciesUi, PrivateTimedOfferHudButton, EventTimedOfferHudButton"},
             {"CargoboardButtonUi, OrderboardHUDButton#230046, StorageButtonUi, BuildingButtonUi", "JournalButtonUi",
              "DailyQuestsHudButton"},
             {"FarmBuffUiHud", "OptionsButtonHud", "EventButtonUi", "OnScreenQuests"},
             kLowerLeft},
        Kind{"FriendsFarm", true, false, false, false, {"-"}, {"-"}, {"", "", "", ""}, kLowerLeftAway},
        // The fake friend's farm: an adventure view that counts as a farm and not as an adventure.
        Kind{"FakeFriendsFarm", true, false, false, false, {"-"}, {"-"}, {"", "", "", ""}, kLowerLeftAway},
        Kind{"OwnHouse",
             false,
             true,
             true,
             false,
             {"CurrenciesUi, PrivateTimedOfferHudButton"},
             {"HudButton, WardrobeButtonUi, BuildingButtonUi", "JournalButtonUi", ""},
             {"", "OptionsButtonHud", "", "OnScreenQuests"},
             kLowerLeftAway},
        // A friend's house: the right-hand menus appear, since a house is no farm.
        Kind{"FriendsHouse",
             false,
             false,
             true,
             false,
             {"CurrenciesUi, PrivateTimedOfferHudButton"},
             {"", "", ""},
             {"", "OptionsButtonHud", "", "OnScreenQuests"},
             kLowerLeftAway},
        Kind{"Adventure",
             false,
             false,
             false,
             true,
             {"CurrenciesUi, PrivateTimedOfferHudButton, EventTimedOfferHudButton"},
             {"OrderboardHUDButton#430203, StorageButtonUi, EmptySpaceHud", "JournalButtonUi", "DailyQuestsHudButton"},
             {"", "OptionsButtonHud", "EventButtonUi", "OnScreenQuests"},
             {"WorldMapButtonUi, FriendlistButtonUi, PlayerCommunicationUiHudButton"}}),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

class SceneHudSyncTest : public testing::HudTest {
protected:
    FixtureScene* OwnFarm() {
        auto* scene = engine::GameObject::CreateWithRectTransform("Scene")->AddComponent<FixtureScene>();
        scene->farm = scene->mine = true;
        Game::GameLevel() = scene;
        CreateSceneHud(*scene);
        Step();
        SortSceneHudMenus();
        return scene;
    }
};

TEST_F(SceneHudSyncTest, WorldMapButtonComesAfterTheSyncAtTheForestLevelFirstInItsMenu) {
    Game::PlayerExp().SetTotal(200);  // level 3, the forest's requirement
    FixtureScene* scene = OwnFarm();
    EXPECT_FALSE(Catalogue().WorldMapButtonUi.IsCreated());
    CreateSceneHudAfterSync(*scene);
    ASSERT_TRUE(Catalogue().WorldMapButtonUi.IsCreated());
    engine::Transform* container = Catalogue().MenuLowerLeft.Instance()->Containers[0].Get();
    EXPECT_EQ(container->GetChild(0)->gameObject(), Catalogue().WorldMapButtonUi.Instance()->gameObject());
}

TEST_F(SceneHudSyncTest, BelowTheForestLevelThereIsNoWorldMapButton) {
    Game::PlayerExp().SetTotal(199);  // level 2
    CreateSceneHudAfterSync(*OwnFarm());
    EXPECT_FALSE(Catalogue().WorldMapButtonUi.IsCreated());
}

// The zones' records are listed in the app's index but come with the content server's bundle:
// before it is downloaded the button asks for nothing and waits for the next finished stage.
TEST_F(SceneHudSyncTest, TheWorldMapButtonWaitsForTheZonesBundleInsteadOfAskingForIt) {
    AssetManager& assets = AssetManager::Instance();
    const bool usedBundles = assets.Config.UseAssetBundles;
    assets.ClearBundles();
    assets.Config.UseAssetBundles = true;
    testing::TestBundles::AddSourceFolder(assets, testing::TestBundles::AppSourceFolder());
    // A design database that reads the shipped index, as the running client's does.
    FrontEnd::Destroy();
    FrontEnd::Create(std::make_shared<VisualDB>());
    RegisterDescs();
    FrontEnd::Instance()->DesignDB().Unregister(210006);
    Game::PlayerExp().SetTotal(500);  // level 6, the shipped forest's requirement

    const std::size_t listeners = Game::EventBus().GetSubscriberCount(TolvanEvent::AssetManagerStageLoaded);
    testing::LogCapture log;
    FixtureScene* scene = OwnFarm();
    CreateSceneHudAfterSync(*scene);
    EXPECT_FALSE(Catalogue().WorldMapButtonUi.IsCreated());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "No bundle with name found")) << log.Output();
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "there is no scene group")) << log.Output();

    Game::EventBus().Post<TolvanEvent::AssetManagerStageLoaded>(AssetStage::Tutorial);
    EXPECT_FALSE(Catalogue().WorldMapButtonUi.IsCreated()) << "a stage without the zones changes nothing";
    testing::TestBundles::AddSourceFolder(assets, testing::TestBundles::ServerSourceFolder());
    Game::EventBus().Post<TolvanEvent::AssetManagerStageLoaded>(AssetStage::All);
    EXPECT_TRUE(Catalogue().WorldMapButtonUi.IsCreated());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "No bundle with name found")) << log.Output();

    // Once made, the button listens no more.
    Game::EventBus().Post<TolvanEvent::AssetManagerStageLoaded>(AssetStage::All);
    EXPECT_EQ(Game::EventBus().GetSubscriberCount(TolvanEvent::AssetManagerStageLoaded), listeners);
    assets.ClearBundles();
    assets.Config.UseAssetBundles = usedBundles;
    FrontEnd::Destroy();
    FrontEnd::Create(std::make_shared<VisualDB>());
    RegisterDescs();
}

}  // namespace
}  // namespace tolvan
