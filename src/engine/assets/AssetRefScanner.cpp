#include "engine/assets/AssetRefScanner.h"

#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tolvan::engine {

namespace {

using Json = nlohmann::json;
// The tree builder nlohmann::json::parse itself uses, for the "$ref" values alone.
using TreeBuilder = nlohmann::detail::json_sax_dom_parser<Json>;

// A streaming reader: containers are only counted, except the value of a "$ref" key, which
// is built so that it is judged exactly as the asset reader judges it.
class RefCollector {
public:
    RefCollector(std::vector<AssetRef>& refs, std::vector<std::string>& malformed)
        : refs_(refs), malformed_(malformed) {}

    bool null() {
        return Scalar([](TreeBuilder& builder) { return builder.null(); });
    }
    bool boolean(bool value) {
        return Scalar([&](TreeBuilder& builder) { return builder.boolean(value); });
    }
    bool number_integer(Json::number_integer_t value) {
        return Scalar([&](TreeBuilder& builder) { return builder.number_integer(value); });
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Scalar([&](TreeBuilder& builder) { return builder.number_unsigned(value); });
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return Scalar([&](TreeBuilder& builder) { return builder.number_float(value, text); });
    }
    bool string(Json::string_t& value) {
        return Scalar([&](TreeBuilder& builder) { return builder.string(value); });
    }
    bool binary(Json::binary_t& value) {
        return Scalar([&](TreeBuilder& builder) { return builder.binary(value); });
    }

    bool start_object(std::size_t size) {
        if (!Enter()) return false;
        if (capture_) {
            ++captureDepth_;
            return capture_->start_object(size);
        }
        frames_.push_back(Frame{refs_.size(), malformed_.size()});
        return true;
    }
    bool key(Json::string_t& name) {
        if (capture_) return capture_->key(name);
        if (name == "$ref") {
            frames_.back().holdsRef = true;
            captured_ = Json();
            capture_.emplace(captured_, /*allow_exceptions=*/false);
        }
        return true;
    }
    bool end_object() {
        --depth_;
        if (capture_) return EndCaptured(capture_->end_object());
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        if (frame.holdsRef) {
            // The reference stands for its whole object: what its other keys hold is not read.
            refs_.resize(frame.refsAt);
            malformed_.resize(frame.malformedAt);
            Read(std::move(frame.ref));
        }
        return true;
    }
    bool start_array(std::size_t size) {
        if (!Enter()) return false;
        if (!capture_) return true;
        ++captureDepth_;
        return capture_->start_array(size);
    }
    bool end_array() {
        --depth_;
        return capture_ ? EndCaptured(capture_->end_array()) : true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Frame {
        std::size_t refsAt = 0;
        std::size_t malformedAt = 0;
        bool holdsRef = false;
        Json ref;
    };

    template <class Event>
    bool Scalar(Event&& event) {
        if (!capture_) return true;
        const bool ok = event(*capture_);
        if (captureDepth_ == 0) FinishCapture();
        return ok;
    }

    bool EndCaptured(bool ok) {
        if (--captureDepth_ == 0) FinishCapture();
        return ok;
    }

    // A second "$ref" in one object replaces the first, as it does in a parsed tree.
    void FinishCapture() {
        capture_.reset();
        frames_.back().ref = std::move(captured_);
    }

    void Read(Json value) {
        Json holder = Json::object();
        holder["$ref"] = std::move(value);
        try {
            refs_.push_back(holder.get<AssetRef>());
        } catch (const Json::exception& e) {
            malformed_.push_back(fmt::format("an ill-formed \"$ref\" ({})", e.what()));
        }
    }

    bool Enter() { return ++depth_ <= AssetRefScanner::kMaxDepth; }

    std::vector<AssetRef>& refs_;
    std::vector<std::string>& malformed_;
    std::vector<Frame> frames_;
    int depth_ = 0;
    Json captured_;
    std::optional<TreeBuilder> capture_;
    int captureDepth_ = 0;
};

// "$ref" may be written with escapes ("\u0024ref"); a text with neither holds no reference.
bool MayHoldRef(std::string_view text) {
    return text.find("$ref") != std::string_view::npos || text.find("\\u") != std::string_view::npos;
}

}  // namespace

std::optional<std::vector<AssetRef>> AssetRefScanner::Scan(std::string_view text,
                                                           std::vector<std::string>& malformed) {
    if (text.size() > kMaxBytes) return std::nullopt;
    std::vector<AssetRef> refs;
    if (!MayHoldRef(text)) return refs;
    const std::size_t malformedBefore = malformed.size();
    RefCollector collector(refs, malformed);
    if (!Json::sax_parse(text, &collector)) {
        malformed.resize(malformedBefore);
        return std::nullopt;
    }
    return refs;
}

}  // namespace tolvan::engine
