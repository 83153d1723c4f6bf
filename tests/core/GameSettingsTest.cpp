/*
 * Checks that game settings start from their defaults, load from the preference store, and save
 * back under fixed keys. A GameSettings object reads the store while it is constructed, so tests
 * that need stored values write them first and build the object afterwards. One table lists the
 * field, key and default of each setting and drives the tests that go through all of them. The
 * later tests use single GameSettingLocal objects to separate the three effects of a change: the
 * value in memory, the stored value and the handlers called.
 */
#include "core/GameSettings.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

using engine::LogType;
using engine::Preferences;
using engine::PreferenceStore;
using ::testing::ElementsAre;
using tolvan::testing::LogCapture;
using tolvan::testing::TempFolder;

class GameSettingsTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so each one starts with an empty store of its
    // own that has no file behind it. Preferences is reached through static calls, so without
    // this, stored values would carry over between tests.
    GameSettingsTest() { Preferences::UseStore(std::make_unique<PreferenceStore>()); }
    ~GameSettingsTest() override { Preferences::UseStore(nullptr); }

    static PreferenceStore& Store() { return Preferences::Store(); }
};

struct KeyCase {
    const char* field;
    const char* storedKey;
    bool isBool;
    // Read only for the bool rows. The quality and the antialiasing level are checked by name
    // outside the loops, as their types differ.
    int defaultInt;  // bools as 0/1
};

// Every setting: its field name, its stored key and its default, in declaration order.
const std::vector<KeyCase> kKeys = {
    {"AudioMusicEnabled", "tolvan.playerId0.audio.music.enabled", true, 1},
    {"AudioFxEnabled", "tolvan.playerId0.audio.fx.enabled", true, 1},
    {"GraphicsQuality", "tolvan.playerId0.graphics.high.graphics.quality", false, 2},
    {"NotificationGeneralEnabled", "tolvan.playerId0.notifications.general.enabled", true, 1},
    {"NotificationCargoBoardReturnedEnabled", "tolvan.playerId0.notifications.cargoboardreturned.enabled", true, 1},
    {"NotificationBuildingFinishedEnabled", "tolvan.playerId0.notifications.buildingfinished.enabled", true, 1},
    {"NotificationEnergyRefilledEnabled", "tolvan.playerId0.notifications.energyrefilled.enabled", true, 1},
    {"NotificationProductionReadyEnabled", "tolvan.playerId0.notifications.productionready.enabled", true, 1},
    {"NotificationCraftingReadyEnabled", "tolvan.playerId0.notifications.craftingready.enabled", true, 1},
    {"NotificationCropsReadyEnabled", "tolvan.playerId0.notifications.cropsready.enabled", true, 1},
    {"UiBlurEnabled", "tolvan.playerId0.ui.blur.enabled", true, 0},
    {"UiBlurColorEnabled", "tolvan.playerId0.ui.blur.color.enabled", true, 1},
    {"GfxAALevel", "tolvan.playerId0.graphics.aa.level", false, 0},
    {"RainEnabled", "tolvan.playerId0.graphics.rain.enabled", true, 1},
};

TEST_F(GameSettingsTest, FirstStartHasEveryDefaultAndWritesNothing) {
    GameSettings settings;
    const auto& all = settings.AllLocalSettings();
    // An ASSERT, because the loop below indexes both lists with the same i and must not run past
    // the shorter one. The pairing also needs the table to keep the order of AllLocalSettings.
    ASSERT_EQ(all.size(), kKeys.size());
    std::vector<std::string> expectedNames;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        expectedNames.push_back(kKeys[i].field);
        const std::any value = all[i]->GetCurrentSettingNonGeneric();
        if (kKeys[i].isBool) {
            // any_cast throws when the held type is not exactly bool, so this checks the type of
            // the setting as well as its value.
            EXPECT_EQ(std::any_cast<bool>(value), kKeys[i].defaultInt == 1) << kKeys[i].field;
        }
    }
    EXPECT_EQ(settings.GetAllSettingNames(), expectedNames);
    EXPECT_EQ(settings.GraphicsQuality.CurrentSetting(), GraphicsQualities::High);
    EXPECT_EQ(settings.GfxAALevel.CurrentSetting(), 0);
    EXPECT_FALSE(settings.UiBlurEnabled);
    // Loading must not write defaults back. The store stays empty until a setting is really
    // changed.
    EXPECT_EQ(Store().Count(), 0u);
}

