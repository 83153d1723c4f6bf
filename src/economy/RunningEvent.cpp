/*
 * Follows one timed event from its begin notice to its end: the player's experience track, the
 * claim windows for rewards and three popups. The notices set a pending flag and share one
 * scene-sync subscription, and the popups run when that sync comes. Begin and end can also reload
 * the own farm. Gains on the track arrive through OnExperienceModified, which collects the rewards
 * of the levels passed. Events and windows receive shared_from_this, so the object must be owned
 * by a shared_ptr before a notice or a gain reaches it.
 */
#include "economy/RunningEvent.h"

#include <algorithm>
#include <string>

#include "avatars/records/CustomizationDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "economy/IEventWindows.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/EventDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "engine/app/Log.h"
#include "protocol/LoadSceneRequestModule.h"
#include "social/records/EmoteDesc.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

constexpr int32_t OwnFarmSceneGroupId = 210001;

// Null also when there is no front end yet, so callers treat a missing database like a missing
// record.
std::shared_ptr<ObjDesc> FindDesc(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById(descId) : nullptr;
}

std::string Localized(const std::string& key) { return LocalizableString::Get(key); }

}  // namespace

RunningEvent::RunningEvent(int32_t uniqueId, int32_t eventDescId, bool isPremium,
                           const protocol::Nested<protocol::ExperienceModule>& experienceModule, int64_t endTime,
                           std::vector<int32_t> availableOffers, int32_t claimedOrderboardRewardsCount)
    : UniqueId(uniqueId),
      DescId(eventDescId),
      EndTime(endTime),
      IsPremium(isPremium),
      ClaimedOrderboardRewardsCount(claimedOrderboardRewardsCount),
      AvailableOffers(std::move(availableOffers)) {
    // Desc ids are valid when positive: an invalid one names no record to build a track from.
    if (eventDescId <= 0) return;
    // The lookup reads DescId, which the initializer list has already set. An event without a
    // record or without event experience leaves Experience null.
    const auto desc = EventDesc();
    if (desc == nullptr || !desc->HasEventExperience()) return;
    Experience = std::make_unique<::tolvan::Experience>(desc);
    // The total the event starts with was earned before: it opens no claim window.
    Experience->SetExperience(experienceModule.empty() ? 0 : experienceModule->amount);
    // Subscribed after the starting total is set, so a change raised by that call finds no handler
    // here.
    Experience->OnExperienceModified.Subscribe(
        LocalEvent<ExperienceModification>::Handler(this, &RunningEvent::OnExperienceModified));
}

// The bus holds a plain pointer to this object, so a subscription still open must end with it. The
// flag is true from ListenForSync until the sync arrives.
RunningEvent::~RunningEvent() {
    if (listening) Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(this, &RunningEvent::OnSceneSynced);
}

std::shared_ptr<const EventDesc> RunningEvent::EventDesc() const {
    // Only a found record is kept. A failed lookup is logged and tried again on the next call.
    if (eventDesc == nullptr) {
        FrontEnd* frontEnd = FrontEnd::Instance();
        eventDesc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<::tolvan::EventDesc>(DescId) : nullptr;
        if (eventDesc == nullptr) engine::Debug::LogError("Events: there is no event record " + std::to_string(DescId));
    }
    return eventDesc;
}

// The argument is the flag of the popup to show. A second notice before the sync sets its own flag
// and reuses the open subscription, so OnSceneSynced is not registered twice.
void RunningEvent::ListenForSync(bool& pending) {
    pending = true;
    if (listening) return;
    listening = true;
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &RunningEvent::OnSceneSynced);
}

// One subscription serves the three popups: each runs once at the first sync after its notice,
// started before about-to-end before ended, as the notices come in a run.
void RunningEvent::OnSceneSynced() {
    // Reset before the popups run, so a notice arriving while one of them opens subscribes anew
    // for the following sync.
    listening = false;
    Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(this, &RunningEvent::OnSceneSynced);
    if (startPopupPending) EventStartPopup();
    if (aboutToEndPopupPending) EventAboutToEndPopup();
    if (endPopupPending) EventEndPopup();
}

