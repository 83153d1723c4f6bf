/*
 * Checks how Loca picks a language and looks up texts, with its sources replaced by callbacks into
 * the fixture. Loca is a single instance built on first use: it starts on a small built-in set and
 * moves to the full set once the tutorial stage is loaded, either at construction or through a
 * stage event. Lookups go from the chosen language to English and then to the key itself.
 * Preferences, culture, sources and the instance are shared by the whole process, so the fixtures
 * put them back. The last test reads the packaged texts directly.
 */
#include "core/loca/Loca.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/LocalizationAssets.h"
#include "engine/app/Culture.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

using engine::LogType;
using tolvan::testing::LogCapture;

// Each inner list becomes a table of its own, so a test can repeat a key within one table or
// across two.
LocalizationDataList Language(std::string code, std::vector<std::vector<StringPair>> tables) {
    LocalizationDataList list(std::move(code));
    for (auto& pairs : tables) {
        LocalizationData table;
        table.Data = std::move(pairs);
        list.Data.push_back(std::move(table));
    }
    return list;
}

// A built-in set with English and German, and a full set that adds Spanish and a language
// the platform has no culture for.
class LocaTest : public ::testing::Test {
protected:
    // Starts each test with an empty preference store and the invariant culture, as a language
    // stored or a culture set by an earlier test would change the outcome.
    LocaTest() {
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        engine::Culture::ResetToInvariant();
        builtIn = std::make_shared<LocaSources::LanguageSet>(LocaSources::LanguageSet{
            Language("en-US", {{{"greeting", "Hello"}, {"farewell", "Bye"}, {"only.english", "English only"}}}),
            Language("de-DE", {{{"greeting", "Hallo"}, {"farewell", "Tschüss"}}}),
        });
        full = std::make_shared<LocalizationConfiguration>();
        // The greetings differ from the built-in ones by an exclamation mark, so a text shows
        // which set it came from.
        full->Languages = {
            Language("en-US", {{{"greeting", "Hello!"}, {"only.english", "English only"}}}),
            Language("de-DE", {{{"greeting", "Hallo!"}}}),
            Language("es-ES", {{{"greeting", "¡Hola!"}}}),
            Language("xx-XX", {{{"greeting", "Xello"}}}),
        };
        Install();
    }
    ~LocaTest() override {
        // The installed callbacks point into this fixture, so the instance and the sources that
        // use them are let go before its members are destroyed.
        Loca::ResetInstance();
        Loca::SetSources(LocaSources::Default());
        engine::Culture::ResetToInvariant();
        engine::Preferences::UseStore(nullptr);
    }

    // The callbacks read the members when they are called, so a test can change a set, the loaded
    // stage or the device language without installing again.
    void Install() {
        LocaSources sources;
        sources.BuiltInLanguages = [this] { return std::shared_ptr<const LocaSources::LanguageSet>(builtIn); };
        sources.LocalizationConfiguration = [this] {
            return fullAvailable ? std::shared_ptr<const LocalizationConfiguration>(full) : nullptr;
        };
        // Stages count up: with loadedStage at 2, stages 0, 1 and 2 are loaded. The starting value
        // of 0 leaves the tutorial stage, 1, still to come.
        sources.IsStageLoaded = [this](int stage) { return stage <= loadedStage; };
        sources.SystemLanguage = [this] { return systemLanguage; };
        Loca::SetSources(std::move(sources));
        Loca::ResetInstance();
    }

    static void StoreLanguage(std::string_view code) { engine::Preferences::SetString("tolvan.language", code); }
    void LoadTutorialStage() {
        // Set before the event goes out, so that a handler asking IsStageLoaded already gets the
        // new answer.
        loadedStage = 1;
        Game::EventBus().Post(TolvanEvent::AssetManagerStageLoaded, 1);
    }

    std::shared_ptr<LocaSources::LanguageSet> builtIn;
    std::shared_ptr<LocalizationConfiguration> full;
    bool fullAvailable = true;
    int loadedStage = 0;
    std::string systemLanguage = "English";
};

