/*
 * Builds the friend-list entry of the fake friend from its configuration, with a name looked up
 * anew on each call.
 */
#include "world/records/FakeFriendConfigDesc.h"

#include "core/loca/Loca.h"

namespace tolvan {

std::string FakeFriendConfigDesc::FakeFriendName() const { return Loca::GetExternal(locaName); }

protocol::FriendModule FakeFriendConfigDesc::ToFriendModule() const {
    protocol::FriendModule friendModule;
    // The constant is negative and shared by all such records, so code can recognise the entry by
    // its id alone.
    friendModule.playerId = FakeFriendPlayerId;
    friendModule.timestamp = 0;
    friendModule.name = FakeFriendName();
    friendModule.state = protocol::FriendModule::State::ONLINE;
    friendModule.sceneType = protocol::SceneType::FARM;
    friendModule.appearance = appearance.ToNetworkModule();
    friendModule.level = level;
    friendModule.isNew = false;
    return friendModule;
}

}  // namespace tolvan
