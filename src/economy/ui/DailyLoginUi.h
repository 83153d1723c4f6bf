#pragma once

// The daily-login window: the calendar's day cards five to a page, with page arrows and
// page markers. Opening today's card or closing the window claims the day.

#include <cstdint>
#include <functional>

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class DailyLoginDesc;

class DailyLoginUi : public BasePopup {
public:
    static constexpr int EntriesPerPage = 5;

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanButton> leftButton;
    engine::Handle<TolvanButton> rightButton;
    engine::Handle<engine::Transform> list;
    engine::Template itemCardPrototype;
    // For chest days.
    engine::Template itemCardSpecialPrototype;
    // A page marker; its first child marks the current page.
    engine::Handle<engine::GameObject> breadcrumbPrototype;

    // Registers "Tolvan.DailyLoginUi" (once).
    static void RegisterType();

    void Setup(int16_t currentDayIndex, std::function<void()> claimAction);
    void Open() override;
    // Every way of closing claims the day, once.
    void Close() override;
    void DisplayEntries(int page);
    void UpdateBreadcrumbs();

    int PageIndex() const { return pageIndex; }
    int16_t CurrentDayIndex() const { return currentDayIndex; }

protected:
    void OnCreate() override;
    void OnCloseAnimationFinished() override;

private:
    const DailyLoginDesc* Calendar() const;
    int PageCount() const;

    int16_t currentDayIndex = 0;
    int pageIndex = 0;
    std::function<void()> claimAction;
    bool cutOffAnimationPlayed = false;
};

}  // namespace tolvan
