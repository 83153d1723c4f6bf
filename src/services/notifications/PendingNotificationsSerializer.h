#pragma once

// The pending notifications kept across runs in "notifications.bin": version byte 0, a
// 32-bit count, then per entry: has-id, id, title, text, subtitle, group, has-badge,
// badge, delivery time in 100-ns ticks since 1 January of year 1 (local time). Integers
// little-endian, texts as a 7-bit-group length and UTF-8 bytes. The file is replaced
// whole (temp file, then rename); reading checks the count and every length against the
// file, so a short or hostile file is a logged error and restores nothing.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "services/notifications/IGameNotification.h"

namespace tolvan {

class PendingNotificationsSerializer {
public:
    using Create = std::function<std::shared_ptr<IGameNotification>()>;

    static constexpr std::uint8_t Version = 0;

    explicit PendingNotificationsSerializer(std::filesystem::path file) : file(std::move(file)) {}

    bool Serialize(const std::vector<std::shared_ptr<IGameNotification>>& notifications) const;
    // Empty for a missing file and, with an error logged, for a damaged one.
    std::vector<std::shared_ptr<IGameNotification>> Deserialize(const Create& create) const;

    static std::vector<std::uint8_t> Encode(const std::vector<std::shared_ptr<IGameNotification>>& notifications);
    // Nothing when the bytes are not a whole, valid file.
    static std::optional<std::vector<std::shared_ptr<IGameNotification>>> Decode(std::string_view bytes,
                                                                                 const Create& create);

    // The pending list's UTC ticks and the file's local ticks.
    static int64_t ToLocalTicks(int64_t utcTicks);
    static int64_t FromLocalTicks(int64_t ticks);

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
};

}  // namespace tolvan
