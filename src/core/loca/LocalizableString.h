#pragma once

// A text to show: a text key plus optional placeholder values. It resolves anew at every
// ToString, so it follows language changes.
//
//   LocalizableString::Get("intro_screen.message.connected")           // global values
//   LocalizableString("popup.settings.playerid", "playerid", id, false).ToString()
//   LocalizableString("mail.from", false, "friendname", OutsideText{name}).ToString()
//
// Values given as OutsideText or StringPair::Outside (other players' names, texts from
// the server) are never looked up and have their markup escaped.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/loca/ResolvableString.h"
#include "core/loca/ResolverData.h"
#include "core/loca/StringPair.h"
#include "engine/math/Math.h"

namespace tolvan {

class LocalizableString {
public:
    // Key empty, Value the text key.
    ResolvableString text;
    // The own values; nullptr for none.
    std::shared_ptr<ResolverData> data;

    explicit LocalizableString(std::string textKey);

    template <typename V>
    LocalizableString(std::string textKey, std::string name, const V& value, bool shouldLocalize)
        : LocalizableString(std::move(textKey)) {
        data =
            std::make_shared<ResolverData>(std::vector<StringPair>{MakePair(std::move(name), value, shouldLocalize)});
    }

    // Values read two at a time, name then value, all with the one shouldLocalize. An odd
    // count logs an error and ignores the last argument.
    // clang-format off
    template <typename B, typename... Args>
        requires std::is_same_v<B, bool>
    LocalizableString(std::string textKey, B shouldLocalize, const Args&... args)
        : LocalizableString(std::move(textKey)) {
        if constexpr (sizeof...(Args) > 0) {
            std::vector<ArgText> texts{ArgToText(args)...};
            BuildFromArguments(std::move(texts), shouldLocalize);
        }
    }
    // clang-format on

    LocalizableString(std::string textKey, std::vector<StringPair> pairs);

    void SetDynamicDataColoring(std::optional<engine::Color> color) { text.SetDynamicDataColoring(color); }

    std::string ToString() const;

    // The key resolved with the global values.
    static std::string Get(std::string_view textKey);
    static std::string Get(std::string_view textKey, std::optional<engine::Color> color);
    // `extra` attached to the global values for this one resolution. Not to be entered
    // again from a value getter.
    static std::string Get(std::string_view textKey, const ResolverData& extra);

private:
    struct ArgText {
        std::string text;
        bool outside = false;
    };

    template <typename V>
    static ArgText ArgToText(const V& value) {
        if constexpr (std::is_same_v<V, OutsideText>) {
            return {value.text, true};
        } else if constexpr (std::is_same_v<V, bool>) {
            return {value ? "True" : "False", false};
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            return {std::string(std::string_view(value)), false};
        } else {
            return {fmt::format("{}", value), false};
        }
    }

    template <typename V>
    static StringPair MakePair(std::string name, const V& value, bool shouldLocalize) {
        ArgText converted = ArgToText(value);
        if (converted.outside) {
            return StringPair::Outside(std::move(name), std::move(converted.text));
        }
        return StringPair(std::move(name), std::move(converted.text), shouldLocalize);
    }

    void BuildFromArguments(std::vector<ArgText> texts, bool shouldLocalize);
};

}  // namespace tolvan
