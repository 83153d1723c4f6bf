// The built-in friend wears the appearance its design record gives; design data that is
// partly broken still yields the rest of the appearance.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "avatars/records/CharacterPartSelection.h"
#include "support/LogCapture.h"
#include "world/records/FakeFriendConfigDesc.h"

namespace tolvan {
namespace {

TEST(FakeFriendAppearanceTest, TheFriendRecordCarriesTheDesignAppearance) {
    FakeFriendConfigDesc desc;
    desc.level = 7;
    // The values differ from one another where it matters, so a swapped skin and hair colour would
    // show up below.
    desc.appearance = CharacterPartSelection::FromJson(nlohmann::json::parse(R"({
        "partIds": [150010, 150030], "skinColor": 2, "hairColor": 1,
        "eyeConfig": {"eyeDistance01": 0.4, "eyeHeight01": 0.2, "eyeSize01": 0.6, "eyeRotation01": 0.5},
        "mouthConfig": {"mouthX01": 0.5, "mouthY01": 0.45, "mouthSize01": 0.5, "mouthRotation01": 0.5}})"));
    const protocol::FriendModule friendModule = desc.ToFriendModule();
    // The appearance is optional in the module, so its presence is asserted before it is read; the
    // same goes for the eye and mouth parts.
    ASSERT_TRUE(friendModule.appearance);
    EXPECT_EQ(friendModule.appearance->partIds, (std::vector<int32_t>{150010, 150030}));
    EXPECT_EQ(friendModule.appearance->skinColor, 2);
    EXPECT_EQ(friendModule.appearance->hairColor, 1);
    ASSERT_TRUE(friendModule.appearance->eyeConfig && friendModule.appearance->mouthConfig);
    // Compared as floats, since 0.4 has no exact binary form.
    EXPECT_FLOAT_EQ(friendModule.appearance->eyeConfig->eyeDistance01, 0.4f);
    EXPECT_FLOAT_EQ(friendModule.appearance->mouthConfig->mouthY01, 0.45f);
    EXPECT_EQ(friendModule.level, 7);
}

TEST(FakeFriendAppearanceTest, ABadValueIsLoggedAndTheRestStillReads) {
    testing::LogCapture log;
    // A text where a list of ids belongs. The bad field stays empty and is named in the log, and
    // hairColor next to it still reads as 3.
    const CharacterPartSelection looks =
        CharacterPartSelection::FromJson(nlohmann::json::parse(R"({"partIds": "hair", "hairColor": 3})"));
    EXPECT_TRUE(looks.partIds.empty());
    EXPECT_EQ(looks.hairColor, 3);
    EXPECT_FALSE(looks.eyeConfig.has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "partIds"));

    // When the whole value is not an object there is nothing to rescue, and the result reports
    // itself as invalid.
    EXPECT_FALSE(CharacterPartSelection::FromJson(nlohmann::json::array()).IsValid());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "not an object"));
}

}  // namespace
}  // namespace tolvan
