// Local notifications: the rules of the seven groups on game events with their minimums
// and spacing, queue mode at backgrounding, and the pending list surviving a restart
// through "notifications.bin".

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/Energy.h"
#include "economy/records/EnergyDesc.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "engine/time/Time.h"
#include "net/time/ServerTime.h"
#include "platform/LocalNotifications.h"
#include "protocol/CargoModule.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"
#include "services/notifications/NotificationTime.h"
#include "services/notifications/TolvanNotificationsManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

// Durations in the events are in milliseconds, so Hour is 3,600,000. Three values here are in
// seconds instead: a crop's growing time (7200 is two hours), minSecondsBetweenNotifications and
// the argument of clock->Advance.
constexpr int64_t Minute = 60000;
constexpr int64_t Hour = 60 * Minute;

// Runs a real manager against a scripted phone, a manual clock and a file in a temporary folder.
// Events posted on the game's bus reach the manager, which adds to or cancels from its pending
// list; DueIn reads that list, while phone shows what was handed to the platform. The clock stands
// still unless a case moves it, so due times can be compared exactly.
class NotificationsTest : public ::testing::Test {
protected:
    // The phone has to be in place before the manager starts, since starting registers a channel
    // with it. The platform layer owns it; the raw pointer kept here is valid until the destructor
    // replaces it.
    NotificationsTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        auto owned = std::make_unique<platform::ScriptedLocalNotifications>();
        phone = owned.get();
        platform::LocalNotifications::Use(std::move(owned));
        manager = StartManager();
    }
    // The managers go first, while the phone they work with still exists.
    ~NotificationsTest() override {
        for (auto* object : objects) engine::Object::DestroyImmediate(object);
        platform::LocalNotifications::Use(nullptr);
    }
    // The file and the mode are set between adding the component and running the frame, because
    // the manager starts in that frame and reads its saved notifications then. Each call uses the
    // same file, so a second manager finds what an earlier one has saved.
    TolvanNotificationsManager* StartManager(OperatingMode mode = Queue) {
        auto* object = engine::GameObject::Create("Notifications");
        objects.push_back(object);
        auto* created = object->AddComponent<TolvanNotificationsManager>();
        created->Serializer = std::make_unique<PendingNotificationsSerializer>(folder.Path() / "notifications.bin");
        created->mode = mode;
        player.RunFrames(1);
        return created;
    }
    // Pending notifications count in UTC ticks; the tests in milliseconds from now.
    static int64_t At(int64_t millisFromNow) {
        return NotificationTime::UtcNow() + NotificationTime::FromMillisSpan(millisFromNow);
    }
    void Post(TolvanEvent e, EventPayload data) { Game::EventBus().Post(e, std::move(data)); }
    // Delivery time of the pending notification with that id, from now.
    std::optional<int64_t> DueIn(int id) const {
        // The difference is in ticks and is divided back to milliseconds, so the result can be
        // compared with Minute and Hour. No value means that no notification with this id is
        // pending.
        for (const auto& p : manager->PendingNotifications())
            if (p.Notification->Id() == id)
                return (*p.Notification->DeliveryTime() - NotificationTime::UtcNow()) / NotificationTime::TicksPerMillisecond;
        return std::nullopt;
    }

    testing::TempFolder folder;
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    platform::ScriptedLocalNotifications* phone = nullptr;
    TolvanNotificationsManager* manager = nullptr;
    std::vector<engine::GameObject*> objects;
};

TEST_F(NotificationsTest, StartRegistersTheDefaultChannelAndSwitchesEveryGroupOnFromTheSettings) {
    EXPECT_EQ(Game::NativeNotifications().Get(), manager);
    ASSERT_EQ(phone->Channels.size(), 1u);
    EXPECT_EQ(phone->Channels[0].Id, "default");
    for (int group = 1; group <= 6; ++group)
        EXPECT_TRUE(manager->IsSubscribed(static_cast<NotificationGroup>(group))) << group;
}

