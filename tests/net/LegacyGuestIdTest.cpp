// A guest id an earlier installation (or a run killed half-way through moving it) left in
// the plain preference file: whatever the credential store holds, the next sign-in leaves
// the id only in the store, and the preference file on disk without it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Game.h"
#include "core/PreferenceKeys.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "net/login/AuthenticationProxy.h"
#include "net/login/SocialPlatformConnect.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

namespace fs = std::filesystem;

// Both stores use the same key, so moving the id changes the file it lives in and not its name.
constexpr std::string_view Key = PreferenceKeys::DeviceId;

// Each case works on real files in its own data folder. The default stores and the proxy's statics
// outlive a single case, so they are dropped at both ends.
class LegacyGuestIdTest : public ::testing::Test {
protected:
    LegacyGuestIdTest() {
        engine::Paths::SetDataRoot(folder.Path());
        AuthenticationProxy::ResetStatics();
        // The cases concern the guest id, so the last used platform is set to guest before any
        // sign-in.
        Game::SocialPlatform().LastAuthentificatedPlatform = AuthProvider::guest;
    }
    ~LegacyGuestIdTest() override {
        // The default stores are let go before the folder member is destroyed, so that no later
        // case meets a store bound to a deleted folder.
        engine::CredentialStore::UseDefault(nullptr);
        engine::Preferences::UseStore(nullptr);
        engine::Paths::SetDataRoot({});
        AuthenticationProxy::ResetStatics();
    }

    fs::path PreferenceFile() const { return folder / engine::Preferences::FileName; }
    fs::path CredentialFile() const { return folder / engine::CredentialStore::FileName; }

    // The data folder as an earlier run left it; nullopt leaves the value out.
    void Prepare(const std::optional<std::string>& stored, const std::optional<std::string>& plain) const {
        // The files are written through stores of their own, not the process defaults, so the
        // sign-in can learn of the values only from disk.
        engine::PreferenceStore preferences(PreferenceFile());
        // An unrelated entry, used later to show that the clean-up takes out one key and leaves
        // the rest of the file.
        preferences.SetString(PreferenceKeys::Language, "de-DE");
        if (plain) preferences.SetString(Key, *plain);
        ASSERT_TRUE(preferences.Save());
        if (stored) {
            ASSERT_TRUE(engine::CredentialStore(CredentialFile()).Set(Key, *stored));
        }
    }

    // A fresh start on that folder, signing in once.
    GameserverLoginData SignIn(const NetworkConfig& config = {}) {
        // Dropping the default stores and the statics stands in for a restart: whatever the
        // sign-in knows afterwards it has read from the files.
        engine::CredentialStore::UseDefault(nullptr);
        engine::Preferences::UseStore(nullptr);
        AuthenticationProxy::ResetStatics();
        // The callback fills this local by reference, and it is read right after Login returns, so
        // the callback has to have run by then.
        std::optional<GameserverLoginData> result;
        AuthenticationProxy proxy(
            config, [&](const GameserverLoginData& data) { result = data; }, nullptr);
        proxy.Login();
        // A non-fatal check, because the fatal macros return without a value and this method has
        // to return one. If no callback came, the caller gets default login data.
        EXPECT_TRUE(result.has_value());
        return result.value_or(GameserverLoginData{});
    }

    // A new store object reads the file again, so the answer shows what was saved and not what a
    // live store holds in memory.
    std::optional<std::string> StoredOnDisk() const { return engine::CredentialStore(CredentialFile()).Get(Key); }

    testing::TempFolder folder;
};

