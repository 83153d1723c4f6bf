/*
 * Fills the zone toast with a name and an icon, where a static override text can take the place of
 * the name.
 */
#include "ui/popups/ZoneNameGrabberUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ZoneNameGrabberUi::RegisterType() {
    static const bool registered = [] {
        AnnouncementUiBase::RegisterType();
        engine::TypeRegistry::Register<ZoneNameGrabberUi>("Tolvan.ZoneNameGrabberUi")
            .Base<AnnouncementUiBase>()
            .Field("zoneNameText", &ZoneNameGrabberUi::zoneNameText)
            .Field("zoneIconImage", &ZoneNameGrabberUi::zoneIconImage);
        return true;
    }();
    (void)registered;
}

void ZoneNameGrabberUi::SetContent(const SimpleAnnouncementData& data) {
    // The override is shared by all instances and read only here, so changing it later does not
    // alter a toast already filled. The icon comes from the data either way.
    if (engine::Text* name = zoneNameText.Get())
        name->SetText(CustomOverrideText.empty() ? data.Header : CustomOverrideText);
    if (engine::Image* icon = zoneIconImage.Get()) icon->SetSprite(data.Icon);
}

}  // namespace tolvan
