#include "ui/popups/StorageFullAnnouncementUi.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

void StorageFullAnnouncementUi::RegisterType() {
    static const bool registered = [] {
        AnnouncementUiBase::RegisterType();
        engine::TypeRegistry::Register<StorageFullAnnouncementUi>("Tolvan.StorageFullAnnouncementUi")
            .Base<AnnouncementUiBase>()
            .Field("button", &StorageFullAnnouncementUi::button)
            .Field("storageIcon", &StorageFullAnnouncementUi::storageIcon)
            .Field("descriptionText", &StorageFullAnnouncementUi::descriptionText);
        return true;
    }();
    (void)registered;
}

void StorageFullAnnouncementUi::SetContent(const StorageFullAnnouncementData& data) {
    if (engine::Image* icon = storageIcon.Get()) {
        const auto* desc = dynamic_cast<const IconDesc*>(data.Desc.get());
        icon->SetSprite(desc != nullptr ? desc->Icon : engine::SpriteRef{});
        icon->gameObject()->SetActive(desc != nullptr);
    }
    if (engine::Text* text = descriptionText.Get()) text->SetText(data.Message);
}

void StorageFullAnnouncementUi::OpenStorageUi() {
    if (StorageWindowOpener) StorageWindowOpener();
    else engine::Debug::LogWarning("StorageFullAnnouncementUi: no storage window to open");
}

void StorageFullAnnouncementUi::OnEnableUi() {
    AnnouncementUiBase::OnEnableUi();
    TolvanButton* tap = button.Get();
    if (tap == nullptr || listening) return;
    openStorage = Delegate<>::WithKey(Delegate<>::NewKey(), [this] { OpenStorageUi(); });
    tap->AddListener(openStorage);
    listening = true;
}

void StorageFullAnnouncementUi::OnDisableUi() {
    if (TolvanButton* tap = button.Get(); tap != nullptr && listening) tap->RemoveListener(openStorage);
    listening = false;
    AnnouncementUiBase::OnDisableUi();
}

}  // namespace tolvan
