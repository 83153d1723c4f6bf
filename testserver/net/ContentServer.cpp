/*
 * Serves asset bundles held in memory, and a JSON index of them, through the handler it installs
 * on an HTTP endpoint. Bundles come in through Add or AddFolder with a CRC taken at that moment;
 * Answer then maps a request path to the index, a bundle body or a 404. The current fault bends
 * these answers as they are built, so the stored bundles stay intact and a fault can be switched
 * at any time. The mutex guards the bundle list and the fault, which test threads change while
 * requests are being answered.
 */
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

// Least significant byte first, whatever the host's byte order: 1 becomes 01 00 00 00.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutU64(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A bundle file as the client reads it ("TVBN", version 1, name, table, documents), written
// here so that the server needs nothing of the client's.
std::string BundleFileOf(const std::string& name, const std::vector<std::pair<std::string, std::string>>& assets) {
    std::string header = "TVBN";
    PutU32(header, 1);
    PutU32(header, static_cast<std::uint32_t>(name.size()));
    PutU32(header, static_cast<std::uint32_t>(assets.size()));
    header += name;
    // Offsets count from the start of the file, so the table's size must be known before its first
    // entry is written. An entry takes 4 + 8 + 8 bytes plus its path. With the name "ab" and one
    // asset "p" holding "xyz", the header is 18 bytes, the table 21, and the text starts at 39.
    std::size_t tableSize = 0;
    for (const auto& [path, text] : assets) tableSize += 4 + 8 + 8 + path.size();
    std::uint64_t offset = header.size() + tableSize;
    std::string table;
    std::string data;
    for (const auto& [path, text] : assets) {
        PutU32(table, static_cast<std::uint32_t>(path.size()));
        PutU64(table, offset);
        PutU64(table, text.size());
        table += path;
        data += text;
        offset += text.size();
    }
    return header + table + data;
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
        {"ref-chain", ContentFault::RefChain},
        {"garbage-bundle", ContentFault::GarbageBundle},
        {"oversized-index", ContentFault::OversizedIndex},
        {"malformed-entry", ContentFault::MalformedEntry},
    };
    // Matching is exact and case-sensitive. An unknown name gives nullopt, which keeps it apart
    // from "none".
    const auto found = names.find(name);
    if (found == names.end()) return std::nullopt;
    return found->second;
}

ContentServer::ContentServer(HttpEndpoint& endpoint) : endpoint(endpoint) {
    // The handler captures this, so no request may reach the endpoint once this object is gone.
    endpoint.SetHandler([this](const std::string& target) { return Answer(target); });
}

std::string ContentServer::FolderPath(const std::string& version) {
    // kRoot already ends in a slash, so version "7" gives "/assetbundles//bundle_7/", with an
    // empty segment before the version folder. Answer accepts it because it searches for
    // "/bundle_" instead of counting segments.
    return std::string(kRoot) + "/bundle_" + version + "/";
}

void ContentServer::Add(const std::string& name, std::string bytes, int stage) {
    std::lock_guard lock(mutex);
    // Must come before the next line, which moves the bytes away.
    const std::uint32_t crc = Crc(bytes);
    bundles.push_back(Bundle{name, std::move(bytes), stage, crc});
}

std::size_t ContentServer::AddFolder(const std::filesystem::path& folder) {
    std::size_t count = 0;
    std::error_code ec;
    // The error_code forms end the loop instead of throwing, so a folder that cannot be opened
    // adds nothing and gives 0.
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Forward slashes on every platform, since Answer compares this name with the rest of a
        // URL path.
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
    // Called after the lock is released, so this mutex and the endpoint's are not held together.
    // Any fault but NoAnswer also ends an earlier silence.
    endpoint.SetSilent(newFault == ContentFault::NoAnswer);
}

