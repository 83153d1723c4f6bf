#pragma once

// Secrets of the player's account (the guest id and the like), kept apart from the
// preferences in a file only the user can read (mode 0600, created so). Every change is
// written at once. Values never reach a log line; errors name the key at most.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tolvan::engine {

class CredentialStore {
public:
    static constexpr std::string_view FileName = "credentials.json";

    // In memory only.
    CredentialStore();
    // Backed by `file`, read at once; an unreadable file is logged and treated as empty,
    // and is kept as "<file>.bad" when the next change replaces it.
    explicit CredentialStore(std::filesystem::path file);

    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    std::optional<std::string> Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    // False when the file could not be written (the value is kept in memory). After such a
    // failure every Set and Delete writes again, even one that changes nothing in memory,
    // so true always means the file holds what memory holds.
    bool Set(std::string_view key, std::string_view secret);
    bool Delete(std::string_view key);

    // The app's store in Paths::PersistentDataPath(), created on first use.
    static CredentialStore& Default();
    // Replaces the app's store (tests); nullptr reopens the file on next use.
    static void UseDefault(std::unique_ptr<CredentialStore> store);

private:
    void Load();
    bool Write();

    std::optional<std::filesystem::path> file_;
    std::map<std::string, std::string, std::less<>> secrets_;
    bool unsaved_ = false;  // the last write failed
};

}  // namespace tolvan::engine
