/*
 * Schedules phone reminders from game events and removes them when they no longer apply. Start
 * publishes the manager, initializes the channel, handles the last notification and then applies
 * the seven settings, which switch the groups and their event listeners on or off. While a group
 * is on, its handlers work out an id and a delivery time and pass them to ScheduleRule, which
 * settles conflicts between reminders of one id and leaves the spacing check to
 * ScheduleNotificationLimited. Events that end a wait cancel by id.
 */
#include "services/notifications/TolvanNotificationsManager.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/GameSettings.h"
#include "core/loca/Loca.h"
#include "core/loca/LocalizableString.h"
#include "economy/Energy.h"
#include "economy/records/EnergyDesc.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "net/time/ServerTime.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "protocol/CargoModule.h"
#include "services/notifications/AndroidNotificationsPlatform.h"
#include "services/notifications/NotificationTime.h"
#include "services/analytics/Tracking.h"

namespace tolvan {

namespace {

constexpr int64_t Hour = 3600000;  // ms
constexpr int64_t Day = 24 * Hour;

struct GroupLines {
    const char* on;
    const char* off;
};

// Indexed by the value of NotificationGroup, so the rows must stay in the order of that enum.
// OnDestroy also takes its number of groups from here.
constexpr std::array<GroupLines, 7> Lines{{
    {"Subscribed to general notifications", "UnSubscribed and cancelled general notifications"},
    {"Subscribed to cargoboard notifications", "UnSubscribed and cancelled cargoboard notifications"},
    {"Subscribed to building notifications", "UnSubscribed and cancelled building notifications"},
    {"Subscribed to energy notifications", "UnSubscribed and cancelled energy notifications"},
    {"Subscribed to production notifications", "UnSubscribed and cancelled production notifications"},
    {"Subscribed to crafting notifications", "UnSubscribed and cancelled crafting notifications"},
    {"Subscribed to crops notifications", "UnSubscribed and cancelled crops notifications"},
}};

// Switches one rule's listener on or off.
using Toggle = void (*)(TolvanNotificationsManager* manager, bool listen);

// Event and handler are template arguments, so every pairing becomes a plain function of one type,
// and pairings with different payloads fit in one table.
template <TolvanEvent E, auto Handler>
void Listening(TolvanNotificationsManager* manager, bool listen) {
    Game::EventBus().SetListening<E>(listen, manager, Handler);
}

struct Trigger {
    NotificationGroup group;
    Toggle toggle;
};

// A group can have two rows, one that schedules and one that cancels, and Subscribe switches them
// together. General has no row because its reminder is scheduled by a direct call. A new event
// group needs rows here, a flag in SubscribedFlag and a line pair in Lines.
const std::vector<Trigger>& Triggers() {
    static const std::vector<Trigger> triggers{
        {NotificationGroup::CargoboardReturned,
         &Listening<TolvanEvent::OnCargoFilled, &TolvanNotificationsManager::OnCargoFilled>},
        {NotificationGroup::BuildingFinished,
         &Listening<TolvanEvent::BuildDurationRunning, &TolvanNotificationsManager::OnBuildDurationRunning>},
        {NotificationGroup::BuildingFinished,
         &Listening<TolvanEvent::BuildDurationSkipped, &TolvanNotificationsManager::OnBuildDurationSkipped>},
        {NotificationGroup::EnergyRefilled,
         &Listening<TolvanEvent::EnergySet, &TolvanNotificationsManager::OnEnergySet>},
        {NotificationGroup::ProductionReady,
         &Listening<TolvanEvent::ProductionStarted, &TolvanNotificationsManager::OnProductionStarted>},
        {NotificationGroup::ProductionReady,
         &Listening<TolvanEvent::ProductionFinished, &TolvanNotificationsManager::OnProductionFinished>},
        {NotificationGroup::CraftingReady,
         &Listening<TolvanEvent::CraftingUpdate, &TolvanNotificationsManager::OnCraftingUpdate>},
        {NotificationGroup::CropsReady,
         &Listening<TolvanEvent::CropPlantedClientside, &TolvanNotificationsManager::OnCropPlanted>},
        {NotificationGroup::CropsReady,
         &Listening<TolvanEvent::PlotReadyToHarvest, &TolvanNotificationsManager::OnPlotReadyToHarvest>},
    };
    return triggers;
}

}  // namespace

void TolvanNotificationsManager::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<TolvanNotificationsManager>("Tolvan.TolvanNotificationsManager")
            .Field("minSecondsBetweenNotifications", &TolvanNotificationsManager::minSecondsBetweenNotifications);
        return true;
    }();
    (void)registered;
}

