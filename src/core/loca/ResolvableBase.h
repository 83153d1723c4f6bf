#pragma once

// A value written in design data as a literal default, optionally preceded by a key in
// angle brackets ("<count>5"): resolved against a ResolverData it takes the keyed value
// when the data has one, else the default.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/loca/ResolverData.h"
#include "engine/app/Log.h"

namespace tolvan {

template <typename T>
class ResolvableBase {
public:
    virtual ~ResolvableBase() = default;

    std::string Key;
    T Value{};

    // The text read as a T (an empty text gives the type's zero value).
    virtual T ParseValue(std::string_view text) const = 0;
    virtual T ResolveValue(const ResolverData* data, T value) const = 0;

    T Resolve(const ResolverData* data) const;

    // "<key>default" sets Key and the default; any other text is the default alone.
    void Parse(std::string_view text) {
        std::string_view defaultText = text;
        if (!text.empty() && text.front() == '<') {
            if (const auto close = text.find('>'); close != std::string_view::npos) {
                Key = std::string(text.substr(1, close - 1));
                defaultText = text.substr(close + 1);
            }
        }
        Value = ParseValue(defaultText);
    }

protected:
    ResolvableBase() = default;
    ResolvableBase(std::string key, T value) : Key(std::move(key)), Value(std::move(value)) {}

    // Reads a keyed value; nullopt when it is not a T (the literal default is used then).
    virtual std::optional<T> TryParseValue(std::string_view text) const = 0;
};

template <typename T>
T ResolvableBase<T>::Resolve(const ResolverData* data) const {
    if (data != nullptr && !Key.empty()) {
        if (const std::optional<std::string> keyed = data->Get(Key)) {
            if (std::optional<T> parsed = TryParseValue(*keyed)) {
                return ResolveValue(data, std::move(*parsed));
            }
            engine::Debug::LogError("Value of '" + Key + "' cannot be read: '" + *keyed + "'; using the default");
        }
    }
    return ResolveValue(data, Value);
}

}  // namespace tolvan
