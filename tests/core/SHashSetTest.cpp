/*
 * Checks how a hash set is written to JSON and read back, and how it copes with damaged data. The
 * stored form is an object with "Count" and one entry per element under "0", "1" and so on.
 */
#include "core/collections/SHashSet.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/app/Log.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

TEST(SHashSetTest, SavesCountAndIndexedElementsAndLoadsThemBack) {
    SHashSet<std::string> set;
    set.insert("hoe");
    set.insert("rake");
    nlohmann::json info;
    set.GetObjectData(info);
    EXPECT_EQ(info["Count"], 2);
    ASSERT_TRUE(info.contains("0"));
    ASSERT_TRUE(info.contains("1"));
    // Two elements plus "Count". Which element gets which index is left open.
    EXPECT_EQ(info.size(), 3u);

    const SHashSet<std::string> loaded(info);
    EXPECT_EQ(loaded, set);
}

TEST(SHashSetTest, BadStoredDataIsLoggedAndTheRestLoads) {
    struct Case {
        const char* name;
        nlohmann::json info;
        std::size_t expectedSize;
    };
    // "Count" decides which indices are read: with 2 and only "1" stored, index 0 is reported and
    // 5 still loads. With -1 nothing loads, although "0" is present.
    const std::vector<Case> cases = {
        {"not an object", nlohmann::json::array({1, 2}), 0},
        {"no count", nlohmann::json{{"0", 1}}, 0},
        {"count as text", nlohmann::json{{"Count", "2"}, {"0", 1}}, 0},
        {"missing element", nlohmann::json{{"Count", 2}, {"1", 5}}, 1},
        {"element of another type", nlohmann::json{{"Count", 2}, {"0", "x"}, {"1", 5}}, 1},
        {"count larger than the data", nlohmann::json{{"Count", 1000000000}, {"0", 3}}, 1},
        {"negative count", nlohmann::json{{"Count", -1}, {"0", 3}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps one case's error from satisfying the next.
        testing::LogCapture log;
        const SHashSet<int> loaded(c.info);
        EXPECT_EQ(loaded.size(), c.expectedSize);
        EXPECT_FALSE(log.Messages(engine::LogType::Error).empty());
    }
}

}  // namespace
}  // namespace tolvan
