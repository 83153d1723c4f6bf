// The bundle file: what the writer makes reads back, and a damaged or hostile file is
// refused whole with a reason before anything of it is handed out.

#include "engine/assets/BundleFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/assets/FileAssetBundle.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "support/TempFolder.h"

namespace tolvan::engine {
namespace {

// The offsets below depend on these exact strings: a name of 20 bytes, two paths of 14 and two
// texts of 35. Change one and the constants must follow.
std::string SampleFile() {
    MemoryAssetBundle bundle("index/index-designdb");
    bundle.Add("Assets/A.asset", std::string(R"({"$type":"Tolvan.SceneDesc","id":1})"));
    bundle.Add("Assets/B.asset", std::string(R"({"$type":"Tolvan.SceneDesc","id":2})"));
    return BundleFile::Write(bundle);
}

// Overwrites four bytes in place, lowest byte first: 5000, or 0x1388, becomes 88 13 00 00. The
// string must already reach at + 4, because operator[] does not grow it.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
// The eight-byte form, for an entry's data offset at +4 and its data length at +12.
void PutU64(std::string& bytes, std::size_t at, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Where the sample's table of contents lies: header 16, name 20, entries of 20 + 14.
constexpr std::size_t kFirstEntry = 16 + 20;
// An entry is a four-byte path length, an eight-byte offset, an eight-byte length and then the
// path itself. The first starts at 36, so the second starts at 36 + 20 + 14 = 70.
constexpr std::size_t kSecondEntry = kFirstEntry + 20 + 14;
// The texts begin where the table ends, at 70 + 34 = 104.
constexpr std::size_t kDataStart = kSecondEntry + 20 + 14;

TEST(BundleFileTest, WhatIsWrittenReadsBackInOrder) {
    const auto opened = FileAssetBundle::FromBytes(SampleFile(), "sample");
    ASSERT_TRUE(opened.bundle) << opened.error;
    const FileAssetBundle& bundle = *opened.bundle;
    EXPECT_EQ(bundle.Name(), "index/index-designdb");
    EXPECT_EQ(bundle.AssetPaths(), (std::vector<std::string>{"Assets/A.asset", "Assets/B.asset"}));
    EXPECT_TRUE(bundle.Contains("Assets/B.asset"));
    EXPECT_FALSE(bundle.Contains("Assets/C.asset"));
    EXPECT_EQ(bundle.ReadText("Assets/B.asset").value_or(""), R"({"$type":"Tolvan.SceneDesc","id":2})");
    EXPECT_FALSE(bundle.ReadText("Assets/C.asset"));
    // 104 bytes of header, name and table plus two texts of 35 make 174.
    EXPECT_EQ(bundle.ByteSize(), kDataStart + 2 * 35);
}

TEST(BundleFileTest, AnEmptyBundleIsAFile) {
    // With no entries the file is just the 16-byte header and the five bytes of the name, which
    // must not be taken for a truncated file.
    const auto opened = FileAssetBundle::FromBytes(BundleFile::Write(MemoryAssetBundle("empty")), "empty");
    ASSERT_TRUE(opened.bundle) << opened.error;
    EXPECT_TRUE(opened.bundle->AssetPaths().empty());
}

TEST(BundleFileTest, DamagedFilesAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        std::string error;
    };
    // Most cases damage one field and leave the rest valid, so that the reason can come from one
    // check alone. The overlapping entry starts at 114 and ends at 149, inside the 174-byte file,
    // but the first text runs from 104 to 139. The wrapping length is the largest 64-bit value:
    // 104 plus it overflows to 103, which a plain sum compared with the file size would let
    // through.
    const Case cases[] = {
        {"too short", [](std::string& b) { b.resize(10); }, "the file is too short for a bundle header"},
        {"bad magic", [](std::string& b) { b[0] = 'X'; }, "the file is not a bundle (bad magic)"},
        {"newer version", [](std::string& b) { PutU32(b, 4, 2); }, "bundle version 2 is not supported (only 1)"},
        {"name beyond the file", [](std::string& b) { b.resize(20); }, "the file is truncated in the bundle name"},
        {"name too long", [](std::string& b) { PutU32(b, 8, 5000); }, "the bundle name is too long"},
        {"name not a bundle name",
         [](std::string& b) {
             // Turns the name into "index//ndex-designdb". Its length stays the same, so the file
             // still parses up to the name check, which refuses the empty segment.
             b[16 + 5] = '/';
             b[16 + 6] = '/';
         },
         "the bundle name is not a valid bundle name"},
        {"entry count beyond the file", [](std::string& b) { PutU32(b, 12, 0x10000000); },
         "the file is truncated in the table of contents"},
        {"truncated in an entry", [](std::string& b) { b.resize(kSecondEntry + 10); },
         "the file is truncated in the table of contents"},
        {"path length beyond the file", [](std::string& b) { PutU32(b, kSecondEntry, 4000); },
         "the file is truncated in the table of contents"},
        {"path too long", [](std::string& b) { PutU32(b, kSecondEntry, 5000); },
         "the file is truncated in the table of contents"},
        {"duplicate path", [](std::string& b) { b[kSecondEntry + 20 + 7] = 'A'; },
         "the asset 'Assets/A.asset' is listed twice"},
        {"empty path",
         [](std::string& b) {
             // The 14 path bytes go along with the length, so the table still reads to its end.
             // This also moves the texts away from their offsets, yet the path is what must be
             // reported.
             PutU32(b, kSecondEntry, 0);
             b.erase(kSecondEntry + 20, 14);
         },
         "an asset path is empty or holds a NUL"},
        {"NUL in a path", [](std::string& b) { b[kFirstEntry + 20 + 2] = '\0'; },
         "an asset path is empty or holds a NUL"},
        {"data truncated", [](std::string& b) { b.resize(b.size() - 1); },
         "the asset 'Assets/B.asset' lies outside the data of the file"},
        {"offset inside the table", [](std::string& b) { PutU64(b, kFirstEntry + 4, 8); },
         "the asset 'Assets/A.asset' lies outside the data of the file"},
        {"offset past the end", [](std::string& b) { PutU64(b, kFirstEntry + 4, 1u << 20); },
         "the asset 'Assets/A.asset' lies outside the data of the file"},
        {"length wraps around", [](std::string& b) { PutU64(b, kFirstEntry + 12, ~std::uint64_t{0}); },
         "the asset 'Assets/A.asset' lies outside the data of the file"},
        {"overlapping entries", [](std::string& b) { PutU64(b, kSecondEntry + 4, kDataStart + 10); },
         "the assets 'Assets/A.asset' and 'Assets/B.asset' overlap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sample for each case, since the damage is done in place.
        std::string bytes = SampleFile();
        c.damage(bytes);
        const auto opened = FileAssetBundle::FromBytes(bytes, "damaged");
        EXPECT_FALSE(opened.bundle);
        EXPECT_EQ(opened.error, "bundle file 'damaged': " + c.error);
    }
}

// A table of contents of more assets than a bundle may hold is refused before it is read,
// however much of the file it would take.
TEST(BundleFileTest, MoreAssetsThanABundleMayHoldAreRefused) {
    std::string bytes = SampleFile();
    const std::size_t tableStart = kFirstEntry;
    // Cuts the file back to header and name, so that the table added next consists of zero bytes
    // throughout.
    bytes.resize(tableStart);
    // Room for the fixed 20 bytes of all 200001 entries. Without it the file would be refused as
    // truncated, like the huge entry count among the damaged files, and the limit on the count
    // would never be reached.
    bytes.resize(tableStart + (BundleFile::MaxEntryCount + 1) * 20, '\0');
    PutU32(bytes, 12, static_cast<std::uint32_t>(BundleFile::MaxEntryCount + 1));
    const auto opened = FileAssetBundle::FromBytes(bytes, "big");
    EXPECT_FALSE(opened.bundle);
    EXPECT_EQ(opened.error, "bundle file 'big': the bundle lists 200001 assets, more than 200000");
}

TEST(BundleFileTest, OpensAFileAndNamesAMissingOne) {
    testing::TempFolder folder;
    const auto file = folder.Write("index/index-designdb", SampleFile());
    const auto opened = FileAssetBundle::Open(file);
    ASSERT_TRUE(opened.bundle) << opened.error;
    EXPECT_EQ(opened.bundle->AssetPaths().size(), 2u);

    const auto missing = FileAssetBundle::Open(folder / "nothing");
    EXPECT_FALSE(missing.bundle);
    // Open names the file by its full path, where FromBytes uses the label it is given.
    EXPECT_EQ(missing.error, "bundle file '" + (folder / "nothing").string() + "': the file is missing or unreadable");
}

// A name of MaxNameLength and a path of MaxPathLength are read back; one byte more is
// refused by the checks, by the writer and, announced in a file's header, by the reader.
TEST(BundleFileTest, NameAndPathLengthsHoldExactlyAtTheirBounds) {
    const std::string longestName(BundleFile::MaxNameLength, 'n');
    // The "A/" counts towards the length, hence the 2 taken off.
    const std::string longestPath = "A/" + std::string(BundleFile::MaxPathLength - 2, 'p');
    MemoryAssetBundle bundle(longestName);
    bundle.Add(longestPath, std::string("{}"));
    const std::string bytes = BundleFile::Write(bundle);
    const auto opened = FileAssetBundle::FromBytes(bytes, "longest");
    ASSERT_TRUE(opened.bundle) << opened.error;
    // Parsed directly as well, because ParseResult exposes the name and the entries as they were
    // read, without a bundle around them.
    const BundleFile::ParseResult read = BundleFile::Parse(bytes);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.contents.name, longestName);
    ASSERT_EQ(read.contents.entries.size(), 1u);
    EXPECT_EQ(read.contents.entries[0].path, longestPath);

    EXPECT_FALSE(BundleFile::IsValidBundleName(longestName + "n"));
    EXPECT_FALSE(BundleFile::IsValidAssetPath(longestPath + "p"));
    // The writer throws instead of producing a file that the reader would refuse.
    // MemoryAssetBundle itself accepts the name, so the check has to happen in Write.
    EXPECT_THROW(BundleFile::Write(MemoryAssetBundle(longestName + "n")), std::invalid_argument);

    // The lengths in the file one past the bounds, the bytes after them still there to read.
    const std::size_t entry = 16 + longestName.size();
    std::string nameTooLong = bytes;
    // Offset 8 of the header holds the length of the name.
    PutU32(nameTooLong, 8, static_cast<std::uint32_t>(BundleFile::MaxNameLength + 1));
    EXPECT_EQ(BundleFile::Parse(nameTooLong).error, "the bundle name is too long");
    std::string pathTooLong = bytes;
    PutU32(pathTooLong, entry, static_cast<std::uint32_t>(BundleFile::MaxPathLength + 1));
    // A path length over the bound gets the same reason as a table that runs out of bytes, whereas
    // an overlong name has a message of its own.
    EXPECT_EQ(BundleFile::Parse(pathTooLong).error, "the file is truncated in the table of contents");
}

TEST(BundleFileTest, BundleNamesFollowTheStrictGrammar) {
    // Dots are fine within a segment, as in "tool.v2".
    for (const char* good : {"index/index-designdb", "a", "A.b_c-9/x", "tools/tool.v2"}) {
        EXPECT_TRUE(BundleFile::IsValidBundleName(good)) << good;
    }
    // Refused are empty segments, whether leading, doubled or trailing, segments that are just "."
    // or "..", and characters such as a space, a backslash or a non-ASCII letter.
    for (const char* bad : {"", "/abs", "a//b", "a/", "../up", "a/./b", "a b", "a\\b", "é"}) {
        EXPECT_FALSE(BundleFile::IsValidBundleName(bad)) << bad;
    }
    EXPECT_THROW(BundleFile::Write(MemoryAssetBundle("../escape")), std::invalid_argument);
}

}  // namespace
}  // namespace tolvan::engine
