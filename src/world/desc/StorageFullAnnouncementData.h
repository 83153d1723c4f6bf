#pragma once

#include <memory>
#include <string>

#include "core/events/IAnnouncementData.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// The storage-full toast's record: the storage building whose icon it shows (none when the
// event named no building) and its localized message. Shown only while no other toast is on
// screen: a full storage met again and again gives one toast, not a queue of them.
struct StorageFullAnnouncementData : IAnnouncementData {
    bool OnlyShowIfNoOtherAnnouncementShown() const override { return true; }
    const char* TypeName() const override { return "StorageFullAnnouncementData"; }

    std::shared_ptr<const ObjDesc> Desc;
    std::string Message;
};

}  // namespace tolvan
