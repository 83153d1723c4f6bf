#pragma once

// Turns the events that call for a toast into the right toast on the popup queue, so that
// toasts show one at a time between other popups. Features only post events.

#include <memory>
#include <string>

#include "core/events/IAnnouncementData.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

class Friend;
class FriendInvite;
class ObjDesc;
struct LevelupAnnouncementData;
struct PlayerLevelTooLowAnnouncementData;
struct SimpleAnnouncementData;
struct ToolLevelTooLowAnnouncementData;

class AnnouncementManager : public BaseUi {
public:
    // Whether the next scene sync is the first of the run (it shows no zone name).
    static inline bool IsFirstSceneSync = true;

    static void RegisterType();

    // Queues toast T with the data, or drops it (with a warning) when the data asks to be
    // dropped while a toast is showing and one is.
    template <typename T, typename D>
    static void ShowAnnouncement(const D& data) {
        const IAnnouncementData& announcement = data;
        if (announcement.OnlyShowIfNoOtherAnnouncementShown() && ToastIsShowing()) {
            engine::Debug::LogWarning(
                std::string("A notification is already being shown, not showing new notification of type: ") +
                announcement.TypeName());
            return;
        }
        UiManager* ui = Game::UI().Get();
        if (ui == nullptr) return;
        ui->EnqueueUiElement<T>([data](T& toast) { toast.SetContent(data); }, 0.0f);
    }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void HandleSimpleAnnouncement(const SimpleAnnouncementData& announcement);
    void HandleAchievementAnnouncement(const SimpleAnnouncementData& announcement);
    void HandleLevelUp(const LevelupAnnouncementData& announcement);
    void HandlePlayerLevelTooLow(const PlayerLevelTooLowAnnouncementData& announcement);
    void HandleEnergyExhausted();
    // Shows the tool toast, then tells that a missing tool was met.
    void HandleToolLevelTooLow(const ToolLevelTooLowAnnouncementData& announcement);
    // The storage-full toast, with the storage building's icon when the event names it.
    void HandleStorageFull(const std::shared_ptr<ObjDesc>& storage);
    void HandleSceneSynced();
    void HandleFriendInviteReceived(const FriendInvite& invite);
    void HandleFriendInviteSent(const FriendInvite& invite);
    void HandleFriendNew(const Friend& player);
    static bool ToastIsShowing();
};

}  // namespace tolvan
