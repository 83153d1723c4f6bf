/*
 * Fills the toast from one announcement record and wires its tap. SetContent checks the record's
 * type first and leaves early on a mismatch, so neither the widgets nor the sound are touched
 * then. Each widget is optional and is skipped when its handle gives null, while opening and
 * timing out are left to the base.
 */
#include "ui/popups/AchievementAnnouncementUi.h"

#include "core/events/SimpleAnnouncementData.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/IUiSounds.h"

namespace tolvan {

void AchievementAnnouncementUi::RegisterType() {
    static const bool registered = [] {
        AnnouncementUiBase::RegisterType();
        engine::TypeRegistry::Register<AchievementAnnouncementUi>("Tolvan.AchievementAnnouncementUi")
            .Base<AnnouncementUiBase>()
            .Field("headerText", &AchievementAnnouncementUi::headerText)
            .Field("bodyText", &AchievementAnnouncementUi::bodyText)
            .Field("iconImage", &AchievementAnnouncementUi::iconImage)
            .Field("notificationButton", &AchievementAnnouncementUi::notificationButton);
        return true;
    }();
    (void)registered;
}

void AchievementAnnouncementUi::SetContent(const IAnnouncementData& data) {
    const auto* simple = dynamic_cast<const SimpleAnnouncementData*>(&data);
    if (simple == nullptr) {
        engine::Debug::LogError("AchievementAnnouncementUi: Could not SetContent because data is not SimpleAnnouncementData");
        return;
    }
    if (engine::Image* icon = iconImage.Get()) icon->SetSprite(simple->Icon);
    if (engine::Text* header = headerText.Get()) header->SetText(simple->Header);
    if (engine::Text* body = bodyText.Get()) body->SetText(simple->Message);
    if (TolvanButton* button = notificationButton.Get(); button != nullptr && simple->OnTapNotification) {
        // Earlier listeners go first, so that setting content with a tap action twice does not run
        // both actions on one tap.
        button->RemoveAllListeners();
        // The action is copied because the record may be gone when the tap comes. The toast is
        // held by handle because the action runs first and may destroy it before Close is reached.
        button->AddListener([self = engine::Handle<AchievementAnnouncementUi>(this), tap = simple->OnTapNotification] {
            tap();
            if (AchievementAnnouncementUi* toast = self.Get()) toast->Close();
        });
    }
    if (IUiSounds* sounds = IUiSounds::Reach("AchievementAnnouncementUi")) sounds->PlayAchievementJingle();
}

}  // namespace tolvan
