#pragma once

// The head-up display's panel about the friend whose farm the player visits: the owner's
// name, level and portrait. It fills itself a frame after the scene is synced, from the farm
// when the level is one, else from the friend list's stand-in record, and follows the
// owner's level while it is shown.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/FriendModule.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class FarmerView;
struct FrameDelayedAction;

class FriendFarmInfoUi : public BaseUi {
public:
    static void RegisterType();

    // The player id of the friend list's record that stands in when the level is no farm.
    static constexpr int64_t StandInOwnerId = -2;

    engine::Handle<engine::Text> friendName;
    engine::Handle<engine::Text> friendLevel;
    engine::Handle<engine::Image> portrait;
    std::optional<protocol::FriendModule> owner;

    void OnDestroy() override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnSceneSynced();
    void Fill();
    void OnRemotePlayerLevelUpdated(const engine::Handle<FarmerView>& farmer);

    bool listening = false;
    std::shared_ptr<FrameDelayedAction> pendingFill;
};

}  // namespace tolvan
