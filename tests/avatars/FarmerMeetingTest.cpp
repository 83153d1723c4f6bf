// Other players' farmers on the farm of the app package: each is met once, the first time it
// comes within 5 units of the own farmer, and only a player who is no friend yet is told to
// the server; the poses the server sends reach the farmer they name.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "avatars/FarmersOnTheFarm.h"

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "avatars/IPlayerRelations.h"
#include "avatars/records/FarmerDesc.h"
#include "engine/time/Player.h"
#include "protocol/CharacterAnimationActivityModule.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/FirstTimeMeetRequestModule.h"
#include "support/ContentFarmLevel.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "support/ScopedPort.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

constexpr int64_t kMyId = testing::FarmersOnTheFarm::kMyId;

class KnownFriends final : public IPlayerRelations {
public:
    std::optional<int32_t> FriendRelationWith(int64_t playerId) const override {
        const auto found = relations.find(playerId);
        return found != relations.end() ? std::optional<int32_t>(found->second) : std::nullopt;
    }
    std::map<int64_t, int32_t> relations;
};

class FarmerMeetingTest : public testing::FarmersOnTheFarm {
protected:
    std::vector<int64_t> Met() const {
        std::vector<int64_t> met;
        for (const auto* request : sender.Sent<protocol::FirstTimeMeetRequestModule>())
            met.push_back(request->otherPlayerId);
        return met;
    }

    KnownFriends friends;
    testing::ScopedPort<IPlayerRelations> relations{&friends};
};

TEST_F(FarmerMeetingTest, EachStrangerIsMetOnceWithinFiveUnitsAndFriendsAreNotTold) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    FarmerView* near = Spawn(2, 2002, engine::Vector3(3.0f, 0.0f, 0.0f));
    FarmerView* far = Spawn(3, 3003, engine::Vector3(0.0f, 0.0f, 12.0f));
    FarmerView* buddy = Spawn(4, 4004, engine::Vector3(-2.0f, 0.0f, 0.0f));
    friends.relations[4004] = 12;
    ASSERT_TRUE(me && near && far && buddy);
    player.RunFrames(1);
    EXPECT_EQ(Met(), std::vector<int64_t>{2002}) << "a farmer spawned within range is met on the first frame";
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Other Player Entered Range: Farmer4 - Friend Relation: 12"));

    // The far farmer comes near; the near one leaves and comes back.
    far->SetPosition(engine::Vector3(0.0f, 0.0f, 4.0f));
    near->SetPosition(engine::Vector3(20.0f, 0.0f, 0.0f));
    player.RunFrames(2);
    near->SetPosition(engine::Vector3(2.0f, 0.0f, 0.0f));
    player.RunFrames(2);
    EXPECT_EQ(Met(), (std::vector<int64_t>{2002, 3003}));
}

TEST_F(FarmerMeetingTest, TheServersPosesReachOnlyTheFarmerTheyName) {
    FarmerView* me = Spawn(1, kMyId, engine::Vector3::zero);
    FarmerView* other = Spawn(2, 2002, engine::Vector3(10.0f, 0.0f, 0.0f));
    ASSERT_TRUE(me && other);
    using Pose = protocol::CharacterAnimationState;
    struct Case {
        const char* name;
        Pose pose;
        ActorState after;
    };
    // In order: each pose starts from where the one before left the farmer.
    const Case cases[] = {
        {"sits down", Pose::IDLE_SIT, ActorState::Sitting},
        {"falls asleep", Pose::IDLE_SLEEP, ActorState::Sleeping},
        {"opens the map", Pose::UI_WORLD_MAP, ActorState::OpeningWorldMap},
        {"stands up from the map", Pose::IDLE, ActorState::Idle},
        {"looks at the phone", Pose::UI_SOCIAL, ActorState::OpeningFriendUi},
        {"plans a building: nothing", Pose::UI_BUILD_MENU, ActorState::OpeningFriendUi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjView::Dispatch(protocol::CharacterAnimationActivityModule(2, c.pose), 2);
        EXPECT_EQ(other->State(), c.after);
        EXPECT_EQ(me->State(), ActorState::Idle);
    }
    other->SetState(ActorState::InteractingWithObject);
    ObjView::Dispatch(protocol::CharacterAnimationActivityModule(2, Pose::UI_SOCIAL), 2);
    EXPECT_EQ(other->State(), ActorState::InteractingWithObject) << "no phone while working on an object";
}

}  // namespace
}  // namespace tolvan
