#pragma once

// The toast of a full storage: the storage building's icon and the message; its button opens
// the storage window and leaves the toast to its time-out.

#include <functional>

#include "core/events/Delegate.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/popups/AnnouncementUiBase.h"
#include "world/desc/StorageFullAnnouncementData.h"

namespace tolvan {

class StorageFullAnnouncementUi : public AnnouncementUiBase {
public:
    static constexpr int IconSize = 128;

    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Image> storageIcon;
    engine::Handle<engine::Text> descriptionText;

    static void RegisterType();

    void SetContent(const StorageFullAnnouncementData& data);
    void OpenStorageUi();

    void OnEnableUi() override;
    void OnDisableUi() override;

    // Opens the storage window; installed by the feature that owns the window.
    static inline std::function<void()> StorageWindowOpener;

private:
    Delegate<> openStorage;
    bool listening = false;
};

}  // namespace tolvan