TEST_F(NotificationsTest, EachRuleTakesTheLongerOfItsDurationAndItsMinimum) {
    // Several of the reminders below fall due at the same moment, three of them after exactly one
    // hour; with a spacing in force they would refuse each other.
    manager->minSecondsBetweenNotifications = 0;
    // 20 minutes is raised to the one-hour minimum, while the mill's 3 hours are longer and stay.
    Post(TolvanEvent::BuildDurationRunning, BuildDurationData{300101, "Bakery", 20 * Minute});
    Post(TolvanEvent::BuildDurationRunning, BuildDurationData{300102, "Mill", 3 * Hour});
    using Kind = ProductionStartedData::ResultKind;
    // The minimum depends on the kind of product: 1 hour for a good becomes 4, 3 hours for a
    // material stay 3, and the third kind gets no reminder at all.
    Post(TolvanEvent::ProductionStarted, ProductionStartedData{400201, Kind::Good, 1 * Hour});
    Post(TolvanEvent::ProductionStarted, ProductionStartedData{400202, Kind::Material, 3 * Hour});
    Post(TolvanEvent::ProductionStarted, ProductionStartedData{400203, Kind::Other, 3 * Hour});
    // The reminder is filed under the planted id plus one, 500301, which is also the id that
    // PlotReadyToHarvest carries when it cancels it.
    Post(TolvanEvent::CropPlantedClientside, CropPlantedData{500300, 7200});
    protocol::CargoModule cargo;
    cargo.descId = 600400;
    // Cargo gives a point in server time and not a duration. It is 30 minutes away and is raised
    // to one hour.
    cargo.returnTime = ServerTime::GetCurrentServerTime() + 30 * Minute;
    Post(TolvanEvent::OnCargoFilled, cargo);
    // 10 - 7 = 3 missing, at 3 minutes each 9 minutes, which the minimum raises to one hour.
    Post(TolvanEvent::EnergySet, EnergyChangeData{0, 7, 10});  // 3 steps of 3 minutes

    EXPECT_EQ(DueIn(300101), Hour);
    EXPECT_EQ(DueIn(300102), 3 * Hour);
    EXPECT_EQ(DueIn(400201), 4 * Hour);
    EXPECT_EQ(DueIn(400202), 3 * Hour);
    EXPECT_FALSE(DueIn(400203));
    EXPECT_EQ(DueIn(500301), 2 * Hour) << "the ripe step's id";
    EXPECT_EQ(DueIn(600400), Hour);
    EXPECT_EQ(DueIn(manager->energyRule.EnergyDescId), Hour);

    const auto& pending = manager->PendingNotifications();
    EXPECT_EQ(pending[0].Notification->Group(), "BuildingFinished");
    EXPECT_EQ(pending[0].Notification->SmallIcon(), "small");

    Post(TolvanEvent::EnergySet, EnergyChangeData{7, 10, 10});
    EXPECT_FALSE(DueIn(manager->energyRule.EnergyDescId)) << "full energy only cancels";
    Post(TolvanEvent::PlotReadyToHarvest, int32_t{500301});
    EXPECT_FALSE(DueIn(500301));
    Post(TolvanEvent::ProductionFinished, std::vector<int32_t>{400201, 400202});
    EXPECT_FALSE(DueIn(400201));
    EXPECT_FALSE(DueIn(400202));
}

TEST_F(NotificationsTest, TheEnergyReminderFollowsTheEnergyRecord) {
    // 4 missing at 2 per 2 hours: two steps.
    auto record = std::make_shared<EnergyDesc>();
    record->id = 130022;
    record->restoreAmount = 2;
    record->restoreInterval = 2 * Hour;
    if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
    FrontEnd::Instance()->DesignDB().Register(record);
    // If this rule were used, 4 missing at 3 minutes each would give 12 minutes under the id
    // 50003. The record has to win on both the id and the time: 4 / 2 = 2 steps of 2 hours.
    manager->energyRule = {50003, 1, 180000};
    Post(TolvanEvent::EnergySet, EnergyChangeData{0, 6, 10});
    // The design database outlives the case, and a record left in it would change the energy
    // reminder of other cases, which expect the rule's own id.
    FrontEnd::Instance()->DesignDB().Unregister(130022);
    EXPECT_EQ(DueIn(130022), 4 * Hour);
    EXPECT_FALSE(DueIn(50003));
}

// No id is set, so the manager has to give one when it schedules. The clock does not move in the
// loop, so ids taken from the time alone would be equal. -1 stands for a missing id and fails the
// check below.
TEST_F(NotificationsTest, NotificationsQueuedInOneInstantGetIdsOfTheirOwn) {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        auto n = manager->CreateNotification();
        n->SetDeliveryTime(At(Hour));
        ids.push_back(manager->ScheduleNotification(n)->Notification->Id().value_or(-1));
    }
    for (int id : ids) EXPECT_GE(id, 0);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_NE(ids[0], ids[2]);
}