void TolvanNotificationsManager::Awake() { Game::NativeNotifications() = this; }

void TolvanNotificationsManager::Start() {
    Game::NativeNotifications() = this;
    Initialize({GameNotificationChannel("default", "Default Channel", "Generic notifications")});
    // A last notification whose time has passed is counted as a click and dismissed. One without
    // an id, without a time or with a time still ahead is left alone.
    if (auto last = GetLastNotification();
        last && last->Id() && last->DeliveryTime() && *last->DeliveryTime() < NotificationTime::UtcNow()) {
        Tracking::TrackNotificationClick();
        DismissNotification(*last->Id());
    }
    GameSettings& settings = Game::Settings();
    SetNotificationGeneralEnabled(settings.NotificationGeneralEnabled.CurrentSetting());
    SetNotificationCargoboardReturnedEnabled(settings.NotificationCargoBoardReturnedEnabled.CurrentSetting());
    SetNotificationBuildingFinishedEnabled(settings.NotificationBuildingFinishedEnabled.CurrentSetting());
    SetNotificationEnergyRefilledEnabled(settings.NotificationEnergyRefilledEnabled.CurrentSetting());
    SetNotificationProductionReadyEnabled(settings.NotificationProductionReadyEnabled.CurrentSetting());
    SetNotificationCraftingReadyEnabled(settings.NotificationCraftingReadyEnabled.CurrentSetting());
    SetNotificationCropsReadyEnabled(settings.NotificationCropsReadyEnabled.CurrentSetting());
}

TolvanNotificationsManager* TolvanNotificationsManager::instance = nullptr;

TolvanNotificationsManager* TolvanNotificationsManager::Instance() {
    if (instance == nullptr)
        engine::Debug::LogError("TolvanNotificationsManager.Instance is null? Probably accessed to early?");
    return instance;
}

// Null means that the group has no listeners to switch, which holds for General; Subscribe and
// IsSubscribed both rely on it.
bool* TolvanNotificationsManager::SubscribedFlag(NotificationGroup group) {
    switch (group) {
        case NotificationGroup::General: return nullptr;
        case NotificationGroup::CargoboardReturned: return &isCargoboardReturnedSubscribed;
        case NotificationGroup::BuildingFinished: return &isBuildingFinishedSubscribed;
        case NotificationGroup::EnergyRefilled: return &isEnergyRefilledSubscribed;
        case NotificationGroup::ProductionReady: return &isProductionReadySubscribed;
        case NotificationGroup::CraftingReady: return &isCraftingReadySubscribed;
        case NotificationGroup::CropsReady: return &isCropsReadySubscribed;
    }
    return nullptr;
}

bool TolvanNotificationsManager::IsSubscribed(NotificationGroup group) const {
    // The cast only reuses the non-const lookup; the flag is read and not written.
    const bool* flag = const_cast<TolvanNotificationsManager*>(this)->SubscribedFlag(group);
    return flag != nullptr && *flag;
}

// Uses Subscribe and not SetGroup: the listeners must go because the event bus was given this
// object's address, but the reminders are not cancelled, since they are to reach the player while
// the game is closed.
void TolvanNotificationsManager::OnDestroy() {
    for (int group = 0; group < static_cast<int>(Lines.size()); ++group)
        Subscribe(static_cast<NotificationGroup>(group), false);
    // Another manager may have published itself by now; clearing without the test would remove its
    // entry.
    if (Game::NativeNotifications().Get() == this) Game::NativeNotifications() = nullptr;
    GameNotificationsManager::OnDestroy();
}