TEST_F(LocaTest, ChoosesTheStoredLanguageWhenTheSetInUseHasIt) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        const char* expected;
        const char* greeting;
    };
    const std::vector<Case> cases = {
        {nullptr, "en-US", "Hello"}, {"de-DE", "de-DE", "Hallo"},
        {"es-ES", "en-US", "Hello"},  // only the full set has it
        {"fr-FR", "en-US", "Hello"},  // no set has it
        {"de", "en-US", "Hello"},     // bare codes are not mapped when choosing
        {"test", "test", "XxX"},
    };
    for (const auto& c : cases) {
        engine::Preferences::DeleteAll();
        if (c.stored != nullptr) StoreLanguage(c.stored);
        // The instance lives on between cases, so it is dropped here and the next call builds one
        // that takes the stored code into account.
        Loca::ResetInstance();
        EXPECT_EQ(Loca::GetLanguage(), c.expected) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(Loca::GetExternal("greeting"), c.greeting) << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(LocaTest, LookupFallsBackToEnglishThenToTheKey) {
    StoreLanguage("de-DE");
    LogCapture log;
    EXPECT_EQ(Loca::GetExternal("farewell"), "Tschüss");
    // The German table lacks this key, so the text comes from English; the next key is in neither
    // and comes back itself. Both are logged as plain messages, not errors.
    EXPECT_EQ(Loca::GetExternal("only.english"), "English only");
    EXPECT_TRUE(log.Contains(LogType::Log, "No translation for key, using fallback: only.english"));
    EXPECT_EQ(Loca::GetExternal("no.such.key"), "no.such.key");
    EXPECT_TRUE(log.Contains(LogType::Log, "No translation at all for key: no.such.key"));
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
    // Keys are compared exactly.
    EXPECT_EQ(Loca::GetExternal("Greeting"), "Greeting");
}

TEST_F(LocaTest, TestLanguageTurnsEveryTextIntoTheMarkerAndLeavesTheCulture) {
    StoreLanguage("test");
    EXPECT_EQ(Loca::GetExternal("greeting"), "XxX");
    // Even an unknown key gives the marker, so in this mode the key is not handed back as it is
    // for a real language.
    EXPECT_EQ(Loca::GetExternal("no.such.key"), "XxX");
    EXPECT_TRUE(Loca::Instance().IsInTestMode());
    EXPECT_EQ(engine::Culture::Current().Name, "");
}

TEST_F(LocaTest, FirstTextOfARepeatedKeyWins) {
    // The key repeats once within a table and once in the next one; both repeats are reported and
    // neither replaces the first text.
    builtIn->at(0) = Language("en-US", {{{"a", "first"}, {"a", "second"}}, {{"a", "third"}, {"b", "bee"}}});
    // Has to exist before the new instance is built, since the repeats are reported while the
    // tables are put together.
    LogCapture log;
    Loca::ResetInstance();
    EXPECT_EQ(Loca::GetExternal("a"), "first");
    EXPECT_EQ(Loca::GetExternal("b"), "bee");
    // One error per repeat; the fallback table and the English table are built alike.
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Failed adding loca string. Key: 'a' Text: 'second', but this key is already "
                             "associated with text 'first'"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Key: 'a' Text: 'third'"));
}

TEST_F(LocaTest, SettingALanguageNoSetHasLeavesOnlyTheFallback) {
    // Builds the instance first, so the capture below holds only what SetLanguage logs.
    Loca::Instance();
    LogCapture log;
    Loca::SetLanguage("fr-FR");
    EXPECT_TRUE(log.Contains(LogType::Error, "Could not find data for language: fr-FR"));
    EXPECT_TRUE(log.Contains(LogType::Log, "Setting language to: fr-FR"));
    // The code is taken over although no texts were found for it, so GetLanguage alone does not
    // tell whether a language has data.
    EXPECT_EQ(Loca::GetLanguage(), "fr-FR");
    EXPECT_EQ(Loca::GetExternal("greeting"), "Hello");
    EXPECT_EQ(Loca::GetExternal("no.such.key"), "no.such.key");
}

TEST_F(LocaTest, LanguageChangeTakesEffectOnTheNextLookupAndIsStoredOnlyOnSave) {
    EXPECT_EQ(Loca::GetExternal("greeting"), "Hello");
    Loca::SetLanguage("de-DE");
    EXPECT_EQ(Loca::GetExternal("greeting"), "Hallo");
    // Until Save is called, a restart would come back with whatever was stored before.
    EXPECT_FALSE(engine::Preferences::HasKey("tolvan.language"));
    Loca::Save();
    EXPECT_EQ(engine::Preferences::GetString("tolvan.language"), "de-DE");
}

TEST_F(LocaTest, StoredLanguageSurvivesARestart) {
    testing::TempFolder folder;
    const auto file = folder / "preferences.json";
    engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>(file));
    Loca::SetLanguage("de-DE");
    // Two steps are needed to reach the disk: Loca::Save puts the code into the preferences, and
    // Preferences::Save writes them to the file.
    Loca::Save();
    ASSERT_TRUE(engine::Preferences::Save());

    // A second store on the same file, together with a fresh instance, plays the part of the next
    // run.
    engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>(file));
    Loca::ResetInstance();
    EXPECT_EQ(Loca::GetLanguage(), "de-DE");
    EXPECT_EQ(Loca::GetExternal("greeting"), "Hallo");
}

