/*
 * Serializes an asset bundle into one byte string and reads such bytes back into a table of
 * contents. The layout is a fixed header, the bundle name, one table entry per asset, then the
 * asset texts back to back. Write and Parse share the name and path checks and must agree on field
 * order and widths. Parse copies names and paths but no asset text: it yields offsets, counted
 * from the start of the file, and lengths. Write throws on a bad name or path, while Parse reports
 * failure through the result's error.
 */
#include "engine/assets/BundleFile.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace tolvan::engine {

namespace {

// The magic plus three 32-bit fields: version, name length and entry count. Write derives the
// first data offset from this, so a new header field must change it too.
constexpr std::size_t HeaderSize = 16;
// A 4-byte path length, an 8-byte offset and an 8-byte text length; the path's own bytes follow.
constexpr std::size_t EntryFixedSize = 20;

// Lowest byte first whatever the host's byte order: 0x01020304 is written as 04 03 02 01.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutU64(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads forward through the bytes; every read is checked against what is left.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Position() const { return position_; }
    std::size_t Left() const { return bytes_.size() - position_; }

    bool U32(std::uint32_t& value) { return Unsigned(value, 4); }
    bool U64(std::uint64_t& value) { return Unsigned(value, 8); }
    // On failure neither the position nor the value changes.
    bool Text(std::size_t length, std::string& value) {
        if (length > Left()) return false;
        value.assign(bytes_.substr(position_, length));
        position_ += length;
        return true;
    }

private:
    template <typename T>
    bool Unsigned(T& value, std::size_t size) {
        if (size > Left()) return false;
        value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // The inner cast keeps a byte such as 0x80 from being sign-extended, and the cast to T
            // widens it before a shift of up to 56 bits.
            value |= static_cast<T>(static_cast<unsigned char>(bytes_[position_ + i])) << (8 * i);
        }
        position_ += size;
        return true;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};

// Builds a fresh result, so entries read before the failure are not handed out with the error.
BundleFile::ParseResult Refuse(std::string why) {
    BundleFile::ParseResult result;
    result.error = std::move(why);
    return result;
}

// Entries sorted by offset must each end before the next begins.
std::string FindOverlap(std::vector<const BundleFile::Entry*> entries) {
    // After sorting, comparing neighbours is enough. An entry at 40 of length 10 lets the next
    // begin at 50, but not at 49. The sum cannot wrap, because Parse has already bounded each
    // entry by the file size.
    std::sort(entries.begin(), entries.end(),
              [](const BundleFile::Entry* a, const BundleFile::Entry* b) { return a->offset < b->offset; });
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const BundleFile::Entry& before = *entries[i - 1];
        if (before.offset + before.length > entries[i]->offset) {
            return fmt::format("the assets '{}' and '{}' overlap", before.path, entries[i]->path);
        }
    }
    return {};
}

}  // namespace

bool BundleFile::IsValidBundleName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameLength) return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "a/" the second round starts
    // at 2, the size, and finds an empty segment.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (const char c : segment) {
            const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                            c == '_' || c == '-';
            if (!ok) return false;
        }
        start = end + 1;
    }
    return true;
}

bool BundleFile::IsValidAssetPath(std::string_view path) {
    return !path.empty() && path.size() <= MaxPathLength && path.find('\0') == std::string_view::npos;
}

