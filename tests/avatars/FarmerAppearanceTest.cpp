// A farmer is dressed from its spawn's appearance and from appearance changes, once the
// scene is synced; a farmer gone before that is never dressed.

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "protocol/FarmerSpawnModule.h"
#include "support/SwapperRig.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// Sends one part selection through a farmer's spawn or a later appearance message and reads back
// what the farmer wears. Spawn builds the swapper rig, registers the view as object 5 and hands
// the same module to OnSpawn and then OnStateSync. The tests differ in when the scene-synced flag
// is set: after the spawn, before it, or after the farmer is destroyed. The flag, the view
// registry and the Game lists are shared by the whole process, so TearDown resets them for the
// next test.
class FarmerAppearanceTest : public ::testing::Test {
protected:
    // The last test destroys the root itself; the handle is then empty, so the check keeps the
    // object from being destroyed twice.
    void TearDown() override {
        ObjViewRegistry::Instance().DestroyAllViews();
        if (root) engine::Object::DestroyImmediate(root.Get());
        Game::PlayersInScene().clear();
        Game::ViewsInScene().clear();
        Game::IsSceneSyncCompleted().Unset();
    }
    FarmerView* Spawn(const CharacterPartSelection& looks) {
        engine::GameObject* object = nullptr;
        testing::MakeSwapperRig(object);
        root = engine::Handle<engine::GameObject>(object);
        auto* view = object->AddComponent<FarmerView>();
        ObjViewRegistry::Instance().RegisterView(5, view);
        protocol::FarmerSpawnModule spawn;
        spawn.objId = 5;
        spawn.name = "Visitor";
        spawn.playerId = 555;
        spawn.partSelection = looks.ToNetworkModule();
        view->OnSpawn(spawn);
        view->OnStateSync(spawn);
        return view;
    }
    // A farmer without a customization gives an empty set, and the set makes the order of the part
    // ids irrelevant.
    static std::set<int32_t> Worn(const FarmerView& farmer) {
        const auto looks = farmer.GetCustomization();
        return looks ? std::set<int32_t>(looks->partIds.begin(), looks->partIds.end()) : std::set<int32_t>{};
    }

    engine::Handle<engine::GameObject> root;
    const CharacterPartSelection capAndDress{{150020, 150031, 150060}, 1, 2, MouthConfig::MaleDefaultConfig(),
                                             EyeConfig::MaleDefaultConfig()};
};

TEST_F(FarmerAppearanceTest, TheSpawnsLooksGoOnOnceTheSceneIsSynced) {
    FarmerView* farmer = Spawn(capAndDress);
    ASSERT_TRUE(farmer->swapper);
    EXPECT_FALSE(Worn(*farmer).contains(150020)) << "not before the sync";
    // No frame runs after this, so the looks have to go on within Set() itself.
    Game::IsSceneSyncCompleted().Set();
    EXPECT_EQ(Worn(*farmer), (std::set<int32_t>{150020, 150031, 150060}));
    EXPECT_EQ(farmer->GetCustomization()->hairColor, 2);
}

TEST_F(FarmerAppearanceTest, AnAppearanceChangeFromTheServerDressesTheFarmer) {
    Game::IsSceneSyncCompleted().Set();
    FarmerView* farmer = Spawn(capAndDress);
    const CharacterPartSelection shortHair({150011, 150030, 150060}, 0, 1, MouthConfig::FemaleDefaultConfig(),
                                           EyeConfig::FemaleDefaultConfig());
    // The new selection replaces the old one whole: 150020 and 150031 go, while 150060 stays
    // because both contain it.
    farmer->CharacterPartSelectionResponse(5, shortHair.ToNetworkModule());
    EXPECT_EQ(Worn(*farmer), (std::set<int32_t>{150011, 150030, 150060}));
    farmer->CharacterPartSelectionResponse(5, nullptr);  // logged, nothing changes
    EXPECT_EQ(Worn(*farmer), (std::set<int32_t>{150011, 150030, 150060}));
}

TEST_F(FarmerAppearanceTest, AFarmerGoneBeforeTheSyncIsNotDressed) {
    Spawn(capAndDress);
    engine::Object::DestroyImmediate(root.Get());
    Game::IsSceneSyncCompleted().Set();  // would reach a destroyed view if it were still waiting
    SUCCEED();
}

}  // namespace
}  // namespace tolvan
