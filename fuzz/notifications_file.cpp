// Reads arbitrary bytes as "notifications.bin". A file the reader takes must write back
// to a file that reads the same: once re-encoded, encoding again changes nothing.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "services/notifications/AndroidGameNotification.h"
#include "services/notifications/PendingNotificationsSerializer.h"
#include "support/QuietLog.h"

using tolvan::AndroidGameNotification;
using tolvan::IGameNotification;
using tolvan::PendingNotificationsSerializer;

namespace {

std::shared_ptr<IGameNotification> Create() { return std::make_shared<AndroidGameNotification>(); }

std::string_view View(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tolvan::fuzz::QuietLog::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto decoded = PendingNotificationsSerializer::Decode({reinterpret_cast<const char*>(data), size}, &Create);
    if (!decoded) return 0;
    const std::vector<std::uint8_t> first = PendingNotificationsSerializer::Encode(*decoded);
    const auto again = PendingNotificationsSerializer::Decode(View(first), &Create);
    if (!again || again->size() != decoded->size()) std::abort();
    if (PendingNotificationsSerializer::Encode(*again) != first) std::abort();
    return 0;
}
