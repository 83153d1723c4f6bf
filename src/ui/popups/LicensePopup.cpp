/*
 * Fills a popup with the licence notice from the visual database when it is created; the text is
 * not read again on later openings.
 */
#include "ui/popups/LicensePopup.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/visual/VisualDB.h"
#include "world/visual/VisualRecords.h"

namespace tolvan {

void LicensePopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        engine::TypeRegistry::Register<LicensePopup>("Tolvan.LicensePopup")
            .Base<BasePopup>()
            .Field("header", &LicensePopup::header)
            .Field("licenseText", &LicensePopup::licenseText);
        return true;
    }();
    (void)registered;
}

void LicensePopup::OnCreate() {
    BasePopup::OnCreate();
    // Connected before the notice is looked up, so the popup can be closed even when the lookup
    // below fails and returns early.
    if (header && header->CloseButton) {
        header->CloseButton->AddListener([self = engine::Handle<LicensePopup>(this)] {
            if (LicensePopup* popup = self.Get()) popup->Close();
        });
    }
    VisualDB* visuals = GetVisualDb();
    // A missing database and a missing record both end as null and share one error path, which
    // leaves the template's text in place.
    const std::shared_ptr<const LicenseData> notices = visuals != nullptr ? visuals->LicenseData() : nullptr;
    if (!notices) {
        engine::Debug::LogError("LicensePopup: the visual database has no licence notice");
        return;
    }
    if (licenseText) licenseText->SetText(notices->LicenseNoticeText);
}

}  // namespace tolvan
