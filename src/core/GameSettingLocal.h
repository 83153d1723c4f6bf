/*
 * Holds one typed value in memory and moves it between the preference store, text and the
 * registered handlers. LoadFromPlayerPref fixes the player id, reads the value and notifies the
 * handlers; ChangeSetting replaces the value, notifies on request and saves under that same id, so
 * a load has to come before the first saved change. The NonGeneric members carry values through
 * std::any, which lets a collection treat settings of different types alike. ValueToText and
 * ParseText are the text side, and enumerations are stored through them too.
 */
#pragma once

// One stored player setting: its key and default, the current value, and the handlers
// that follow it. Values live in the engine's preference store under
// "tolvan.playerId<id>.<key>", in a form fixed by the value type:
//   bool -> integer 1/0 (only 1 reads back as true), int -> integer, float -> float,
//   string -> string, enumeration -> the member's name.

#include <algorithm>
#include <any>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/events/Delegate.h"
#include "core/IGameSettingLocal.h"
#include "core/util/EnumHelper.h"
#include "engine/app/Log.h"
#include "engine/io/Preferences.h"

namespace tolvan {

namespace detail {

// Trims both ends by narrowing the view, so nothing is copied and the result is valid only as long
// as the caller's text. Text made only of spaces ends up empty, which ParseText rejects for bool
// and numbers.
inline std::string_view TrimSettingText(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Sizes are compared first, because std::equal reads as many characters from b as a has and would
// run past a shorter b. Only A to Z are folded, so the result does not depend on the locale.
inline bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace detail

template <typename T>
class GameSettingLocal final : public IGameSettingLocal {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string> || std::is_enum_v<T>,
                  "settings are bool, int, float, string or an enumeration");

public:
    using Handler = Delegate<T>;

    // Members are initialised in declaration order, so currentSetting copies defaultValue before
    // defaultSetting moves from it. With the two fields declared the other way round, a string
    // setting would start from a moved-from value.
    GameSettingLocal(std::string key, T defaultValue)
        : globalPrefString(std::move(key)), currentSetting(defaultValue), defaultSetting(std::move(defaultValue)) {}

    const T& CurrentSetting() const { return currentSetting; }
    const T& GetCurrentSetting() const { return currentSetting; }
    operator const T&() const { return currentSetting; }
    std::any GetCurrentSettingNonGeneric() const override { return currentSetting; }

    const std::string& Key() const { return globalPrefString; }
    const T& DefaultSetting() const { return defaultSetting; }
    std::int64_t PlayerId() const { return playerId; }
    std::type_index SettingType() const override { return typeid(T); }

    // Handlers run before the save. Until the first load playerId is -1: the new value still
    // applies in memory and handlers can still run, but the save ends in a logged error instead of
    // a write.
    T ChangeSetting(T newValue, bool saveToPrefs, bool applySetting) {
        currentSetting = newValue;
        if (applySetting) {
            CallHandlers();
        }
        if (saveToPrefs) {
            if (playerId == -1) {
                engine::Debug::LogError("Couldn't save setting " + globalPrefString +
                                        ". No playerId set yet. (Setting never loaded from prefs?)");
            } else {
                SaveToPlayerPref(playerId);
            }
        }
        return newValue;
    }

    // The any must hold exactly T: an int handed to a float setting makes std::any_cast throw
    // std::bad_any_cast before anything changes.
    void ChangeSettingNonGeneric(const std::any& value, bool save, bool applySetting) override {
        ChangeSetting(std::any_cast<T>(value), save, applySetting);
    }

    bool ToggleSetting(bool saveToPrefs, bool applySetting) requires std::is_same_v<T, bool> {
        ChangeSettingNonGeneric(std::any(!currentSetting), saveToPrefs, applySetting);
        return currentSetting;
    }

    static std::string CreateUniquePlayerPrefKey(std::int64_t forPlayerId, std::string_view key) {
        return fmt::format("tolvan.playerId{}.{}", forPlayerId, key);
    }

    // The id is stored first, so a handler that saves a further change during the notification
    // writes under the new player. Handlers run even when the loaded value equals the old one.
    void LoadFromPlayerPref(std::int64_t forPlayerId) override {
        playerId = forPlayerId;
        currentSetting = GetPlayerPref(forPlayerId, globalPrefString, defaultSetting);
        CallHandlers();
    }

    void SaveToPlayerPref(std::int64_t forPlayerId) const {
        const std::string storedKey = CreateUniquePlayerPrefKey(forPlayerId, globalPrefString);
        if constexpr (std::is_same_v<T, bool>) {
            engine::Preferences::SetInt(storedKey, currentSetting ? 1 : 0);
        } else if constexpr (std::is_same_v<T, int>) {
            engine::Preferences::SetInt(storedKey, currentSetting);
        } else if constexpr (std::is_same_v<T, float>) {
            engine::Preferences::SetFloat(storedKey, currentSetting);
        } else if constexpr (std::is_same_v<T, std::string>) {
            engine::Preferences::SetString(storedKey, currentSetting);
        } else {
            engine::Preferences::SetString(storedKey, ValueToText(currentSetting));
        }
    }

    static T GetPlayerPref(std::int64_t forPlayerId, std::string_view key, const T& defaultIfNotFound) {
        const std::string storedKey = CreateUniquePlayerPrefKey(forPlayerId, key);
        if (!engine::Preferences::HasKey(storedKey)) {
            return defaultIfNotFound;
        }
        if constexpr (std::is_same_v<T, bool>) {
            return engine::Preferences::GetInt(storedKey, defaultIfNotFound ? 1 : 0) == 1;
        } else if constexpr (std::is_same_v<T, int>) {
            return engine::Preferences::GetInt(storedKey, defaultIfNotFound);
        } else if constexpr (std::is_same_v<T, float>) {
            return engine::Preferences::GetFloat(storedKey, defaultIfNotFound);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return engine::Preferences::GetString(storedKey, defaultIfNotFound);
        } else {
            // The match is exact: for GraphicsQualities a stored "Low" loads Low, while "low" or
            // "0" is logged and gives the default.
            const std::string name = engine::Preferences::GetString(storedKey, ValueToText(defaultIfNotFound));
            if (auto member = ParseText(name)) {
                return *member;
            }
            // A name from an older or edited store: keep the game going on the default.
            engine::Debug::LogError("Failed loading pref " + storedKey + ": '" + name + "' names no member");
            return defaultIfNotFound;
        }
    }

    void AddChangeHandler(Handler handler) { changeHandler.push_back(std::move(handler)); }
    void AddChangeHandlerAndExecute(Handler handler) {
        changeHandler.push_back(handler);
        // Calls the parameter, not the element in the vector, so the call stays valid if the
        // handler registers others and the vector reallocates.
        handler(currentSetting);
    }
    // Removes the latest registration of an equal handler.
    void RemoveHandler(const Handler& handler) {
        for (auto it = changeHandler.rbegin(); it != changeHandler.rend(); ++it) {
            if (*it == handler) {
                // A reverse iterator's base() lies one element past the one it refers to, hence
                // the std::next. With handlers A, B, A, removing A stops at index 2 and erases
                // index 2, leaving A, B.
                changeHandler.erase(std::next(it).base());
                return;
            }
        }
    }
    std::size_t HandlerCount() const { return changeHandler.size(); }

    // The text form used by log lines and by-name changes: "True"/"False", decimal
    // numbers, member names.
    static std::string ValueToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            for (const auto& [name, member] : EnumMembers<T>::Members) {
                if (member == value) {
                    return std::string(name);
                }
            }
            // A value without a member name becomes its number, such as "7". ParseText accepts
            // member names only, so a setting saved in that form loads as its default.
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        } else {
            return fmt::format("{}", value);
        }
    }

