#pragma once

// The toast that says the storage is full, with the storage building's picture.

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/AnnouncementUiBase.h"
#include "ui/popups/StorageFullAnnouncementData.h"

namespace tolvan {

class StorageFullAnnouncementUi : public AnnouncementUiBase {
public:
    engine::Handle<engine::Image> buildingIcon;
    engine::Handle<engine::Text> messageText;

    static void RegisterType();

    // Without a building the picture stays hidden.
    void SetContent(const StorageFullAnnouncementData& data);

    static constexpr int IconPixels = 128;
};

}  // namespace tolvan
