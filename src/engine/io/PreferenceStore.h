#pragma once

// The engine's preference store: typed values under string keys, kept in memory and
// written to a JSON file on Save (atomically) and when the app quits.
//
// A key holds one type at a time. Reading it as another type gives the caller's
// default, and setting it with another type replaces it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tolvan::engine {

class PreferenceStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    // In memory only: nothing is read, Save succeeds without writing.
    PreferenceStore();
    // Backed by `file`, read at once. A missing file is an empty store. A file that
    // cannot be read as preferences is logged as an error, copied to "<file>.bad" (readable
    // by the user only: it may hold secrets) and left in place until the next Save
    // replaces it; the store starts empty.
    explicit PreferenceStore(std::filesystem::path file);

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last load or save. False (and an
    // error logged) when the write failed; the values stay in memory and the previous file
    // stays intact.
    bool Save();

    bool IsPersistent() const { return file_.has_value(); }
    const std::optional<std::filesystem::path>& FilePath() const { return file_; }
    bool HasUnsavedChanges() const { return dirty_; }
    std::size_t Count() const { return values_.size(); }

private:
    void Load();
    void Put(std::string_view key, Value value);

    std::optional<std::filesystem::path> file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool unreadable_ = false;  // the file exists but could not be read: never overwritten
};

}  // namespace tolvan::engine