TEST_F(LocaTest, TakesTheFullSetWhenTheTutorialStageLoads) {
    StoreLanguage("es-ES");
    // The built-in set has no Spanish, so English stands in for now. The stored choice must
    // survive this, because it decides again when the full set arrives.
    EXPECT_EQ(Loca::GetLanguage(), "en-US");
    EXPECT_FALSE(Loca::Instance().IsUsingFullSet());

    // A stage event before the tutorial stage is there changes nothing.
    Game::EventBus().Post(TolvanEvent::AssetManagerStageLoaded, 0);
    EXPECT_EQ(Loca::GetLanguage(), "en-US");

    LoadTutorialStage();
    EXPECT_TRUE(Loca::Instance().IsUsingFullSet());
    EXPECT_EQ(Loca::GetLanguage(), "es-ES");
    EXPECT_EQ(Loca::GetExternal("greeting"), "¡Hola!");
    // The fallback is now the full set's English.
    EXPECT_EQ(Loca::GetExternal("only.english"), "English only");
    // The exclamation mark shows that this is the full set's table and not the built-in one.
    EXPECT_EQ(Loca::Instance().FallbackLocalization().at("greeting"), "Hello!");
    // The switch happens once; the handler is gone.
    Game::EventBus().Post(TolvanEvent::AssetManagerStageLoaded, 1);
    EXPECT_EQ(Game::EventBus().GetSubscriberCount(TolvanEvent::AssetManagerStageLoaded), 0u);
}

TEST_F(LocaTest, StageAlreadyLoadedAtConstructionTakesTheFullSetAtOnce) {
    // Stage 2 includes the tutorial stage, so Spanish is there on the first call without an event.
    loadedStage = 2;
    StoreLanguage("es-ES");
    EXPECT_EQ(Loca::GetLanguage(), "es-ES");
    EXPECT_TRUE(Loca::Instance().IsUsingFullSet());
    Game::EventBus().Post(TolvanEvent::AssetManagerStageLoaded, 2);
    EXPECT_EQ(Game::EventBus().GetSubscriberCount(TolvanEvent::AssetManagerStageLoaded), 0u);
}

TEST_F(LocaTest, MissingFullSetKeepsTheBuiltInTexts) {
    fullAvailable = false;
    StoreLanguage("de-DE");
    // The instance has to exist before the event is posted, so that it is the handler that runs
    // into the missing set.
    Loca::Instance();
    LogCapture log;
    LoadTutorialStage();
    EXPECT_TRUE(log.Contains(LogType::Error, "full language set"));
    EXPECT_EQ(Loca::GetLanguage(), "de-DE");
    EXPECT_EQ(Loca::GetExternal("greeting"), "Hallo");
}

TEST_F(LocaTest, SetsTheFormattingCultureAndWarnsForOneThePlatformLacks) {
    // Only the full set holds xx-XX, so the stage is loaded before the instance is built.
    loadedStage = 1;
    Loca::SetLanguage("de-DE");
    EXPECT_EQ(engine::Culture::Current().Name, "de-DE");
    EXPECT_EQ(engine::Culture::Current().DecimalSeparator, ",");

    LogCapture log;
    Loca::SetLanguage("xx-XX");
    const auto warnings = log.Messages(LogType::Warning);
    // Asserted, as the lines below index into the list.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("xx-XX"));
    EXPECT_EQ(warnings[1], "Can be fixed by installing the missing locale to your system.");
    // The language is switched all the same; the culture stays what it was.
    EXPECT_EQ(Loca::GetLanguage(), "xx-XX");
    EXPECT_EQ(Loca::GetExternal("greeting"), "Xello");
    EXPECT_EQ(engine::Culture::Current().Name, "de-DE");
}