void TolvanNotificationsManager::Subscribe(NotificationGroup group, bool subscribe) {
    bool* current = SubscribedFlag(group);
    // A setter can be called with the value already in force. Without this test a second true
    // would ask the bus to add the same handlers again.
    if (current == nullptr || *current == subscribe) return;
    *current = subscribe;
    for (const Trigger& trigger : Triggers()) {
        if (trigger.group == group) trigger.toggle(this, subscribe);
    }
}

// Switching a group on schedules nothing by itself; reminders come with the next events. Switching
// it off clears what is shown and what is pending before the listeners go. For General, Subscribe
// does nothing, but the clearing and the log line still apply.
void TolvanNotificationsManager::SetGroup(NotificationGroup group, bool enabled) {
    if (enabled) {
        Subscribe(group, true);
        engine::Debug::Log(Lines[static_cast<std::size_t>(group)].on);
        return;
    }
    DismissAllNotificationsByGroup(group);
    CancelAllNotificationsByGroup(group);
    Subscribe(group, false);
    engine::Debug::Log(Lines[static_cast<std::size_t>(group)].off);
}

void TolvanNotificationsManager::SetNotificationGeneralEnabled(bool on) { SetGroup(NotificationGroup::General, on); }
void TolvanNotificationsManager::SetNotificationCargoboardReturnedEnabled(bool on) {
    SetGroup(NotificationGroup::CargoboardReturned, on);
}
void TolvanNotificationsManager::SetNotificationBuildingFinishedEnabled(bool on) {
    SetGroup(NotificationGroup::BuildingFinished, on);
}
void TolvanNotificationsManager::SetNotificationEnergyRefilledEnabled(bool on) {
    SetGroup(NotificationGroup::EnergyRefilled, on);
}
void TolvanNotificationsManager::SetNotificationProductionReadyEnabled(bool on) {
    SetGroup(NotificationGroup::ProductionReady, on);
}
void TolvanNotificationsManager::SetNotificationCraftingReadyEnabled(bool on) {
    SetGroup(NotificationGroup::CraftingReady, on);
}
void TolvanNotificationsManager::SetNotificationCropsReadyEnabled(bool on) {
    SetGroup(NotificationGroup::CropsReady, on);
}

// The minimum keeps a short wait from calling the player back too soon: 20 minutes with a minimum
// of Hour gives a reminder 3600000 ms, or 36000000000 ticks, from now. A zero or negative duration
// ends up at the minimum too.
int64_t TolvanNotificationsManager::GetTimeInFuture(int64_t durationMillis, int64_t minimumMillis) {
    return NotificationTime::UtcNow() + NotificationTime::FromMillisSpan(std::max(durationMillis, minimumMillis));
}

bool TolvanNotificationsManager::IsLimitReachedAtDeliveryTime(int64_t deliveryTime) const {
    // Widened to 64 bits before multiplying, and in ticks like the delivery times: 600 seconds
    // become 6000000000 ticks, more than 32 bits hold.
    const int64_t spacing = NotificationTime::FromMillisSpan(int64_t{minSecondsBetweenNotifications} * 1000);
    for (const PendingNotification& pending : PendingNotifications()) {
        const auto other = pending.Notification->DeliveryTime();
        // Neighbours count in both directions: with a spacing of 600 seconds, a reminder 599
        // seconds before or after another is refused and one exactly 600 seconds away passes. A
        // spacing of zero refuses nothing.
        if (other && std::llabs(*other - deliveryTime) < spacing) return true;
    }
    return false;
}

std::optional<PendingNotification> TolvanNotificationsManager::ScheduleNotificationLimited(
    std::shared_ptr<IGameNotification> notification) {
    if (notification == nullptr) return std::nullopt;
    const auto time = notification->DeliveryTime();
    // A notification without a delivery time has nothing to compare and skips the check.
    if (time && IsLimitReachedAtDeliveryTime(*time)) return std::nullopt;
    return ScheduleNotification(std::move(notification));
}

std::shared_ptr<IGameNotification> TolvanNotificationsManager::GetLastNotification() const {
    return Platform() != nullptr ? Platform()->GetLastNotification() : nullptr;
}

