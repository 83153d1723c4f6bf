/*
 * Turns bundle source text into a MemoryAssetBundle, or into an error that starts with where the
 * text came from. Load only reads the file and hands its text to Parse, which goes from cheap
 * whole-text checks to the name and then to each asset. The first failed check ends the parse, so
 * a caller gets a complete bundle or a null one.
 */
#include "engine/assets/BundleSource.h"

#include <set>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/BundleFile.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/Files.h"

namespace tolvan::engine {

namespace {

// A source holds a whole bundle: room for tens of thousands of records.
constexpr BoundedJson::Limits kSourceLimits{256 * 1024 * 1024, 64};

constexpr std::string_view kTypePrefix = "Tolvan.";

// The parser keeps the last of two equal keys; in a source that hides an asset (or a
// field) someone wrote, so the first key that repeats within one object is reported.
std::string FindDuplicateKey(std::string_view text) {
    // One set of keys per object still open, innermost last. In {"a":{"x":1},"b":{"x":2}} each x
    // lands in its own set, so nothing is reported.
    std::vector<std::set<std::string>> open;
    std::string duplicate;
    const auto watch = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) open.emplace_back();
        if (event == Event::object_end && !open.empty()) open.pop_back();
        if (event == Event::key && !open.empty() && duplicate.empty() &&
            !open.back().insert(parsed.get<std::string>()).second) {
            duplicate = parsed.get<std::string>();
        }
        return true;
    };
    // The parsed value is dropped; the parse runs for its callback, which returns true so that no
    // value is discarded. The last argument turns exceptions off.
    [[maybe_unused]] const nlohmann::json whole = nlohmann::json::parse(text.begin(), text.end(), watch, false);
    return duplicate;
}

}  // namespace

bool BundleSource::IsTypeName(std::string_view typeName) {
    // substr clips a text shorter than the prefix instead of throwing, so the cut below runs only
    // when the whole prefix is there. "Tolvan.ToolDesc" passes; "Tolvan.", "Tolvan.toolDesc" and
    // "Tolvan.A.B" do not.
    if (typeName.substr(0, kTypePrefix.size()) != kTypePrefix) return false;
    const std::string_view name = typeName.substr(kTypePrefix.size());
    if (name.empty() || name.front() < 'A' || name.front() > 'Z') return false;
    for (const char c : name) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

BundleSource::Result BundleSource::Parse(std::string_view text, std::string_view where) {
    const auto fail = [&](std::string why) { return Result{nullptr, fmt::format("{}: {}", where, why)}; };
    BoundedJson::Result parsed = BoundedJson::Parse(text, kSourceLimits);
    if (!parsed.Ok()) return fail(parsed.Error);
    // Runs after the bounded parse because it parses the text again without limits of its own.
    if (const std::string key = FindDuplicateKey(text); !key.empty()) {
        return fail(fmt::format("the key '{}' appears twice in one object", key));
    }
    const nlohmann::json& source = parsed.Value;
    if (!source.is_object()) return fail("the source is not an object");
    const auto name = source.find("name");
    if (name == source.end() || !name->is_string()) return fail("the source has no \"name\"");
    if (!BundleFile::IsValidBundleName(name->get<std::string>())) {
        return fail(fmt::format("\"{}\" is not a valid bundle name", name->get<std::string>()));
    }
    const auto assets = source.find("assets");
    if (assets == source.end() || !assets->is_object()) return fail("the source has no \"assets\" object");

    auto bundle = std::make_shared<MemoryAssetBundle>(name->get<std::string>());
    for (const auto& [path, document] : assets->items()) {
        if (!BundleFile::IsValidAssetPath(path)) return fail(fmt::format("'{}' is not a valid asset path", path));
        // An asset that is not an object gets the end iterator, so it is refused together with one
        // that lacks the key.
        const auto type = document.is_object() ? document.find("$type") : document.end();
        if (type == document.end() || !type->is_string() || !IsTypeName(type->get<std::string>())) {
            return fail(fmt::format("the asset '{}' names no \"$type\" of the form \"Tolvan.<Class>\"", path));
        }
        // Picks the JSON overload, which stores the document as text with its "$type" still in it.
        bundle->Add(path, document);
    }
    return Result{std::move(bundle), {}};
}

BundleSource::Result BundleSource::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) return Result{nullptr, fmt::format("{}: the file is missing or unreadable", file.string())};
    return Parse(*text, file.string());
}

}  // namespace tolvan::engine
