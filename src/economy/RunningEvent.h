#pragma once

// One run of a timed event as the server announced it: its end, pass flag, offers and event
// experience, and what its start, approaching end and end bring on screen once the next scene
// is synced.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/EventPassItemReward.h"
#include "economy/Experience.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"
#include "protocol/EventEndedResponseModule.h"
#include "protocol/EventResponseModule.h"

namespace tolvan {

class EventDesc;
class ObjDesc;
class SceneView;

class RunningEvent : public std::enable_shared_from_this<RunningEvent> {
public:
    RunningEvent(int32_t uniqueId, int32_t eventDescId, bool isPremium,
                 const protocol::Nested<protocol::ExperienceModule>& experienceModule, int64_t endTime,
                 std::vector<int32_t> availableOffers, int32_t claimedOrderboardRewardsCount);
    ~RunningEvent();
    RunningEvent(const RunningEvent&) = delete;
    RunningEvent& operator=(const RunningEvent&) = delete;

    // The record, looked up on first use and kept; null, logged, when the design data lacks it.
    std::shared_ptr<const ::tolvan::EventDesc> EventDesc() const;

    // Posts the start and reloads the own farm when the player is on it; the started popup
    // follows the next scene sync.
    void OnBeginEvent();
    // The about-to-end popup waits for the next scene sync; nothing is reloaded.
    void OnEventAboutToEnd();
    // Posts the end and brings the player home from every scene but another player's farm; the
    // ended and compensation popups follow the next scene sync.
    void OnEndEvent(const protocol::EventEndedResponseModule& eventEndedResponse);

    void EventStartPopup();
    void EventAboutToEndPopup();
    void EventEndPopup();

    // Opens the claim window for the rows a level-up passed.
    void OnExperienceModified(const ExperienceModification& modification);
    // Row by row from startLevel up to endLevelExclusive - 1, free before pass within a row.
    std::optional<std::vector<EventPassItemReward>> GetRewardList(int32_t startLevel, int32_t endLevelExclusive,
                                                                  bool includeNormal, bool includePremium) const;
    // The claim window with every pass reward below the current level, row 0 included.
    void ShowPremiumBoughtRewards();

    // The event's level (1 without event experience).
    int32_t Level() const { return Experience ? Experience->CurrentLevel() : 1; }
    bool WaitsForSceneSync() const { return startPopupPending || aboutToEndPopupPending || endPopupPending; }

    // Drops rewards the design data does not know (logged), then orders customizations,
    // buildings, currencies and the rest, keeping the order within each.
    static std::vector<EventPassItemReward> SortRewards(const std::vector<EventPassItemReward>& rewards);
    static int32_t OrderOnType(const EventPassItemReward& entry);
    static std::string GetRewardCategoryName(const ObjDesc* desc);
    static engine::SpriteRef GetRewardSprite(int32_t rewardDescId, int width, int height);

    int32_t UniqueId = 0;
    int32_t DescId = 0;
    int64_t EndTime = 0;
    bool IsPremium = false;
    int32_t ClaimedOrderboardRewardsCount = 0;
    std::unique_ptr<::tolvan::Experience> Experience;
    std::vector<int32_t> AvailableOffers;
    // What the server said of this run so far.
    bool Started = false;
    bool AboutToEnd = false;
    bool Ended = false;
    // A pass purchase was sent and the server has not answered with this event's state yet.
    bool PassPurchasePending = false;

private:
    void ReloadOwnFarm();
    void ListenForSync(bool& pending);
    void OnSceneSynced();

    mutable std::shared_ptr<const ::tolvan::EventDesc> eventDesc;
    std::optional<protocol::EventEndedResponseModule> eventEndedResponse;
    bool startPopupPending = false;
    bool aboutToEndPopupPending = false;
    bool endPopupPending = false;
    bool listening = false;
};

}  // namespace tolvan