// The fixture has started a manager, yet the static accessor still returns null and logs an error.
// Code that needs the manager gets it from Game::NativeNotifications().
TEST_F(NotificationsTest, TheStaticInstanceIsNeverSetAndSaysSo) {
    testing::LogCapture log;
    EXPECT_EQ(TolvanNotificationsManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "TolvanNotificationsManager.Instance is null?"));
}

TEST_F(NotificationsTest, CraftingWithAFreeSlotOnlyCancels) {
    // With all slots busy the reminder is for the slot that finishes first, 2 hours and not 5.
    Post(TolvanEvent::CraftingUpdate, CraftingUpdateData{700500, "Forge", {5 * Hour, 2 * Hour}});
    EXPECT_EQ(DueIn(700500), 2 * Hour);
    // The free slot removes the pending reminder and no new one is made, although the other slot
    // still has 5 hours to run.
    Post(TolvanEvent::CraftingUpdate, CraftingUpdateData{700500, "Forge", {5 * Hour, std::nullopt}});
    EXPECT_FALSE(DueIn(700500));
}

TEST_F(NotificationsTest, SpacingRefusesNotificationsCloserThanTheMinimumInEitherOrder) {
    // 300 seconds are 5 minutes, measured in both directions from what is already pending. B and C
    // lie 2 minutes from A and are refused; D and E lie 6 minutes away and are accepted. D is just
    // 4 minutes from B, and E 4 from C, so a refused notification does not block later ones.
    manager->minSecondsBetweenNotifications = 300;
    Post(TolvanEvent::BuildDurationRunning, BuildDurationData{1, "A", 2 * Hour});
    Post(TolvanEvent::BuildDurationRunning, BuildDurationData{2, "B", 2 * Hour + 2 * Minute});
    Post(TolvanEvent::BuildDurationRunning, BuildDurationData{3, "C", 2 * Hour - 2 * Minute});
    Post(TolvanEvent::BuildDurationRunning, BuildDurationData{4, "D", 2 * Hour + 6 * Minute});
    Post(TolvanEvent::BuildDurationRunning, BuildDurationData{5, "E", 2 * Hour - 6 * Minute});
    EXPECT_TRUE(DueIn(1));
    EXPECT_FALSE(DueIn(2));
    EXPECT_FALSE(DueIn(3));
    EXPECT_TRUE(DueIn(4));
    EXPECT_TRUE(DueIn(5));
}

TEST_F(NotificationsTest, ASecondPlotOfTheSameCropDoesNotPushTheFirstReminderBack) {
    Post(TolvanEvent::CropPlantedClientside, CropPlantedData{500300, 7200});
    // 30 of the 120 minutes pass, so the first plot has 90 left. The second plot has the same
    // reminder id and would be due after 120; the earlier time has to stay, and no second entry
    // may appear.
    clock->Advance(1800);
    Post(TolvanEvent::CropPlantedClientside, CropPlantedData{500300, 7200});
    EXPECT_EQ(DueIn(500301), 90 * Minute);
    EXPECT_EQ(manager->PendingNotifications().size(), 1u);
}

TEST_F(NotificationsTest, SwitchingCropsOffCancelsTheirsAndUngroupedOnesAndStopsNewOnes) {
    // The crop and the building are both due in 2 hours and would otherwise be too close to each
    // other.
    manager->minSecondsBetweenNotifications = 0;
    Post(TolvanEvent::CropPlantedClientside, CropPlantedData{500300, 7200});
    Post(TolvanEvent::BuildDurationRunning, BuildDurationData{1, "A", 2 * Hour});
    auto ungrouped = manager->CreateNotification();
    ungrouped->SetId(77);
    ungrouped->SetGroup("");
    ungrouped->SetDeliveryTime(At(5 * Hour));
    manager->ScheduleNotification(ungrouped);

    manager->SetNotificationCropsReadyEnabled(false);
    EXPECT_FALSE(DueIn(500301));
    EXPECT_TRUE(DueIn(1));
    EXPECT_FALSE(DueIn(77)) << "a notification without a group is taken by every group's cancel";
    Post(TolvanEvent::CropPlantedClientside, CropPlantedData{500400, 7200});
    EXPECT_FALSE(DueIn(500401));
    manager->SetNotificationCropsReadyEnabled(true);
    // The event is posted again because the switch is checked for new events; whether reminders
    // missed while it was off are made up for is not tested.
    Post(TolvanEvent::CropPlantedClientside, CropPlantedData{500400, 7200});
    EXPECT_TRUE(DueIn(500401));
}

