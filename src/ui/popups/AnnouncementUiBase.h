#pragma once

// The base of the short announcement toasts: opened by the popup queue with its content,
// it closes itself after its time-out so that the queue goes on.

#include <memory>

#include "ui/kernel/BaseUiElement.h"

namespace tolvan {

class TimeDelayedAction;

class AnnouncementUiBase : public BaseUiElement {
public:
    static constexpr float DefaultTimeOut = 5.0f;
    static constexpr float CoopTimeOut = 2.5f;

    float TimeOut = DefaultTimeOut;
    // Set from a cooperative harvest's record: such a toast makes way after CoopTimeOut.
    bool isCoopAnnouncement = false;

    static void RegisterType();

    void Open() override;
    void Close() override;

private:
    std::shared_ptr<TimeDelayedAction> closeAfterTimeOut;
};

}  // namespace tolvan
