/*
 * Checks turning a name into an enum value and listing an enum's values, both driven by a
 * hand-written EnumMembers table.
 */
#include "core/util/EnumHelper.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

namespace tolvan {

// The jump from 1 to 7 keeps a member's value apart from its position in the table.
enum class SampleTransport { Tcp = 0, WebSocket = 1, Loopback = 7 };

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses its template.
template <>
struct EnumMembers<SampleTransport> {
    static constexpr std::array Members{
        std::pair{std::string_view("Tcp"), SampleTransport::Tcp},
        std::pair{std::string_view("WebSocket"), SampleTransport::WebSocket},
        std::pair{std::string_view("Loopback"), SampleTransport::Loopback},
    };
};

namespace {

TEST(EnumHelperTest, ToEnumMatchesTheExactName) {
    EXPECT_EQ(EnumHelper::ToEnum<SampleTransport>("WebSocket"), SampleTransport::WebSocket);
    EXPECT_EQ(EnumHelper::ToEnum<SampleTransport>("Loopback"), SampleTransport::Loopback);
    // Wrong case, a trailing space, empty text, a number and a mere prefix all throw.
    for (const char* text : {"websocket", "WebSocket ", "", "1", "Web"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(EnumHelper::ToEnum<SampleTransport>(text), std::invalid_argument);
    }
}

TEST(EnumHelperTest, GetValuesInDeclarationOrder) {
    EXPECT_EQ(
        EnumHelper::GetValues<SampleTransport>(),
        (std::vector<SampleTransport>{SampleTransport::Tcp, SampleTransport::WebSocket, SampleTransport::Loopback}));
}

}  // namespace
}  // namespace tolvan