TEST_F(GameSettingsTest, EachSettingIsStoredUnderItsKeyInItsTypesForm) {
    GameSettings settings;
    // Flip every bool, and give the two others a value away from their default.
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i].isBool) {
            const bool flipped = kKeys[i].defaultInt == 0;
            // The value is stored even though the last argument is false; that argument decides
            // only whether the change is applied, meaning whether handlers are called.
            settings.ChangeSettingByName(kKeys[i].field, flipped ? "True" : "False", false);
        }
    }
    // The two flags after the value are save and apply, in this order.
    settings.GraphicsQuality.ChangeSetting(GraphicsQualities::Low, true, true);
    settings.GfxAALevel.ChangeSetting(4, true, true);

    for (const auto& key : kKeys) {
        ASSERT_TRUE(Store().HasKey(key.storedKey)) << key.storedKey;
        if (key.isBool) {
            // Bools are stored as the integers 1 and 0. A setting that is on by default was
            // switched off above, so 0 is expected for it, and 1 for one that is off by default.
            EXPECT_EQ(Store().GetInt(key.storedKey, -1), key.defaultInt == 0 ? 1 : 0) << key.storedKey;
        }
    }
    // The quality is stored by its name, not its number, so the text must keep matching the enum
    // names for saved values to load.
    EXPECT_EQ(Store().GetString("tolvan.playerId0.graphics.high.graphics.quality"), "Low");
    EXPECT_EQ(Store().GetInt("tolvan.playerId0.graphics.aa.level"), 4);
}

TEST_F(GameSettingsTest, ValuesSurviveARestart) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    // Replaces the fixture's store with one backed by a file, since the test needs values that
    // outlive the store object.
    Preferences::UseStore(std::make_unique<PreferenceStore>(file));
    {
        GameSettings settings;
        for (const auto& key : kKeys) {
            if (key.isBool) settings.ChangeSettingByName(key.field, key.defaultInt == 1 ? "False" : "True", false);
        }
        settings.GraphicsQuality.ChangeSetting(GraphicsQualities::Medium, true, true);
        settings.GfxAALevel.ChangeSetting(8, true, true);
        // Changing a setting only updates the store; Save writes the file. It has to happen before
        // the store is replaced below.
        ASSERT_TRUE(Preferences::Save());
    }
    // A second store on the same file stands for the next start of the game. It shares no memory
    // with the first, so what it returns must have come from the file.
    Preferences::UseStore(std::make_unique<PreferenceStore>(file));
    GameSettings reloaded;
    const auto& all = reloaded.AllLocalSettings();
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i].isBool) {
            // Every bool was flipped before saving, so the expected value is the opposite of the
            // default: true where defaultInt is 0. A setting that failed to load would show its
            // default and fail here.
            EXPECT_EQ(std::any_cast<bool>(all[i]->GetCurrentSettingNonGeneric()), kKeys[i].defaultInt == 0)
                << kKeys[i].field;
        }
    }
    EXPECT_EQ(reloaded.GraphicsQuality.CurrentSetting(), GraphicsQualities::Medium);
    EXPECT_EQ(reloaded.GfxAALevel.CurrentSetting(), 8);
    EXPECT_EQ(reloaded.AudioMusicEnabled.PlayerId(), 0);
}

TEST_F(GameSettingsTest, StoredValuesThatAreNotTheirTypesFormRead) {
    struct Case {
        const char* what;
        void (*write)(PreferenceStore&);
        // Rain is on by default, which makes the rows distinct: 2 reads as false, so only 1 counts
        // as true, while a string is not read at all and leaves the default true, even when its
        // text is "1".
        bool expectedRain;
    };
    const std::vector<Case> cases = {
        {"integer 2 is not true", [](PreferenceStore& s) { s.SetInt("tolvan.playerId0.graphics.rain.enabled", 2); },
         false},
        {"integer 1 is true", [](PreferenceStore& s) { s.SetInt("tolvan.playerId0.graphics.rain.enabled", 1); }, true},
        {"integer 0 is false", [](PreferenceStore& s) { s.SetInt("tolvan.playerId0.graphics.rain.enabled", 0); },
         false},
        {"a string keeps the default",
         [](PreferenceStore& s) { s.SetString("tolvan.playerId0.graphics.rain.enabled", "1"); }, true},
    };
    for (const auto& c : cases) {
        // Clears what the previous row wrote. The new value must then be in place before
        // GameSettings is constructed, because that is when it is read.
        Store().DeleteAll();
        c.write(Store());
        GameSettings settings;
        EXPECT_EQ(settings.RainEnabled.CurrentSetting(), c.expectedRain) << c.what;
    }
}

