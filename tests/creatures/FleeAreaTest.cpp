// Flee areas: the free spot off an area on the square spiral, and the layers of the area's
// objects during and after a flee pass.

#include "creatures/flee/FleeFromTruckArea.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/events/EventBus.h"
#include "creatures/CreatureTestSupport.h"
#include "engine/physics/BoxCollider.h"

namespace tolvan {
namespace {

using engine::Vector3;

class FleeAreaTest : public testing::CreatureTest {
protected:
    // A 4 x 4 patch around the origin, its child on a layer of its own.
    FleeFromTruckArea* Area(int layer) {
        engine::GameObject* object = engine::GameObject::Create("Truck stop");
        object->SetLayer(layer);
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->SetSize({4, 0.2f, 4});
        engine::GameObject* child = engine::GameObject::Create("Marker", object->transform());
        child->SetLayer(3);
        objects.push_back(object);
        return object->AddComponent<FleeFromTruckArea>();
    }
};

TEST_F(FleeAreaTest, TheFreeSpotIsTheFirstSpiralCellOffTheAreaOnTheMesh) {
    FleeFromTruckArea* area = Area(AbstractFleeArea::FleeTestLayer);
    EXPECT_TRUE(AbstractFleeArea::StandsOnArea({0, 0, 0}));
    const Vector3 spot = AbstractFleeArea::FindFreeSpot({1.5f, 0, 0}, 0.5f, -1);
    EXPECT_FALSE(AbstractFleeArea::StandsOnArea(spot));
    // The edge is one cell away, so the spot lies on the spiral's second ring around the actor.
    EXPECT_GT(spot.x, 2.0f);
    EXPECT_LE(std::abs(spot.x - 1.5f), 1.01f);
    EXPECT_LE(std::abs(spot.z), 1.01f);
    (void)area;
}

TEST_F(FleeAreaTest, WithoutAFreeSpotTheActorStaysWhereItIs) {
    // Off the mesh, every candidate lacks a mesh point.
    const Vector3 far{100, 0, 100};
    EXPECT_EQ(AbstractFleeArea::FindFreeSpot(far, 0.5f, -1), far);
}

TEST_F(FleeAreaTest, APassUsesTheFleeLayerAndPutsEveryObjectOnTheAreaLayerAfterwards) {
    FleeFromTruckArea* area = Area(0);
    Farmer({0, 0, 0});  // stands on the area, has no movement to walk with
    Farmer({6, 0, 0});  // next to it
    EXPECT_FALSE(AbstractFleeArea::StandsOnArea({0, 0, 0})) << "outside a pass the area is on its own layer";
    Game::EventBus().Post<TolvanEvent::OnOrderCompleted>(1);
    EXPECT_EQ(area->gameObject()->layer(), 0);
    EXPECT_EQ(area->transform()->GetChild(0)->gameObject()->layer(), 0);
}

}  // namespace
}  // namespace tolvan
