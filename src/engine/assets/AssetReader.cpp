#include "engine/assets/AssetReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/BoundedJson.h"

namespace tolvan::engine {

namespace {

// A design record or a visual configuration is a few kilobytes; the bound leaves room for
// the largest tables while keeping a damaged bundle from taking the app's memory.
constexpr BoundedJson::Limits kAssetLimits{16 * 1024 * 1024, 64};

}  // namespace

AssetReader::Result<void> AssetReader::ReadAny(const AssetBundle& bundle, std::string_view assetPath,
                                               const TypeInfo& expected) {
    Result<void> result;
    const auto text = bundle.ReadText(assetPath);
    if (!text) return result;

    result.status = Status::Invalid;
    const auto fail = [&](std::string_view why) {
        result.error = fmt::format("asset '{}' of bundle '{}': {}", assetPath, bundle.Name(), why);
        return result;
    };
    auto parsed = BoundedJson::Parse(*text, kAssetLimits);
    if (!parsed.Ok()) return fail(parsed.Error);
    const nlohmann::json& document = parsed.Value;
    if (!document.is_object()) return fail("the document is not an object");
    const auto typeName = document.find("$type");
    if (typeName == document.end() || !typeName->is_string()) return fail("the document names no \"$type\"");
    const TypeInfo* type = TypeRegistry::Find(typeName->get<std::string>());
    if (!type) return fail(fmt::format("\"{}\" is not a registered type", typeName->get<std::string>()));
    if (!type->IsSubclassOf(expected)) {
        return fail(fmt::format("\"{}\" is not a {}", type->fullName(), expected.fullName()));
    }
    if (!type->canCreate()) return fail(fmt::format("\"{}\" cannot be created", type->fullName()));

    void* raw = type->CreateRaw();
    std::shared_ptr<void> holder(raw, [type](void* instance) { type->DestroyRaw(instance); });
    ReadContext context;
    context.where = fmt::format("{}:{}", bundle.Name(), assetPath);
    // A field that fails to read is logged with its name by the reader; the document is
    // then refused as a whole so nobody sees a half-read record.
    try {
        type->ReadFields(raw, document, context);
        context.RunDeferred();
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    if (context.ErrorCount() > 0) return fail(fmt::format("{} field(s) could not be read", context.ErrorCount()));

    result.status = Status::Ok;
    result.error.clear();
    result.asset = std::shared_ptr<void>(holder, type->CastTo(raw, expected));
    return result;
}

}  // namespace tolvan::engine
