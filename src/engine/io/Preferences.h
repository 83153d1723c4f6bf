#pragma once

// The app-wide preference store, as the game reaches it: static calls on one
// PreferenceStore kept in the user's data folder ("preferences.json"). It is created on
// first use and saved when the app quits.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/PreferenceStore.h"

namespace tolvan::engine {

class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.json";

    // The store itself, created on first use from Paths::PersistentDataPath().
    static PreferenceStore& Store();
    // Replaces the store (tests install an in-memory one); nullptr drops it so the next
    // use opens the file again (after the data folder changed).
    static void UseStore(std::unique_ptr<PreferenceStore> store);

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

}  // namespace tolvan::engine
