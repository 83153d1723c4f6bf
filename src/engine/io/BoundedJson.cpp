#include "engine/io/BoundedJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tolvan::engine {

namespace {

using Json = nlohmann::json;
// The tree builder nlohmann::json::parse itself uses; wrapping it keeps the result identical.
using TreeBuilder = nlohmann::detail::json_sax_dom_parser<Json>;

// Stops the parse at the first container that would go deeper than allowed, before the
// builder has grown the tree (or its own stack) any further.
class DepthLimitedBuilder {
public:
    DepthLimitedBuilder(Json& root, int maxDepth) : builder(root, /*allow_exceptions=*/false), maxDepth(maxDepth) {}

    bool null() { return builder.null(); }
    bool boolean(bool value) { return builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return builder.number_float(value, text);
    }
    bool string(Json::string_t& value) { return builder.string(value); }
    bool binary(Json::binary_t& value) { return builder.binary(value); }
    bool key(Json::string_t& value) { return builder.key(value); }
    bool start_object(std::size_t size) { return Enter() && builder.start_object(size); }
    bool end_object() {
        --depth;
        return builder.end_object();
    }
    bool start_array(std::size_t size) { return Enter() && builder.start_array(size); }
    bool end_array() {
        --depth;
        return builder.end_array();
    }
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& error) {
        errorPosition = position;
        builder.parse_error(position, lastToken, error);
        return false;
    }

    bool TooDeep() const { return tooDeep; }
    std::size_t ErrorPosition() const { return errorPosition; }

private:
    bool Enter() {
        if (depth >= maxDepth) {
            tooDeep = true;
            return false;
        }
        ++depth;
        return true;
    }

    TreeBuilder builder;
    int maxDepth;
    int depth = 0;
    bool tooDeep = false;
    std::size_t errorPosition = 0;
};

}  // namespace

BoundedJson::Result BoundedJson::Parse(std::string_view text, Limits limits) {
    Result result;
    if (text.size() > limits.MaxBytes) {
        result.Error = fmt::format("larger than {} bytes ({} bytes)", limits.MaxBytes, text.size());
        return result;
    }
    Json value;
    DepthLimitedBuilder builder(value, limits.MaxDepth);
    if (!Json::sax_parse(text, &builder)) {
        result.Error = builder.TooDeep() ? fmt::format("nested deeper than {} levels", limits.MaxDepth)
                                         : fmt::format("not valid JSON (at byte {})", builder.ErrorPosition());
        return result;
    }
    result.Value = std::move(value);
    return result;
}

}  // namespace tolvan::engine
