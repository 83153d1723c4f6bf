/*
 * Holds the texts of the current language and looks them up by key: first the current language,
 * then the default language as fallback, then the key itself. A single instance is created on
 * first use, with the built-in languages or, if its stage is already loaded, the full set. In the
 * first case it listens for stage loads and switches to the full set once. Both the start and the
 * switch fill the fallback texts and then restore the stored language.
 */
#include "core/loca/Loca.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/LocalizationAssets.h"
#include "engine/app/Culture.h"
#include "engine/app/Log.h"
#include "engine/io/Preferences.h"

namespace tolvan {

namespace {

struct LocaState {
    std::unique_ptr<Loca> instance;
    std::optional<LocaSources> sources;
    // At exit the event bus may already be gone; the instance then leaves without
    // unsubscribing.
    bool exiting = false;
    ~LocaState() {
        // Must be set before the reset, because the destructor of Loca reads it through State().
        exiting = true;
        instance.reset();
    }
};

LocaState& State() {
    static LocaState state;
    return state;
}

// Matches the start of LANG, so "cs_CZ.UTF-8" gives "Czech". An unset variable is treated as empty
// text and gives "English".
std::string SystemLanguageFromEnvironment() {
    const char* lang = std::getenv("LANG");
    const std::string_view tag = lang != nullptr ? lang : "";
    if (tag.starts_with("cs")) return "Czech";
    if (tag.starts_with("hu")) return "Hungarian";
    if (tag.starts_with("es")) return "Spanish";
    if (tag.starts_with("de")) return "German";
    return "English";
}

}  // namespace

LocaSources LocaSources::Default() {
    LocaSources sources;
    sources.BuiltInLanguages = [] {
        return std::make_shared<const LanguageSet>(LocalizationAssets::LoadBuiltInLanguages());
    };
    sources.LocalizationConfiguration = [] { return std::shared_ptr<const ::tolvan::LocalizationConfiguration>(); };
    sources.IsStageLoaded = [](int) { return false; };
    sources.SystemLanguage = &SystemLanguageFromEnvironment;
    return sources;
}

Loca& Loca::Instance() {
    LocaState& state = State();
    if (state.instance == nullptr) {
        // `instance` stays null until the constructor returns, so nothing the constructor calls
        // may go through Instance(); it would start a second construction.
        state.instance.reset(new Loca());
    }
    return *state.instance;
}

// Takes effect when the next instance is constructed; an existing one keeps the copy it took. Call
// it before the first text lookup, or follow it with ResetInstance.
void Loca::SetSources(LocaSources sources) { State().sources = std::move(sources); }

void Loca::ResetInstance() { State().instance.reset(); }

std::string Loca::GetExternal(std::string_view key) { return Instance().GetInternal(key); }

std::string Loca::GetLanguage() { return Instance().currentLanguageCode; }

void Loca::SetLanguage(std::string_view code) { Instance().SetLanguageInternal(code); }

// Changing the language doesn't store it. Load reads the stored code, so a language that wasn't
// saved is replaced when the full set arrives.
void Loca::Save() { engine::Preferences::SetString(LanguagePrefKey, Instance().currentLanguageCode); }

Loca::Loca() {
    LocaState& state = State();
    sources = state.sources ? *state.sources : LocaSources::Default();
    const LocaSources defaults = LocaSources::Default();
    // Each function is filled in separately, so installed sources may set just some of them and
    // the calls below never hit an empty one.
    if (!sources.BuiltInLanguages) sources.BuiltInLanguages = defaults.BuiltInLanguages;
    if (!sources.LocalizationConfiguration) sources.LocalizationConfiguration = defaults.LocalizationConfiguration;
    if (!sources.IsStageLoaded) sources.IsStageLoaded = defaults.IsStageLoaded;
    if (!sources.SystemLanguage) sources.SystemLanguage = defaults.SystemLanguage;

    currentLocalizationData = sources.BuiltInLanguages();
    // An empty set stands in for null, since the loops over the languages dereference the pointer
    // without a check.
    if (currentLocalizationData == nullptr) {
        currentLocalizationData = std::make_shared<const LocaSources::LanguageSet>();
    }
    brokenLocaleMap = {{"en", "en-US"}, {"cs", "cs-CZ"}, {"hu", "hu-HU"}};

    if (sources.IsStageLoaded(FullSetStage)) {
        TakeFullSet();
        return;
    }
    ApplyLanguageDataInternal(DefaultLanguageCode, fallbackLocalization);
    Load();
    Game::EventBus().Listen<TolvanEvent::AssetManagerStageLoaded>(this, &Loca::OnAssetManagerStageLoaded);
    subscribed = true;
}

Loca::~Loca() {
    if (subscribed && !State().exiting) {
        Game::EventBus().Unlisten<TolvanEvent::AssetManagerStageLoaded>(this, &Loca::OnAssetManagerStageLoaded);
    }
}

void Loca::OnAssetManagerStageLoaded() {
    // The event comes for other stages too, so the stage itself is asked. Once it is loaded, the
    // listener is removed and `subscribed` cleared, which keeps the destructor from removing it
    // again.
    if (usingFullSet || !sources.IsStageLoaded(FullSetStage)) {
        return;
    }
    Game::EventBus().Unlisten<TolvanEvent::AssetManagerStageLoaded>(this, &Loca::OnAssetManagerStageLoaded);
    subscribed = false;
    TakeFullSet();
}

void Loca::TakeFullSet() {
    const std::shared_ptr<const LocalizationConfiguration> configuration = sources.LocalizationConfiguration();
    // Set even when the configuration turns out to be missing, so the switch isn't tried again.
    usingFullSet = true;
    if (configuration == nullptr) {
        // Without the bundle the built-in texts are the best there is; keep them.
        engine::Debug::LogError("Could not load the full language set; keeping the built-in languages");
        fallbackLocalization = TextMap();
        ApplyLanguageDataInternal(DefaultLanguageCode, fallbackLocalization);
        Load();
        return;
    }
    // Points at the Languages member but shares ownership of the whole configuration, which
    // therefore stays alive without copying the texts.
    currentLocalizationData = std::shared_ptr<const LocaSources::LanguageSet>(configuration, &configuration->Languages);
    // Emptied first because filling never overwrites: old built-in texts would stay and each
    // repeated key would be logged as an error.
    fallbackLocalization = TextMap();
    ApplyLanguageDataInternal(DefaultLanguageCode, fallbackLocalization);
    Load();
}

// Adds the texts of the first list with this code to `target`. An unknown code leaves `target` as
// it was. When a key occurs twice, the first text stays: "A" followed by "B" keeps "A" and logs an
// error.
void Loca::ApplyLanguageDataInternal(std::string_view code, TextMap& target) const {
    const LocalizationDataList* language = nullptr;
    for (const LocalizationDataList& list : *currentLocalizationData) {
        if (list.LanguageCode == code) {
            language = &list;
            break;
        }
    }
    if (language == nullptr) {
        engine::Debug::LogError("Could not find data for language: " + std::string(code));
        return;
    }
    for (const LocalizationData& table : language->Data) {
        for (const StringPair& pair : table.Data) {
            std::string text = pair.Value();
            const auto found = target.find(pair.Key);
            if (found != target.end()) {
                engine::Debug::LogError("Failed adding loca string. Key: '" + pair.Key + "' Text: '" + text +
                                        "', but this key is already associated with text '" + found->second + "'");
                continue;
            }
            target.emplace(pair.Key, std::move(text));
        }
    }
}

void Loca::Load() {
    std::string code(DefaultLanguageCode);
    if (engine::Preferences::HasKey(LanguagePrefKey)) {
        std::string stored = engine::Preferences::GetString(LanguagePrefKey, DefaultLanguageCode);
        // A stored code found only in the full set fails here while the built-in languages are in
        // use, and the default is taken. The preference isn't changed, so the Load after the
        // switch picks it up.
        if (IsValidLanguageCode(stored)) {
            code = std::move(stored);
        }
    }
    SetLanguageInternal(code);
}

// Doesn't check the code: an unknown one still becomes the current code, with no texts of its own,
// so lookups use the fallback. Test mode returns early, leaving the texts empty and the culture
// unchanged.
void Loca::SetLanguageInternal(std::string_view code) {
    currentLanguageCode = std::string(code);
    engine::Debug::Log("Setting language to: " + currentLanguageCode);
    localization = TextMap();
    isInTestMode = code == TestLanguageName;
    if (isInTestMode) {
        return;
    }
    ApplyLanguageDataInternal(code, localization);
    SetLocale(code);
}

void Loca::SetLocale(std::string_view code) {
    try {
        engine::Culture::SetCurrentCulture(code);
    } catch (const engine::CultureNotFoundException& error) {
        // A locale the system lacks costs only the culture change; the texts are already switched
        // by now.
        engine::Debug::LogWarning(error.what());
        engine::Debug::LogWarning("Can be fixed by installing the missing locale to your system.");
    }
}

std::string Loca::GetInternal(std::string_view key) const {
    if (isInTestMode) {
        return std::string(TestLanguageText);
    }
    if (const auto found = localization.find(key); found != localization.end()) {
        return found->second;
    }
    if (const auto found = fallbackLocalization.find(key); found != fallbackLocalization.end()) {
        engine::Debug::Log("No translation for key, using fallback: " + std::string(key));
        return found->second;
    }
    engine::Debug::Log("No translation at all for key: " + std::string(key));
    return std::string(key);
}

bool Loca::IsValidLanguageCode(std::string_view code) const {
    // The test language needs no list of its own, since lookups in test mode never read one.
    if (code == TestLanguageName) {
        return true;
    }
    for (const LocalizationDataList& list : *currentLocalizationData) {
        if (list.LanguageCode == code) {
            return true;
        }
    }
    return false;
}

std::string Loca::GetFixedLocale(std::string_view locale) const {
    if (const auto found = brokenLocaleMap.find(std::string(locale)); found != brokenLocaleMap.end()) {
        return found->second;
    }
    return std::string(locale);
}

std::string Loca::GetDefaultLanguageCodeForDevice() const {
    const std::string language = sources.SystemLanguage();
    if (language == "Czech") return "cs-CZ";
    if (language == "Hungarian") return "hu-HU";
    if (language == "Spanish") return "es-ES";
    return std::string(DefaultLanguageCode);
}

}  // namespace tolvan