TEST_F(LocaTest, LanguageCodeHelpers) {
    const Loca& loca = Loca::Instance();
    EXPECT_TRUE(loca.IsValidLanguageCode("test"));
    EXPECT_TRUE(loca.IsValidLanguageCode("de-DE"));
    // The built-in set is in use and has no Spanish, so a code is valid only with regard to the
    // current set; the next check shows that case matters.
    EXPECT_FALSE(loca.IsValidLanguageCode("es-ES"));
    EXPECT_FALSE(loca.IsValidLanguageCode("de-de"));

    EXPECT_EQ(loca.GetFixedLocale("en"), "en-US");
    EXPECT_EQ(loca.GetFixedLocale("cs"), "cs-CZ");
    EXPECT_EQ(loca.GetFixedLocale("hu"), "hu-HU");
    // Only certain bare codes are mapped to a full one; this one comes back unchanged.
    EXPECT_EQ(loca.GetFixedLocale("de"), "de");

    // German devices get English although the set in use has German, and Spanish ones get es-ES
    // although it does not, so the result is not matched against the set.
    const std::vector<std::pair<std::string, std::string>> devices = {
        {"Czech", "cs-CZ"}, {"Hungarian", "hu-HU"}, {"Spanish", "es-ES"}, {"German", "en-US"}, {"English", "en-US"}};
    for (const auto& [device, code] : devices) {
        // The same instance is asked each time, so the device language has to be read on every
        // call and not remembered.
        systemLanguage = device;
        EXPECT_EQ(loca.GetDefaultLanguageCodeForDevice(), code) << device;
    }
}

TEST_F(LocaTest, DeviceLanguageDoesNotChooseTheLanguage) {
    systemLanguage = "German";
    Loca::ResetInstance();
    // The built-in set does hold German, but with nothing stored the choice is English whatever
    // the device says.
    EXPECT_EQ(Loca::GetLanguage(), "en-US");
}

// The app package's own texts.
class PackagedLanguagesTest : public ::testing::Test {
protected:
    PackagedLanguagesTest() {
        // Climbs from tests/core to the folder above tests and takes content there, so the number
        // of steps depends on how deep this source lies.
        engine::Resources::SetContentRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                                          "content");
    }
    ~PackagedLanguagesTest() override { engine::Resources::SetContentRoot({}); }
};

TEST_F(PackagedLanguagesTest, EnglishAndGermanHoldEveryClientKeyWithoutRepeats) {
    LogCapture log;
    // Loaded without going through Loca, whose fallback to English would hide a key missing from
    // the German texts.
    const auto languages = LocalizationAssets::LoadBuiltInLanguages();
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Output();

    const std::vector<std::string> keys = {
        "intro_screen.message.checkingassets",
        "intro_screen.message.downloadprogress",
        "intro_screen.message.downloadretrying",
        "intro_screen.message.connected",
        "loadingscreen.progressbar.text",
        "time.abbreviation_days",
        "time.abbreviation_hours",
        "time.abbreviation_minutes",
        "time.abbreviation_seconds",
        "popup.settings.header",
        "popup.settings.graphicquality",
        "popup.settings.low",
        "popup.settings.balanced",
        "popup.settings.high",
        "popup.settings.languageselect",
        "popup.settings.music",
        "popup.settings.sfx",
        "popup.settings.notifications.general",
        "popup.settings.notifications.cargoboardreturned",
        "popup.settings.notifications.buildingfinished",
        "popup.settings.notifications.energyrefilled",
        "popup.settings.notifications.productionready",
        "popup.settings.notifications.craftingready",
        "popup.settings.notifications.cropsready",
        "popup.settings.playerid",
        "popup.settings.voucher",
        "popup.reconnect.header",
        "popup.reconnect.message",
        "popup.reconnect.button",
        "intro_screen.hint.1",
    };
    for (const char* code : {"en-US", "de-DE"}) {
        const LocalizationDataList* language = nullptr;
        for (const auto& list : languages) {
            if (list.LanguageCode == code) language = &list;
        }
        // Asserted, because the pointer is used right below and stays null if no list has the
        // code.
        ASSERT_NE(language, nullptr) << code;
        std::map<std::string, int> seen;
        for (const auto& table : language->Data) {
            // Counted over all tables of the language, so a key that stands in two different
            // tables counts as a repeat too.
            for (const auto& pair : table.Data) ++seen[pair.Key];
        }
        for (const auto& key : keys) {
            // Indexing the map adds an absent key with 0, so a missing text shows as 0 and a
            // repeated one as 2 or more.
            EXPECT_EQ(seen[key], 1) << code << " " << key;
        }
    }
}

}  // namespace
}  // namespace tolvan