void RunningEvent::ReloadOwnFarm() {
    // Posted before the request goes out: PlayerExp answers it by holding back the level-up window
    // and waiting for the next scene sync, and must be waiting before that sync can come.
    Game::EventBus().Post<TolvanEvent::LoadingFarmForEvent>(shared_from_this());
    if (!ModuleSender::SendToServer(protocol::LoadSceneRequestModule(OwnFarmSceneGroupId, true)))
        engine::Debug::LogError("RunningEvent: the own farm could not be reloaded: no connection");
}

void RunningEvent::OnBeginEvent() {
    Started = true;
    Game::EventBus().Post<TolvanEvent::OnBeginEvent>(shared_from_this());
    // Subscribed before the reload below, so the sync that ends the reload already finds the popup
    // pending. Outside the own farm there is no reload, and the popup waits for whatever sync
    // comes next.
    ListenForSync(startPopupPending);
    IEventWindows* windows = IEventWindows::Reach("RunningEvent.OnBeginEvent");
    if (windows != nullptr && windows->CurrentScene() == EventSceneKind::Own) ReloadOwnFarm();
}

void RunningEvent::OnEventAboutToEnd() {
    AboutToEnd = true;
    engine::Debug::Log("Event about to end!");
    ListenForSync(aboutToEndPopupPending);
}

void RunningEvent::OnEndEvent(const protocol::EventEndedResponseModule& eventEndedResponse_) {
    Ended = true;
    // Kept as a copy because EventEndPopup reads it at a later sync, when the message itself may
    // be gone.
    eventEndedResponse = eventEndedResponse_;
    Game::EventBus().Post<TolvanEvent::OnEndEvent>(shared_from_this());
    ListenForSync(endPopupPending);
    IEventWindows* windows = IEventWindows::Reach("RunningEvent.OnEndEvent");
    if (windows == nullptr) return;
    const EventSceneKind scene = windows->CurrentScene();
    // Wider than at the begin: any scene other than none or another player's farm leads to a
    // reload of the own farm.
    if (scene == EventSceneKind::None || scene == EventSceneKind::OthersFarm) return;
    ReloadOwnFarm();
}

void RunningEvent::EventStartPopup() {
    // Cleared before the early returns, so a popup that cannot be shown is used up and not tried
    // again at the next sync.
    startPopupPending = false;
    const auto desc = EventDesc();
    if (desc == nullptr || desc->eventStartedPopupImage == nullptr) return;
    IEventWindows* windows = IEventWindows::Reach("RunningEvent.EventStartPopup");
    if (windows == nullptr) return;
    windows->OpenStartedPopup({desc->eventStartedPopupImage, desc->eventStartedBackgroundImage,
                               Localized(desc->locaName), Localized("events.popup.eventstarted.body"),
                               Localized("events.popup.eventstarted.subtext"), false, shared_from_this()});
}

void RunningEvent::EventAboutToEndPopup() {
    aboutToEndPopupPending = false;
    const auto desc = EventDesc();
    if (desc == nullptr || desc->eventStartedPopupImage == nullptr) return;
    IEventWindows* windows = IEventWindows::Reach("RunningEvent.EventAboutToEndPopup");
    if (windows == nullptr) return;
    // The localized event name serves twice, as the header and as the value for eventName in the
    // body text.
    const std::string name = Localized(desc->locaName);
    windows->QueueStartedPopup(
        {desc->eventStartedPopupImage, desc->eventStartedBackgroundImage, name,
         LocalizableString("events.popup.eventabouttoend.body", false, "eventName", name).ToString(),
         Localized("events.popup.eventabouttoend.subtext"), true, shared_from_this()});
}

