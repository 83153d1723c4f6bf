#pragma once

#include <memory>
#include <string>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// The storage-full toast's record: the storage building whose icon it shows (none when the
// event named no building) and its localized message. Shown only while no other toast is on
// screen: a full storage met again and again gives one toast, not a queue of them.
struct StorageFullAnnouncementData {
    static constexpr bool OnlyShowIfNoOtherAnnouncementShown = true;

    std::shared_ptr<const ObjDesc> Desc;
    std::string Message;
};

}  // namespace tolvan