TEST_F(NotificationsTest, QueueModeDropsWhatIsDueTooSoonAndNumbersBadgesInDeliveryOrder) {
    manager->minSecondsBetweenNotifications = 0;
    // Queued in the order 11, 12, 13, 14 but due after 10, 1, 5 and 8 seconds. 12 is too close and
    // is dropped; the others are numbered by due time, so 13 gets badge 1, 14 gets 2 and 11,
    // queued first, gets 3.
    for (auto [id, dueIn] : {std::pair{11, 10000}, std::pair{12, 1000}, std::pair{13, 5000}, std::pair{14, 8000}}) {
        auto n = manager->CreateNotification();
        n->SetId(id);
        n->SetDeliveryTime(At(dueIn));
        manager->ScheduleNotification(n);
    }
    EXPECT_TRUE(phone->Scheduled.empty()) << "queued until the app leaves the foreground";
    manager->OnApplicationFocus(false);
    ASSERT_EQ(phone->Scheduled.size(), 3u);
    EXPECT_FALSE(phone->Scheduled.contains(12));
    EXPECT_EQ(phone->Scheduled.at(13).Record.BadgeNumber, 1);
    EXPECT_EQ(phone->Scheduled.at(14).Record.BadgeNumber, 2);
    EXPECT_EQ(phone->Scheduled.at(11).Record.BadgeNumber, 3);
    // The badge numbers go to the phone with the scheduled copies; the manager's own entries carry
    // none afterwards.
    for (const auto& p : manager->PendingNotifications()) EXPECT_FALSE(p.Notification->BadgeNumber());
}

TEST_F(NotificationsTest, PendingNotificationsSurviveARestartExceptThoseWhoseTimePassed) {
    manager->minSecondsBetweenNotifications = 0;
    Post(TolvanEvent::BuildDurationRunning, BuildDurationData{1, "Bakery", 2 * Hour});
    Post(TolvanEvent::BuildDurationRunning, BuildDurationData{2, "Mill", 3 * Hour});
    // Quitting writes the pending list to the file that the second manager reads.
    manager->OnApplicationQuit();
    engine::Object::DestroyImmediate(objects.front());
    // The destructor destroys whatever is still listed, so the object that is already gone has to
    // leave the list.
    objects.clear();

    // 2.5 hours, in seconds: the notification due after 2 hours has passed and is dropped on
    // loading, the one due after 3 has 30 minutes left.
    clock->Advance(2.5 * 3600);
    manager = StartManager();
    ASSERT_EQ(manager->PendingNotifications().size(), 1u);
    EXPECT_EQ(manager->PendingNotifications()[0].Notification->Id(), 2);
    // Starting the manager runs a frame, which takes a few hundredths of a second off the 30
    // minutes; hence the tolerance of 100 ms.
    EXPECT_NEAR(static_cast<double>(DueIn(2).value_or(0)), 30.0 * Minute, 100.0) << "less the frame that started it";
    EXPECT_EQ(manager->PendingNotifications()[0].Notification->Group(), "BuildingFinished");
}

TEST_F(NotificationsTest, OpeningTheAppFromADeliveredNotificationDismissesIt) {
    // Has to be set before the new manager starts, because it asks at its start which notification
    // opened the app. The fixture's own manager started without one.
    phone->OpenedBy = platform::DeliveredNotification{{"t", "b", std::nullopt, engine::Time::UtcNowMilliseconds() - 1000, "", ""}, 42, "default"};
    StartManager();
    ASSERT_FALSE(phone->Dismissed.empty());
    EXPECT_EQ(phone->Dismissed.back(), 42);
}

TEST_F(NotificationsTest, OperationsBeforeInitializeAreAProgrammingError) {
    auto* object = engine::GameObject::Create("Bare");
    objects.push_back(object);
    auto* bare = object->AddComponent<GameNotificationsManager>();
    // The bare component was never initialized, so it throws and does not ignore the call. The
    // line below covers the opposite mistake: the fixture's manager was initialized when it
    // started, and a second time throws as well.
    EXPECT_THROW(bare->CancelNotification(1), std::logic_error);
    EXPECT_THROW(manager->Initialize({}), std::logic_error);
}

}  // namespace
}  // namespace tolvan