void TolvanNotificationsManager::ScheduleRule(NotificationGroup group, int id, const std::string& titleKey,
                                              const std::string& textKey, int64_t deliveryTime,
                                              const std::string& buildingName) {
    // One reminder per id: a later trigger for the same id must not push an earlier
    // reminder back (two plots of one crop call the player when the first is ripe).
    for (const PendingNotification& pending : PendingNotifications()) {
        // A pending reminder at 10:00 blocks a new one for 10:00 or 11:00, while one for 9:00 goes
        // on to replace it. A pending reminder without a time counts as 0 and blocks as well. Only
        // the id is compared, not the group.
        if (pending.Notification->Id() == id && pending.Notification->DeliveryTime().value_or(0) <= deliveryTime)
            return;
    }
    // Created before the old reminder is cancelled, so a failure here leaves that one in place.
    std::shared_ptr<IGameNotification> notification = CreateNotification();
    if (notification == nullptr) return;
    notification->SetId(id);
    notification->SetTitle(Loca::GetExternal(titleKey));
    notification->SetBody(buildingName.empty()
                              ? Loca::GetExternal(textKey)
                              : LocalizableString(textKey, "building", OutsideText{buildingName}, false).ToString());
    notification->SetDeliveryTime(deliveryTime);
    notification->SetSmallIcon("small");
    notification->SetLargeIcon("large");
    notification->SetGroup(NotificationGroupName(group));
    // Needed before the spacing check, which makes no exception for the same id: the reminder
    // being replaced could otherwise block its own successor.
    CancelNotification(id);
    ScheduleNotificationLimited(notification);
}

void TolvanNotificationsManager::ScheduleFirstLoginNotification() {
    ScheduleRule(NotificationGroup::General, FirstLoginNotificationId, "notifications.firstlogin.title",
                 "notifications.firstlogin.text", NotificationTime::UtcNow() + NotificationTime::FromMillisSpan(Day));
}

void TolvanNotificationsManager::CancelFirstLoginNotification() { CancelNotification(FirstLoginNotificationId); }

void TolvanNotificationsManager::OnCargoFilled(const protocol::CargoModule& cargo) {
    // Both times are the server's, and only their difference is applied to the device clock in
    // GetTimeInFuture, so a phone that runs five minutes fast still waits the right span.
    const int64_t duration = cargo.returnTime - ServerTime::GetCurrentServerTime();
    ScheduleRule(NotificationGroup::CargoboardReturned, cargo.descId, "notifications.cargoboard.title",
                 "notifications.cargoboard.text", GetTimeInFuture(duration, Hour));
}

void TolvanNotificationsManager::OnBuildDurationRunning(const BuildDurationData& build) {
    // ScheduleRule alone would keep an earlier pending time. The cancel makes the reminder follow
    // the latest report, even when the remaining time has grown.
    CancelNotification(build.BuildingDescId);
    ScheduleRule(NotificationGroup::BuildingFinished, build.BuildingDescId, "notifications.builddurationfinished.title",
                 "notifications.builddurationfinished.text", GetTimeInFuture(build.BuildDurationLeft, Hour),
                 build.BuildingName);
}

void TolvanNotificationsManager::OnBuildDurationSkipped(int32_t buildingDescId) { CancelNotification(buildingDescId); }

// Reads the energy description when the front end has one, and otherwise falls back to the stored
// energyRule.
EnergyRestoreRule TolvanNotificationsManager::CurrentEnergyRule() const {
    FrontEnd* frontEnd = FrontEnd::Instance();
    std::shared_ptr<EnergyDesc> desc = frontEnd != nullptr ? frontEnd->DesignDB().EnergyDesc() : nullptr;
    if (desc == nullptr) return energyRule;
    return {desc->id, desc->restoreAmount, desc->restoreInterval};
}

