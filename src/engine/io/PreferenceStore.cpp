#include "engine/io/PreferenceStore.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace tolvan::engine {

namespace {

constexpr int FormatVersion = 1;

// JSON has no NaN or infinities; they are kept as these words.
json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const json& value) {
    if (value.is_number()) return static_cast<float>(value.get<double>());
    if (value.is_string()) {
        const auto& word = value.get_ref<const std::string&>();
        if (word == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (word == "Infinity") return std::numeric_limits<float>::infinity();
        if (word == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<PreferenceStore::Value> ValueFromJson(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
    const auto& name = type->get_ref<const std::string&>();
    if (name == "int") {
        if (!value->is_number_integer()) return std::nullopt;
        // Above the signed 64-bit range a number is held unsigned; read as signed it would wrap.
        if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        const auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return PreferenceStore::Value(static_cast<std::int32_t>(number));
    }
    if (name == "float") {
        if (auto number = FloatFromJson(*value)) return PreferenceStore::Value(*number);
        return std::nullopt;
    }
    if (name == "string") {
        if (!value->is_string()) return std::nullopt;
        return PreferenceStore::Value(value->get<std::string>());
    }
    return std::nullopt;
}

json ValueToJson(const PreferenceStore::Value& value) {
    struct Visitor {
        json operator()(std::int32_t number) const { return {{"type", "int"}, {"value", number}}; }
        json operator()(float number) const { return {{"type", "float"}, {"value", FloatToJson(number)}}; }
        json operator()(const std::string& text) const { return {{"type", "string"}, {"value", text}}; }
    };
    return std::visit(Visitor{}, value);
}

fs::path BadCopyPath(const fs::path& file) {
    fs::path bad = file;
    bad += ".bad";
    return bad;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(fs::path file) : file_(std::move(file)) { Load(); }

void PreferenceStore::Load() {
    const fs::path& file = *file_;

    // A temp file beside the store is what an interrupted save left; the store itself is
    // the last complete save.
    std::error_code ignored;
    fs::remove(Files::TempPathFor(file), ignored);
    // The folder is shared with the credential store; an earlier version left it open.
    Files::RestrictToOwner(file.parent_path());

    const std::optional<std::string> text = Files::ReadText(file);
    if (!text.has_value()) {
        std::error_code error;
        if (!fs::exists(file, error) && !error) return;  // first run
        // The file is there but cannot be read (permissions, I/O): saving over it would
        // lose every stored preference, so this run keeps its changes in memory only.
        Debug::LogErrorFormat("PreferenceStore: {} exists but cannot be read; preferences will not be saved this run",
                              file.string());
        unreadable_ = true;
        return;
    }

    bool damaged = false;
    const json document = BoundedJson::Parse(*text, BoundedJson::LocalFile).Value;
    const json* values = nullptr;
    if (document.is_object()) {
        const auto found = document.find("values");
        if (found != document.end() && found->is_object()) values = &*found;
    }
    if (values == nullptr) {
        Debug::LogErrorFormat("PreferenceStore: {} is not a preference file; starting with no preferences",
                              file.string());
        damaged = true;
    } else {
        for (const auto& [key, entry] : values->items()) {
            if (auto value = ValueFromJson(entry)) {
                values_.emplace(key, std::move(*value));
            } else {
                Debug::LogErrorFormat("PreferenceStore: dropping unreadable entry \"{}\" in {}", key, file.string());
                damaged = true;
            }
        }
    }

    if (damaged) {
        // Keep what was there for inspection; the next Save replaces the damaged file. The
        // copy may hold secrets (a guest id an earlier installation left), so it is the
        // user's alone whatever the preference file's own mode.
        Files::WriteAtomic(BadCopyPath(file), *text, Files::OwnerOnlyMode());
        dirty_ = true;
    }
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (const auto* number = std::get_if<std::int32_t>(&found->second)) return *number;
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (const auto* number = std::get_if<float>(&found->second)) return *number;
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(defaultValue);
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    return std::string(defaultValue);
}

void PreferenceStore::Put(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        dirty_ = true;
        return;
    }
    // Bit-wise for floats, so NaN and -0 count as changes only when they are.
    const bool same = found->second.index() == value.index() &&
                      (std::holds_alternative<float>(value)
                           ? std::memcmp(&std::get<float>(found->second), &std::get<float>(value), sizeof(float)) == 0
                           : found->second == value);
    if (same) return;
    found->second = std::move(value);
    dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PreferenceStore::Save() {
    if (!file_.has_value()) {
        dirty_ = false;
        return true;
    }
    if (!dirty_) return true;
    if (unreadable_) {
        Debug::LogErrorFormat("PreferenceStore: not saving over the unreadable {}", file_->string());
        return false;
    }

    json values = json::object();
    for (const auto& [key, value] : values_) values[key] = ValueToJson(value);
    const json document = {{"version", FormatVersion}, {"values", std::move(values)}};
    // Invalid UTF-8 in a key or text must not stop the save; such bytes become U+FFFD.
    const std::string text = document.dump(2, ' ', false, json::error_handler_t::replace);

    if (!Files::EnsurePrivateDirectory(file_->parent_path()) || !Files::WriteAtomic(*file_, text, Files::OwnerOnlyMode())) {
        Debug::LogErrorFormat("PreferenceStore: preferences not saved to {}", file_->string());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace tolvan::engine
