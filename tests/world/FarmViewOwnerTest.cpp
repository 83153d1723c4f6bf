// A farm's owner as its view names it: the player in the own scene, a friend from the friend
// list, and a stranger, who is logged and shown as unknown; the "ownername" text value follows.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/ports/SceneResolverSources.h"
#include "core/Account.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "support/LogCapture.h"
#include "support/ScopedPort.h"
#include "core/events/EventBus.h"
#include "engine/ui/Text.h"
#include "protocol/SetNameSuccessResponseModule.h"
#include "world/views/FarmNameSign.h"
#include "world/views/FarmView.h"
#include "world/views/IFarmOwners.h"

namespace tolvan {
namespace {

// Runs FarmView, FarmNameSign and SceneResolverSources against a fake owner source held in the
// IFarmOwners port. The fixture sets the player's id first, because a farm counts as the player's
// own when its OwnerId equals that id. A farm is asked directly for name and level, or is put into
// Game::GameLevel, from where the text source and the sign read it. The fixture remembers one farm
// object at a time and removes it at the end.
constexpr int64_t kMe = 500;
constexpr int64_t kFriend = 501;
constexpr int64_t kStranger = 502;

// Knows exactly one friend, so any other id takes the path of an owner who is not found.
struct KnownOwners final : IFarmOwners {
    std::string MyName() const override { return "Me"; }
    int32_t MyLevel() const override { return 6; }
    std::optional<protocol::FriendModule> FindFriend(int64_t playerId) const override {
        // Misses are counted as well; the counter is mutable because the lookup is const.
        ++lookups;
        if (playerId != kFriend) return std::nullopt;
        protocol::FriendModule entry;
        entry.playerId = kFriend;
        entry.name = "Farah";
        entry.level = 11;
        return entry;
    }
    mutable int lookups = 0;
};

class FarmViewOwnerTest : public ::testing::Test {
protected:
    void SetUp() override { Game::Account().MyPlayerId = kMe; }
    void TearDown() override {
        // The shared level handle is emptied before the farm it may refer to is destroyed.
        Game::GameLevel().Reset();
        if (object != nullptr) engine::Object::DestroyImmediate(object);
        Game::Account().MyPlayerId = 0;
    }
    // Remembers only the latest object, so a test that needs a second farm destroys the first one
    // itself.
    FarmView* Farm(int64_t ownerId) {
        object = engine::GameObject::Create("Farm");
        auto* farm = object->AddComponent<FarmView>();
        farm->OwnerId = ownerId;
        return farm;
    }

    KnownOwners owners;
    // Declared after owners and therefore destroyed before it, so the port does not outlast the
    // object it points to.
    testing::ScopedPort<IFarmOwners> known{&owners};
    engine::GameObject* object = nullptr;
};

TEST_F(FarmViewOwnerTest, TheOwnerIsThePlayerAFriendOrUnknown) {
    struct Case {
        int64_t ownerId;
        std::string name;
        int32_t level;
        bool logged;
    };
    const Case cases[] = {{kMe, "Me", 6, false}, {kFriend, "Farah", 11, false}, {kStranger, "Unknown", -1, true}};
    for (const Case& c : cases) {
        // A fresh capture for each case keeps an error logged for one owner out of the next case's
        // check.
        testing::LogCapture log;
        FarmView* farm = Farm(c.ownerId);
        EXPECT_EQ(farm->OwnerName(), c.name);
        EXPECT_EQ(farm->OwnerLevel(), c.level);
        EXPECT_EQ(log.Contains(engine::LogType::Error, "Owner not found in friendslist"), c.logged) << c.name;
        engine::Object::DestroyImmediate(object);
        // TearDown destroys whatever is still remembered here, so a destroyed object must be
        // forgotten.
        object = nullptr;
    }
}

TEST_F(FarmViewOwnerTest, TheFriendIsLookedUpOnceAndNamesTheOwnerInTexts) {
    FarmView* farm = Farm(kFriend);
    Game::GameLevel() = engine::Handle<SceneView>(farm);
    SceneResolverSources texts;
    EXPECT_EQ(texts.FarmOwnerName(), std::optional<std::string>("Farah"));
    EXPECT_EQ(farm->OwnerLevel(), 11);
    // Name and level together cost one lookup: the view keeps the entry it found for the name and
    // takes the level from it.
    EXPECT_EQ(owners.lookups, 1);
    Game::GameLevel().Reset();
    EXPECT_EQ(texts.FarmOwnerName(), std::nullopt) << "off farms the own name stands in";
}

// The sign names the farm's owner, again after the player's own name changed, and keeps
// its text where no farm is shown.
TEST_F(FarmViewOwnerTest, TheFarmNameSignShowsTheOwnerOfTheFarmShown) {
    engine::GameObject* signObject = engine::GameObject::Create("Sign");
    auto* sign = signObject->AddComponent<FarmNameSign>();
    sign->NameText = engine::Handle<engine::Text>(signObject->AddComponent<engine::Text>());
    sign->ShowOwnerName();
    EXPECT_EQ(sign->NameText->text(), "") << "no farm shown";
    FarmView* farm = Farm(kFriend);
    Game::GameLevel() = engine::Handle<SceneView>(farm);
    sign->ShowOwnerName();
    EXPECT_EQ(sign->NameText->text(), "Farah");
    // The friend's name has been fetched by now, so this also checks that it does not stick once
    // the owner id changes.
    farm->OwnerId = kMe;
    // The module is left empty, so "Me" can only come from the owner source and not from the
    // event. The sign refreshes on the event alone, as ShowOwnerName is not called again.
    Game::EventBus().Post<TolvanEvent::NameSetValid>(protocol::SetNameSuccessResponseModule{});
    EXPECT_EQ(sign->NameText->text(), "Me");
    engine::Object::DestroyImmediate(signObject);
}

}  // namespace
}  // namespace tolvan