TEST_F(LegacyGuestIdTest, PlainCopyLeavesThePreferenceFileOnEverySignIn) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::optional<std::string> plain;
        NetworkConfig config;
        std::optional<std::string> token;        // nullopt: a newly created id
        std::optional<std::string> storedAfter;  // nullopt: the token
    };
    NetworkConfig bearer;
    bearer.AuthenticationToken = "bearer-secret";
    NetworkConfig fixed;
    fixed.StaticDeviceId = "fixed-device";
    NetworkConfig alwaysNew;
    alwaysNew.AlwaysNewAccount = true;
    // The stored id wins over a differing plain one, and a plain id moves into an empty store even
    // when the sign-in uses another token. With a bearer token and only id-in-plain-0005, the
    // token is bearer-secret while the store ends up with id-in-plain-0005. An always-new account
    // gets a fresh token, yet the store keeps the old id and not the new one.
    const Case cases[] = {
        // Killed after the store was written, before the preferences were saved.
        {"in both, the same", "id-in-both-0001", "id-in-both-0001", {}, "id-in-both-0001", std::nullopt},
        {"in both, different", "id-in-store-0002", "id-in-plain-0002", {}, "id-in-store-0002", std::nullopt},
        {"only in the preferences: moved", std::nullopt, "id-in-plain-0003", {}, "id-in-plain-0003", std::nullopt},
        {"empty plain value: dropped", std::nullopt, "", {}, std::nullopt, std::nullopt},
        {"bearer sign-in", "id-in-store-0004", "id-in-plain-0004", bearer, "bearer-secret", "id-in-store-0004"},
        {"bearer sign-in, store empty", std::nullopt, "id-in-plain-0005", bearer, "bearer-secret", "id-in-plain-0005"},
        {"static device id", "id-in-store-0006", "id-in-plain-0006", fixed, "fixed-device", "id-in-store-0006"},
        {"always a new account", std::nullopt, "id-in-plain-0007", alwaysNew, std::nullopt, "id-in-plain-0007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder, so the previous case's files must go first. Removing a file
        // that does not exist is no error.
        fs::remove(PreferenceFile());
        fs::remove(CredentialFile());
        Prepare(c.stored, c.plain);
        // Created after the files are prepared, so it records the sign-in alone.
        tolvan::testing::LogCapture log;

        const GameserverLoginData data = SignIn(c.config);
        if (c.token) {
            EXPECT_EQ(data.Token, *c.token);
        } else {
            // A newly created id cannot be known beforehand. It only has to be non-empty and
            // differ from the plain id that was left behind.
            EXPECT_FALSE(data.Token.empty());
            if (c.plain) {
                EXPECT_NE(data.Token, *c.plain);
            }
        }
        // Without a separate expectation the store must hold the very token that was handed out,
        // so a newly created id has to be saved and not just returned.
        EXPECT_EQ(StoredOnDisk(), c.storedAfter.value_or(data.Token));

        // The raw text is searched, since asking the store for the key would not show an id left
        // elsewhere in the file.
        const std::string text = testing::TempFolder::Read(PreferenceFile());
        EXPECT_EQ(text.find(Key), std::string::npos) << text;
        EXPECT_EQ(engine::PreferenceStore(PreferenceFile()).GetString(PreferenceKeys::Language), "de-DE");
        // An empty id is skipped because an empty string is found in any text, which would fail
        // the check for no reason.
        if (c.plain && !c.plain->empty()) {
            EXPECT_EQ(text.find(*c.plain), std::string::npos) << text;
            EXPECT_FALSE(log.AnyContains(*c.plain));
        }
    }
}

// The plain copy may go only once the credential store has taken the id. If it were removed after
// a failed write, the sole copy would be lost and the next sign-in would create a different guest.
// The sign-in itself still succeeds with the old id.
TEST_F(LegacyGuestIdTest, PlainCopyStaysWhenTheStoreCannotTakeIt) {
    Prepare(std::nullopt, "id-in-plain-0008");
    // A folder where the store's file should be: every write to it fails.
    fs::create_directories(CredentialFile());
    tolvan::testing::LogCapture log;
    EXPECT_EQ(SignIn().Token, "id-in-plain-0008");
    EXPECT_EQ(engine::PreferenceStore(PreferenceFile()).GetString(Key), "id-in-plain-0008");
    EXPECT_FALSE(log.AnyContains("id-in-plain-0008"));
}

}  // namespace
}  // namespace tolvan
