// The download cache hands a bundle back only while its bytes still have the CRC the
// content index gives: a damaged file or one of an older version is deleted and fetched
// again, never used.

#include "world/assets/BundleCache.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Crc32.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "tutorial/b0";
const std::string kBytes = "bundle bytes, version 2";

class BundleCacheTest : public ::testing::Test {
protected:
    fs::path File() const { return folder.Path() / BundleCache::FileNameFor(kName); }

    testing::TempFolder folder;
    BundleCache cache{folder.Path()};
    testing::LogCapture log;
};

TEST_F(BundleCacheTest, AStoredBundleComesBackWhileItsCrcMatches) {
    ASSERT_TRUE(cache.Store(kName, kBytes, engine::Crc32::Of(kBytes)));
    EXPECT_EQ(cache.Load(kName, engine::Crc32::Of(kBytes)), kBytes);
    EXPECT_EQ(cache.Load(kName, engine::Crc32::Of(kBytes)), kBytes) << "a load keeps the file";
}

struct StaleCase {
    const char* name;
    // What the cached file holds when it is loaded, and the CRC it is loaded with.
    std::string onDisk;
    std::string expected;
};

class BundleCacheStaleTest : public BundleCacheTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(BundleCacheStaleTest, IsRefusedDeletedAndSaidSo) {
    const StaleCase& c = GetParam();
    ASSERT_TRUE(cache.Store(kName, c.onDisk, engine::Crc32::Of(c.onDisk)));
    EXPECT_EQ(cache.Load(kName, engine::Crc32::Of(c.expected)), std::nullopt);
    EXPECT_FALSE(fs::exists(File())) << "fetched again next time, not offered again";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "does not match its CRC"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BundleCacheStaleTest,
                         ::testing::Values(
                             // A bundle of the previous version: its own CRC, not the index's.
                             StaleCase{"Outdated", "bundle bytes, version 1", kBytes},
                             // One flipped byte, the same length.
                             StaleCase{"Damaged", "bundle bytes, versiom 2", kBytes},
                             StaleCase{"Truncated", "bundle bytes, vers", kBytes}, StaleCase{"Empty", "", kBytes}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file changed on disk after it was stored is caught on load as well.
TEST_F(BundleCacheTest, AFileChangedAfterItWasStoredIsRefused) {
    ASSERT_TRUE(cache.Store(kName, kBytes, engine::Crc32::Of(kBytes)));
    std::string damaged = kBytes;
    damaged.back() ^= 0x01;
    folder.Write(BundleCache::FileNameFor(kName), damaged);
    EXPECT_EQ(cache.Load(kName, engine::Crc32::Of(kBytes)), std::nullopt);
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(BundleCacheTest, BytesThatDoNotMatchTheirCrcAreNeverStored) {
    EXPECT_FALSE(cache.Store(kName, kBytes, engine::Crc32::Of(kBytes) ^ 1u));
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(cache.Load(kName, engine::Crc32::Of(kBytes)), std::nullopt);
}

}  // namespace
}  // namespace tolvan