std::string ContentServer::IndexJson() const {
    std::lock_guard lock(mutex);
    nlohmann::json list = nlohmann::json::array();
    if (fault != ContentFault::EmptyIndex) {
        for (const Bundle& bundle : bundles) {
            // Only the listed value changes. A CRC of 0xffffffff wraps to 0, which still differs
            // from the real one.
            std::uint32_t crc = fault == ContentFault::WrongCrc ? bundle.Crc + 1 : bundle.Crc;
            // The CRC matches the garbage that Answer will send, so a checksum test passes and the
            // failure shows only when the bundle is opened.
            if (fault == ContentFault::GarbageBundle) crc = Crc(GarbageFor(bundle.Name));
            list.push_back({{"FileName", bundle.Name}, {"Crc", crc}, {"Stage", bundle.Stage}});
        }
    }
    if (fault == ContentFault::HostileNames) {
        for (const char* name : {"../x", "/etc/passwd", "%2e%2e/x", "a\\..\\b", "./x", "a/../../b"})
            list.push_back({{"FileName", name}, {"Crc", 0}, {"Stage", 1}});
    }
    if (fault == ContentFault::RefChain) {
        list.push_back({{"FileName", RefChainBundle}, {"Crc", Crc(RefChainBytes())}, {"Stage", 1}});
    }
    if (fault == ContentFault::MalformedEntry) {
        list.push_back({{"FileName", "tutorial/half"}, {"Crc", 1.5}, {"Stage", 1}});
        list.push_back({{"FileName", "tutorial/late"}, {"Crc", 0}, {"Stage", 3}});
    }
    const std::string index = nlohmann::json{{"BundleList", list}}.dump();
    if (fault != ContentFault::OversizedIndex) return index;
    // Whitespace the JSON allows, put in by hand: a dump of 20 MB would cost the server
    // more than the client spends refusing it.
    return "{" + std::string(20u * 1024u * 1024u + 1u, ' ') + index.substr(1);
}

const std::string& ContentServer::RefChainBytes() {
    // Built on first use and then shared; the language makes this initialization thread-safe.
    static const std::string bytes = [] {
        std::vector<std::pair<std::string, std::string>> assets;
        // Adding 100000 keeps the numbers at six digits: the links run from L100000 to L119999,
        // and the last one refers to L120000, which is not in the bundle.
        const auto path = [](int i) { return "Assets/Chain/L" + std::to_string(100000 + i) + ".asset"; };
        for (int i = 0; i < RefChainLinks; ++i) {
            const nlohmann::json doc = {{"$type", "Tolvan.SceneDesc"},
                                        {"next", {{"$ref", {{"bundle", RefChainBundle}, {"path", path(i + 1)}}}}}};
            assets.emplace_back(path(i), doc.dump());
        }
        return BundleFileOf(RefChainBundle, assets);
    }();
    return bytes;
}

std::string ContentServer::GarbageFor(const std::string& name) {
    std::string bytes = "not a bundle: " + name;
    // The result depends on the name alone, so the index's CRC and the body served later agree.
    bytes.resize(4096, '\x5a');
    return bytes;
}

std::optional<HttpAnswer> ContentServer::Answer(const std::string& target) {
    const std::string path = target.substr(0, target.find('?'));
    if (path.rfind(kRoot, 0) != 0) return std::nullopt;
    const auto version = path.find("/bundle_");
    if (version == std::string::npos) return std::nullopt;
    // Searching from version + 1 skips the slash that begins "/bundle_". For
    // "/assetbundles/x/bundle_7/tutorial/a?b=1" the name becomes "tutorial/a", keeping its inner
    // slash.
    const auto slash = path.find('/', version + 1);
    if (slash == std::string::npos) return std::nullopt;
    const std::string name = path.substr(slash + 1);
    ContentFault current;
    {
        // The fault is copied in a scope of its own: the sleep below must not block SetFault or
        // Add, and IndexJson locks this same non-recursive mutex.
        std::lock_guard lock(mutex);
        current = fault;
    }
    if (current == ContentFault::Slow) std::this_thread::sleep_for(SlowDelay);
    if (current == ContentFault::NotFound) return HttpAnswer{404, {}, "text/plain", "Not found"};
    if (current == ContentFault::ServerError) return HttpAnswer{500, {}, "text/plain", "Server error"};
    if (name == "assetbundles.json") return HttpAnswer{200, {}, "application/json", IndexJson()};
    if (current == ContentFault::RefChain && name == RefChainBundle) {
        return HttpAnswer{200, {}, "application/octet-stream", RefChainBytes()};
    }
    std::lock_guard lock(mutex);
    for (const Bundle& bundle : bundles) {
        // With duplicate names the first bundle added is served, though the index lists them all.
        if (bundle.Name != name) continue;
        std::string body = bundle.Bytes;
        // A body of 9 bytes becomes 4. The endpoint derives Content-Length from the shortened
        // body, so the HTTP exchange itself still looks complete.
        if (current == ContentFault::Truncated) body.resize(body.size() / 2);
        if (current == ContentFault::GarbageBundle) body = GarbageFor(bundle.Name);
        return HttpAnswer{200, {}, "application/octet-stream", std::move(body)};
    }
    return HttpAnswer{404, {}, "text/plain", "Not found"};
}

}  // namespace tolvan::testserver
