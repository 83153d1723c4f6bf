#pragma once

// Configuration records of the social features that carry data only.

#include <cstdint>
#include <vector>

#include "engine/ui/Sprite.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

class MatchmakingDesc : public ObjDesc {
public:
    int32_t maxJoinDuration = 0;
};

// The friend list refuses new friends once it holds maxFriends.
class FriendlistDesc : public ObjDesc {
public:
    int32_t timeout = 0;
    int32_t cooldown = 0;
    int32_t maxInvites = 0;
    int32_t maxFriends = 0;
};

class MilestoneReward {
public:
    int32_t level = 0;
    int32_t descId = 0;
    int32_t amount = 0;
};

class FriendReferralDesc : public ObjDesc {
public:
    std::vector<MilestoneReward> codeEnterReward;
    std::vector<MilestoneReward> milestones;
    std::vector<engine::SpriteRef> rewardOverrideImages;
    // Above this player level a code can no longer be entered.
    int32_t maxLevelForEnteringCode = 0;
};

// Friendship experience for harvesting and fishing together.
class FriendExpConfigDesc : public ObjDesc {
public:
    float coopFishingRadius = 0.0f;
    int32_t harvestFriendExp = 0;
    int32_t fishingFriendExp = 0;
};

// The companion's treasure finding.
class TreasureFindingDesc : public ObjDesc {
public:
    float chanceIncrement = 0.0f;
    int32_t maxWins = 0;
    int32_t failTimeout = 0;
    int32_t minSuccessTimeout = 0;
    int32_t maxSuccessTimeout = 0;
    int32_t initialCooldown = 0;
    float companionRadius = 0.0f;
    std::vector<int32_t> eligibleAnchorObjDescIds;
};

class DailyResetDesc : public ObjDesc {};
class UiNotificationElementDesc : public ObjDesc {};

}  // namespace tolvan