    // The standard text form of T; nullopt when the text is not one.
    static std::optional<T> ParseText(std::string_view text) {
        if constexpr (std::is_same_v<T, bool>) {
            // Case and surrounding space do not matter, so " TRUE " is true, but "1" is not a bool
            // text even though the store keeps bools as integers.
            const std::string_view trimmed = detail::TrimSettingText(text);
            if (detail::EqualsIgnoreCaseAscii(trimmed, "true")) {
                return true;
            }
            if (detail::EqualsIgnoreCaseAscii(trimmed, "false")) {
                return false;
            }
            return std::nullopt;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_enum_v<T>) {
            for (const auto& [name, member] : EnumMembers<T>::Members) {
                if (name == text) {
                    return member;
                }
            }
            return std::nullopt;
        } else {
            std::string_view trimmed = detail::TrimSettingText(text);
            // std::from_chars takes no leading plus, so it is dropped here and "+5" parses as 5.
            // "+-5" keeps its plus and fails, as does "+" alone.
            if (trimmed.size() > 1 && trimmed.front() == '+' && trimmed[1] != '-') {
                trimmed.remove_prefix(1);
            }
            T parsed{};
            const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), parsed);
            // The whole text must be consumed: for an int, "12px" and "1.5" stop early and are
            // rejected, and a number too large for the type comes back as an error.
            if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) {
                return std::nullopt;
            }
            return parsed;
        }
    }

private:
    void CallHandlers() {
        // A handler may add or remove handlers; the ones registered now are called.
        const std::vector<Handler> handlers = changeHandler;
        for (const auto& handler : handlers) {
            // currentSetting is read anew for each call, so when a handler changes the setting,
            // the handlers after it receive the newer value.
            handler(currentSetting);
        }
    }

    std::string globalPrefString;
    T currentSetting;
    T defaultSetting;
    std::int64_t playerId = -1;
    std::vector<Handler> changeHandler;
};

}  // namespace tolvan
