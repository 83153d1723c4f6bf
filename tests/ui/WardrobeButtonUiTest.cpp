// The wardrobe button finds the house's wardrobe building by its variants in their order.

#include "ui/hud/WardrobeButtonUi.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {
namespace {

// Fills the shared view registry with buildings, each under an object id and with its own desc id,
// and checks which one the button's search returns; TearDown empties the registry, since it
// outlives the test.
class WardrobeButtonUiTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        ObjViewRegistry::Instance().DestroyAllViews();
        EngineTest::TearDown();
    }
    ObjView* Building(int32_t objId, int32_t descId) {
        auto* view = engine::GameObject::Create("Building")->AddComponent<SpawnableObjectView>();
        auto desc = std::make_shared<SpawnableObjectDesc>();
        desc->id = descId;
        view->ObjDesc = desc;
        ObjViewRegistry::Instance().RegisterView(objId, view);
        return view;
    }
};

TEST_F(WardrobeButtonUiTest, TheFirstVariantInTheListWins) {
    EXPECT_EQ(WardrobeButtonUi::FindWardrobeObject(), nullptr);
    // Registered first and still passed over: the winner has neither the first registration, the
    // lowest or highest object id, nor the smallest desc id.
    Building(1, 430239);
    ObjView* second = Building(2, 430237);
    Building(3, 230061);
    EXPECT_EQ(WardrobeButtonUi::FindWardrobeObject(), second);
}

}  // namespace
}  // namespace tolvan