void TolvanNotificationsManager::OnEnergySet(const EnergyChangeData& energy) {
    const EnergyRestoreRule rule = CurrentEnergyRule();
    // Cancelled before the returns below, so that full energy, or a rule that restores nothing,
    // leaves no old reminder pending.
    CancelNotification(rule.EnergyDescId);
    const int32_t missing = std::max(0, energy.MaxEnergy - energy.NewEnergy);
    if (rule.RestoreAmount <= 0) return;
    // Energy comes back in whole steps, so a part step costs a full interval: 63 missing at 5 per
    // step is 12.6, rounded up to 13, and at 300000 ms each the wait is 3900000 ms (65 minutes).
    // An integer division would have cut off the fraction before the rounding.
    const auto steps = static_cast<int64_t>(std::ceil(static_cast<double>(missing) / rule.RestoreAmount));
    const int64_t timeToFull = steps * rule.RestoreIntervalMillis;
    if (timeToFull <= 0) return;
    ScheduleRule(NotificationGroup::EnergyRefilled, rule.EnergyDescId, "notifications.energyrefilled.title",
                 "notifications.energyrefilled.text", GetTimeInFuture(timeToFull, Hour));
}

void TolvanNotificationsManager::OnProductionStarted(const ProductionStartedData& production) {
    if (production.Kind == ProductionStartedData::ResultKind::Other) return;
    const bool material = production.Kind == ProductionStartedData::ResultKind::Material;
    const char* title =
        material ? "notifications.materialsproductionfinished.title" : "notifications.goodsproductionfinished.title";
    const char* text =
        material ? "notifications.materialsproductionfinished.text" : "notifications.goodsproductionfinished.text";
    engine::Debug::Log("NotificationManager: ScheduleProductionStarted " + std::to_string(production.ResultItemDescId));
    // Keyed by the item made, so two runs of the same item share one reminder, the earlier. The
    // minimum differs by kind: a good that takes three hours is announced after four, a material
    // that takes three after three.
    ScheduleRule(NotificationGroup::ProductionReady, production.ResultItemDescId, title, text,
                 GetTimeInFuture(production.ProductionDurationMillis, material ? 2 * Hour : 4 * Hour));
}

void TolvanNotificationsManager::OnProductionFinished(const std::vector<int32_t>& ready) {
    for (int32_t id : ready) CancelNotification(id);
}

void TolvanNotificationsManager::OnCraftingUpdate(const CraftingUpdateData& crafting) {
    // Comes first because a slot that has become free, or a list without slots, returns below and
    // must still end the reminder of the previous update.
    CancelNotification(crafting.BuildingDescId);
    std::optional<int64_t> shortest;
    for (const auto& cooldown : crafting.SlotCooldownRemainingMillis) {
        if (!cooldown) return;  // a free slot: nothing to call the player back for
        // The first slot to come free decides: cooldowns of 90, 120 and 300 minutes give a
        // reminder in 90.
        shortest = shortest ? std::min(*shortest, *cooldown) : *cooldown;
    }
    if (!shortest) return;
    ScheduleRule(NotificationGroup::CraftingReady, crafting.BuildingDescId,
                 "notifications.craftingcooldownfinished.title", "notifications.craftingcooldownfinished.text",
                 GetTimeInFuture(*shortest, Hour), crafting.BuildingName);
}

void TolvanNotificationsManager::OnCropPlanted(const CropPlantedData& crop) {
    // The reminder is filed under the crop's id plus one, while OnPlotReadyToHarvest cancels by
    // the id it is given: a crop with id 41 is cleared by an event that carries 42.
    const int id = crop.CropCycleDescId + 1;
    engine::Debug::Log("NotificationManager: SchedulePlotDurationStarted " + std::to_string(id));
    ScheduleRule(NotificationGroup::CropsReady, id, "notifications.plotdurationfinished.title",
                 "notifications.plotdurationfinished.text",
                 GetTimeInFuture(int64_t{crop.GrowDurationSeconds} * 1000, Hour));
}

void TolvanNotificationsManager::OnPlotReadyToHarvest(int32_t stateDescId) {
    CancelNotification(stateDescId);
    engine::Debug::Log("NotificationManager: Plot Notification Removed " + std::to_string(stateDescId));
}

}  // namespace tolvan
