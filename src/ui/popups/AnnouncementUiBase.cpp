/*
 * Gives a toast its own closing timer. Open starts the delayed action after the base has opened,
 * and Close takes it back before the base closes, so no timer stays behind for a toast closed by a
 * tap. TimeOut and isCoopAnnouncement are read once in Open and must be set before it.
 */
#include "ui/popups/AnnouncementUiBase.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void AnnouncementUiBase::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        engine::TypeRegistry::Register<AnnouncementUiBase>("Tolvan.AnnouncementUiBase")
            .Base<BaseUiElement>()
            .Field("TimeOut", &AnnouncementUiBase::TimeOut);
        return true;
    }();
    (void)registered;
}

void AnnouncementUiBase::Open() {
    // Taken before the base call so that the test below can tell whether the toast survived its
    // own opening.
    const engine::Handle<AnnouncementUiBase> self(this);
    BaseUiElement::Open();
    UiManager* ui = Game::UI().Get();
    if (!self || ui == nullptr) return;
    // A second Open restarts the time-out instead of leaving two timers running.
    if (closeAfterTimeOut) ui->RemoveTimeDelayedAction(closeAfterTimeOut);
    closeAfterTimeOut = ui->AddTimeDelayedAction(
        [self] {
            AnnouncementUiBase* toast = self.Get();
            if (toast != nullptr && toast->IsShown && !toast->IsClosing) toast->Close();
        },
        isCoopAnnouncement ? CoopTimeOut : TimeOut, true);
}

void AnnouncementUiBase::Close() {
    if (UiManager* ui = Game::UI().Get(); ui != nullptr && closeAfterTimeOut)
        ui->RemoveTimeDelayedAction(closeAfterTimeOut);
    closeAfterTimeOut.reset();
    BaseUiElement::Close();
}

}  // namespace tolvan
