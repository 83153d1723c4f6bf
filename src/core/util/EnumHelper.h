#pragma once

// Names of enumeration members, for reading enumerations from configuration texts.
//
// An enumeration takes part by specialising EnumMembers with its members in declaration
// order:
//     template <> struct EnumMembers<NetworkLayerTypes> {
//         static constexpr std::array Members{
//             std::pair{std::string_view("WebSocket"), NetworkLayerTypes::WebSocket}, ...};
//     };

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

template <typename T>
struct EnumMembers;

class EnumHelper {
public:
    // The member whose name is exactly the text (letter case counts). Any other text is a
    // programming error: std::invalid_argument.
    template <typename T>
    static T ToEnum(std::string_view text) {
        for (const auto& [name, value] : EnumMembers<T>::Members) {
            if (name == text) {
                return value;
            }
        }
        throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
    }

    // Every member, in declaration order.
    template <typename T>
    static std::vector<T> GetValues() {
        std::vector<T> values;
        values.reserve(EnumMembers<T>::Members.size());
        for (const auto& member : EnumMembers<T>::Members) {
            values.push_back(member.second);
        }
        return values;
    }
};

}  // namespace tolvan