TEST_F(GameSettingsTest, UnknownStoredQualityNameLogsAndKeepsDefault) {
    Store().SetString("tolvan.playerId0.graphics.high.graphics.quality", "Ultra");
    // Started before the settings are built, since the error about the unknown name is logged
    // during their construction.
    LogCapture log;
    GameSettings settings;
    EXPECT_EQ(settings.GraphicsQuality.CurrentSetting(), GraphicsQualities::High);
    EXPECT_TRUE(log.Contains(LogType::Error, "Ultra"));
}

TEST_F(GameSettingsTest, ByNameChangeOfRainLogsStoresAndApplies) {
    GameSettings settings;
    std::vector<bool> seen;
    // Added after construction, so the value loaded at the start is not recorded and the list
    // holds the one change made by name.
    settings.RainEnabled.AddChangeHandler([&seen](bool value) { seen.push_back(value); });
    LogCapture log;
    settings.ChangeSettingByName("RainEnabled", "false", true);
    // The old value is printed in the setting's own form, "True", but the new one exactly as it
    // was passed in, "false".
    EXPECT_TRUE(log.Contains(LogType::Log, "Change setting RainEnabled from True to false"));
    // The fallback -1 is neither stored form, so a missing key cannot be mistaken for a stored
    // false.
    EXPECT_EQ(Store().GetInt("tolvan.playerId0.graphics.rain.enabled", -1), 0);
    EXPECT_THAT(seen, ElementsAre(false));
}

TEST_F(GameSettingsTest, ByNameChangeReadsEachTypesTextForm) {
    GameSettings settings;
    // Bool text is read without regard to case or surrounding blanks. Numbers may be negative, as
    // no range is checked for the level, and quality names must match as written.
    settings.ChangeSettingByName("AudioFxEnabled", "  fAlSe ", false);
    settings.ChangeSettingByName("GfxAALevel", "-3", false);
    settings.ChangeSettingByName("GraphicsQuality", "Medium", false);
    EXPECT_FALSE(settings.AudioFxEnabled);
    EXPECT_EQ(settings.GfxAALevel.CurrentSetting(), -3);
    EXPECT_EQ(settings.GraphicsQuality.CurrentSetting(), GraphicsQualities::Medium);
    EXPECT_EQ(Store().GetString("tolvan.playerId0.graphics.high.graphics.quality"), "Medium");
}

TEST_F(GameSettingsTest, ByNameChangeWithBadTextOrUnknownNameChangesNothing) {
    GameSettings settings;
    LogCapture log;
    settings.ChangeSettingByName("GfxAALevel", "4x", false);
    settings.ChangeSettingByName("GraphicsQuality", "low", false);  // names are exact
    settings.ChangeSettingByName("RainEnabled", "yes", false);
    settings.ChangeSettingByName("rainenabled", "false", false);  // field names are exact too
    EXPECT_EQ(settings.GfxAALevel.CurrentSetting(), 0);
    EXPECT_EQ(settings.GraphicsQuality.CurrentSetting(), GraphicsQualities::High);
    EXPECT_TRUE(settings.RainEnabled);
    // A refused change must not reach the store either, not even by writing the old value again.
    EXPECT_EQ(Store().Count(), 0u);
    // Four calls but three errors, so at least one of them is refused without an Error message.
    // Code that looks for errors alone would not notice each refusal.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 3u);
}

class GameSettingLocalTest : public GameSettingsTest {};

TEST_F(GameSettingLocalTest, SavingBeforeLoadingLogsAndKeepsTheValueInMemory) {
    GameSettingLocal<bool> setting("audio.music.enabled", true);
    LogCapture log;
    // Asks for saving without applying. The stored key contains the player id, which is known only
    // after loading, so there is nowhere to save. The false result reports the failed save and
    // does not undo the change: the setting goes from its default true to false.
    EXPECT_FALSE(setting.ChangeSetting(false, true, false));
    EXPECT_FALSE(setting);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Couldn't save setting audio.music.enabled. No playerId set yet. "
                             "(Setting never loaded from prefs?)"));
    EXPECT_EQ(Store().Count(), 0u);
}

