#pragma once

// Every visible text of the client by text key, for the current language, with the
// "en-US" texts as the fallback for keys the current language lacks.
//
// Texts come from two language sets: a small built-in one that exists from the first
// frame, and the full one in the localization asset bundle, taken over once the
// tutorial asset stage is loaded. The chosen language is kept under "tolvan.language";
// the language "test" turns every text into "XxX". Setting a language also sets the
// process's formatting culture.
//
// A lookup costs one map lookup, two when it falls back. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/loca/LocaSources.h"
#include "core/loca/LocalizationDataList.h"

namespace tolvan {

class Loca {
public:
    static constexpr std::string_view DefaultLanguageCode = "en-US";
    static constexpr std::string_view LanguagePrefKey = "tolvan.language";
    static constexpr std::string_view TestLanguageName = "test";
    static constexpr std::string_view TestLanguageText = "XxX";
    // The asset stage whose loading brings the full language set.
    static constexpr int FullSetStage = 1;

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using TextMap = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

    ~Loca();
    Loca(const Loca&) = delete;
    Loca& operator=(const Loca&) = delete;

    // The one instance, built on first use.
    static Loca& Instance();
    // Replaces where languages come from. Takes effect for the next instance; call before
    // the first lookup, or call ResetInstance after.
    static void SetSources(LocaSources sources);
    // Drops the instance (and its event subscription); the next use builds a new one.
    static void ResetInstance();

    // The text for a key: the current language, else "en-US", else the key itself.
    static std::string GetExternal(std::string_view key);
    static std::string GetLanguage();
    // Switches at once, without a validity check and without storing the choice.
    static void SetLanguage(std::string_view code);
    // Stores the current language under "tolvan.language" (not forced to disk).
    static void Save();

    bool IsValidLanguageCode(std::string_view code) const;
    std::string GetFixedLocale(std::string_view locale) const;
    std::string GetDefaultLanguageCodeForDevice() const;

    // For diagnostics and tests.
    bool IsInTestMode() const { return isInTestMode; }
    bool IsUsingFullSet() const { return usingFullSet; }
    const std::string& CurrentLanguageCode() const { return currentLanguageCode; }
    const TextMap& Localization() const { return localization; }
    const TextMap& FallbackLocalization() const { return fallbackLocalization; }

    std::string GetInternal(std::string_view key) const;

private:
    Loca();

    void OnAssetManagerStageLoaded();
    void TakeFullSet();
    void ApplyLanguageDataInternal(std::string_view code, TextMap& target) const;
    void Load();
    void SetLanguageInternal(std::string_view code);
    void SetLocale(std::string_view code);

    LocaSources sources;
    std::unordered_map<std::string, std::string> brokenLocaleMap;
    std::shared_ptr<const LocaSources::LanguageSet> currentLocalizationData;
    TextMap fallbackLocalization;
    TextMap localization;
    std::string currentLanguageCode;
    bool isInTestMode = false;
    bool usingFullSet = false;
    bool subscribed = false;
};

}  // namespace tolvan
