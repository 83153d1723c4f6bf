/*
 * Turns index text into typed entries in two steps: a bounded JSON parse, then a field check of
 * each list element. ReadEntry only describes a bad element; Parse decides whether that ends the
 * read or costs one entry. Kept entries stay in the order of the text.
 */
#include "world/assets/AssetBundleJSON.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/BoundedJson.h"

namespace tolvan {

namespace {

// Thousands of entries at most.
constexpr engine::BoundedJson::Limits kIndexLimits{AssetBundleJSON::MaxTextSize, 8};

std::optional<AssetBundleEntryJSON> ReadEntry(const nlohmann::json& item, std::size_t index, std::string& error) {
    const auto fail = [&](std::string_view why) {
        error = fmt::format("BundleList[{}]: {}", index, why);
        return std::nullopt;
    };
    if (!item.is_object()) return fail("not an object");
    AssetBundleEntryJSON entry;
    const auto fileName = item.find("FileName");
    if (fileName == item.end() || !fileName->is_string()) return fail("\"FileName\" must be a string");
    entry.FileName = fileName->get<std::string>();
    // An absent field keeps the default 0, but a present one must be an integer: 1.0 or null is
    // refused.
    if (const auto crc = item.find("Crc"); crc != item.end()) {
        if (!crc->is_number_integer()) return fail("\"Crc\" must be a whole number");
        entry.Crc = crc->get<std::int64_t>();
    }
    if (const auto stage = item.find("Stage"); stage != item.end()) {
        // The range is tested at 64 bits before narrowing; read as an int first, 4294967296 could
        // wrap to 0 and pass.
        if (!stage->is_number_integer() || stage->get<std::int64_t>() < 0 || stage->get<std::int64_t>() > 2) {
            return fail("\"Stage\" must be 0, 1 or 2");
        }
        entry.Stage = static_cast<AssetStage>(stage->get<int>());
    }
    return entry;
}

}  // namespace

std::optional<AssetBundleJSON> AssetBundleJSON::Parse(std::string_view text, std::string& error,
                                                      std::vector<std::string>* dropped) {
    engine::BoundedJson::Result parsed = engine::BoundedJson::Parse(text, kIndexLimits);
    if (!parsed.Ok()) {
        error = parsed.Error;
        return std::nullopt;
    }
    const auto list = parsed.Value.is_object() ? parsed.Value.find("BundleList") : parsed.Value.end();
    if (list == parsed.Value.end() || !list->is_array()) {
        error = "\"BundleList\" must be a list";
        return std::nullopt;
    }
    AssetBundleJSON index;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string entryError;
        std::optional<AssetBundleEntryJSON> entry = ReadEntry((*list)[i], i, entryError);
        // The reason keeps the element's position in the text: with element 1 dropped, element 2
        // lands at BundleList[1] but is still reported as 2.
        if (!entry && dropped != nullptr) {
            dropped->push_back(std::move(entryError));
            continue;
        }
        if (!entry) {
            error = std::move(entryError);
            return std::nullopt;
        }
        index.BundleList.push_back(std::move(*entry));
    }
    return index;
}

}  // namespace tolvan
