#pragma once

// Turns the events that call for a toast into the right toast on the popup queue, so that
// toasts show one at a time between other popups. Features only post events.

#include <memory>
#include <typeinfo>

#include "ui/kernel/BaseUi.h"

namespace tolvan {

class ObjDesc;
struct SimpleAnnouncementData;
struct ToolLevelTooLowAnnouncementData;

class AnnouncementManager : public BaseUi {
public:
    // Whether the next scene sync is the first of the run (it shows no zone name).
    static inline bool IsFirstSceneSync = true;

    static void RegisterType();

    // Queues toast T with the data, or drops it (with a warning) when the data asks to be
    // dropped while a toast is showing and one is.
    template <typename T>
    static void ShowAnnouncement(const SimpleAnnouncementData& data);

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void HandleSimpleAnnouncement(const SimpleAnnouncementData& announcement);
    void HandleEnergyExhausted();
    // Shows the tool toast, then tells that a missing tool was met.
    void HandleToolLevelTooLow(const ToolLevelTooLowAnnouncementData& announcement);
    void HandleSceneSynced();
    // The payload names the storage building when it is one; the toast goes without it else.
    void HandleStorageFull(const std::shared_ptr<ObjDesc>& storage);
    static bool ToastIsShowing();
};

}  // namespace tolvan
