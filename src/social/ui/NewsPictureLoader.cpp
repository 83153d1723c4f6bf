/*
 * Downloads one picture per target key, decodes it within a pixel limit and hands it on as a
 * sprite. Load checks the address and starts a request, whose answer goes through OnAnswer to the
 * target. The pending map holds the unfinished requests, which AbortAll ends, also on destruction:
 * their callbacks keep a raw pointer to this loader.
 */
#include "social/ui/NewsPictureLoader.h"

#include <optional>
#include <utility>

#include "engine/app/Log.h"
#include "engine/io/Utf8.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "platform/Url.h"
#include "world/assets/AssetBundleDownloader.h"

namespace tolvan {

bool NewsPictureLoader::IsAllowed(const std::string& url, const std::string& contentServerBaseUrl) {
    const std::optional<platform::Url> parsed = platform::ParseUrl(url);
    if (!parsed) return false;
    if (parsed->Scheme == "https") return true;
    // Any other scheme needs the whole origin to match: with a base of http on port 8080, the same
    // host on port 80 is refused. A base that cannot be parsed leaves https as the one way in.
    const std::optional<platform::Url> content = platform::ParseUrl(contentServerBaseUrl);
    return content && parsed->Scheme == content->Scheme && parsed->Host == content->Host &&
           parsed->Port == content->Port;
}

void NewsPictureLoader::Load(int targetKey, const std::string& url, Target target) {
    // Done before the address is looked at, so an empty or refused address also ends the download
    // that runs for this key.
    if (auto running = pending.find(targetKey); running != pending.end()) {
        running->second.Abort();
        pending.erase(running);
    }
    if (url.empty()) return;
    const std::string contentServer =
        ContentServerBaseUrl.empty() ? AssetBundleDownloader::CDNBaseUrl : ContentServerBaseUrl;
    if (!IsAllowed(url, contentServer)) {
        // The address is text from the server, so the log gets at most its first 200 bytes,
        // escaped.
        engine::Debug::LogError("News picture not loaded: only https: or content server addresses are fetched (" +
                                engine::Utf8::EscapeForLog(url.substr(0, 200)) + ")");
        return;
    }
    platform::HttpClient& http = Http != nullptr ? *Http : platform::HttpClient::Main();
    pending[targetKey] = http.Get(
        url,
        [this, targetKey, target = std::move(target)](const platform::HttpResult& result) {
            pending.erase(targetKey);
            OnAnswer(targetKey, result, target);
        },
        std::nullopt, MaxPictureBytes);
}

void NewsPictureLoader::OnAnswer(int targetKey, const platform::HttpResult& result, const Target& target) {
    if (!result.HasResponse()) {
        engine::Debug::LogError("News picture " + std::to_string(targetKey) + " not loaded: " + result.Error);
        return;
    }
    const platform::HttpResponse& response = *result.Response;
    // Only 200 to 299 goes on to decoding; a 404 that carries a body is logged, and the target is
    // not called.
    if (response.StatusCode < 200 || response.StatusCode >= 300) {
        engine::Debug::LogError("News picture " + std::to_string(targetKey) + " not loaded: HTTP/1.1 " +
                                std::to_string(response.StatusCode) + " " + response.StatusMessage);
        return;
    }
    std::string error;
    const std::shared_ptr<engine::Texture2D> texture =
        engine::ImageConversion::LoadImage(response.Bytes(), MaxPicturePixels, error);
    if (!texture) {
        engine::Debug::LogError("News picture " + std::to_string(targetKey) + " not loaded: " + error);
        return;
    }
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    if (target) target(engine::Sprite::Create(texture, whole, engine::Vector2(0.0f, 0.0f)));
}

void NewsPictureLoader::AbortAll() {
    for (auto& [key, request] : pending) request.Abort();
    pending.clear();
}

std::size_t NewsPictureLoader::PendingCount() const { return pending.size(); }

}  // namespace tolvan