TEST_F(GameSettingLocalTest, HandlersFollowApplyButNotSave) {
    GameSettingLocal<int> setting("graphics.aa.level", 0);
    // Loading calls the handlers too, so it comes before any is added; otherwise the list would
    // start with an extra entry.
    setting.LoadFromPlayerPref(0);
    std::vector<int> seen;
    // Held in a variable so that the very same delegate can be given to RemoveHandler later.
    Delegate<int> handler([&seen](int value) { seen.push_back(value); });

    setting.AddChangeHandlerAndExecute(handler);  // runs at once with the current value
    setting.ChangeSetting(0, false, true);        // the same value still runs the handlers
    setting.ChangeSetting(2, true, false);        // stored, no handler
    // The two zeros are the immediate run on adding and the change from 0 to 0. The 2 is missing
    // because it was stored without being applied, though it is in the store.
    EXPECT_THAT(seen, ElementsAre(0, 0));
    EXPECT_EQ(Store().GetInt("tolvan.playerId0.graphics.aa.level"), 2);

    setting.RemoveHandler(handler);
    setting.ChangeSetting(3, false, true);
    EXPECT_THAT(seen, ElementsAre(0, 0));
}

TEST_F(GameSettingLocalTest, RemoveHandlerTakesOnlyTheLatestRegistration) {
    GameSettingLocal<bool> setting("ui.blur.enabled", false);
    int calls = 0;
    Delegate<bool> handler([&calls](bool) { ++calls; });
    setting.AddChangeHandler(handler);
    setting.AddChangeHandler(handler);
    // Registering a handler twice gives two entries, and one removal takes away one of them. So
    // the count drops from 2 to 1, and the toggle below raises calls by 1.
    setting.RemoveHandler(handler);
    EXPECT_EQ(setting.HandlerCount(), 1u);
    // Applies without saving, as this setting was never loaded and so has no player id to build a
    // stored key from.
    setting.ToggleSetting(false, true);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameSettingLocalTest, LoadCallsHandlersAndUsesThePlayerPartOfTheKey) {
    // Stored under player 42 with a value that differs from the default true. Reading false
    // therefore proves that the id given to LoadFromPlayerPref became part of the key.
    Store().SetInt("tolvan.playerId42.graphics.rain.enabled", 0);
    GameSettingLocal<bool> setting("graphics.rain.enabled", true);
    std::vector<bool> seen;
    setting.AddChangeHandler([&seen](bool value) { seen.push_back(value); });
    setting.LoadFromPlayerPref(42);
    // Loading announces its result to the handlers that are already registered, so code that
    // subscribed early still learns the stored value.
    EXPECT_THAT(seen, ElementsAre(false));
    EXPECT_EQ(GameSettingLocal<bool>::CreateUniquePlayerPrefKey(42, "graphics.rain.enabled"),
              "tolvan.playerId42.graphics.rain.enabled");
}

TEST_F(GameSettingLocalTest, FloatAndStringSettingsRoundTrip) {
    GameSettingLocal<float> volume("audio.volume", 0.5f);
    GameSettingLocal<std::string> name("name", "none");
    volume.LoadFromPlayerPref(0);
    name.LoadFromPlayerPref(0);
    volume.ChangeSetting(0.25f, true, false);
    name.ChangeSetting("Mira", true, false);
    // New objects with the same keys and the old defaults: only the store can supply 0.25 and
    // "Mira", since the defaults are 0.5 and "none".
    GameSettingLocal<float> volumeAgain("audio.volume", 0.5f);
    GameSettingLocal<std::string> nameAgain("name", "none");
    volumeAgain.LoadFromPlayerPref(0);
    nameAgain.LoadFromPlayerPref(0);
    EXPECT_FLOAT_EQ(volumeAgain.CurrentSetting(), 0.25f);
    EXPECT_EQ(nameAgain.CurrentSetting(), "Mira");
}

TEST(GraphicsQualitiesTest, TargetFrameRates) {
    EXPECT_EQ(TargetFrameRateFor(GraphicsQualities::Low), 15);
    EXPECT_EQ(TargetFrameRateFor(GraphicsQualities::Medium), 30);
    EXPECT_EQ(TargetFrameRateFor(GraphicsQualities::High), 60);
}

}  // namespace
}  // namespace tolvan