void RunningEvent::EventEndPopup() {
    endPopupPending = false;
    if (!eventEndedResponse) return;
    IEventWindows* windows = IEventWindows::Reach("RunningEvent.EventEndPopup");
    if (windows == nullptr) return;
    const auto desc = EventDesc();
    // A trophy id of -1 means none was won. That skips the trophy popup but not the compensation
    // below, which depends on the coins alone.
    if (eventEndedResponse->trophyDescId != -1 && desc != nullptr) {
        // Level 1 is the starting point and counts as tier 0. With a maxLevel of 11, a player at
        // level 4 has tier 3, the bar text reads 3/10, and the slider stands at 3 of 10.
        const int32_t tier = Level() - 1;
        EventEndedPopupContent content;
        content.header = Localized(desc->locaName);
        content.headline = Localized("events.popup.eventended.headline") + std::to_string(tier);
        content.body = Localized("events.popup.eventended.body");
        content.bronzeText = Localized("events.popup.eventended.bronze");
        content.silverText = Localized("events.popup.eventended.silver");
        content.goldText = Localized("events.popup.eventended.gold");
        content.progressBarText = std::to_string(tier) + "/" + std::to_string(desc->maxLevel - 1);
        // Fewer than the three trophy rows show no trophy art rather than a partial podium.
        if (desc->eventEndRewards.size() >= 3) {
            content.hasRewardVisuals = true;
            // The position in eventEndRewards decides the medal: row 0 is bronze, row 1 silver,
            // row 2 gold. Further rows are not shown.
            content.bronzeReward = GetRewardSprite(desc->eventEndRewards[0].reward.descId, 128, 128);
            content.silverReward = GetRewardSprite(desc->eventEndRewards[1].reward.descId, 128, 128);
            content.goldReward = GetRewardSprite(desc->eventEndRewards[2].reward.descId, 128, 128);
            content.reward = GetRewardSprite(eventEndedResponse->trophyDescId, 256, 256);
            // The trophy's record may be missing; name and category then stay empty and the popup
            // still opens.
            const auto trophy = FindDesc(eventEndedResponse->trophyDescId);
            content.rewardName = trophy != nullptr ? Localized(trophy->locaName) : std::string();
            content.rewardType = GetRewardCategoryName(trophy.get());
        }
        content.sliderMax = static_cast<float>(desc->maxLevel - 1);
        content.sliderValue = static_cast<float>(tier);
        windows->QueueEndedPopup(content);
    }
    // Queued after the trophy popup when both apply.
    if (eventEndedResponse->coinsEarned > 0) windows->QueueCompensationPopup(*eventEndedResponse);
}

void RunningEvent::OnExperienceModified(const ExperienceModification& modification) {
    if (modification.result != ExperienceModification::Result::LevelUp) return;
    // The end level is exclusive: going from level 2 to 4 collects the rewards listed for levels 2
    // and 3, and those of level 4 wait until that level is passed. A gain across several levels
    // thus opens one window with all of them.
    const auto rewards = GetRewardList(modification.previousLevel, modification.newLevel, true, IsPremium);
    if (!rewards || rewards->empty()) return;
    if (IEventWindows* windows = IEventWindows::Reach("RunningEvent.OnExperienceModified"))
        windows->OpenClaimWindow(shared_from_this(), *rewards, IsPremium, false, modification.newLevel);
}

// Returns nullopt when neither kind is asked for, and an empty list when the record is missing or
// the range holds no rewards. Within a level the normal rewards come before the premium ones, and
// each entry remembers which kind it is.
std::optional<std::vector<EventPassItemReward>> RunningEvent::GetRewardList(int32_t startLevel,
                                                                            int32_t endLevelExclusive,
                                                                            bool includeNormal,
                                                                            bool includePremium) const {
    if (!includeNormal && !includePremium) {
        engine::Debug::LogError("Must include at least 1 type of reward");
        return std::nullopt;
    }
    std::vector<EventPassItemReward> rewards;
    const auto desc = EventDesc();
    if (desc == nullptr) return rewards;
    for (int32_t level = startLevel; level < endLevelExclusive; ++level) {
        if (includeNormal)
            for (const DescAmount& reward : desc->GetLevelRewards(level, false)) rewards.push_back({reward, false});
        if (includePremium)
            for (const DescAmount& reward : desc->GetLevelRewards(level, true)) rewards.push_back({reward, true});
    }
    return rewards;
}

