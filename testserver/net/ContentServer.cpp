#include "testserver/net/ContentServer.h"

#include <fstream>
#include <map>
#include <thread>

#include <zlib.h>
#include <nlohmann/json.hpp>

namespace tolvan::testserver {

namespace {

constexpr std::string_view kRoot = "/assetbundles/";

std::uint32_t Crc(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

}  // namespace

std::optional<ContentFault> ParseContentFault(const std::string& name) {
    static const std::map<std::string, ContentFault> names = {
        {"none", ContentFault::None},
        {"404", ContentFault::NotFound},
        {"500", ContentFault::ServerError},
        {"truncated", ContentFault::Truncated},
        {"wrong-crc", ContentFault::WrongCrc},
        {"slow", ContentFault::Slow},
        {"no-answer", ContentFault::NoAnswer},
        {"empty-index", ContentFault::EmptyIndex},
        {"hostile-names", ContentFault::HostileNames},
    };
    const auto found = names.find(name);
    if (found == names.end()) return std::nullopt;
    return found->second;
}

ContentServer::ContentServer(HttpEndpoint& endpoint) : endpoint(endpoint) {
    endpoint.SetHandler([this](const std::string& target) { return Answer(target); });
}

std::string ContentServer::FolderPath(const std::string& version) {
    return std::string(kRoot) + "/bundle_" + version + "/";
}

void ContentServer::Add(const std::string& name, std::string bytes, int stage) {
    std::lock_guard lock(mutex);
    const std::uint32_t crc = Crc(bytes);
    bundles.push_back(Bundle{name, std::move(bytes), stage, crc});
}

std::size_t ContentServer::AddFolder(const std::filesystem::path& folder) {
    std::size_t count = 0;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = std::filesystem::relative(it->path(), folder).generic_string();
        Add(name, std::move(bytes), name.rfind("tutorial", 0) == 0 ? 1 : 2);
        ++count;
    }
    return count;
}

void ContentServer::SetFault(ContentFault newFault) {
    {
        std::lock_guard lock(mutex);
        fault = newFault;
    }
    endpoint.SetSilent(newFault == ContentFault::NoAnswer);
}

std::string ContentServer::IndexJson() const {
    std::lock_guard lock(mutex);
    nlohmann::json list = nlohmann::json::array();
    if (fault != ContentFault::EmptyIndex) {
        for (const Bundle& bundle : bundles) {
            const std::uint32_t crc = fault == ContentFault::WrongCrc ? bundle.Crc + 1 : bundle.Crc;
            list.push_back({{"FileName", bundle.Name}, {"Crc", crc}, {"Stage", bundle.Stage}});
        }
    }
    if (fault == ContentFault::HostileNames) {
        for (const char* name : {"../x", "/etc/passwd", "%2e%2e/x", "a\\..\\b", "./x", "a/../../b"})
            list.push_back({{"FileName", name}, {"Crc", 0}, {"Stage", 1}});
    }
    return nlohmann::json{{"BundleList", list}}.dump();
}

std::optional<HttpAnswer> ContentServer::Answer(const std::string& target) {
    const std::string path = target.substr(0, target.find('?'));
    if (path.rfind(kRoot, 0) != 0) return std::nullopt;
    const auto version = path.find("/bundle_");
    if (version == std::string::npos) return std::nullopt;
    const auto slash = path.find('/', version + 1);
    if (slash == std::string::npos) return std::nullopt;
    const std::string name = path.substr(slash + 1);
    ContentFault current;
    {
        std::lock_guard lock(mutex);
        current = fault;
    }
    if (current == ContentFault::Slow) std::this_thread::sleep_for(SlowDelay);
    if (current == ContentFault::NotFound) return HttpAnswer{404, {}, "text/plain", "Not found"};
    if (current == ContentFault::ServerError) return HttpAnswer{500, {}, "text/plain", "Server error"};
    if (name == "assetbundles.json") return HttpAnswer{200, {}, "application/json", IndexJson()};
    std::lock_guard lock(mutex);
    for (const Bundle& bundle : bundles) {
        if (bundle.Name != name) continue;
        std::string body = bundle.Bytes;
        if (current == ContentFault::Truncated) body.resize(body.size() / 2);
        return HttpAnswer{200, {}, "application/octet-stream", std::move(body)};
    }
    return HttpAnswer{404, {}, "text/plain", "Not found"};
}

}  // namespace tolvan::testserver
