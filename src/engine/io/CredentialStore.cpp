#include "engine/io/CredentialStore.h"

#include <system_error>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace tolvan::engine {

namespace {

constexpr int FormatVersion = 1;

std::unique_ptr<CredentialStore>& Current() {
    static std::unique_ptr<CredentialStore> store;
    return store;
}

}  // namespace

CredentialStore::CredentialStore() = default;

CredentialStore::CredentialStore(fs::path file) : file_(std::move(file)) { Load(); }

void CredentialStore::Load() {
    const fs::path& file = *file_;
    std::error_code ignored;
    fs::remove(Files::TempPathFor(file), ignored);

    // The folder, and a file that others could read, are narrowed before anything else
    // happens.
    Files::RestrictToOwner(file.parent_path());
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
        Debug::LogWarningFormat("CredentialStore: {} was readable by others; restricting it to the user",
                                file.string());
        ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
    }

    const std::optional<std::string> text = Files::ReadText(file);
    if (!text.has_value()) return;

    const json document = BoundedJson::Parse(*text, BoundedJson::LocalFile).Value;
    const json* secrets = nullptr;
    if (document.is_object()) {
        const auto found = document.find("secrets");
        if (found != document.end() && found->is_object()) secrets = &*found;
    }
    bool damaged = secrets == nullptr;
    if (secrets != nullptr) {
        for (const auto& [key, value] : secrets->items()) {
            if (value.is_string()) {
                secrets_.emplace(key, value.get<std::string>());
            } else {
                damaged = true;
            }
        }
    }
    if (damaged) {
        // Neither the text nor the values are logged: they are secrets.
        Debug::LogErrorFormat("CredentialStore: {} is damaged; unreadable entries are ignored", file.string());
        fs::path bad = file;
        bad += ".bad";
        Files::WriteAtomic(bad, *text, Files::OwnerOnlyMode());
    }
}

bool CredentialStore::Write() {
    if (!file_.has_value()) return true;
    json secrets = json::object();
    for (const auto& [key, value] : secrets_) secrets[key] = value;
    const json document = {{"version", FormatVersion}, {"secrets", std::move(secrets)}};
    const std::string text = document.dump(2, ' ', false, json::error_handler_t::replace);
    unsaved_ = !Files::EnsurePrivateDirectory(file_->parent_path()) ||
               !Files::WriteAtomic(*file_, text, Files::OwnerOnlyMode());
    if (unsaved_) {
        Debug::LogErrorFormat("CredentialStore: credentials not saved to {}", file_->string());
        return false;
    }
    return true;
}

std::optional<std::string> CredentialStore::Get(std::string_view key) const {
    const auto found = secrets_.find(key);
    if (found == secrets_.end()) return std::nullopt;
    return found->second;
}

bool CredentialStore::Has(std::string_view key) const { return secrets_.find(key) != secrets_.end(); }

bool CredentialStore::Set(std::string_view key, std::string_view secret) {
    const auto found = secrets_.find(key);
    if (found != secrets_.end() && found->second == secret) return unsaved_ ? Write() : true;
    secrets_.insert_or_assign(std::string(key), std::string(secret));
    return Write();
}

bool CredentialStore::Delete(std::string_view key) {
    const auto found = secrets_.find(key);
    if (found == secrets_.end()) return unsaved_ ? Write() : true;
    secrets_.erase(found);
    return Write();
}

CredentialStore& CredentialStore::Default() {
    auto& store = Current();
    if (store == nullptr) {
        store = std::make_unique<CredentialStore>(Paths::PersistentDataPath() / FileName);
    }
    return *store;
}

void CredentialStore::UseDefault(std::unique_ptr<CredentialStore> store) { Current() = std::move(store); }

}  // namespace tolvan::engine