void RunningEvent::ShowPremiumBoughtRewards() {
    // Covers the levels already passed, from 0 up to but not including the current one, with
    // premium rewards alone. Unlike after a level-up, the window opens even when the list is
    // empty.
    const auto rewards = GetRewardList(0, Level(), false, true);
    if (IEventWindows* windows = IEventWindows::Reach("RunningEvent.ShowPremiumBoughtRewards"))
        windows->OpenClaimWindow(shared_from_this(), rewards.value_or(std::vector<EventPassItemReward>{}), true,
                                 true, Level());
}

// Entries without a design record are logged and dropped before sorting. The sort is stable, so
// rewards of one kind keep their given order: currency A, building, currency B becomes building,
// currency A, currency B.
std::vector<EventPassItemReward> RunningEvent::SortRewards(const std::vector<EventPassItemReward>& rewards) {
    std::vector<EventPassItemReward> known;
    for (const EventPassItemReward& reward : rewards) {
        if (FindDesc(reward.Reward.descId) == nullptr) {
            engine::Debug::LogError("Cannot find reward for event pass; desc for descId '" +
                                    std::to_string(reward.Reward.descId) + "' is NULL");
            continue;
        }
        known.push_back(reward);
    }
    std::stable_sort(known.begin(), known.end(), [](const EventPassItemReward& a, const EventPassItemReward& b) {
        return OrderOnType(a) < OrderOnType(b);
    });
    return known;
}

// Smaller values sort first: customizations, buildings, currencies, then everything else at 0. The
// cast of a null record fails each time, so it too ends at 0.
int32_t RunningEvent::OrderOnType(const EventPassItemReward& entry) {
    const auto desc = FindDesc(entry.Reward.descId);
    if (std::dynamic_pointer_cast<CustomizationDesc>(desc)) return -3;
    if (std::dynamic_pointer_cast<BuildingDesc>(desc)) return -2;
    if (std::dynamic_pointer_cast<CurrencyDesc>(desc)) return -1;
    return 0;
}

// Null and kinds not listed here give an empty string, so the caller needs no check of its own.
std::string RunningEvent::GetRewardCategoryName(const ObjDesc* desc) {
    if (desc == nullptr) return {};
    if (dynamic_cast<const CustomizationDesc*>(desc)) return Localized("events.reward.category.customization");
    if (dynamic_cast<const BuildingDesc*>(desc)) return Localized("events.reward.category.decoration");
    if (dynamic_cast<const CurrencyDesc*>(desc)) return Localized("events.reward.category.currency");
    if (dynamic_cast<const ExperienceDesc*>(desc)) return Localized("events.reward.category.exp");
    if (dynamic_cast<const EnergyDesc*>(desc)) return Localized("events.reward.category.energy");
    // An emote that also has a farmer animation gets the combined category, the others the plain
    // emoticon one.
    if (const auto* emote = dynamic_cast<const EmoteDesc*>(desc))
        return Localized(emote->FarmerAnimNoTool ? "events.reward.category.animation_and_emoticon"
                                                 : "events.reward.category.emoticon");
    return {};
}

engine::SpriteRef RunningEvent::GetRewardSprite(int32_t rewardDescId, int width, int height) {
    const auto desc = FindDesc(rewardDescId);
    // The icon call needs this argument; its value is not used afterwards.
    bool generated = false;
    return desc != nullptr ? RecordExtensionMethods::GetIcon(desc.get(), generated, width, height) : nullptr;
}

}  // namespace tolvan
