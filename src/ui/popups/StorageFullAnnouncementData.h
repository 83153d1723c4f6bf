#pragma once

// The content of the full-storage toast: the storage building, when the event named one,
// and the message. Dropped while another toast shows: harvesting on with a full storage
// gives one toast, not a queue of them.

#include <memory>
#include <string>

#include "buildings/records/BuildingDesc.h"

namespace tolvan {

struct StorageFullAnnouncementData {
    static constexpr bool OnlyShowIfNoOtherAnnouncementShown = true;

    std::shared_ptr<const BuildingDesc> Desc;
    std::string Message;
};

}  // namespace tolvan
