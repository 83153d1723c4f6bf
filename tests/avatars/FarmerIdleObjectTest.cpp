// The prop in a farmer's hand in the window poses, from the shipped interface templates: the
// folded map for the world map, the phone for the social windows, nothing for the others;
// the server's pose messages switch it on the farmer they name.

#include <string>

#include <gtest/gtest.h>

#include "avatars/FarmerIdleObject.h"
#include "client/ClientTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Player.h"
#include "support/TestBundles.h"

namespace tolvan {
namespace {

using Pose = protocol::CharacterAnimationState;

class FarmerIdleObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        testing::TestBundles::UseAppVisualDatabase();
        farmer = engine::GameObject::Create("Farmer");
        hand = engine::GameObject::Create("Hand", farmer->transform());
        props = farmer->AddComponent<FarmerIdleObject>();
        props->idleObjectAnchor = hand->transform();
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(farmer);
        testing::TestBundles::ReleaseAppVisualDatabase();
    }

    // The prop's name as its template gives it, "" for none; it hangs at the hand.
    std::string Held() const {
        const engine::GameObject* prop = props->idleObjectModel.Get();
        if (prop == nullptr) return "";
        EXPECT_EQ(prop->ParentObject(), hand);
        return prop->name();
    }

    engine::Player player;
    engine::GameObject* farmer = nullptr;
    engine::GameObject* hand = nullptr;
    FarmerIdleObject* props = nullptr;
};

TEST_F(FarmerIdleObjectTest, EachWindowPoseHoldsItsPropAndTheOneBeforeGoes) {
    struct Case {
        Pose pose;
        const char* held;
    };
    // In order: each pose starts from the prop the one before left.
    const Case cases[] = {
        {Pose::UI_WORLD_MAP, "WorldMap(Clone)"}, {Pose::UI_SOCIAL, "MobilePhone(Clone)"}, {Pose::IDLE, ""},
        {Pose::UI_SOCIAL, "MobilePhone(Clone)"}, {Pose::UI_BUILD_MENU, ""},
    };
    engine::Handle<engine::GameObject> before;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pose));
        props->SwitchIdleObject(c.pose);
        player.RunFrames(1);
        EXPECT_FALSE(before.Exists()) << "the prop before is destroyed";
        EXPECT_EQ(Held(), c.held);
        before = props->idleObjectModel;
    }
}

TEST_F(FarmerIdleObjectTest, EnablingShowsThePropMakingThePhoneWhenThereIsNone) {
    props->EnableIdleObject(false);
    EXPECT_EQ(Held(), "") << "hiding makes nothing";
    props->EnableIdleObject(true);
    ASSERT_EQ(Held(), "MobilePhone(Clone)");
    const engine::Handle<engine::GameObject> phone = props->idleObjectModel;
    props->EnableIdleObject(false);
    EXPECT_FALSE(phone->activeSelf());
    props->EnableIdleObject(true);
    EXPECT_TRUE(phone->activeSelf());
    EXPECT_EQ(props->idleObjectModel, phone) << "the same phone comes back";

    engine::Object::DestroyImmediate(props);
    player.RunFrames(1);
    EXPECT_FALSE(phone.Exists()) << "the prop goes with the component";
}

}  // namespace
}  // namespace tolvan
