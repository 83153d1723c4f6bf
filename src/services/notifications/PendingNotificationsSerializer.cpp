/*
 * Converts the list of pending notifications to bytes and back. Serialize runs Encode, which
 * appends through Writer, and replaces the file; Deserialize reads the file and runs Decode, which
 * pulls the same fields in the same order through Reader, so the two sides must change together.
 * Each Reader method that takes a field returns false on input it cannot accept, and one false
 * makes Decode give up the whole list, so a caller never sees part of it.
 */
#include "services/notifications/PendingNotificationsSerializer.h"

#include <cstring>
#include <limits>
#include <string>

#include "engine/app/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Utf8.h"
#include "services/notifications/NotificationTime.h"

namespace tolvan {

namespace {

// has id, four empty texts, has badge, delivery time.
constexpr std::size_t SmallestEntry = 1 + 4 + 1 + 8;

class Writer {
public:
    void Byte(std::uint8_t value) { bytes.push_back(value); }
    void Bool(bool value) { Byte(value ? 1 : 0); }
    void Int32(int32_t value) { Little(static_cast<uint32_t>(value), 4); }
    void Int64(int64_t value) { Little(static_cast<uint64_t>(value), 8); }
    void Text(const std::string& text) {
        // Seven bits per byte, lowest group first, with the top bit set while more follow: a
        // length of 300 (0x12C) becomes 0xAC 0x02. The loop runs at least once, so an empty text
        // still takes one zero byte, which is what SmallestEntry counts for it.
        for (uint32_t length = static_cast<uint32_t>(text.size());; length >>= 7) {
            Byte(static_cast<std::uint8_t>((length & 0x7f) | (length >= 0x80 ? 0x80 : 0)));
            if (length < 0x80) break;
        }
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t> bytes;

private:
    void Little(uint64_t value, int size) {
        for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
};

// A cursor over bytes it does not own: the viewed buffer must outlive the Reader. Each read checks
// Remaining() before advancing, so at never passes the end and the subtraction in Remaining()
// cannot wrap.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}
    std::size_t Remaining() const { return bytes.size() - at; }
    bool Byte(std::uint8_t& value) {
        if (Remaining() < 1) return false;
        value = static_cast<std::uint8_t>(bytes[at++]);
        return true;
    }
    bool Bool(bool& value) {
        std::uint8_t b = 0;
        if (!Byte(b) || b > 1) return false;
        value = b == 1;
        return true;
    }
    bool Int32(int32_t& value) {
        uint64_t raw = 0;
        if (!Little(raw, 4)) return false;
        value = static_cast<int32_t>(static_cast<uint32_t>(raw));
        return true;
    }
    bool Int64(int64_t& value) {
        uint64_t raw = 0;
        if (!Little(raw, 8)) return false;
        value = static_cast<int64_t>(raw);
        return true;
    }
    bool Text(std::string& text) {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = 0;
            if (shift > 28 || !Byte(b)) return false;
            // The fifth group holds the top four bits of 32; more would be cut off.
            if (shift == 28 && (b & 0x70) != 0) return false;
            length |= static_cast<uint32_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > Remaining()) return false;
        text.assign(bytes.substr(at, length));
        at += length;
        return engine::Utf8::IsValid(text);
    }

private:
    bool Little(uint64_t& value, int size) {
        if (Remaining() < static_cast<std::size_t>(size)) return false;
        value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<uint64_t>(static_cast<std::uint8_t>(bytes[at++])) << (8 * i);
        return true;
    }
    std::string_view bytes;
    std::size_t at = 0;
};

// Reads the whole entry into locals before touching n, so an entry that fails halfway leaves n as
// create() made it. The id and the badge are in the file only when their flag is set, as Encode
// writes them.
bool ReadEntry(Reader& in, IGameNotification& n) {
    bool hasId = false;
    int32_t id = 0;
    std::string title, body, subtitle, group;
    bool hasBadge = false;
    int32_t badge = 0;
    int64_t ticks = 0;
    if (!in.Bool(hasId) || (hasId && !in.Int32(id))) return false;
    if (!in.Text(title) || !in.Text(body) || !in.Text(subtitle) || !in.Text(group)) return false;
    if (!in.Bool(hasBadge) || (hasBadge && !in.Int32(badge))) return false;
    // The bounds keep the tick arithmetic in FromLocalTicks from overflowing: subtracting the
    // epoch from a value near the lowest int64 would run out of range.
    if (!in.Int64(ticks) || ticks < NotificationTime::UnixEpochTicks / 2 || ticks > std::numeric_limits<int64_t>::max() / 2) return false;
    if (hasId) n.SetId(id);
    n.SetTitle(title);
    n.SetBody(body);
    n.SetSubtitle(subtitle);
    n.SetGroup(group);
    if (hasBadge) n.SetBadgeNumber(badge);
    // The file holds wall-clock time, so the offset is that of the device at reading: 18:00 saved
    // at UTC+2 and read at UTC+1 becomes 17:00 UTC, still 18:00 for the player.
    n.SetDeliveryTime(PendingNotificationsSerializer::FromLocalTicks(ticks));
    return true;
}

}  // namespace

int64_t PendingNotificationsSerializer::ToLocalTicks(int64_t utcTicks) { return NotificationTime::ToLocal(utcTicks); }

int64_t PendingNotificationsSerializer::FromLocalTicks(int64_t ticks) { return NotificationTime::FromLocal(ticks); }

std::vector<std::uint8_t> PendingNotificationsSerializer::Encode(
    const std::vector<std::shared_ptr<IGameNotification>>& notifications) {
    Writer out;
    out.Byte(Version);
    out.Int32(static_cast<int32_t>(notifications.size()));
    for (const auto& n : notifications) {
        out.Bool(n->Id().has_value());
        if (n->Id()) out.Int32(*n->Id());
        out.Text(n->Title());
        out.Text(n->Body());
        out.Text(n->Subtitle());
        out.Text(n->Group());
        out.Bool(n->BadgeNumber().has_value());
        if (n->BadgeNumber()) out.Int32(*n->BadgeNumber());
        // Every saved notification has a time; the caller saves only those.
        out.Int64(ToLocalTicks(n->DeliveryTime().value_or(NotificationTime::UnixEpochTicks)));
    }
    return out.bytes;
}

std::optional<std::vector<std::shared_ptr<IGameNotification>>> PendingNotificationsSerializer::Decode(
    std::string_view bytes, const Create& create) {
    Reader in(bytes);
    // The version byte is read and not judged: a later client's file keeps its reminders.
    std::uint8_t version = 0;
    int32_t count = 0;
    if (!in.Byte(version) || !in.Int32(count) || count < 0) return std::nullopt;
    // Checked before the loop, so a false count cannot make it call create() for entries the file
    // has no room for: 100 bytes left hold at most 100 / 14 = 7 entries.
    if (static_cast<std::size_t>(count) > in.Remaining() / SmallestEntry) return std::nullopt;
    std::vector<std::shared_ptr<IGameNotification>> notifications;
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<IGameNotification> n = create();
        if (n == nullptr || !ReadEntry(in, *n)) return std::nullopt;
        notifications.push_back(std::move(n));
    }
    // Bytes left after the last entry mean that count and content disagree, and the whole list is
    // refused.
    if (in.Remaining() != 0) return std::nullopt;
    return notifications;
}

bool PendingNotificationsSerializer::Serialize(
    const std::vector<std::shared_ptr<IGameNotification>>& notifications) const {
    // What the player is reminded of, and when, is the player's own.
    if (!engine::Files::EnsurePrivateDirectory(file.parent_path()) ||
        !engine::Files::WriteAtomic(file, Encode(notifications), engine::Files::OwnerOnlyMode())) {
        engine::Debug::LogError("Notifications: could not save the pending notifications to " + file.string());
        return false;
    }
    return true;
}

std::vector<std::shared_ptr<IGameNotification>> PendingNotificationsSerializer::Deserialize(
    const Create& create) const {
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadBytes(file);
    if (!bytes) return {};
    auto decoded = Decode(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), create);
    if (!decoded) {
        engine::Debug::LogError("Notifications: " + file.string() +
                                " is damaged; no notification is restored from it");
        return {};
    }
    // decoded is an optional, so returning *decoded plainly would copy the vector; the move hands
    // it over.
    return std::move(*decoded);
}

}  // namespace tolvan