std::string BundleFile::Write(const AssetBundle& bundle) {
    if (!IsValidBundleName(bundle.Name())) {
        throw std::invalid_argument(fmt::format("'{}' is not a bundle name", bundle.Name()));
    }
    const std::vector<std::string> paths = bundle.AssetPaths();
    std::vector<std::string_view> texts;
    texts.reserve(paths.size());
    std::size_t tocSize = 0;
    for (const std::string& path : paths) {
        if (!IsValidAssetPath(path)) throw std::invalid_argument(fmt::format("'{}' is not an asset path", path));
        // An asset without a text is still listed, with length 0. The views must stay valid until
        // the texts are appended at the end.
        texts.push_back(bundle.ReadText(path).value_or(std::string_view()));
        tocSize += EntryFixedSize + path.size();
    }

    std::string out;
    out.append(Magic, sizeof(Magic));
    PutU32(out, Version);
    PutU32(out, static_cast<std::uint32_t>(bundle.Name().size()));
    PutU32(out, static_cast<std::uint32_t>(paths.size()));
    out += bundle.Name();
    // Data begins right after the table. With the name "ui" and the single path "a.json" that is
    // 16 + 2 + (20 + 6) = 44.
    std::uint64_t offset = HeaderSize + bundle.Name().size() + tocSize;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        PutU32(out, static_cast<std::uint32_t>(paths[i].size()));
        PutU64(out, offset);
        PutU64(out, texts[i].size());
        out += paths[i];
        offset += texts[i].size();
    }
    // Same order as the table, since the offsets were summed up in that order.
    for (const std::string_view text : texts) out += text;
    return out;
}

BundleFile::ParseResult BundleFile::Parse(std::string_view bytes) {
    if (bytes.size() < HeaderSize) return Refuse("the file is too short for a bundle header");
    if (std::memcmp(bytes.data(), Magic, sizeof(Magic)) != 0) return Refuse("the file is not a bundle (bad magic)");
    Cursor cursor(bytes.substr(sizeof(Magic)));
    std::uint32_t version = 0, nameLength = 0, entryCount = 0;
    // These reads go untested because the size check above already covers the whole header.
    cursor.U32(version);
    cursor.U32(nameLength);
    cursor.U32(entryCount);
    if (version != Version)
        return Refuse(fmt::format("bundle version {} is not supported (only {})", version, Version));
    if (nameLength > MaxNameLength) return Refuse("the bundle name is too long");

    ParseResult result;
    Contents& contents = result.contents;
    if (!cursor.Text(nameLength, contents.name)) return Refuse("the file is truncated in the bundle name");
    if (!IsValidBundleName(contents.name)) return Refuse("the bundle name is not a valid bundle name");
    // Each entry takes at least its fixed part, so a count beyond what is left is a lie.
    if (entryCount > cursor.Left() / EntryFixedSize) return Refuse("the file is truncated in the table of contents");
    // Checked before the resize below, so the count in the file cannot demand an unbounded
    // allocation.
    if (entryCount > MaxEntryCount) {
        return Refuse(fmt::format("the bundle lists {} assets, more than {}", entryCount, MaxEntryCount));
    }

    // Sized once and not grown afterwards: the set holds views into the entries' paths and the
    // overlap check holds pointers to the entries, which a reallocation would invalidate.
    contents.entries.resize(entryCount);
    std::set<std::string_view> seen;
    for (Entry& entry : contents.entries) {
        std::uint32_t pathLength = 0;
        if (!cursor.U32(pathLength) || !cursor.U64(entry.offset) || !cursor.U64(entry.length) ||
            pathLength > MaxPathLength || !cursor.Text(pathLength, entry.path)) {
            return Refuse("the file is truncated in the table of contents");
        }
        if (!IsValidAssetPath(entry.path)) return Refuse("an asset path is empty or holds a NUL");
        if (!seen.insert(entry.path).second) return Refuse(fmt::format("the asset '{}' is listed twice", entry.path));
    }

    // The cursor started after the magic, so its position is short by that much.
    const std::uint64_t dataStart = sizeof(Magic) + cursor.Position();
    const std::uint64_t size = bytes.size();
    std::vector<const Entry*> byOffset;
    byOffset.reserve(contents.entries.size());
    for (const Entry& entry : contents.entries) {
        // The offset is compared with the size first, so the subtraction cannot wrap, and no sum
        // of two values from the file is formed. In a file of 100 bytes, offset 90 with length 10
        // passes and length 11 is refused.
        if (entry.offset < dataStart || entry.offset > size || entry.length > size - entry.offset) {
            return Refuse(fmt::format("the asset '{}' lies outside the data of the file", entry.path));
        }
        byOffset.push_back(&entry);
    }
    if (std::string overlap = FindOverlap(std::move(byOffset)); !overlap.empty()) return Refuse(std::move(overlap));
    return result;
}

}  // namespace tolvan::engine
