#pragma once

// Fetches the pictures of the news entries. The addresses come from the server's data, so
// only https: addresses and addresses on the configured content server are fetched, the
// body and the picture are bounded, and each target keeps one download: a new request for
// a target ends the one still running for it. A failure leaves the target as it is.

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "engine/ui/Sprite.h"
#include "platform/HttpClient.h"

namespace tolvan {

class NewsPictureLoader {
public:
    static constexpr std::size_t MaxPictureBytes = 4 * 1024 * 1024;
    static constexpr long long MaxPicturePixels = 2048LL * 2048LL;

    using Target = std::function<void(engine::SpriteRef sprite)>;

    NewsPictureLoader() = default;
    ~NewsPictureLoader() { AbortAll(); }
    // A copy (of a popup template) takes the settings, never the running downloads.
    NewsPictureLoader(const NewsPictureLoader& other)
        : Http(other.Http), ContentServerBaseUrl(other.ContentServerBaseUrl) {}
    NewsPictureLoader& operator=(const NewsPictureLoader& other) {
        if (this != &other) {
            AbortAll();
            Http = other.Http;
            ContentServerBaseUrl = other.ContentServerBaseUrl;
        }
        return *this;
    }

    // An https: address, or one on the origin (scheme, host, port) of the content server.
    static bool IsAllowed(const std::string& url, const std::string& contentServerBaseUrl);

    // The target gets a sprite over the whole picture with its pivot at (0, 0).
    void Load(int targetKey, const std::string& url, Target target);
    void AbortAll();
    std::size_t PendingCount() const;

    // Null: the main HTTP client.
    platform::HttpClient* Http = nullptr;
    // Empty: the asset downloader's content server address.
    std::string ContentServerBaseUrl;

private:
    void OnAnswer(int targetKey, const platform::HttpResult& result, const Target& target);

    std::map<int, platform::HttpRequest> pending;
};

}  // namespace tolvan
