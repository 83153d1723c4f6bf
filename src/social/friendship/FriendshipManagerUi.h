#pragma once

// Shows gains of friendship experience: the bar toast and a level-up window per new level
// from level 2 on, queued behind other popups; keeps the other farmers' name plates up to
// date when relations arrive. It lives on the user interface's root.

#include <cstdint>
#include <memory>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class FarmerView;
class FriendLevelUpUi;
class FriendRelation;
class FriendshipXpBarUi;

class FriendshipManagerUi : public BaseUi {
public:
    engine::Handle<FriendshipXpBarUi> xpBarUi;
    engine::Handle<FriendLevelUpUi> friendLevelUi;

    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

    void HandleFriendExpGained(const std::shared_ptr<FriendRelation>& relation);
    void HandleFriendRelationSet(const std::shared_ptr<FriendRelation>& relation);
    static void UpdatePlayerNamePlate(const std::shared_ptr<FriendRelation>& relation);
    static void ShowNamePlateOfPlayer(FarmerView* farmerView);

private:
    bool CreateChildren();
};

}  // namespace tolvan
